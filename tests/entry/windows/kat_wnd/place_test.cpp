// The place of a new catalogue window (placement modes 0 to 5, the offset for windows already
// open, the screen clamp, the stored record and the settings it takes values from) and what a
// closing window leaves in the registry.
#include <algorithm>
#include <cstring>

#include "kat_wnd_fixture.h"

namespace katwndtest {
namespace {

using orvw::KatWndPlace;

using Place = KatWndTest;

// Main window (300, 200)-(500, 500), band bar 28; 6 buttons of 24 a row; caption 17, dialog
// frame 4 x 5, so a client area 300 - 2 * 5 - 17 high. With nextPlace 1 the offset of n open
// windows is (17 * n) / 2 sideways and (5 + 17) * n down.
TEST_F(Place, ModesFollowTheMainWindowAndOffsetByTheOpenWindows) {
    // Mode 0 goes just below the main window's bars: its bottom less its client height, and
    // the band.
    constexpr int kBelowBars = 500 - (300 - 2 * 5 - 17) + 28;
    mainWindow().bandBar = 28;
    // A stored place that only mode 5 keeps.
    const KatWndPlace stored{700, 650, 99, 0, 6, 1};
    ASSERT_TRUE(orvw::Settings().writeValue(2100, &stored, sizeof stored, nullptr));
    struct Case {
        int mode, nextPlace, open;
        int x, y;
    } cases[] = {
        {0, 1, 0, 300 + 8, kBelowBars},
        {1, 1, 0, 500, 200},
        {2, 1, 0, 300 - 2 * 4 - 6 * 24 - 6, 200},
        {3, 1, 0, 300, 500},
        {4, 1, 0, 40, 60},
        {5, 1, 0, 700, 650},
        // One open window: 8 sideways (17 / 2), 22 down.
        {1, 1, 1, 508, 222},
        {2, 1, 1, 142 - 8, 222},
        // Three open windows: (17 * 3) / 2 = 25 sideways (not 3 * 8), 66 down; mode 2 to the
        // left (1.5 captions), all the others to the right.
        {0, 1, 3, 308 + 25, kBelowBars + 66},
        {1, 1, 3, 525, 266},
        {2, 1, 3, 142 - 25, 266},
        {3, 1, 3, 325, 566},
        {4, 1, 3, 65, 126},
        {5, 1, 3, 700, 650},
        // "On the previous window" without offset: no step, and no half caption in mode 0.
        {0, 0, 3, 300, kBelowBars},
        {2, 0, 3, 142, 200},
        {4, 0, 3, 40, 60},
        // "Only one window": no offset either.
        {1, 2, 3, 500, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " next " + std::to_string(c.nextPlace) +
                     " open " + std::to_string(c.open));
        std::vector<HWND> open;
        for (int i = 0; i < c.open; ++i) open.push_back(plainCatalogueWindow(1100 + 100 * i));
        ASSERT_EQ(orvw::KatWindows().size(), static_cast<std::size_t>(c.open));
        theApp.m_parData.parKat.firstPlace = c.mode;
        theApp.m_parData.parKat.nextPlace = c.nextPlace;
        KatWndPlace p{};
        orvw::GetKatWndPlace(2100, p);
        EXPECT_EQ(plain(p).x, c.x);
        EXPECT_EQ(plain(p).y, c.y);
        for (HWND w : open) DestroyWindow(w);
    }
}

TEST_F(Place, OnlyWindowsOfTheIdleWindowWithCatalogueIdsCount) {
    const HWND a = plainCatalogueWindow(1100);
    const HWND b = plainCatalogueWindow(4999);
    plainCatalogueWindow(1099);
    plainCatalogueWindow(5000);
    plainCatalogueWindow(1);
    CreateParams p;
    p.className = "NotOwnedByTheIdleWindow";
    p.id = 1300;
    CreateWindow(p);
    EXPECT_EQ(orvw::KatWindows(), (std::vector<HWND>{a, b}));
}

TEST_F(Place, ThePointIsKeptOnTheScreen) {
    struct Case {
        const char* what;
        Rect main;
        int mode;
        int x, y;
    } cases[] = {
        {"right of a main window at the right edge", {900, 100, 1100, 300}, 1, kScreenX - 20, 100},
        {"exactly at the edge stays", {800, 100, kScreenX - 5, 300}, 1, kScreenX - 5, 100},
        {"left of a main window at the left edge", {50, 100, 250, 300}, 2, 0, 100},
        {"below a main window at the bottom", {100, 300, 300, 765}, 3, 100, kScreenY - 20},
        {"above the screen", {100, -50, 300, 200}, 1, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMainWindow(c.main);
        theApp.m_parData.parKat.firstPlace = c.mode;
        KatWndPlace p{};
        orvw::GetKatWndPlace(2100, p);
        EXPECT_EQ(plain(p).x, c.x);
        EXPECT_EQ(plain(p).y, c.y);
    }
    // A stored place off the screen comes back too (mode 5).
    const KatWndPlace far{5000, -7, 24, 1, 6, 1};
    ASSERT_TRUE(orvw::Settings().writeValue(2100, &far, sizeof far, nullptr));
    theApp.m_parData.parKat.firstPlace = 5;
    KatWndPlace p{};
    orvw::GetKatWndPlace(2100, p);
    EXPECT_EQ(plain(p).x, kScreenX - 20);
    EXPECT_EQ(plain(p).y, 0);
}

TEST_F(Place, TheRecordGivesLayoutAndStatusBarTheSettingsGiveButtonSizeAndTips) {
    auto& k = theApp.m_parData.parKat;
    k.firstPlace = 5;
    const KatWndPlace stored{111, 222, 99, 0, 3, 0};
    struct Case {
        const char* what;
        int storedSize;  // 0 none
        std::uint32_t applyAll;
        int x, y, buttonsInRow, statusBar;
    } cases[] = {
        {"nothing stored", 0, 0, 40, 60, 6, 1},
        {"stored", 18, 0, 111, 222, 3, 0},
        {"stored, settings for all windows", 18, 1, 111, 222, 6, 1},
        {"a record one byte short counts as missing", 17, 0, 40, 60, 6, 1},
        {"a record one byte long counts as missing", 19, 0, 40, 60, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wipeRegistry();
        if (c.storedSize) {
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(c.storedSize), 0);
            std::memcpy(bytes.data(), &stored, std::min<std::size_t>(bytes.size(), sizeof stored));
            ASSERT_TRUE(orvw::Settings().writeValue(
                2100, bytes.data(), static_cast<std::uint32_t>(bytes.size()), nullptr));
        }
        k.applyAll = c.applyAll;
        KatWndPlace p{1, 2, 3, 4, 5, 6};
        orvw::GetKatWndPlace(2100, p);
        EXPECT_EQ(plain(p).x, c.x);
        EXPECT_EQ(plain(p).y, c.y);
        EXPECT_EQ(plain(p).buttonsInRow, c.buttonsInRow);
        EXPECT_EQ(plain(p).statusBar, c.statusBar);
        EXPECT_EQ(plain(p).buttonSize, 24);  // always the settings'
        EXPECT_EQ(plain(p).toolTips, 1);
    }
}

TEST_F(Place, AStoredLayoutOutsideTheDialogsRangeIsBroughtIntoIt) {
    theApp.m_parData.parKat.firstPlace = 5;
    struct Case {
        std::int32_t stored, kept;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {40, 40}, {41, 40}, {1000000, 40}};
    for (const Case& c : cases) {
        const KatWndPlace stored{10, 10, 24, 1, c.stored, 7};
        ASSERT_TRUE(orvw::Settings().writeValue(2100, &stored, sizeof stored, nullptr));
        KatWndPlace p{};
        orvw::GetKatWndPlace(2100, p);
        EXPECT_EQ(plain(p).buttonsInRow, c.kept) << c.stored;
        EXPECT_EQ(plain(p).statusBar, 1);
    }
}

TEST_F(Place, SavingWritesTheRecordAndTheGivenPlaceOfTheOnlyWindow) {
    struct Case {
        const char* what;
        int mode;
        bool notMinimised;
        std::vector<int> open;  // catalogue windows open while it is saved
        bool givenPlaceChanges;
    } cases[] = {
        {"mode 4, the only window", 4, true, {}, true},
        {"mode 4, its own window still listed", 4, true, {2100}, true},
        {"mode 4, another catalogue open", 4, true, {1300}, false},
        {"mode 4, minimised", 4, false, {}, false},
        {"mode 3", 3, true, {}, false},
        {"mode 5", 5, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wipeRegistry();
        std::vector<HWND> open;
        for (int id : c.open) open.push_back(plainCatalogueWindow(id));
        auto& k = theApp.m_parData.parKat;
        k.firstPlace = c.mode;
        k.xPos = 40;
        k.yPos = 60;
        const KatWndPlace place{321, 123, 30, 0, 7, 1};
        orvw::SaveKatWndPlace(2100, place, c.notMinimised);
        KatWndPlace back{};
        ASSERT_TRUE(storedPlace(2100, back));
        EXPECT_EQ(std::memcmp(&back, &place, sizeof place), 0);
        const std::int32_t x = k.xPos, y = k.yPos;
        EXPECT_EQ(x, c.givenPlaceChanges ? 321 : 40);
        EXPECT_EQ(y, c.givenPlaceChanges ? 123 : 60);
        for (HWND w : open) DestroyWindow(w);
    }
    // The value lies under the catalogue's name in the section KatWnd.
    EXPECT_EQ(orvw::Settings().valueNameOf(2100, nullptr),
              res(2100).substr(res(2100).find('\n') + 1));
}

}  // namespace
}  // namespace katwndtest
