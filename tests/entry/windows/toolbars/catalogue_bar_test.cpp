// The symbol button bars: the table of contents and the catalogue windows. A button for every
// slot whose id has a picture, none for 4600-4699 or above 4800, a new row after every
// buttonsInRow buttons, the user catalogue's slots from its list, short texts as tool tips.
#include <algorithm>
#include <cstring>

#include "toolbars_fixture.h"
#include "windows/kat_tool_bar_ctrl.h"

namespace toolbarstest {
namespace {

using orvw::CKatToolBarCtrl;

constexpr COLORREF kFaceColour = RGB(200, 100, 50);

class CatalogueBarTest : public ToolbarsTest {
  protected:
    void SetUp() override {
        ToolbarsTest::SetUp();
        setSysColor(COLOR_BTNFACE, kFaceColour);
        // Pictures of every catalogue of the table of contents but 3900-4300, and of the ids the
        // rule leaves out (4600, 4900 and 5000, some graphic symbols), so that only the rule can
        // keep them off the bar.
        for (int id = 1100; id <= 3800; id += 100) addBitmap(id);
        for (int id : {4400, 4500, 4600, 4700, 4800, 4900, 5000, 4801, 4802, 4650, 2601, 2602})
            addBitmap(id);
        resources().strings[1100] = "Catalogue 1100 long\nCat 1100";
        resources().strings[1301] = "Capacitor long name\nCapacitor";
        resources().strings[1302] = "No line break";
    }
    static std::vector<int> commands(const ToolBar& bar) {
        std::vector<int> ids;
        for (const auto& b : bar.buttons) ids.push_back(b.command);
        return ids;
    }
    static std::vector<int> range(int first, int last, int step = 1) {
        std::vector<int> ids;
        for (int id = first; id <= last; id += step) ids.push_back(id);
        return ids;
    }
};

struct FieldsCase {
    std::int32_t id, count;
    bool inWindow;
    std::uint8_t userCatalogue;
    std::int32_t step, firstId, countAfter;
};

TEST_F(CatalogueBarTest, ConstructorSetsTheFields) {
    // clang-format off
    const FieldsCase cases[] = {
        {1100, 40, false, 0, 100, 1100, 40},
        {1300, 19, true, 0, 1, 1301, 19},
        {4700, 3, true, 1, 1, 4701, 3},
        {4700, 5, false, 1, 100, 4700, 5},
        {2500, 41, true, 0, 1, 2501, 40},  // no more slots than pictures
        {2500, -2, true, 0, 1, 2501, 0},
    };
    // clang-format on
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(c.id);
        CKatToolBarCtrl bar(c.id, c.count, c.inWindow);
        EXPECT_EQ(bar.userCatalogue, c.userCatalogue);
        EXPECT_EQ(bar.step, c.step);
        EXPECT_EQ(bar.firstId, c.firstId);
        EXPECT_EQ(bar.count, c.countAfter);
        for (const auto& p : bar.pictures) EXPECT_EQ(p, nullptr);
    }
}

TEST_F(CatalogueBarTest, TableOfContentsHasACatalogueButtonPerPictureInRowsOf14) {
    CKatToolBarCtrl bar(1100, 40, false);
    ASSERT_TRUE(bar.Create(parent.get(), 14, 24, true));
    const ToolBar& b = bar.bar;

    std::vector<int> expected = range(1100, 3800, 100);
    for (int id : {4400, 4500, 4700, 4800}) expected.push_back(id);
    ASSERT_EQ(expected.size(), 32u);
    EXPECT_EQ(commands(b), expected);
    EXPECT_EQ(b.images, expected);

    EXPECT_EQ(bar.GetDlgCtrlID(), 1);
    EXPECT_TRUE(b.style & CBRS_SIZE_FIXED);
    EXPECT_TRUE(b.style & TBSTYLE_FLAT);
    EXPECT_TRUE(b.style & CBRS_TOOLTIPS);
    EXPECT_EQ(b.borders, (Rect{3, 3, 0, 3}));

    // Rows of 14, 14 and 4: the wrap state on the 14th and the 28th button only.
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const ToolBar::Button& button = b.buttons[static_cast<std::size_t>(i)];
        EXPECT_EQ(button.image, i);
        EXPECT_EQ(button.style, TBBS_BUTTON);
        EXPECT_EQ((button.state & TBSTATE_WRAP) != 0, i == 13 || i == 27);
        EXPECT_TRUE(button.state & TBSTATE_ENABLED);
        const Rect r = b.itemRect(i);
        EXPECT_EQ(r, (Rect{3 + (i % 14) * 24, 3 + (i / 14) * 23, 3 + (i % 14 + 1) * 24,
                           3 + (i / 14 + 1) * 23}));
    }
    // The owner's setup button follows on the third row.
    ToolBar::Button setup;
    setup.command = 6068;
    setup.image = 32;
    bar.bar.buttons.push_back(setup);
    EXPECT_EQ(b.itemRect(32), (Rect{3 + 4 * 24, 3 + 2 * 23, 3 + 5 * 24, 3 + 3 * 23}));

    // Slot pictures: none for the rule's ids or where no picture is.
    for (int slot = 0; slot < 40; ++slot) {
        const int id = 1100 + slot * 100;
        SCOPED_TRACE(id);
        const bool has = std::find(expected.begin(), expected.end(), id) != expected.end();
        ASSERT_EQ(bar.pictures[static_cast<std::size_t>(slot)] != nullptr, has);
    }
    EXPECT_EQ(b.buttons[0].tip, "Cat 1100");
}

struct WindowCase {
    const char* name;
    std::int32_t catalogue, count, buttonsInRow, buttonSize;
    std::vector<int> buttons;
    std::vector<int> wrapped;  // indices of the buttons with the wrap state
};

TEST_F(CatalogueBarTest, CatalogueWindowButtonsAreTheElementsWithPictures) {
    const WindowCase cases[] = {
        {"capacitors, rows of 8", 1300, 19, 8, 23, range(1301, 1319), {7, 15}},
        {"capacitors, slots past the last picture", 1300, 22, 10, 24, range(1301, 1319), {9}},
        {"resistors, rows of 7", 2500, 21, 7, 30, range(2501, 2521), {6, 13, 20}},
        {"resistors, one row", 2500, 21, 0, 24, range(2501, 2521), {}},
        {"ids 4601-4606 never get a button", 4600, 6, 14, 24, {}, {}},
        {"ids above 4800 never get a button", 4800, 2, 14, 24, {}, {}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        CKatToolBarCtrl bar(c.catalogue, c.count, true);
        ASSERT_TRUE(bar.Create(parent.get(), c.buttonsInRow, c.buttonSize, false));
        const ToolBar& b = bar.bar;
        EXPECT_EQ(bar.GetDlgCtrlID(), c.catalogue);
        EXPECT_FALSE(b.style & CBRS_TOOLTIPS);
        EXPECT_EQ(b.buttonCx, c.buttonSize);
        EXPECT_EQ(b.buttonCy, c.buttonSize - 1);
        EXPECT_EQ(b.imageCx, c.buttonSize - 7);
        EXPECT_EQ(b.imageCy, c.buttonSize - 7);
        EXPECT_EQ(commands(b), c.buttons);
        EXPECT_EQ(b.images, c.buttons);
        std::vector<int> wrapped;
        for (std::size_t i = 0; i < b.buttons.size(); ++i) {
            if (b.buttons[i].state & TBSTATE_WRAP) wrapped.push_back(static_cast<int>(i));
            EXPECT_EQ(b.buttons[i].tip, "");
        }
        EXPECT_EQ(wrapped, c.wrapped);
        for (const auto& p : bar.pictures) {
            if (!p) continue;
            EXPECT_EQ(p->width, c.buttonSize - 7);
            EXPECT_EQ(p->height, c.buttonSize - 7);
            EXPECT_EQ(p->stretched, c.buttonSize != 23);
            EXPECT_EQ(p->mapped(orvw::kPictureGrey), kFaceColour);
        }
        bar.DestroyWindow();
    }
}

struct UserCase {
    const char* name;
    std::vector<std::uint32_t> ids;  // the list's leading ids
    std::int32_t count, buttonsInRow;
    std::vector<int> buttons;
    std::vector<int> rows;  // the row of each button
};

TEST_F(CatalogueBarTest, UserCatalogueSlotsComeFromItsList) {
    const UserCase cases[] = {
        {"one row, 4601 left out", {2601, 4601, 2602, 0}, 3, 14, {2601, 2602}, {0, 0}},
        {"rows of 2, no picture and above 4800 left out",
         {1301, 4950, 2505, 1319, 9999, 4801, 1302},
         7,
         2,
         {1301, 2505, 1319, 1302},
         {0, 0, 1, 1}},
        {"count stops at the list's leading ids", {1301, 1302, 1303}, 2, 14, {1301, 1302}, {0, 0}},
    };
    for (const UserCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written whole: the settings block is packed, its fields are not written in place.
        std::uint32_t ids[40] = {};
        std::copy(c.ids.begin(), c.ids.end(), ids);
        orvw::ParKatPolz list{};
        std::memcpy(&list, ids, sizeof ids);
        orvw::theApp.m_parData.parKatPolz = list;
        CKatToolBarCtrl bar(4700, c.count, true);
        ASSERT_TRUE(bar.Create(parent.get(), c.buttonsInRow, 24, true));
        EXPECT_EQ(bar.GetDlgCtrlID(), 4700);
        EXPECT_EQ(commands(bar.bar), c.buttons);
        ASSERT_EQ(bar.bar.buttons.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(bar.bar.itemRect(static_cast<int>(i)).top, 3 + c.rows[i] * 23) << i;
        bar.DestroyWindow();
    }
}

TEST_F(CatalogueBarTest, ToolTipsAreTheShortTexts) {
    CKatToolBarCtrl bar(1300, 3, true);
    ASSERT_TRUE(bar.Create(parent.get(), 14, 24, true));
    ASSERT_EQ(bar.bar.buttons.size(), 3u);
    EXPECT_EQ(bar.bar.buttons[0].tip, "Capacitor");
    // A string without a line break is its own short text.
    EXPECT_EQ(bar.bar.buttons[1].tip, "No line break");
    // The real string of 1303: the part after the line break, not the long text.
    const std::string* real = plat::res::loadString("orvw", 1303);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(real->find('\n'), std::string::npos);
    EXPECT_EQ(bar.bar.buttons[2].tip, real->substr(real->find('\n') + 1));
}

TEST_F(CatalogueBarTest, LeftDoubleClickIsSwallowed) {
    RecordingBar<CKatToolBarCtrl> bar(1300, 19, true);
    ASSERT_TRUE(bar.Create(parent.get(), 14, 24, false));
    bar.reachedDefault.clear();
    SendMessage(bar.GetSafeHwnd(), WM_LBUTTONDBLCLK, 0, 5 | (5 << 16));
    SendMessage(bar.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 5 | (5 << 16));
    EXPECT_EQ(bar.reachedDefault, (std::vector<UINT>{WM_LBUTTONDOWN}));
}

}  // namespace
}  // namespace toolbarstest
