// The user catalogue page: the tree of the library's catalogues and symbols, the list of the
// user's symbols with its buttons and their enabling, and what it stores.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "orvw_ids.h"
#include "settings_fixture.h"
#include "win/control.h"
#include "win/window.h"
#include "windows/orvw_viev_wnd.h"
#include "windows/orvw_wnd.h"

namespace sheettest {
namespace {

using orvw::theApp;
using namespace plat::win;

constexpr int kTree = 6059, kList = 6052, kAdd = 6013, kRemove = 6014, kClear = 6015, kUp = 6016,
              kDown = 6017, kOpenAtStart = 6032;

// Looks through all windows for one with this id that is also a control. It gives 0 when there is
// none, and the last of several.
HWND control(int id) {
    HWND found = 0;
    for (HWND w : allWindows())
        if (GetDlgCtrlID(w) == id && IsWindow(w) && controlOf(w)) found = w;
    return found;
}
bool enabled(int id) {
    return IsWindowEnabled(control(id));
}
bool ticked(int id) {
    return SendMessage(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
// The name is the part after the line break in the resource text. With no break find gives npos,
// npos + 1 is 0 and the whole text is returned.
std::string shortName(int id) {
    const std::string s = plat::res::stringOr("orvw", id);
    return s.substr(s.find('\n') + 1);
}
// Reads the first 40 numbers of the stored structure as raw memory, so the ids must stay at its
// start. Zeros are free places and are skipped, so a gap in the middle does not show in the
// result.
std::vector<std::uint32_t> storedIds() {
    std::uint32_t ids[40];
    std::memcpy(ids, reinterpret_cast<const char*>(&theApp.m_parData.parKatPolz), sizeof ids);
    std::vector<std::uint32_t> out;
    for (std::uint32_t id : ids)
        if (id) out.push_back(id);
    return out;
}
// Places beyond the list are set to 0 and ids past the fortieth are dropped. The rest of the
// structure, behind the ids, is left as it was.
void storeIds(const std::vector<std::uint32_t>& list) {
    std::uint32_t ids[40] = {};
    for (std::size_t i = 0; i < list.size() && i < 40; ++i) ids[i] = list[i];
    std::memcpy(reinterpret_cast<char*>(&theApp.m_parData.parKatPolz), ids, sizeof ids);
}

using KatPolzPage = SettingsSheetTest;

TEST_F(KatPolzPage, TheTreeListsEachCatalogueWithItsSymbols) {
    // The checks sit inside the hook, so without this flag the test would pass if the dialog never
    // opened.
    bool looked = false;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        looked = true;
        const TreeItems& tree = controlOf(control(kTree))->tree;
        const auto& tops = tree.children(TVI_ROOT);
        std::vector<std::intptr_t> ids;
        for (HTREEITEM top : tops) {
            const TreeItems::Item* it = tree.find(top);
            EXPECT_TRUE(it->bold);
            const auto& children = tree.children(top);
            if (children.empty()) {
                ids.push_back(it->data);
                continue;
            }
            // Symbols are numbered from their catalogue up: a first child with 2501 gives the
            // catalogue 2500, and with n children the last one must carry the name of 2500 + n.
            const std::intptr_t first = tree.find(children.front())->data;
            const std::int32_t catalogue = static_cast<std::int32_t>(first - 1);
            ids.push_back(catalogue);
            EXPECT_EQ(it->text, shortName(catalogue));
            EXPECT_EQ(static_cast<std::int32_t>(children.size()),
                      orvw::CatalogueButtonCount(catalogue))
                << catalogue;
            EXPECT_EQ(tree.find(children.back())->text,
                      shortName(catalogue + static_cast<int>(children.size())));
        }
        // Thirty-one tops in all. The user catalogue 4700 is not among them, though the main
        // window's table of contents has it.
        std::vector<std::intptr_t> expected;
        for (int id = 1100; id <= 3800; id += 100) expected.push_back(id);
        expected.insert(expected.end(), {4400, 4500, 4800});
        EXPECT_EQ(ids, expected) << "4800 is listed itself, with its id as data";
        return act::cancel();
    };
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_TRUE(looked);
}

TEST_F(KatPolzPage, SymbolsAreAddedOnceMovedAndStoredInListOrder) {
    const std::string a = plat::text::cp(plat::text::u8(shortName(2502)));
    const std::string b = plat::text::cp(plat::text::u8(shortName(2601)));
    // The list goes from 2502 to 2502, 2601; the second press on Add changes nothing. Down on row
    // 0 then swaps the two, which gives the stored order 2601, 2502.
    person_->dialog(act::selectText(kTree, a))
        .dialog(act::press(kAdd))
        .dialog(act::press(kAdd))  // the same symbol again: a beep
        .dialog(act::selectText(kTree, b))
        .dialog(act::press(kAdd))
        .dialog(act::select(kList, 0))
        .dialog(act::press(kDown))
        .dialog(act::check(kOpenAtStart, 1))
        .dialog(act::ok());
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_EQ(person_->pending(), 0u);
    EXPECT_EQ(beeps().size(), 1u);
    EXPECT_EQ(storedIds(), (std::vector<std::uint32_t>{2601, 2502}));
    EXPECT_EQ(theApp.m_parData.parKatPolz.openAtStart, 1u);
}

TEST_F(KatPolzPage, TheButtonsFollowTheSelectionAndTheList) {
    storeIds({2601, 2602, 2603});
    theApp.m_parData.parKatPolz.openAtStart = 1;
    // The flags are the state expected after the action. openAtStart stands both for the box being
    // enabled and for its tick.
    struct Step {
        plat::user::DialogAction action;
        bool add, remove, clear, up, down, openAtStart;
    };
    const std::string symbol = plat::text::cp(plat::text::u8(shortName(2502)));
    // Selecting a catalogue must leave Add off, since it is symbols that are added. In the steps
    // below, Up takes the selection along to row 0, which turns Up off; Remove leaves no row
    // selected, which turns off Remove, Up and Down.
    const std::string catalogue = plat::text::cp(plat::text::u8(shortName(2500)));
    // clang-format off
    const std::vector<Step> steps = {
        {act::selectText(kTree, catalogue), false, false, true, false, false, true},
        {act::selectText(kTree, symbol),    true,  false, true, false, false, true},
        {act::select(kList, 0),             true,  true,  true, false, true,  true},
        {act::select(kList, 1),             true,  true,  true, true,  true,  true},
        {act::press(kUp),                   true,  true,  true, false, true,  true},
        {act::select(kList, 2),             true,  true,  true, true,  false, true},
        {act::press(kRemove),               true,  false, true, false, false, true},
        {act::press(kClear),                true,  false, false, false, false, false},
    };
    // clang-format on
    std::size_t at = 0;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // The effect of an answer can be seen at the next call, so each call checks steps[at - 1]
        // before giving steps[at]. Eight steps take nine calls, the ninth checking the last step
        // and pressing OK.
        if (at > 0) {
            const Step& s = steps[at - 1];
            SCOPED_TRACE(at);
            EXPECT_EQ(enabled(kAdd), s.add);
            EXPECT_EQ(enabled(kRemove), s.remove);
            EXPECT_EQ(enabled(kClear), s.clear);
            EXPECT_EQ(enabled(kUp), s.up);
            EXPECT_EQ(enabled(kDown), s.down);
            EXPECT_EQ(enabled(kOpenAtStart), s.openAtStart);
            EXPECT_EQ(ticked(kOpenAtStart), s.openAtStart) << "an empty list unticks it";
        }
        if (at == steps.size()) return act::ok();
        return steps[at++].action;
    };
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_EQ(at, steps.size());
    EXPECT_TRUE(storedIds().empty());
    EXPECT_EQ(theApp.m_parData.parKatPolz.openAtStart, 0u);
}

TEST_F(KatPolzPage, AFullListTakesNoMoreAndIdsOutsideTheLibraryEndIt) {
    std::vector<std::uint32_t> full;
    // Forty different ids: i from 0 to 19 gives 2601 to 2620, and from 20 to 39 gives 2701 to
    // 2720.
    for (std::uint32_t i = 0; i < 40; ++i) full.push_back(2601 + i % 20 + (i / 20) * 100);
    storeIds(full);
    const std::string symbol = plat::text::cp(plat::text::u8(shortName(2502)));
    bool addEnabled = true;
    int step = 0;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // A symbol is chosen first, since Add is off for a catalogue anyway and the check would
        // then say nothing about the full list.
        if (step++ == 0) return act::selectText(kTree, symbol);
        addEnabled = enabled(kAdd);
        return act::ok();
    };
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_FALSE(addEnabled) << "a 41st cannot be added";
    EXPECT_EQ(storedIds(), full);

    // The list stops at the first id that is no symbol of the library.
    freshPerson();
    // 5100 ends the reading, so 2602 behind it is lost although it is a valid id, and OK stores
    // the shortened list.
    storeIds({2601, 5100, 2602});
    person_->dialog(act::ok());
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_EQ(storedIds(), std::vector<std::uint32_t>{2601});
}

TEST_F(KatPolzPage, ThePreviewShowsTheChosenSymbolWhileTheBoxIsTicked) {
    librarytest::useSystemFolderCopy();
    // The new document makes the preview box available; the test after this one creates none and
    // finds the box off.
    lbNewDocument(1, "sheet");
    const std::string symbol = plat::text::cp(plat::text::u8(shortName(2502)));
    std::uint32_t shown = 0;
    int key = 0;
    int step = 0;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        switch (step++) {
            case 0:
                EXPECT_TRUE(enabled(6033)) << "a graphic document is active";
                return act::check(6033, 1);
            case 1:
                EXPECT_NE(theApp.m_pVievWnd, nullptr);
                return act::selectText(kTree, symbol);
            case 2: {
                auto* w = dynamic_cast<orvw::COrvwVievWnd*>(theApp.m_pVievWnd.get());
                if (w) {
                    // Copied out while the dialog is open, because the preview is gone once the
                    // sheet returns. With no preview, shown stays 0 and the check after the sheet
                    // fails.
                    shown = w->elementId;
                    key = std::atoi(w->key.c_str());
                }
                return act::ok();
            }
            default:
                return act::cancel();
        }
    };
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_EQ(shown, 2502u);
    EXPECT_EQ(key, orvw::kDlgPageKatPolz) << "the page's template is its key";
    EXPECT_EQ(theApp.m_pVievWnd, nullptr) << "leaving the page deletes the preview";
}

TEST_F(KatPolzPage, WithoutAGraphicDocumentThereIsNoPreview) {
    bool previewEnabled = true;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        previewEnabled = enabled(6033);
        return act::cancel();
    };
    // The setting is switched on, so the test shows that it does not bring up the preview when the
    // document is missing.
    theApp.m_parData.parParamWnd.showGraphics = 1;
    orvw::RunSettingsSheet(nullptr, orvw::kPageKatPolz);
    EXPECT_FALSE(previewEnabled);
    EXPECT_EQ(theApp.m_pVievWnd, nullptr);
}

}  // namespace
}  // namespace sheettest
