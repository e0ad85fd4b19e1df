// The exports of the element-database program: what each one shows the person, what it hands
// back in the program's buffers, and what it refuses.
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "database_fixture.h"
#include "fs/resolve.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "interface/orvw2_exports.h"

namespace {

namespace act = plat::user::act;

// ---- messages, questions and help

TEST_F(DatabaseTest, MessagesAreErrorsOnlyForKindZero) {
    // Only kind 0 is passed on as 0. Any other number, such as 5 on the next line, is expected to
    // arrive as 1, and both calls return 1.
    EXPECT_EQ(MESSAGEBASE(cp("Ошибка базы").c_str(), 0), 1);
    EXPECT_EQ(MESSAGEBASE(cp("Справка базы").c_str(), 5), 1);
    ASSERT_EQ(services().messages.size(), 2u);
    EXPECT_EQ(services().messages[0].kind, 0);
    EXPECT_EQ(services().messages[1].kind, 1);
    EXPECT_EQ(messages()[1], "Справка базы");
}

TEST_F(DatabaseTest, TheQuestionAnswersOneForYes) {
    person->dialog(act::ok()).dialog(act::cancel());
    EXPECT_EQ(YESNOBASE(cp("Удалить?").c_str()), 1);
    EXPECT_EQ(YESNOBASE(cp("Удалить?").c_str()), 0);
}

TEST_F(DatabaseTest, HelpTopicsAreOffsetFromTheElementsHelp) {
    // Topic 0 is a case of its own and opens context 11800. The other topics are added to 21800,
    // so 3 gives 21803.
    SPRAVKA(0);
    SPRAVKA(3);
    // Any topic the program passes is offset in the context's own unsigned width, the largest
    // and the negative ones too, as the help call takes it.
    SPRAVKA(std::numeric_limits<std::int32_t>::max());
    SPRAVKA(-1);
    SPRAVKA(std::numeric_limits<std::int32_t>::min());
    // The sum wraps as an unsigned 32-bit number: -1 gives 21799, the largest topic gives
    // 0x7FFFFFFF + 0x5528 = 0x80005527, and the smallest gives 0x80005528.
    EXPECT_EQ(services().helpContexts,
              (std::vector<std::uint32_t>{11800, 21803, 0x80005527u, 21799, 0x80005528u}));
}

TEST_F(DatabaseTest, TheEmptyExportsChangeNothing) {
    ENABLEDVIDELEMENT(1, 2);
    SETDATAPOZOBOZBASE(1, 2, 3);
    NEWMEMORYDATA(1, 2, 3, 4);
    // An effect could show in the person's journal, in the messages or in the preview calls, so
    // all three are checked.
    EXPECT_TRUE(plat::user::journal().lines().empty());
    EXPECT_TRUE(services().messages.empty());
    EXPECT_TRUE(services().previewCalls.empty());
}

TEST_F(DatabaseTest, ThePreviewShowsTheElementAndItsPackage) {
    SHOWWINVIDELEMENT(1, 5, "DIP14", cp("К155ЛА3").c_str());
    SHOWWINVIDELEMENT(0, 0, nullptr, nullptr);
    // Two exports lead to three calls: showing creates the preview and then sets its texts, while
    // a first argument of 0 only deletes it, which is why null texts are accepted there.
    ASSERT_EQ(services().previewCalls.size(), 3u);
    EXPECT_EQ(services().previewCalls[0], "create 0 11800 2");
    EXPECT_EQ(plat::text::u8(services().previewCalls[1]), "texts К155ЛА3 DIP14 5");
    EXPECT_EQ(services().previewCalls[2], "delete");
}

// ---- choosing the database and help files

TEST_F(DatabaseTest, DatabaseChooserStartsInTheGivenPathsFolder) {
    // The starting folder is the given path up to its last backslash. The backslash itself stays
    // only at the root of a drive, so "C:\base.mdb" gives "C:\", and a bare file name gives no
    // folder.
    struct Case {
        const char* given;
        const char* folder;
    } cases[] = {{"C:\\Data\\base.mdb", "C:\\Data"}, {"C:\\base.mdb", "C:\\"}, {"base.mdb", ""}};
    makeFile("C:\\Data\\new.mdb");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // Each case gets a fixture set up anew, so that exactly one file question is counted
        // below. This runs in addition to the pair of calls the test framework makes itself.
        SetUp();
        // The buffer works in both directions: it brings in the old path that decides the starting
        // folder and receives the chosen one.
        char path[kMaxDatabasePath] = {};
        std::strcpy(path, c.given);
        person->file("C:\\Data\\new.mdb");
        EXPECT_EQ(OBZOR(path, 0), 1);
        EXPECT_STREQ(path, "C:\\Data\\new.mdb");
        const auto asked = person->askedOf<plat::user::FileQuestion>();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].initialFolder, c.folder);
        EXPECT_EQ(plat::text::u8(asked[0].filter), "База данных (*.mdb)|*.mdb|");
        EXPECT_EQ(plat::text::u8(asked[0].title), "Выбор базы данных");
        EXPECT_FALSE(asked[0].save);
        TearDown();
    }
}

TEST_F(DatabaseTest, CancelledChooserKeepsThePath) {
    char path[kMaxDatabasePath] = "C:\\Data\\base.mdb";
    person->file(std::nullopt);
    EXPECT_EQ(OBZOR(path, 2), 0);
    EXPECT_STREQ(path, "C:\\Data\\base.mdb");
}

TEST_F(DatabaseTest, ANewDatabaseIsNamedInTheSaveChooserWhichAsksBeforeReplacing) {
    makeFile("C:\\Data\\old.mdb");
    char path[kMaxDatabasePath] = "C:\\Data\\x.mdb";
    // The script follows the order of the questions: pick an existing file, answer No to replacing
    // it, then pick a new name. That makes two file questions and one message box, and only the
    // second name reaches the buffer.
    person->file("C:\\Data\\old.mdb").answer(plat::user::Button::No).file("C:\\Data\\fresh.mdb");
    EXPECT_EQ(OBZOR(path, 4), 1);
    EXPECT_STREQ(path, "C:\\Data\\fresh.mdb");
    const auto asked = person->askedOf<plat::user::FileQuestion>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(person->askedOf<plat::user::MessageBoxQuestion>().size(), 1u);
}

TEST_F(DatabaseTest, HelpFilesComeFromTheCataloguesHelpFolderByBareName) {
    // Entry 5 is the help folder for elements (mode 1) and entry 9 the one for wires, which mode 3
    // and the other mode tried here use.
    services().katPaths[5] = "C:\\Help\\El";
    services().katPaths[9] = "C:\\Help\\Wire";
    makeFile("C:\\Help\\El\\motor.txt");
    makeFile("C:\\Help\\Wire\\cable.txt");
    makeFile("C:\\Other\\motor.txt");
    // 27 letters and the four characters of ".txt" make 31, one more than the limit of 30.
    const std::string longName(27, 'a');
    makeFile("C:\\Help\\El\\" + longName + ".txt");  // 31 characters
    struct Case {
        const char* what;
        std::int32_t mode;
        std::string chosen;
        std::int32_t answer;
        std::string path;     // the program's buffer afterwards
        std::string folder;   // where the chooser started
        std::string message;  // the message shown, "" for none
    } cases[] = {
        {"elements", 1, "C:\\Help\\El\\motor.txt", 1, "motor.txt", "C:\\Help\\El", ""},
        {"wires", 3, "C:\\Help\\Wire\\cable.txt", 1, "cable.txt", "C:\\Help\\Wire", ""},
        {"any other mode as wires", 9, "C:\\Help\\Wire\\cable.txt", 1, "cable.txt",
         "C:\\Help\\Wire", ""},
        {"another folder", 1, "C:\\Other\\motor.txt", 0, "keep", "C:\\Help\\El",
         "Файл справки должен находиться в папке:\nC:\\Help\\El\nПовторите выбор файла справки."},
        {"a name of 31 characters", 1, "C:\\Help\\El\\" + longName + ".txt", 0, "keep",
         "C:\\Help\\El",
         "В имени файла справки должно быть\nне более 30 символов!\n" + longName + ".txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services().messages.clear();
        // A new person for every case keeps the questions of earlier cases out of the count below.
        person = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person);
        char path[kMaxDatabasePath] = "keep";
        person->file(c.chosen);
        EXPECT_EQ(OBZOR(path, c.mode), c.answer);
        EXPECT_EQ(std::string(path), c.path);
        const auto asked = person->askedOf<plat::user::FileQuestion>();
        // Holds for the refused files too: after the message the export returns 0 and does not
        // open the chooser a second time, and the buffer still reads "keep".
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].initialFolder, c.folder);
        EXPECT_EQ(plat::text::u8(asked[0].filter), "Файл справки (*.txt,*.doc)|*.txt;*.doc|");
        if (c.message.empty()) {
            EXPECT_TRUE(services().messages.empty());
        } else {
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0], c.message);
            EXPECT_EQ(services().messages[0].kind, 1);
        }
    }
}

TEST_F(DatabaseTest, TheCatalogueSettingsHandTheDatabaseBack) {
    makeFile("C:\\Db\\el.mdb");
    makeFile("C:\\Db\\wire.mdb");
    // Entry 4 is the element database handed back for a second argument of 0, entry 8 the wire
    // database handed back for 1.
    services().katPaths[4] = "C:\\Db\\el.mdb";
    services().katPaths[8] = "C:\\Db\\wire.mdb";
    // The pages check every path they show.
    makeFile("C:\\Db\\edit.exe");
    services().katPaths[6] = "C:\\Db\\edit.exe";
    for (int i : {5, 7, 9, 10}) services().katPaths[i] = "C:\\Db";
    char out[kMaxDatabasePath] = "keep";
    person->dialog(act::cancel());
    // Cancelling the settings answers 0 and leaves the buffer alone, although a database path is
    // set.
    EXPECT_EQ(NASTR(out, 0), 0);
    EXPECT_STREQ(out, "keep");
    person->dialog(act::ok()).dialog(act::ok());
    EXPECT_EQ(NASTR(out, 0), 1);
    EXPECT_STREQ(out, "C:\\Db\\el.mdb");
    EXPECT_EQ(NASTR(out, 1), 1);
    EXPECT_STREQ(out, "C:\\Db\\wire.mdb");
    const auto views = person->askedOf<plat::user::DialogView>();
    // The cancelled dialog counts as well, so the two confirmed ones are at index 1 and 2.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[1].templateId, 1015);
    EXPECT_EQ(views[2].templateId, 1022);
}

// ---- the help file editor

class HelpEditorTest : public DatabaseTest {
  protected:
    // The paths are written after the base set-up on every call. A test that blanks one of them
    // gets it back by calling SetUp again.
    void SetUp() override {
        DatabaseTest::SetUp();
        makeEditor("C:\\Tools\\editor");
        services().katPaths[6] = "C:\\Tools\\editor";
        plat::fs::createDirectory("C:\\Help\\El");
        plat::fs::createDirectory("C:\\Help\\Wire");
        services().katPaths[5] = "C:\\Help\\El";
        services().katPaths[9] = "C:\\Help\\Wire";
    }
    static void makeEditor(const std::string& path) {
        // The editor is a script that ends at once with success, so starting it really works but
        // leaves nothing running.
        makeFile(path, "#!/bin/sh\nexit 0\n");
        // A newly written file is not normally executable. The owner's execute bit is added to the
        // permissions already there.
        std::filesystem::permissions(plat::fs::toLinux(path), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
};

TEST_F(HelpEditorTest, AMissingHelpFileIsCreatedEmptyAndTheEditorGetsItAsOneArgument) {
    // The space in the name is deliberate: it shows that the path reaches the editor as one
    // argument. A second argument of 0 selects the element help folder, 1 the wire help folder.
    EDITFILESPRAVKA("motor 1.txt", 0);
    EXPECT_TRUE(plat::fs::isFile("C:\\Help\\El\\motor 1.txt"));
    EXPECT_EQ(plat::fs::readFile("C:\\Help\\El\\motor 1.txt"), std::string());
    const auto started = journalOf("process");
    ASSERT_EQ(started.size(), 1u);
    // The editor and the working folder are recorded in their Windows form, while the file
    // argument is the translated Linux path, because the started program has to open it by that
    // name.
    EXPECT_EQ(started[0], "start \"C:\\Tools\\editor\" \"" +
                              plat::fs::toLinux("C:\\Help\\El\\motor 1.txt").string() +
                              "\" in \"C:\\Help\\El\"");
    EDITFILESPRAVKA("cable.txt", 1);
    EXPECT_TRUE(plat::fs::isFile("C:\\Help\\Wire\\cable.txt"));
}

TEST_F(HelpEditorTest, AnExistingHelpFileIsKeptAsItIs) {
    makeFile("C:\\Help\\El\\motor.txt", "Двигатель");
    EDITFILESPRAVKA("motor.txt", 0);
    // The content is compared and not just the file's presence, since creating the file again
    // would empty it.
    EXPECT_EQ(plat::fs::readFile("C:\\Help\\El\\motor.txt"), std::string("Двигатель"));
    EXPECT_EQ(journalOf("process").size(), 1u);
}

TEST_F(HelpEditorTest, ANameThatIsNoBareFileNameIsRefused) {
    // These are names with a folder separator of either kind, a drive or other colon, the parent
    // folder, and no name at all.
    for (const char* name : {"..\\x", "C:\\x", "a/b", "x:y", "..", ""}) {
        SCOPED_TRACE(name);
        services().messages.clear();
        // Clearing the journal per name makes the check for started processes speak about this
        // name alone.
        plat::user::journal().clear();
        EDITFILESPRAVKA(name, 0);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0],
                  "Имя файла справки должно быть именем файла без папки:\n" + std::string(name));
        EXPECT_TRUE(journalOf("process").empty());
    }
    // These are the places two of the names would have led to: "C:\x" directly, and "..\x" from
    // C:\Help\El up to C:\Help\x.
    EXPECT_FALSE(plat::fs::exists("C:\\x"));
    EXPECT_FALSE(plat::fs::exists("C:\\Help\\x"));
}

TEST_F(HelpEditorTest, ACommandFileIsNoEditor) {
    // One extension is in small and one in capital letters, so the comparison has to ignore case.
    for (const char* editor : {"C:\\Tools\\edit.bat", "C:\\Tools\\EDIT.CMD"}) {
        SCOPED_TRACE(editor);
        // The command file exists and is executable, so the refusal can only come from its
        // extension.
        makeEditor(editor);
        services().katPaths[6] = editor;
        services().messages.clear();
        EDITFILESPRAVKA("motor.txt", 0);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0],
                  "Текстовым редактором не может быть командный файл:\n" + std::string(editor));
    }
    EXPECT_TRUE(journalOf("process").empty());
    // The editor is checked before the help file is created, so a refusal leaves no empty file
    // behind.
    EXPECT_FALSE(plat::fs::exists("C:\\Help\\El\\motor.txt"));
}

TEST_F(HelpEditorTest, NoToAQuestionOrAPathStillMissingStopsBeforeAnyFile) {
    struct Case {
        const char* what;
        int missing;  // the catalogue path that is missing: 6 editor, 5 help folder
        bool yes;     // the person agrees to choose it, then leaves the settings unchanged
    } cases[] = {{"editor, no", 6, false},
                 {"editor, settings cancelled", 6, true},
                 {"folder, no", 5, false},
                 {"folder, settings cancelled", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // An empty entry counts as a missing path. The next case's SetUp fills it in again.
        services().katPaths[c.missing] = "";
        // The first dialog is the question whether to choose the path. Only a yes leads to a
        // second one, the settings, which are then cancelled so that the path stays missing.
        person->dialog(c.yes ? act::ok() : act::cancel());
        if (c.yes) person->dialog(act::cancel());
        EDITFILESPRAVKA("motor.txt", 0);
        const auto views = person->askedOf<plat::user::DialogView>();
        ASSERT_EQ(views.size(), c.yes ? 2u : 1u);
        if (c.yes) {
            // The same template as the settings that NASTR opens for elements.
            EXPECT_EQ(views[1].templateId, 1015);
        }
        EXPECT_TRUE(journalOf("process").empty());
        // With an empty folder a careless join of folder and name could end in the root of the
        // drive, so that place is checked along with the usual help folder.
        EXPECT_FALSE(plat::fs::exists("C:\\motor.txt"));
        EXPECT_FALSE(plat::fs::exists("C:\\Help\\El\\motor.txt"));
        TearDown();
    }
}

// ---- packages from a fragment library

const char* kPackageLibrary =
    "limbor-fragment-library 1\n"
    "section Корпуса\n"
    "  fragment DIP14\n"
    "    seg 0 0 10 0 s1\n"
    "  end\n"
    "end\n";

class PackageTest : public DatabaseTest {
  protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Entry 7 is the package folder used for a second argument of 0 and entry 3 the one used
        // for 1. The same library is also written to a third folder that belongs to neither.
        services().katPaths[7] = "C:\\Pkg\\El";
        services().katPaths[3] = "C:\\Pkg\\Mik";
        makeFile("C:\\Pkg\\El\\lib.mqk", kPackageLibrary);
        makeFile("C:\\Pkg\\Mik\\lib.mqk", kPackageLibrary);
        makeFile("C:\\Elsewhere\\lib.mqk", kPackageLibrary);
    }
};

TEST_F(PackageTest, ThePackageIsChosenInTheHostsFragmentChooser) {
    // The library is opened in the host beforehand, so that the export has to deal with one
    // already in use.
    lbFragmentLibrary("C:\\Pkg\\El\\lib.mqk", 1);
    char out[kMaxPackageName] = "keep";
    // Two choosers are answered: the library file first, then the fragment inside it as section
    // and name. Only the name, DIP14, is handed back.
    person->file("C:\\Pkg\\El\\lib.mqk").file(cp("Корпуса\\DIP14"));
    EXPECT_EQ(KORPUSELEMENTBASE(out, 0), 1);
    EXPECT_STREQ(out, "DIP14");
    const auto asked = person->askedOf<plat::user::FileQuestion>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].initialFolder, "C:\\Pkg\\El");
    EXPECT_EQ(plat::text::u8(asked[0].title), "Выбор библиотеки корпусов элементов");
    EXPECT_EQ(plat::text::u8(asked[0].filter), "Лимбор-библиотека фрагментов (*.mqk)|*.mqk|");
    EXPECT_EQ(asked[1].initialFolder, "C:\\Pkg\\El\\lib.mqk") << "the host's fragment chooser";
    EXPECT_EQ(lbCheckFragmentLibrary("C:\\Pkg\\El\\lib.mqk", 0), 0u)
        << "the library open in the host was closed first";
    EXPECT_EQ(orvw::fake::taskAccessOffBalance(), 0);
    // Access is switched off once and on again once, in that order. A missing second call would
    // leave the host's task blocked after the chooser closes.
    EXPECT_EQ(services().taskAccessCalls, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(PackageTest, ALibraryOutsideThePackageFolderIsAskedForAgain) {
    char out[kMaxPackageName] = "keep";
    // Unlike the help file chooser, this one opens again after a refusal, so the script goes on
    // with a library from the right folder and then a fragment.
    person->file("C:\\Elsewhere\\lib.mqk")
        .answer(plat::user::Button::Ok)
        .file("C:\\Pkg\\Mik\\lib.mqk")
        .file(cp("Корпуса\\DIP14"));
    EXPECT_EQ(KORPUSELEMENTBASE(out, 1), 1);
    EXPECT_STREQ(out, "DIP14");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              "Файл библиотеки корпусов должен находиться в папке:\nC:\\Pkg\\Mik\n"
              "Повторите выбор файла библиотеки корпусов.");
    EXPECT_EQ(plat::text::u8(person->askedOf<plat::user::FileQuestion>()[0].title),
              "Выбор библиотеки корпусов микросхем");
}

TEST_F(PackageTest, CancelOrAnOverlongNameHandsNothingBack) {
    // 127 characters, one more than the 126 a package name may have.
    const std::string longName(127, 'D');
    makeFile("C:\\Pkg\\El\\long.mqk",
             "limbor-fragment-library 1\nsection S\n  fragment " + longName + "\n  end\nend\n");
    char out[kMaxPackageName] = "keep";
    // Three ways to end without a package: no library chosen, no fragment chosen, and a name that
    // is too long. Each answers 0 and keeps the buffer.
    person->file(std::nullopt);
    EXPECT_EQ(KORPUSELEMENTBASE(out, 0), 0);
    person->file("C:\\Pkg\\El\\lib.mqk").file(std::nullopt);
    EXPECT_EQ(KORPUSELEMENTBASE(out, 0), 0);
    person->file("C:\\Pkg\\El\\long.mqk").file("S\\" + longName);
    EXPECT_EQ(KORPUSELEMENTBASE(out, 0), 0);
    EXPECT_STREQ(out, "keep");
    // Only the overlong name is reported; the two cancellations pass in silence.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              "В имени обозначения должно быть\nне более 126 символов!\n" + longName);
}

// ---- the title block of a chosen drawing

struct Record {
    // The export fills this record through a pointer, so the order and sizes of the fields are
    // fixed. The pads are written out: 256 + 30 + 2 puts the name at 288, and 126 + 2 more puts
    // the number at 416, a multiple of four.
    char path[256];
    char designation[30];
    char pad[2];
    char name[126];
    char pad2[2];
    std::int32_t number;
};
// 416 bytes before the number plus its own 4. A changed field or different alignment stops the
// build here.
static_assert(sizeof(Record) == 420);

class TitleBlockTest : public DatabaseTest {
  protected:
    // Saves a sheet with the title block lines and answers its path.
    static std::string saveSheet(const std::string& path, const std::string& stampLines,
                                 const char* type = "sheet") {
        // The first line carries the document type, which lets the tests below write assemblies
        // and text documents with the same helper.
        makeFile(path, std::string("limbor-document 1 ") + type + "\n" + stampLines);
        return path;
    }
    static Record filled() {
        Record r;
        std::memset(&r, 0, sizeof r);
        // Marker values: "keep" and -1 tell a field that was left alone from one set to an empty
        // text or to 0.
        std::strcpy(r.designation, "keep");
        std::strcpy(r.name, "keep");
        r.number = -1;
        return r;
    }
};

TEST_F(TitleBlockTest, TheColumnsOfASheetAreReadAndTheCurrentDocumentStays) {
    const std::string sheet =
        saveSheet("C:\\Docs\\motor.mqb",
                  "stamp 1 \"Схема\" \"электрическая\"\nstamp 1 \"принципиальная\"\n"
                  "stamp 2 \"ЭЛ.001\"\nstamp 7 \"12\"\n");
    // A document that is already current gives the export something to preserve: afterwards it
    // must still be current and be the only one open.
    const std::uint32_t current = lbNewDocument(1, "C:\\Docs\\current.mqb");
    Record r = filled();
    person->file(sheet);
    EXPECT_EQ(GETDOCOTRISELEMENT(0, &r), 1);
    EXPECT_STREQ(r.path, "C:\\Docs\\motor.mqb");
    EXPECT_EQ(plat::text::u8(r.designation), "ЭЛ.001 ");
    // Texts on one stamp line are joined without a gap, and every line is followed by a blank.
    // Hence the two words that run together, the blank before the third, and the one at the end.
    EXPECT_EQ(plat::text::u8(r.name), "Схемаэлектрическая принципиальная ");
    EXPECT_EQ(r.number, 12);
    EXPECT_EQ(lbGetCurrentDocument(0), current);
    EXPECT_EQ(lbGetDocumentCount(), 1u) << "the document opened for reading is closed again";
    const auto asked = person->askedOf<plat::user::FileQuestion>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(plat::text::u8(asked[0].filter),
              "Лимбор-Листы чертежа (*.mqb)|*.mqb|Лимбор-Фрагменты чертежа (*.mqh)|*.mqh|");
    EXPECT_EQ(asked[0].initialName, "*.mqb");
}

TEST_F(TitleBlockTest, ADocumentOpenAlreadyIsReadWhereItIsAndStaysOpen) {
    const std::string sheet = saveSheet("C:\\Docs\\open.mqb", "stamp 2 \"А1\"\n");
    // Opened before the new document below, so that it is open without being the current one.
    const std::uint32_t open = plat::host::loadDocument(sheet).doc;
    ASSERT_NE(open, 0u);
    const std::uint32_t current = lbNewDocument(1, "C:\\Docs\\current.mqb");
    Record r = filled();
    // Written in different letter case from the path it was opened by, so it is recognised only if
    // case is ignored.
    person->file("c:\\docs\\OPEN.mqb");
    EXPECT_EQ(GETDOCOTRISELEMENT(0, &r), 1);
    EXPECT_EQ(plat::text::u8(r.designation), "А1 ");
    EXPECT_STREQ(r.name, "") << "column 1 is not there: an empty text";
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(lbGetCurrentDocument(0), current);
    // Still two: the sheet was neither loaded a second time nor closed after reading.
    EXPECT_EQ(lbGetDocumentCount(), 2u);
}

TEST_F(TitleBlockTest, TextsLongerThanTheirFieldsAreNotCopied) {
    // The blank added to each line counts too: 29 + 1 characters and the ending null need 31 bytes
    // of 30, and 126 + 1 with the null need 128 of 126. An overlong text is skipped whole, not
    // shortened.
    const std::string sheet =
        saveSheet("C:\\Docs\\long.mqb", "stamp 2 \"" + std::string(29, 'D') + "\"\nstamp 1 \"" +
                                            std::string(126, 'N') + "\"\nstamp 7 \"x12\"\n");
    Record r = filled();
    person->file(sheet);
    EXPECT_EQ(GETDOCOTRISELEMENT(0, &r), 1);
    EXPECT_STREQ(r.designation, "keep") << "29 characters and the blank do not fit in 30";
    EXPECT_STREQ(r.name, "keep");
    EXPECT_EQ(r.number, 0) << "column 7 holds no number";
}

TEST_F(TitleBlockTest, AnAssemblyGivesItsName) {
    const std::string assembly =
        saveSheet("C:\\Docs\\unit.mqg", "comment \"Блок питания\"\n", "product");
    Record r = filled();
    person->file(assembly);
    // For kind 1 the name comes from the document's comment and gets no blank added. The
    // designation is not written at all.
    EXPECT_EQ(GETDOCOTRISELEMENT(1, &r), 1);
    EXPECT_EQ(plat::text::u8(r.name), "Блок питания");
    EXPECT_STREQ(r.designation, "keep");
    EXPECT_EQ(plat::text::u8(person->askedOf<plat::user::FileQuestion>()[0].filter),
              "Лимбор - Сборки (*.mqg)|*.mqg|");
}

TEST_F(TitleBlockTest, AWrongTypeOrAFailedOpenIsReportedAndNothingElseIsTouched) {
    saveSheet("C:\\Docs\\sheet.mqb", "stamp 2 \"А1\"\n");
    saveSheet("C:\\Docs\\text.mqb", "", "text");
    makeFile("C:\\Docs\\broken.mqb", "not a document\n");
    struct Case {
        const char* what;
        std::int32_t kind;
        const char* file;
    } cases[] = {{"a sheet as an assembly", 1, "C:\\Docs\\sheet.mqb"},
                 {"a text document", 0, "C:\\Docs\\text.mqb"},
                 {"a file that opens as no document", 0, "C:\\Docs\\broken.mqb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without the messages and documents of the one before, which the counts
        // of one below depend on.
        SetUp();
        const std::uint32_t current = lbNewDocument(1, "C:\\Docs\\current.mqb");
        Record r = filled();
        person->file(c.file);
        EXPECT_EQ(GETDOCOTRISELEMENT(c.kind, &r), 0);
        ASSERT_EQ(messages().size(), 1u);
        // All three causes give the same message, so the text does not tell a wrong type from a
        // file that failed to open.
        EXPECT_EQ(messages()[0], "Добавляемый документ не графический!");
        EXPECT_EQ(lbGetCurrentDocument(0), current) << "the current document is never closed";
        // A document that was opened and then found to be of the wrong type must be closed again,
        // leaving just the current one.
        EXPECT_EQ(lbGetDocumentCount(), 1u);
        EXPECT_STREQ(r.designation, "keep");
        TearDown();
    }
}

TEST_F(TitleBlockTest, CancelAnswersZero) {
    Record r = filled();
    person->file(std::nullopt);
    // Cancelling gives the same 0 as a refused document, and the record is left as it was.
    EXPECT_EQ(GETDOCOTRISELEMENT(0, &r), 0);
    EXPECT_STREQ(r.name, "keep");
}

}  // namespace
