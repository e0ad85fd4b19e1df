// The start-up of the library: the host version, the hidden window, the files it looks for
// and the one report of what is missing.
#include <string>

#include "app/idle_timer_wnd.h"
#include "fs/fs.h"
#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "orvw_services.h"
#include "startup_fixture.h"
#include "win/msgbox.h"
#include "win/timer.h"

namespace startuptest {
namespace {

using namespace plat::win;

// The expected report is the sum of these pieces in the order the library writes them: head, help
// file, attribute types, system folder, then the catalogue part under its own head. Except for the
// last, each piece ends in its line break, so a case can leave one out and the rest still joins
// up. They are UTF-8, so a box's text goes through u8() before it is compared.
const std::string kHead = "При подключении библиотеки ORV, возникли конфликты:\n";
const std::string kNoHelp = "- не найден файл справки библиотеки (orvw.hlp).\n";
const std::string kNoMqa = "- не найден файл типов атрибутов (orvw.mqa).\n";
const std::string kNoSys = "- не найдена системная папка библиотеки.\n";
const std::string kSysReadOnly = "- системная папка библиотеки недоступна для записи.\n";
const std::string kCatHead = "\nПри проверке настройки каталогов, не найдены следующие файлы:\n";
const std::string kCat0 = "- папка файлов графического каталога.\n";
const std::string kCat1 =
    "- файл библиотеки фрагментов графического каталога, подключаемый по умолчанию.\n";
const std::string kCat2 = "- папка файлов каталога микросхем.\n";
const std::string kCat3 = "- папка файлов каталога корпусов микросхем.\n";
// This hint closes the catalogue part only while the system folder exists and can be written; the
// cases with a read-only or removed folder expect the list without it.
const std::string kManual = "\nВыполните настройку каталогов вручную!";

using StartUpTest = StartupTest;

TEST_F(StartUpTest, TheShippedDataFolderStartsWithoutAReport) {
    ASSERT_TRUE(orvw::theApp.StartUp(true, false));
    EXPECT_TRUE(boxes().empty());
    auto& app = orvw::theApp;
    EXPECT_EQ(app.m_bStarted, 1);
    // The host's entry is L:\orvw\sys; the path kept by the library ends in a backslash as well.
    EXPECT_EQ(app.m_strSysPath, "L:\\orvw\\sys\\");
    EXPECT_EQ(app.m_bSysWritable, 1);
    EXPECT_EQ(app.m_bMqaFile, 1);
    EXPECT_EQ(app.m_pszHelpFilePath, "L:\\orvw\\orvw.hlp");
    EXPECT_EQ(app.m_nStyleFilesMissing, 0u);
    EXPECT_EQ(app.m_bLibBaseOpen, 0);  // no element base exists
    for (double t : app.m_attrType) EXPECT_EQ(t, 0.0);
    // The probe file is gone again.
    EXPECT_FALSE(stdfs::exists(data("orvw/sys/%Alias%.@#$")));
    // The catalogues got their defaults below the library's folder.
    EXPECT_EQ(std::string(ORV_GetPathParamKat(0)), cp("L:\\orvw\\Обозначения"));
    // An empty fragment-library path is a valid setting and stays as it is.
    EXPECT_EQ(std::string(ORV_GetPathParamKat(1)), "");
    EXPECT_EQ(std::string(ORV_GetPathParamKat(2)), cp("L:\\orvw\\Микросхемы"));
    // The package folder lies inside the folder of catalogue 2, so taking that one away makes both
    // missing.
    EXPECT_EQ(std::string(ORV_GetPathParamKat(3)), cp("L:\\orvw\\Микросхемы\\Корпус"));
    EXPECT_EQ(ORV_GetTypeParamKat(0), 0);
    EXPECT_EQ(ORV_GetTypeParamKat(1), 0);
    // The settings block was loaded.
    EXPECT_EQ(app.m_parData.parOgl.xPos, 100);
    EXPECT_EQ(app.m_parData.parKat.buttonsInRow, 13);
}

TEST_F(StartUpTest, TheHiddenWindowIsAPopUpOwnedByTheHostWithItsTimer) {
    ASSERT_TRUE(orvw::theApp.StartUp(false, false));
    orvw::CIdleTimerWnd* idle = orvw::theApp.IdleWindow();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(orvw::theApp.m_pMainWnd, idle);
    const HWND h = idle->GetSafeHwnd();
    // The whole style word is compared, so WS_VISIBLE or a caption bit would fail here too.
    EXPECT_EQ(static_cast<UINT>(GetWindowLong(h, GWL_STYLE)), WS_POPUP);
    EXPECT_EQ(static_cast<UINT>(GetWindowLong(h, GWL_EXSTYLE)), 0u);
    EXPECT_EQ(GetOwner(h), hostWindow_);
    EXPECT_EQ(GetWindowText(h), "");
    EXPECT_EQ(GetWindowRect(h), Rect{});
    EXPECT_TRUE(hasTimer(h, 1));
    EXPECT_EQ(idle->m_nTimer, 1u);
}

TEST_F(StartUpTest, AHostBelowVersion7IsRefusedAndStartUpRunsAgainLater) {
    // The lower limit is 7.0: 6.9 fails on its major number however high the minor is, and 7 with
    // minor -1 falls just below the limit.
    struct Case {
        int major, minor;
        bool starts;
    } cases[] = {{6, 0, false}, {6, 9, false}, {7, -1, false}, {7, 0, true}, {8, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor));
        // A started library does not ask the host again, so without this the 8.2 case would only
        // repeat the success of 7.0.
        unload();
        auto& host = plat::host::session().settings;
        host.versionMajor = c.major;
        host.versionMinor = c.minor;
        // SetUp does not run again inside this loop, so the boxes add up and a refusal shows as
        // one more than before.
        const std::size_t before = boxes().size();
        // The second argument, true, silences the report of missing files only; the refusal of the
        // host still brings its box.
        EXPECT_EQ(orvw::theApp.StartUp(false, true), c.starts);
        EXPECT_EQ(orvw::theApp.m_bStarted, c.starts ? 1 : 0);
        if (!c.starts) {
            ASSERT_EQ(boxes().size(), before + 1);
            EXPECT_EQ(boxes().back().text, cp("Ошибка!\nСовместимо с Лимбор V7 и выше!"));
            EXPECT_EQ(boxes().back().caption, cp("Сообщение библиотеки ORV об ошибке"));
            EXPECT_EQ(boxes().back().flags, MB_TASKMODAL | MB_ICONSTOP);
            EXPECT_EQ(orvw::theApp.IdleWindow(), nullptr);
        }
    }
    // A refused start-up is tried again by the next call.
    unload();
    plat::host::session().settings.versionMajor = 6;
    // No unload() stands between the two calls: the refusal leaves m_bStarted at 0, and that alone
    // lets the next call look at the version anew.
    EXPECT_FALSE(orvw::theApp.StartUp(false, true));
    plat::host::session().settings.versionMajor = 7;
    EXPECT_TRUE(orvw::theApp.StartUp(false, true));
}

TEST_F(StartUpTest, AHiddenWindowThatCannotBeMadeGives20003AndIsTriedAgain) {
    // A window made and destroyed at once leaves a handle that is not zero but names no window, so
    // the hidden window cannot get it as its owner.
    const HWND dead = makeHostWindow();
    DestroyWindow(dead);
    setHostWindow(dead);
    EXPECT_FALSE(orvw::theApp.StartUp(true, false));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, cp("ОШИБКА ИДЕНТИФИКАТОРА ОКНА ЛИМБОРа!"));
    EXPECT_EQ(boxes()[0].flags, MB_TASKMODAL | MB_ICONSTOP);
    EXPECT_EQ(orvw::theApp.m_bStarted, 0);
    EXPECT_EQ(orvw::theApp.m_pMainWnd, nullptr);

    // Only the host's handle is put right. The second call must succeed on what the failed one
    // left behind.
    setHostWindow(hostWindow_);
    EXPECT_TRUE(orvw::theApp.StartUp(true, false));
    EXPECT_NE(orvw::theApp.IdleWindow(), nullptr);
}

// A probe file that cannot be replaced keeps the folder from taking the test file.
void makeSystemFolderRefuseFiles() {
    // The file must exist before it can be made read-only. The temporary stream is closed at the
    // end of this statement, before the next one sets the attribute. A failing ASSERT leaves this
    // helper only, not the test that called it.
    ASSERT_TRUE(plat::fs::openWrite("L:\\orvw\\sys\\%Alias%.@#$").is_open());
    ASSERT_TRUE(plat::fs::setReadOnly("L:\\orvw\\sys\\%Alias%.@#$", true));
}

TEST_F(StartUpTest, TheReportListsWhatIsMissing) {
    // Some removals take more with them: orvw.mqa lies in the system folder, so removing orvw/sys
    // gives two lines, and removing orvw/Микросхемы gives the lines of catalogues 2 and 3.
    // Catalogue 1 is listed only when a stored path leads nowhere and its default, inside
    // orvw/Обозначения, is gone as well; with no stored path it is not reported.
    struct Case {
        const char* name;
        std::vector<std::string> removed;
        bool readOnlySys;
        const char* storedFragmentLibrary;  // stored path of catalogue 1, "" none
        std::string expected;
    } cases[] = {
        {"no help file", {"orvw/orvw.hlp"}, false, "", kHead + kNoHelp},
        {"no attribute types", {"orvw/sys/orvw.mqa"}, false, "", kHead + kNoMqa},
        {"no system folder", {"orvw/sys"}, false, "", kHead + kNoMqa + kNoSys},
        {"system folder not writable", {}, true, "", kHead + kSysReadOnly},
        {"all catalogues missing",
         {"orvw/Обозначения", "orvw/Микросхемы"},
         false,
         "L:\\gone.mqk",
         kHead + kCatHead + kCat0 + kCat1 + kCat2 + kCat3 + kManual},
        {"package catalogue missing",
         {"orvw/Микросхемы/Корпус"},
         false,
         "",
         kHead + kCatHead + kCat3 + kManual},
        {"fragment library missing",
         {"orvw/Обозначения/Средства безопасности объектов.mqk"},
         false,
         "L:\\gone.mqk",
         kHead + kCatHead + kCat1 + kManual},
        {"catalogues missing, folder not writable: no manual hint",
         {"orvw/Микросхемы"},
         true,
         "",
         kHead + kSysReadOnly + kCatHead + kCat2 + kCat3},
        {"catalogues missing, no system folder: no manual hint",
         {"orvw/sys", "orvw/Обозначения"},
         false,
         "",
         kHead + kNoMqa + kNoSys + kCatHead + kCat0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy of the data folder brings back what the case before removed, and the list of
        // boxes starts empty, which the count of one below needs. The framework runs SetUp and
        // TearDown around the whole test too, so both must bear being run twice in a row.
        SetUp();
        for (const auto& r : c.removed) remove(r);
        if (c.readOnlySys) makeSystemFolderRefuseFiles();
        // The path has to be stored before StartUp, which checks it and may replace it.
        if (*c.storedFragmentLibrary) ORV_SetPathParamKat(1, c.storedFragmentLibrary);
        EXPECT_TRUE(orvw::theApp.StartUp(true, false));  // missing files never stop the library
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(plat::text::u8(boxes()[0].text), c.expected);
        EXPECT_EQ(boxes()[0].caption, cp("Сообщение библиотеки ORV"));
        // 0x2030 is MB_TASKMODAL (0x2000) with MB_ICONEXCLAMATION (0x30): a warning, where the
        // refusals above use the stop icon.
        EXPECT_EQ(boxes()[0].flags, 0x2030u);
        TearDown();
    }
}

TEST_F(StartUpTest, AQuietStartUpShowsNoReport) {
    remove("orvw/orvw.hlp");
    remove("orvw/sys");
    remove("orvw/Микросхемы");
    EXPECT_TRUE(orvw::theApp.StartUp(false, true));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(orvw::theApp.m_bStarted, 1);
    // Being quiet hides the box but not the result: the two queries still answer that the files
    // are missing.
    EXPECT_FALSE(ORV_GetpMqa());
    EXPECT_FALSE(ORV_IsFileHelpOrv());
}

TEST_F(StartUpTest, TheSystemFolderFallsBackToSysBelowTheHostsLibraryRoot) {
    // The configured folder does not exist; L:\ORVW\SYS\ (folder kind 1 is "L:\") does.
    plat::host::session().settings.directories["ORVW_SYS"] = "L:\\nowhere";
    EXPECT_TRUE(orvw::theApp.StartUp(false, true));
    EXPECT_EQ(orvw::theApp.m_strSysPath, "L:\\ORVW\\SYS\\");
    EXPECT_EQ(orvw::theApp.m_bMqaFile, 1);

    // Without the configuration entry the same fallback applies.
    unload();
    // An entry that is absent and an entry that names no folder are two different inputs with one
    // result.
    plat::host::session().settings.directories.erase("ORVW_SYS");
    EXPECT_TRUE(orvw::theApp.StartUp(false, true));
    EXPECT_EQ(orvw::theApp.m_strSysPath, "L:\\ORVW\\SYS\\");
}

TEST_F(StartUpTest, LibraryFilesAreFoundBelowTheHostsRootWhenTheConfigurationLacksThem) {
    plat::host::session().settings.directories.erase("ORVW");
    // The report is not silenced here, so the empty list of boxes means that the files were found.
    EXPECT_TRUE(orvw::theApp.StartUp(false, false));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(orvw::theApp.m_pszHelpFilePath, "L:\\ORVW\\orvw.hlp");
    EXPECT_EQ(std::string(ORV_GetPathParamKat(2)), cp("L:\\ORVW\\Микросхемы"));
}

TEST_F(StartUpTest, MissingStyleLibrariesAreNotedButNeverReported) {
    struct Case {
        const char* removed;
        // One bit for each library file: 1 for orvw_gr.mqn, 2 for orvw_vc.mqn, and 1 | 2 = 3 when
        // the whole folder is gone.
        std::uint32_t bits;
    } cases[] = {{"styles/orvw_gr.mqn", 1}, {"styles/orvw_vc.mqn", 2}, {"styles", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        SetUp();
        remove(c.removed);
        EXPECT_TRUE(orvw::theApp.StartUp(false, false));
        EXPECT_EQ(orvw::theApp.m_nStyleFilesMissing, c.bits);
        EXPECT_TRUE(boxes().empty());
        TearDown();
    }
}

TEST_F(StartUpTest, StoredCataloguePathsAreKeptWhenTheyExistAndReplacedOtherwise) {
    stdfs::create_directories(data("own/graphics"));
    ORV_SetPathParamKat(0, "L:\\own\\graphics");
    // A path that leads nowhere is needed to get the default; an empty one would be kept as it is.
    ORV_SetPathParamKat(1, "L:\\gone.mqk");
    ORV_SetPathParamKat(2, "L:\\gone");
    EXPECT_TRUE(orvw::theApp.StartUp(false, false));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(std::string(ORV_GetPathParamKat(0)), "L:\\own\\graphics");
    EXPECT_EQ(std::string(ORV_GetPathParamKat(1)),
              cp("L:\\orvw\\Обозначения\\Средства безопасности объектов.mqk"));
    EXPECT_EQ(std::string(ORV_GetPathParamKat(2)), cp("L:\\orvw\\Микросхемы"));
}

TEST_F(StartUpTest, AMissingCatalogueGetsAnEmptyPathAndAnEmptyFragmentLibraryIsNeverMissing) {
    // The default fragment library lies in this folder, so catalogue 1 loses its fallback together
    // with catalogue 0, and both paths end up empty.
    remove("orvw/Обозначения");
    ORV_SetPathParamKat(1, "L:\\gone.mqk");
    EXPECT_TRUE(orvw::theApp.StartUp(false, true));
    EXPECT_EQ(std::string(ORV_GetPathParamKat(0)), "");
    EXPECT_EQ(std::string(ORV_GetPathParamKat(1)), "");

    // At the next start-up the empty fragment-library path counts as present.
    unload();
    // unload() does not wipe the registry, so this start-up meets the emptied paths. An empty path
    // counts as missing for catalogue 0 but not for catalogue 1, hence the single line in the
    // report.
    EXPECT_TRUE(orvw::theApp.StartUp(false, false));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(plat::text::u8(boxes()[0].text), kHead + kCatHead + kCat0 + kManual);
}

TEST_F(StartUpTest, CatalogueTypesOutsideTheirRangeBecomeZero) {
    struct Case {
        // Type 0 may be 0 to 3 and type 1 may be 0 to 2. A value outside is not drawn to the
        // nearest limit: 4 becomes 0, not 3.
        std::int32_t stored0, stored1, after0, after1;
    } cases[] = {{3, 2, 3, 2}, {4, 3, 0, 0}, {-5, -1, 0, 0}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored0) + "/" + std::to_string(c.stored1));
        unload();
        ORV_SetTypeParamKat(0, c.stored0);
        ORV_SetTypeParamKat(1, c.stored1);
        EXPECT_TRUE(orvw::theApp.StartUp(false, true));
        EXPECT_EQ(ORV_GetTypeParamKat(0), c.after0);
        EXPECT_EQ(ORV_GetTypeParamKat(1), c.after1);
    }
}

TEST_F(StartUpTest, ASecondStartUpAsksTheHostNothing) {
    ASSERT_TRUE(orvw::theApp.StartUp(true, false));
    // The log is cleared and switched on only after the first start-up, so any line in it comes
    // from the second.
    plat::host::callLog().clear();
    plat::host::callLog().enable(true);
    // With the help file gone and the report allowed, a second search for the files would show a
    // box.
    remove("orvw/orvw.hlp");
    EXPECT_TRUE(orvw::theApp.StartUp(true, false));
    plat::host::callLog().enable(false);
    EXPECT_TRUE(plat::host::callLog().lines().empty());
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace startuptest
