// Documents opened by name, the title block of a sheet, the host's file and fragment choosers,
// fragment libraries open in the host and the work window's colour.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/persist.h"
#include "host_fixture.h"
#include "text/cp1251.h"
#include "user/programmable_person.h"

namespace {

// Writes a file after making the directory it lies in, which is the path up to its last backslash,
// so a path given here needs at least one. A failed ASSERT returns from this helper only, and the
// calling test then runs on without its file.
void makeFile(const std::string& path, const std::string& bytes) {
    plat::fs::createDirectory(path.substr(0, path.rfind('\\')));
    ASSERT_TRUE(plat::fs::writeFileAtomic(path, bytes));
}

// A library with a fragment directly in a section and another one section deeper. The text is
// written to disk as the UTF-8 of this source, whereas references and names passed through the
// host's calls are in code page 1251, hence the cp() and u8() around them in the tests.
const char* kLibrary =
    "limbor-fragment-library 1\n"
    "section Корпуса\n"
    "  fragment DIP14\n"
    "    seg 0 0 10 0 s1\n"
    "  end\n"
    "end\n"
    "section Разъёмы\n"
    "  section Угловые\n"
    "    fragment X1\n"
    "    end\n"
    "  end\n"
    "end\n";

// Puts a scripted person in the user's place: a test queues answers on it beforehand, the choosers
// take them in turn, and the questions put to it can be read back afterwards.
class DocumentsTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        person = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person);
    }
    void TearDown() override {
        // The current person is global, so it is taken away again before the host is torn down and
        // does not answer for a later test.
        plat::user::setCurrent(nullptr);
        HostTest::TearDown();
    }
    // The texts of the selected column's lines, each line's items joined by "|".
    static std::vector<std::string> columnText() {
        std::vector<std::string> out;
        const uint32_t lines = GetStampColumnText();
        // No array gives an empty result, so a column that could not be read and one without lines
        // look alike to the caller.
        if (!lines) return out;
        for (uint32_t k = 0; k < GetArrayCount(lines); ++k) {
            uint32_t line = 0;
            // The outer array holds 4-byte references, each to an array of the items of one line.
            EXPECT_EQ(GetArrayItem(lines, k, &line, 4), 4u);
            std::string text;
            for (uint32_t i = 0; i < GetArrayCount(line); ++i) {
                // An item is a record of 415 bytes with its text at offset 283. That leaves 132
                // bytes, which is 131 characters and the closing null.
                char item[415];
                EXPECT_EQ(GetArrayItem(line, i, item, sizeof item), 415u);
                text += (i ? "|" : "") + plat::text::u8(item + 283);
            }
            out.push_back(text);
            // Deleting the outer array is not relied on to free the lines: each inner array is
            // deleted once its items are read, and the outer one last.
            DeleteArray(line);
        }
        DeleteArray(lines);
        return out;
    }
    std::shared_ptr<plat::user::ProgrammablePerson> person;
};

TEST_F(DocumentsTest, ADocumentFileOpensAsADocumentOfItsOwnAndBecomesCurrent) {
    makeFile("C:\\Docs\\a.mqb", "limbor-document 1 sheet\nseg 0 0 1 0 s1\n");
    const uint32_t first = OpenDocument("C:\\Docs\\a.mqb", 1);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(lbGetCurrentDocument(0), first);
    const uint32_t second = OpenDocument("C:\\Docs\\a.mqb", 0);
    EXPECT_NE(second, first);
    // The fixture's own document and the two openings of the same file: opening a file again does
    // not hand back the document already open.
    EXPECT_EQ(lbGetDocumentCount(), 3u);
    char record[788];
    ASSERT_EQ(GetObjParam(second, record, sizeof record, -1), 788u);
    // Byte 1 of the record is the document's type, 1 for a sheet, and the file name follows from
    // byte 2.
    EXPECT_EQ(record[1], 1);
    EXPECT_STREQ(record + 2, "C:\\Docs\\a.mqb");
}

TEST_F(DocumentsTest, AMissingOrDamagedFileIsNoDocument) {
    makeFile("C:\\Docs\\bad.mqb", "no document\n");
    for (const char* path : {"C:\\Docs\\none.mqb", "C:\\Docs\\bad.mqb"}) {
        SCOPED_TRACE(path);
        // The error state outlasts a call, so without clearing it the second path could pass on
        // the error left by the first.
        plat::host::session().clearError();
        EXPECT_EQ(OpenDocument(path, 1), 0u);
        EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
        EXPECT_EQ(lbGetCurrentDocument(0), doc) << "the current document stays";
    }
    // A damaged file is found out only while it is read, and even then no half-read document may
    // stay in the list.
    EXPECT_EQ(lbGetDocumentCount(), 1u);
}

TEST_F(DocumentsTest, TheTitleBlockIsSavedAndReadColumnByColumn) {
    // Each line is a column number with its items. Column 1 has two lines with another column's
    // line between them, so reading it must gather lines by number and keep their order. The 140
    // characters of column 7 are more than an item record can hold.
    plat::host::model().document(doc)->stamp = {
        {1, {plat::text::cp("Схема"), plat::text::cp("электрическая")}},
        {2, {"A.001"}},
        {1, {plat::text::cp("принципиальная")}},
        {7, {std::string(140, '7')}},
    };
    plat::fs::createDirectory("C:\\Docs");
    ASSERT_TRUE(plat::host::saveDocument(doc, "C:\\Docs\\stamp.mqb"));
    // The lines are read from the saved file, so the test covers the writing of the title block as
    // well as the calls that read it.
    const uint32_t read = OpenDocument("C:\\Docs\\stamp.mqb", 1);
    ASSERT_NE(read, 0u);
    ASSERT_EQ(OpenStamp(read), 1u);
    // ColumnNumber selects the column whose lines the next GetStampColumnText answers, so it has
    // to come first, and only while a title block is open.
    EXPECT_EQ(ColumnNumber(1), 1u);
    EXPECT_EQ(columnText(), (std::vector<std::string>{"Схема|электрическая", "принципиальная"}));
    EXPECT_EQ(ColumnNumber(2), 1u);
    EXPECT_EQ(columnText(), (std::vector<std::string>{"A.001"}));
    EXPECT_EQ(ColumnNumber(7), 1u);
    EXPECT_EQ(columnText(), (std::vector<std::string>{std::string(131, '7')}))
        << "an item holds 131 characters";
    EXPECT_EQ(ColumnNumber(3), 0u) << "no line in column 3";
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    EXPECT_EQ(CloseStamp(), 1u);
    EXPECT_EQ(ColumnNumber(1), 0u) << "closed";
    EXPECT_EQ(GetStampColumnText(), 0u);
}

TEST_F(DocumentsTest, ADocumentWithoutLinesHasNoTitleBlock) {
    EXPECT_EQ(OpenStamp(doc), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
    // The failed OpenStamp opened nothing, so there is nothing to close either.
    EXPECT_EQ(CloseStamp(), 0u);
}

TEST_F(DocumentsTest, AProductAssemblyKeepsItsTypeInItsFile) {
    const uint32_t product = lbNewDocument(6, "C:\\Docs\\unit.mqg");
    ASSERT_NE(product, 0u);
    plat::fs::createDirectory("C:\\Docs");
    ASSERT_TRUE(plat::host::saveDocument(product, "C:\\Docs\\unit.mqg"));
    const uint32_t read = OpenDocument("C:\\Docs\\unit.mqg", 1);
    char record[788];
    ASSERT_EQ(GetObjParam(read, record, sizeof record, -1), 788u);
    // Type 6 is read from the reopened document and not from the one still open under the same
    // name, so it must have come through the file.
    EXPECT_EQ(record[1], 6);
}

TEST_F(DocumentsTest, TheFileChooserHandsBackAnExistingFileThatFits) {
    makeFile("C:\\Docs\\a.mqb", "limbor-document 1 sheet\n");
    char buffer[16] = "keep";
    // Two answers are queued for one call: the first names a missing file, so the chooser has to
    // ask again and takes the second.
    person->file("C:\\Docs\\none.mqb").file("C:\\Docs\\a.mqb");
    EXPECT_EQ(lbChoiceFileAppointedDir("*.mqb", "Листы|*.mqb|", buffer, sizeof buffer, 1, 2), 1u);
    EXPECT_STREQ(buffer, "C:\\Docs\\a.mqb");
    const auto asked = person->askedOf<plat::user::FileQuestion>();
    ASSERT_EQ(asked.size(), 2u) << "a file that does not exist is asked for again";
    EXPECT_EQ(asked[0].filter, "Листы|*.mqb|");
    EXPECT_EQ(asked[0].initialName, "*.mqb");
    // The path has 13 characters and needs 14 bytes with its null: it fits the 16 of the first
    // buffer but not these 8. The buffer must then keep its old content and not receive a path cut
    // short.
    char small[8] = "keep";
    person->file("C:\\Docs\\a.mqb");
    EXPECT_EQ(lbChoiceFileAppointedDir("*.mqb", "", small, sizeof small, 1, 2), 0u);
    EXPECT_STREQ(small, "keep") << "a path longer than the buffer is refused";
    // An empty answer stands for a chooser closed without a choice.
    person->file(std::nullopt);
    EXPECT_EQ(lbChoiceFileAppointedDir("*.mqb", "", buffer, sizeof buffer, 0, 2), 0u);
}

TEST_F(DocumentsTest, FragmentLibrariesOpenAndCloseInTheHost) {
    makeFile("C:\\Lib\\pkg.mqk", kLibrary);
    // The fragment has no closing end, so this file starts like a library but cannot be read as
    // one.
    makeFile("C:\\Lib\\bad.mqk", "limbor-fragment-library 1\nfragment X\n");
    EXPECT_EQ(lbCheckFragmentLibrary("C:\\Lib\\pkg.mqk", 1), 1u);
    EXPECT_EQ(lbCheckFragmentLibrary("C:\\Lib\\bad.mqk", 1), 0u);
    // With 1 the check asks whether the file is a readable library, with 0 whether it is open in
    // the host. The successful check above has therefore not opened it.
    EXPECT_EQ(lbCheckFragmentLibrary("C:\\Lib\\pkg.mqk", 0), 0u);
    EXPECT_EQ(lbFragmentLibrary("C:\\Lib\\pkg.mqk", 1), 1u);
    EXPECT_EQ(lbCheckFragmentLibrary("c:\\lib\\PKG.mqk", 0), 1u) << "paths compare ignoring case";
    EXPECT_EQ(lbFragmentLibrary("C:\\Lib\\pkg.mqk", 0), 1u);
    EXPECT_EQ(lbCheckFragmentLibrary("C:\\Lib\\pkg.mqk", 0), 0u);
    EXPECT_EQ(lbFragmentLibrary("C:\\Lib\\pkg.mqk", 0), 0u) << "not open";
    EXPECT_EQ(lbFragmentLibrary("C:\\Lib\\bad.mqk", 1), 0u);
}

TEST_F(DocumentsTest, TheFragmentChooserAnswersAFragmentOrAPlaceWithItsReference) {
    makeFile("C:\\Lib\\pkg.mqk", kLibrary);
    // The result tells what was chosen: 3 a fragment, 2 a section, 1 the library itself. An answer
    // separates its parts by backslashes, a reference by bars, and the reference takes the
    // library's own spelling, so "корпуса\dip14" comes back as "Корпуса|DIP14".
    struct Case {
        const char* answer;
        uint32_t result;
        const char* reference;
    } cases[] = {
        {"Корпуса\\DIP15", 3, "C:\\Lib\\pkg.mqk|Разъёмы|Угловые|X1"},  // refused, then the next
        {"корпуса\\dip14", 3, "C:\\Lib\\pkg.mqk|Корпуса|DIP14"},
        {"Разъёмы\\Угловые\\", 2, "C:\\Lib\\pkg.mqk|Разъёмы|Угловые"},
        {"\\", 1, "C:\\Lib\\pkg.mqk|"},
    };
    // The first case uses up both answers, since DIP15 is not in the library and the chooser asks
    // again. The loop therefore queues nothing more for that case, as a spare answer would be
    // taken by the next one.
    person->file(plat::text::cp("Корпуса\\DIP15")).file(plat::text::cp("разъёмы\\угловые\\x1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        if (std::string(c.answer) != "Корпуса\\DIP15") person->file(plat::text::cp(c.answer));
        char buffer[64] = "keep";
        EXPECT_EQ(lbChoiceFragmentFromLib("C:\\Lib\\pkg.mqk", buffer, sizeof buffer), c.result);
        EXPECT_EQ(plat::text::u8(buffer), c.reference);
    }
    // The caller may hand its last choice back as the library, in one buffer.
    char same[64] = "C:\\Lib\\pkg.mqk|Корпуса|DIP14";
    person->file("\\");
    // Input and output share the buffer, so the library's path must be taken from the old
    // reference before the new one is written over it.
    EXPECT_EQ(lbChoiceFragmentFromLib(same, same, sizeof same), 1u);
    EXPECT_STREQ(same, "C:\\Lib\\pkg.mqk|");
    char buffer[64] = {};
    person->file(std::nullopt);
    EXPECT_EQ(lbChoiceFragmentFromLib("C:\\Lib\\pkg.mqk", buffer, sizeof buffer), 0u);
    EXPECT_EQ(lbChoiceFragmentFromLib("C:\\Lib\\none.mqk", buffer, sizeof buffer), 0u);
    EXPECT_EQ(ReturnResult(), LR_NOT_FOUND);
}

TEST_F(DocumentsTest, AFragmentOfALibraryIsFoundAndReadByItsReference) {
    makeFile("C:\\Lib\\pkg.mqk", kLibrary);
    EXPECT_EQ(
        lbExistFragmentInLibrary(plat::text::cp("C:\\Lib\\pkg.mqk|Разъёмы|Угловые|X1").c_str()),
        1u);
    // The name is there apart from its case, but it is a section, and only a fragment counts as
    // existing.
    EXPECT_EQ(lbExistFragmentInLibrary(plat::text::cp("C:\\Lib\\pkg.mqk|разъёмы").c_str()), 0u);
    EXPECT_EQ(lbExistFragmentInLibrary("C:\\Lib\\pkg.mqk|x|none"), 0u);
    EXPECT_EQ(lbExistFragmentInLibrary("C:\\Lib\\pkg.mqk"), 0u);
    // A fragment of the library reads into a group as a fragment file does.
    const double place[4] = {0, 0, 1, 0};
    const std::string dip = plat::text::cp("C:\\Lib\\pkg.mqk|Корпуса|DIP14");
    const std::uint32_t group = lbReadFragment(dip.c_str(), 0, place);
    ASSERT_NE(group, 0u);
    EXPECT_NE(ExistGroupObj(group), 0u);
    ClearGroup(group);
    EXPECT_EQ(lbReadFragment(plat::text::cp("C:\\Lib\\pkg.mqk|Корпуса|DIP15").c_str(), 0, place),
              0u);
    ResultNULL();
}

TEST_F(DocumentsTest, AFragmentSavedIsAddedToALibraryAndReadBackIntoAGroup) {
    makeFile("C:\\Lib\\pkg.mqk", kLibrary);
    // Mode 5 creates a library holding nothing but its header line, and refuses when the file
    // exists.
    ASSERT_EQ(lbFragmentLibrary("C:\\Lib\\new.mqk", 5), 1u);
    EXPECT_EQ(plat::fs::readFile("C:\\Lib\\new.mqk").value_or(""), "limbor-fragment-library 1\n");
    EXPECT_EQ(lbFragmentLibrary("C:\\Lib\\new.mqk", 5), 0u) << "an existing file is kept";
    ResultNULL();
    char temporary[256] = {};
    ASSERT_EQ(UniqueFileName(temporary, sizeof temporary), 1u);
    EXPECT_TRUE(plat::fs::isFile(temporary)) << "the name is claimed";
    char record[788] = {};
    record[0] = 1;
    record[1] = 3;
    // The null is not copied: the zeroed record supplies the end of the name.
    std::memcpy(record + 2, temporary, std::strlen(temporary));
    const uint32_t doc = CreateDocument(record);
    ASSERT_NE(doc, 0u);
    // The segment goes into the document just created, which has become the current one; the
    // fragment read back below shows it. The local doc hides the fixture's document of that name.
    LineSeg(0, 0, 5, 0, 1);
    EXPECT_EQ(SaveDocument(doc, 0), 1u);
    EXPECT_EQ(CloseDocument(doc), 1u);
    const std::string reference = plat::text::cp("C:\\Lib\\pkg.mqk|Корпуса|SO8");
    EXPECT_EQ(lbAddFragmentToLibrary(reference.c_str(), temporary), 1u);
    // Names within a section compare ignoring case, so "so8" clashes with the SO8 just added.
    EXPECT_EQ(
        lbAddFragmentToLibrary(plat::text::cp("C:\\Lib\\pkg.mqk|Корпуса|so8").c_str(), temporary),
        0u)
        << "a name the section has";
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
    ResultNULL();
    EXPECT_EQ(lbAddFragmentToLibrary(plat::text::cp("C:\\Lib\\pkg.mqk|Нет|X").c_str(), temporary),
              0u)
        << "a section the library lacks";
    ResultNULL();
    EXPECT_EQ(RemoveUniqueFile(temporary), 1u);
    EXPECT_FALSE(plat::fs::exists(temporary));
    EXPECT_EQ(RemoveUniqueFile(temporary), 0u);
    ResultNULL();
    const auto index = plat::host::fragmentLibraryIndex("C:\\Lib\\pkg.mqk");
    ASSERT_TRUE(index) << index.error;
    ASSERT_EQ(index.fragments.size(), 3u);
    // The new fragment stands at the end of its section, after DIP14 and before X1 of the next
    // section, and the refused additions have left no entry.
    EXPECT_EQ(plat::text::u8(index.fragments[1].name), "SO8");
    // The place is x, y, scale and angle. Moved by 10, the saved segment from 0 to 5 reads back as
    // 10 to 15, and the one of DIP14 from 0 to 10 as 10 to 20.
    const double place[4] = {10, 0, 1, 0};
    const uint32_t group = lbReadFragmentToGroup(reference.c_str(), 0, place);
    ASSERT_NE(group, 0u);
    EXPECT_EQ(plat::host::joinLines(plat::host::dumpGroup(plat::host::model(), group)),
              "seg 10 0 15 0 s1\n");
    ClearGroup(group);
    EXPECT_EQ(
        lbReadFragmentToGroup(plat::text::cp("C:\\Lib\\pkg.mqk|Корпуса|Нет").c_str(), 0, place),
        0u);
    ResultNULL();
    // The fragments that were there keep their drawings.
    const uint32_t dip =
        lbReadFragmentToGroup(plat::text::cp("C:\\Lib\\pkg.mqk|Корпуса|DIP14").c_str(), 0, place);
    ASSERT_NE(dip, 0u);
    EXPECT_EQ(plat::host::joinLines(plat::host::dumpGroup(plat::host::model(), dip)),
              "seg 10 0 20 0 s1\n");
}

TEST_F(DocumentsTest, ADocumentWithoutAFileNameIsNotSaved) {
    char record[788] = {};
    record[0] = 1;
    record[1] = 3;
    const uint32_t doc = CreateDocument(record);
    ASSERT_NE(doc, 0u);
    EXPECT_EQ(SaveDocument(doc, 0), 0u);
    EXPECT_EQ(ReturnResult(), LR_CANNOT);
}

TEST_F(DocumentsTest, TheIndexNamesEveryFragmentWithItsSectionsAndRefusesADamagedLibrary) {
    // In turn: no header, another format number, a section left open, a fragment that takes the
    // only end and leaves its section open, a drawing line outside a fragment, and a section
    // without a name.
    for (const char* text : {
             "",
             "limbor-fragment-library 2\n",
             "limbor-fragment-library 1\nsection S\n",
             "limbor-fragment-library 1\nsection S\n  fragment X\nend\n",
             "limbor-fragment-library 1\nseg 0 0 1 0 s1\n",
             "limbor-fragment-library 1\nsection\nend\n",
         }) {
        SCOPED_TRACE(text);
        makeFile("C:\\Lib\\x.mqk", text);
        const auto index = plat::host::fragmentLibraryIndex("C:\\Lib\\x.mqk");
        EXPECT_FALSE(index);
        // A refused library yields no partial list, even where a fragment was met before the
        // damage.
        EXPECT_TRUE(index.fragments.empty());
    }
    makeFile("C:\\Lib\\pkg.mqk", kLibrary);
    const auto index = plat::host::fragmentLibraryIndex("C:\\Lib\\pkg.mqk");
    ASSERT_TRUE(index) << index.error;
    ASSERT_EQ(index.fragments.size(), 2u);
    EXPECT_EQ(plat::text::u8(index.fragments[0].section), "Корпуса");
    EXPECT_EQ(index.fragments[0].name, "DIP14");
    // Fragments come in file order, and nested section names are joined by a backslash from the
    // outermost inwards.
    EXPECT_EQ(plat::text::u8(index.fragments[1].section), "Разъёмы\\Угловые");
    EXPECT_EQ(index.fragments[1].name, "X1");
}

// A library is read as it is written again: names and document lines end at their carriage
// returns, one or several, as the line feed the writer puts after them makes them end.
TEST_F(DocumentsTest, ALibraryWrittenAgainReadsAsItWasRead) {
    const std::string text =
        "limbor-fragment-library 1\r\nsection S\r\r\n  fragment DIP14\r\r\n"
        "    seg 0 0 10 0 s1\r\r\r\n  end\r\nend\r\n";
    makeFile("C:\\Lib\\crlf.mqk", text);
    const auto read = plat::host::readFragmentLibrary("C:\\Lib\\crlf.mqk");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].name, "S");
    ASSERT_EQ((*read)[0].children.size(), 1u);
    EXPECT_EQ((*read)[0].children[0].name, "DIP14");
    EXPECT_EQ((*read)[0].children[0].body, (std::vector<std::string>{"seg 0 0 10 0 s1"}));
    const std::string written = plat::host::fragmentLibraryText(*read);
    // The writer sets two spaces for each level and bare line feeds, whatever the source had. The
    // body was kept without its indent, so it does not drift further right with each rewriting.
    EXPECT_EQ(written,
              "limbor-fragment-library 1\nsection S\n  fragment DIP14\n    seg 0 0 10 0 s1\n"
              "  end\nend\n");
    makeFile("C:\\Lib\\again.mqk", written);
    const auto again = plat::host::readFragmentLibrary("C:\\Lib\\again.mqk");
    ASSERT_TRUE(again);
    // Writing what was read back gives the same text, so repeated additions to a library do not
    // alter the rest of it.
    EXPECT_EQ(plat::host::fragmentLibraryText(*again), written);
}

TEST_F(DocumentsTest, TheWorkWindowIsWhiteUnlessTheHostSaysOtherwise) {
    EXPECT_EQ(lbGetWorkWindowColor(), 0xFFFFFFu);
    plat::host::session().settings.workWindowColour = 0x202020;
    EXPECT_EQ(lbGetWorkWindowColor(), 0x202020u);
}

TEST_F(DocumentsTest, AGroupIsDrawnIntoAWindow) {
    const uint32_t group = NewGroup(1);
    EndGroup();
    EXPECT_EQ(lbDrawLimborGroup(42, group), 1u);
    // The session records the group under the window's number, which is how a drawing can be
    // checked without a real window. An unknown group is refused.
    EXPECT_EQ(plat::host::session().settings.drawnGroups.at(42), group);
    EXPECT_EQ(lbDrawLimborGroup(42, 999999), 0u);
}

}  // namespace
