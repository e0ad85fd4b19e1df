// The services of the entry library for the symbol library (the ORV_ exports).
#include <dlfcn.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/idle_timer_wnd.h"
#include "app/orvw_ordinals.h"
#include "fake_modules.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw_services.h"
#include "settings/settings_store.h"
#include "startup_fixture.h"
#include "win/help.h"
#include "win/msgbox.h"
#include "win/system.h"

namespace startuptest {
namespace {

using namespace plat::win;

using ServicesTest = StartupTest;

// The ordinals are compared in both directions, number to name and name to number, so a slip in
// either lookup shows up.
TEST_F(ServicesTest, EveryServiceHasItsOrdinalAndIsExportedByName) {
    const struct {
        int ordinal;
        const char* name;
    } expected[] = {
        {100, "ORV_EnableTaskAccessOrvwWnd"},
        {101, "ORV_WinHelp"},
        {102, "ORV_IsFileHelpOrv"},
        {103, "ORV_GetParDataOrvw"},
        {104, "ORV_AnalizPosWnd"},
        {105, "ORV_MessageOrv"},
        {106, "ORV_GetPathSysFileOrv"},
        {107, "ORV_IsSavePathSysFileOrv"},
        {108, "ORV_GetPathParamKat"},
        {109, "ORV_GetTypeParamKat"},
        {110, "ORV_SetPathParamKat"},
        {111, "ORV_SetTypeParamKat"},
        {112, "ORV_EditMacroMode"},
        {113, "ORV_CreateVievWnd"},
        {114, "ORV_DeleteVievWnd"},
        {115, "ORV_SetGRGroupVievWnd"},
        {116, "ORV_SetGRMqhVievWnd"},
        {118, "ORV_GetpMqa"},
        {119, "ORV_SetStrIDElementStrKorpus"},
    };
    // The loop below can only notice a missing service; comparing the sizes also catches one that
    // was added without an entry here.
    ASSERT_EQ(orvw::serviceOrdinals().size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(orvw::serviceName(e.ordinal), e.name);
        EXPECT_EQ(orvw::serviceOrdinal(e.name), e.ordinal);
        // The lookup uses the plain name, so a service that lost its C linkage would not be found
        // even though the program still links.
        EXPECT_NE(dlsym(RTLD_DEFAULT, e.name), nullptr);
    }
    // The numbering skips 117. An unused ordinal answers with an empty name, an unknown name with
    // 0.
    EXPECT_EQ(orvw::serviceName(117), "");
    EXPECT_EQ(orvw::serviceOrdinal("ORV_Nothing"), 0);
}

TEST_F(ServicesTest, WindowPositionsAreClampedToTheScreen) {
    setSystemMetric(SM_CXSCREEN, 1024);
    setSystemMetric(SM_CYSCREEN, 768);
    struct Case {
        // With a 1024 by 768 screen a position is kept up to 5 short of the edge, and beyond that
        // it is put 20 short of it. So x 1019 stays while 1020 becomes 1004, and y 763 stays while
        // 764 becomes 748. Negative values become 0. Each axis is corrected on its own: {5, 764}
        // keeps its x.
        std::int32_t x, y, xAfter, yAfter;
    } cases[] = {
        {1020, 10, 1004, 10}, {1019, 10, 1019, 10}, {-1, -30, 0, 0},
        {0, 763, 0, 763},     {5, 764, 5, 748},     {5000, 5000, 1004, 748},
    };
    for (const auto& c : cases) {
        // The service changes the position through the pointers, so it works on copies and the
        // failure message can still show the input.
        std::int32_t x = c.x, y = c.y;
        ORV_AnalizPosWnd(&x, &y);
        EXPECT_EQ(x, c.xAfter) << c.x;
        EXPECT_EQ(y, c.yAfter) << c.y;
    }
}

// Each catalogue number has its own value: storing 5 leaves 6 at -1.
TEST_F(ServicesTest, CatalogueTypesAreMinusOneUntilStored) {
    EXPECT_EQ(ORV_GetTypeParamKat(5), -1);
    ORV_SetTypeParamKat(5, 2);
    EXPECT_EQ(ORV_GetTypeParamKat(5), 2);
    EXPECT_EQ(ORV_GetTypeParamKat(6), -1);
}

TEST_F(ServicesTest, CataloguePathsShareTheTextBuffer) {
    // A path that was never stored reads as an empty text, not as null.
    EXPECT_STREQ(ORV_GetPathParamKat(7), "");
    ORV_SetPathParamKat(0, "L:\\zero");
    ORV_SetPathParamKat(2, "L:\\two");
    const char* first = ORV_GetPathParamKat(0);
    EXPECT_STREQ(first, "L:\\zero");
    ORV_GetPathParamKat(2);
    // The pointer from the first call now shows the second path, since both calls answer from
    // m_strBuffer. A caller that needs two paths at once must copy the first before asking for the
    // next.
    EXPECT_STREQ(first, "L:\\two");
    EXPECT_EQ(first, orvw::theApp.m_strBuffer.c_str());
}

TEST_F(ServicesTest, CataloguePathsAreStoredAsZeroPadded1024ByteValues) {
    ORV_SetPathParamKat(4, "C:\\base\\Element.mdb");
    char raw[1024];
    // Filled with a non-zero byte first, so the zeros checked below must have come from the stored
    // value.
    std::memset(raw, 'x', sizeof raw);
    ASSERT_TRUE(orvw::Settings().readValue(orvw::kSectionPathKat, raw, sizeof raw, "4"));
    EXPECT_STREQ(raw, "C:\\base\\Element.mdb");
    for (std::size_t i = std::strlen(raw); i < sizeof raw; ++i) ASSERT_EQ(raw[i], 0) << i;

    // A longer path keeps 1023 characters and its zero.
    const std::string longPath(3000, 'p');
    // 3000 characters do not fit: 1023 of them and the closing zero make up the 1024 bytes.
    ORV_SetPathParamKat(4, longPath.c_str());
    EXPECT_EQ(std::string(ORV_GetPathParamKat(4)), longPath.substr(0, 1023));

    // A value without a zero (written by someone else) ends at the value's end.
    const std::string full(1024, 'q');
    // Written past the service, which would have put in a zero. All 1024 bytes are then text, one
    // character more than the service itself can store.
    orvw::Settings().writeValue(orvw::kSectionPathKat, full.data(), 1024, "4");
    EXPECT_EQ(std::string(ORV_GetPathParamKat(4)), full);
    // A value of another size is not a path.
    orvw::Settings().writeValue(orvw::kSectionPathKat, "C:\\x", 5, "4");
    // The five bytes are the four characters of the path and its zero, so the text is well formed
    // and is turned down for its size alone.
    EXPECT_STREQ(ORV_GetPathParamKat(4), "");
}

TEST_F(ServicesTest, TheSystemFolderIsCopiedOutTerminatedAndNeverPast1024Bytes) {
    // The 76 bytes beyond 1024 are there to show a write past the limit.
    char buffer[1100];
    struct Case {
        std::size_t length;
        // The count includes the closing zero and is the smaller of length + 1 and 1024. A folder
        // of 1023 characters just fits; one of 1024 loses its last character to the zero and also
        // gives 1024.
        std::uint32_t copied;
    } cases[] = {{0, 1}, {14, 15}, {1022, 1023}, {1023, 1024}, {1024, 1024}, {1500, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // This byte is neither the zero nor the 's' of the folder, so any byte that was written
        // stands out.
        std::memset(buffer, 0x7E, sizeof buffer);
        orvw::theApp.m_strSysPath.assign(c.length, 's');
        EXPECT_EQ(ORV_GetPathSysFileOrv(buffer), c.copied);
        EXPECT_EQ(buffer[c.copied - 1], 0);
        EXPECT_EQ(std::strlen(buffer), c.copied - 1);
        for (std::size_t i = c.copied; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 0x7E) << i;
    }
    EXPECT_EQ(ORV_GetPathSysFileOrv(nullptr), 0u);

    orvw::theApp.m_strSysPath.clear();
    ASSERT_TRUE(orvw::theApp.StartUp(false, true));
    // sizeof counts the literal's closing zero, as the service does: 12 characters and 1 make 13.
    EXPECT_EQ(ORV_GetPathSysFileOrv(buffer), sizeof("L:\\orvw\\sys\\"));
    EXPECT_STREQ(buffer, "L:\\orvw\\sys\\");
}

TEST_F(ServicesTest, TheFlagsOfTheStartUpAreAnswered) {
    ASSERT_TRUE(orvw::theApp.StartUp(false, true));
    EXPECT_TRUE(ORV_IsFileHelpOrv());
    EXPECT_TRUE(ORV_IsSavePathSysFileOrv());
    EXPECT_TRUE(ORV_GetpMqa());
    EXPECT_EQ(ORV_GetParDataOrvw(), &orvw::theApp.m_parData);
    EXPECT_FALSE(ORV_EditMacroMode());

    // The library is unloaded and started again around the removal, so the second StartUp has to
    // find out afresh which files exist.
    unload();
    remove("orvw/sys/orvw.mqa");
    remove("orvw/orvw.hlp");
    ASSERT_TRUE(orvw::theApp.StartUp(false, true));
    EXPECT_FALSE(ORV_GetpMqa());
    EXPECT_FALSE(ORV_IsFileHelpOrv());
}

TEST_F(ServicesTest, MessagesHaveTheirCaptionAndIconAndSwitchTaskAccessOffMeanwhile) {
    // Both begin as true, so the test also fails if the hook below is not run. They are read
    // inside it because access is back on by the time the service returns.
    bool accessMeanwhile = true, hostEnabledMeanwhile = true;
    person_->onMessageBox = [&](const plat::user::MessageBoxQuestion&) {
        accessMeanwhile = IsEnableTaskAccess() != 0;
        hostEnabledMeanwhile = IsWindowEnabled(hostWindow_);
        return std::optional<plat::user::Button>(plat::user::Button::Ok);
    };
    ORV_MessageOrv(cp("Ошибка файла").c_str(), 0);
    // The second argument picks the box: 0 gives the error caption and stop icon, while 7 here
    // gives the plain caption and exclamation mark.
    ORV_MessageOrv(cp("Готово").c_str(), 7);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, cp("Ошибка файла"));
    EXPECT_EQ(boxes()[0].caption, cp("Сообщение библиотеки ORV об ошибке"));
    EXPECT_EQ(boxes()[0].flags, MB_TASKMODAL | MB_ICONSTOP);
    EXPECT_EQ(boxes()[1].caption, cp("Сообщение библиотеки ORV"));
    EXPECT_EQ(boxes()[1].flags, MB_TASKMODAL | MB_ICONEXCLAMATION);
    EXPECT_FALSE(accessMeanwhile);
    EXPECT_FALSE(hostEnabledMeanwhile);
    EXPECT_TRUE(IsEnableTaskAccess());
    EXPECT_TRUE(IsWindowEnabled(hostWindow_));

    // Access that was off already stays off afterwards.
    SetEnableTaskAccess(0);
    ORV_MessageOrv("x", 1);
    EXPECT_FALSE(IsEnableTaskAccess());
}

// A settings write that does not reach the registry, as on a full disk, is told by the
// library's box, whichever value it was; the writes that fail after it are not told again until
// one has reached the registry.
TEST_F(ServicesTest, AFailedSettingsWriteIsToldOnceForARunOfFailures) {
    const std::string told = cp("ОШИБКА, НЕ МОГУ ЗАПИСАТЬ\nНАСТРОЙКИ БИБЛИОТЕКИ ORV!");
    // Counts by text, so a box with another message would not disturb the result.
    const auto toldCount = [&] {
        std::size_t n = 0;
        for (const auto& b : boxes()) n += b.text == told ? 1 : 0;
        return n;
    };
    const auto failing = [](const std::function<void()>& write) {
        plat::fs::failWriteNumber(1);
        write();
        // Shows that the step really got as far as a write; otherwise an unchanged count of boxes
        // could mean that nothing was tried.
        EXPECT_TRUE(plat::fs::writeFaultReached());
        plat::fs::failWriteNumber(0);
    };
    const struct {
        const char* name;
        std::function<void()> write;
        bool fails;
        // A running total, not the boxes of one step: three failures in a row leave it at 1, the
        // successful write shows nothing but ends the run, and the next failure makes it 2.
        std::size_t toldSoFar;
    } steps[] = {
        {"a catalogue type", [] { ORV_SetTypeParamKat(0, 2); }, true, 1},
        {"a catalogue path, still failing", [] { ORV_SetPathParamKat(1, "L:\\a"); }, true, 1},
        {"the settings block, still failing",
         [] {
             orvw::theApp.m_parData.parKat.firstPlace = 2;
             orvw::theApp.SaveSettings();
         },
         true, 1},
        {"a catalogue path that is written", [] { ORV_SetPathParamKat(1, "L:\\b"); }, false, 1},
        {"the settings block, failing again",
         [] {
             orvw::theApp.m_parData.parKat.firstPlace = 1;
             orvw::theApp.SaveSettings();
         },
         true, 2},
        {"a catalogue type that is written", [] { ORV_SetTypeParamKat(0, 1); }, false, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.fails ? failing(step.write) : step.write();
        EXPECT_EQ(toldCount(), step.toldSoFar);
    }
    // The values that were written last are the ones read back; the 2 and "L:\\a" of the failed
    // steps have left no trace.
    EXPECT_EQ(ORV_GetTypeParamKat(0), 1);
    EXPECT_STREQ(ORV_GetPathParamKat(1), "L:\\b");
}

TEST_F(ServicesTest, AMessageInTheSharedBufferKeepsItsText) {
    ORV_SetPathParamKat(0, "L:\\shown");
    // The argument points into m_strBuffer itself, so the service must not reuse that buffer
    // before the text has been shown.
    ORV_MessageOrv(ORV_GetPathParamKat(0), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "L:\\shown");
}

TEST_F(ServicesTest, TaskAccessEnablesAndDisablesEveryTopLevelWindow) {
    CreateParams p;
    p.className = "Other";
    // A second window beside the host's shows that access is switched for more than the host
    // window.
    const HWND other = CreateWindow(p);
    EXPECT_EQ(ORV_EnableTaskAccessOrvwWnd(1), 0);  // on already
    // The result tells whether the state changed: 1 for a switch, 0 when it was already as asked.
    // Any non-zero argument means on, as the 5 below shows.
    EXPECT_EQ(ORV_EnableTaskAccessOrvwWnd(0), 1);
    EXPECT_FALSE(IsEnableTaskAccess());
    EXPECT_FALSE(IsWindowEnabled(hostWindow_));
    EXPECT_FALSE(IsWindowEnabled(other));
    EXPECT_EQ(ORV_EnableTaskAccessOrvwWnd(0), 0);
    EXPECT_EQ(ORV_EnableTaskAccessOrvwWnd(5), 1);
    EXPECT_TRUE(IsEnableTaskAccess());
    EXPECT_TRUE(IsWindowEnabled(hostWindow_));
    EXPECT_TRUE(IsWindowEnabled(other));
}

TEST_F(ServicesTest, HelpGoesToTheHelpFileAtTheContext) {
    ASSERT_TRUE(orvw::theApp.StartUp(false, true));
    clearHelpRequests();
    ORV_WinHelp(6089);
    ASSERT_EQ(helpRequests().size(), 1u);
    EXPECT_EQ(helpRequests()[0].file, "L:\\orvw\\orvw.hlp");
    EXPECT_EQ(helpRequests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(helpRequests()[0].data, 6089u);
    // The request is made on behalf of the idle window, which is why StartUp comes first.
    EXPECT_EQ(helpRequests()[0].window, orvw::theApp.IdleWindow()->GetSafeHwnd());
}

TEST_F(ServicesTest, WithoutAPreviewWindowThePreviewServicesDoNothing) {
    PieceLog log;
    EXPECT_FALSE(ORV_CreateVievWnd(1, 2, 3));  // no preview module
    // From here a preview could be made, so the empty log below shows that the services neither
    // created one nor reached one.
    registerFakes(overrides_, log);
    ORV_SetGRGroupVievWnd(5);
    ORV_SetGRMqhVievWnd("a.mqh");
    ORV_SetStrIDElementStrKorpus("e", "k", 1);
    ORV_DeleteVievWnd();
    EXPECT_TRUE(log.previewCalls.empty());
    EXPECT_EQ(log.previewsDeleted, 0);
}

TEST_F(ServicesTest, ThePreviewWindowIsMadeShownForwardedAndDestroyed) {
    PieceLog log;
    registerFakes(overrides_, log);
    EXPECT_TRUE(ORV_CreateVievWnd(1, 2, 3));
    ASSERT_TRUE(orvw::theApp.m_pVievWnd);
    // The handle is taken now because the object that knows it is deleted further down.
    const HWND preview = orvw::theApp.m_pVievWnd->GetSafeHwnd();
    EXPECT_FALSE(IsWindowVisible(preview));
    EXPECT_TRUE(ORV_CreateVievWnd(4, 5, 6));  // shown, not made again
    EXPECT_TRUE(IsWindowVisible(preview));
    ORV_SetGRGroupVievWnd(77);
    ORV_SetGRMqhVievWnd("L:\\f.mqh");
    ORV_SetStrIDElementStrKorpus("DD1", "DIP14", 3);
    // The second call's 4 5 6 do not appear: with a window present, the arguments are ignored and
    // the window is just shown.
    EXPECT_EQ(log.previewCalls, (std::vector<std::string>{"create 1 2 3", "group 77",
                                                          "mqh L:\\f.mqh", "texts DD1 DIP14 3"}));
    ORV_DeleteVievWnd();
    // FakePreview does not destroy its window, so this is the work of the service.
    EXPECT_FALSE(IsWindow(preview));
    EXPECT_FALSE(orvw::theApp.m_pVievWnd);
    EXPECT_EQ(log.previewsDeleted, 1);

    // An object whose window is gone is forgotten.
    EXPECT_TRUE(ORV_CreateVievWnd(1, 1, 1));
    DestroyWindow(orvw::theApp.m_pVievWnd->GetSafeHwnd());
    // This call deletes the stale object and fails instead of making a new window; the call after
    // it, with nothing left to forget, makes one again.
    EXPECT_FALSE(ORV_CreateVievWnd(1, 1, 1));
    EXPECT_FALSE(orvw::theApp.m_pVievWnd);
    EXPECT_EQ(log.previewsDeleted, 2);

    // Unloading deletes a preview window that is still there.
    EXPECT_TRUE(ORV_CreateVievWnd(1, 1, 1));
    orvw::theApp.ExitInstance();
    EXPECT_EQ(log.previewsDeleted, 3);
}

TEST_F(ServicesTest, TheElementBaseIsNeverOpenedAndClosingAlwaysSucceeds) {
    // Opening answers 0 with a full path as well as with null, and closing answers 1 though
    // nothing was opened.
    EXPECT_EQ(Dll_InitLibBase(1, "C:\\base\\Element.mdb", 1), 0);
    EXPECT_EQ(Dll_InitLibBase(0, nullptr, 0), 0);
    EXPECT_EQ(Dll_CloseLibBase(), 1);
    EXPECT_EQ(Dll_GetLibBaseDataOrv(1, 2, 3, 4, 5, 6), 0);
}

}  // namespace
}  // namespace startuptest
