// Element 1402: a microchip composed in the editor and placed part by part through the entry
// library's placement, each part its own macro with the whole block and its part number; the
// cycle of the placement window offering a part again; a placed part edited and redrawn alone;
// the editor's preview against the symbol it places; stored blocks refused; FantomMikros and
// SaveLoadStrToDataCBox as the placement calls them.
#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "microchips/draw_mikros.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_model.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "styles/stil_system.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "tests/symbols/microchips/editor/editor_fixture.h"
#include "user/actions.h"

namespace miked {
namespace {

namespace act = plat::user::act;
using orvw2::TDataOboznMikros;
using orvw2::TMikros;

using Placed = PlacedMikros;

class ElementTest : public MikrosTest {
  protected:
    static std::vector<Placed> placed() { return placedMikros(); }

    // The editor's steps that build three parts (pins 1-2, 3-4, 5-6) with the designation
    // К155ЛА3, the cycle of the editor `cycle`, then OK.
    void composeThreeParts(bool cycle) {
        person_->dialog(
            {act::press(9907), act::edit(9960, cp("К155ЛА3")), act::press(9901), act::ok()});
        const char* numbers[3][2] = {{"1", "2"}, {"3", "4"}, {"5", "6"}};
        for (int k = 0; k < 3; ++k) {
            if (k > 0) person_->dialog(act::press(9904));  // an empty row between the parts
            person_->dialog({act::press(9901), act::edit(9920, numbers[k][0]),
                             act::edit(9922, numbers[k][1]), act::press(9908), act::press(9902)});
        }
        if (!cycle) person_->dialog(act::check(9953, 0));
        person_->dialog(act::ok());
    }

    void createMikros() {
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 1402);
    }
};

TEST_F(ElementTest, AThreePartChipWithPartsOneAndThreeMarkedPlacesTwoParts) {
    composeThreeParts(false);
    person_->dialog({act::select(9938, 1), act::ok()});  // part 2 not chosen
    person_->cursor({act::fix(0, 0), act::fix(40, 0)});
    createMikros();
    const std::vector<Placed> parts = placed();
    ASSERT_EQ(parts.size(), 2u);
    const std::vector<std::int32_t> kinds = {1, 0, 2, 4, 1, 0, 2, 4, 1, 0, 2};
    for (std::size_t k = 0; k < 2; ++k) {
        const Placed& p = parts[k];
        EXPECT_EQ(std::int32_t{p.record.currentPart}, k == 0 ? 0 : 2);
        EXPECT_EQ(std::int32_t{p.record.partCount}, 3);
        EXPECT_EQ(std::int32_t{p.record.severalDesignations}, 1);
        EXPECT_EQ(orvw::fieldText(p.record.designation), cp("К155ЛА3"));
        EXPECT_EQ(orvw::fieldText(p.record.styleName), orvw::SystemStilName());
        EXPECT_EQ(p.flags, orvw::kFlagRedoWithDialog | orvw::kFlagNoAngle | orvw::kFlagNoMirror |
                               orvw::kFlagSplit);
        std::vector<std::int32_t> got;
        for (const TMikros& r : p.rows) got.push_back(std::int32_t{r.kind});
        EXPECT_EQ(got, kinds);
    }
    // Each part is drawn alone: the first carries the pins 1 and 2, the second 5 and 6.
    EXPECT_EQ(orvw::fieldText(parts[0].rows[1].inPin), "1");
    EXPECT_EQ(orvw::fieldText(parts[1].rows[9].outPin), "6");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(ElementTest, TheWindowsCycleOffersThePartJustPlacedAgain) {
    orvw::theApp.m_parData.parDrawObozn.cycle = 1;
    composeThreeParts(false);
    person_->dialog({act::select(9938, 1), act::ok()});
    person_->cursor({act::fix(0, 0), act::fix(40, 0), act::fix(80, 0), act::escape()});
    createMikros();
    const std::vector<Placed> parts = placed();
    ASSERT_EQ(parts.size(), 3u);
    for (const Placed& p : parts) EXPECT_EQ(std::int32_t{p.record.currentPart}, 0);
}

TEST_F(ElementTest, WithTheEditorsCycleTheEditorOpensAgainUntilCancelled) {
    composeThreeParts(true);
    person_->dialog({act::ok()});  // all three parts
    person_->cursor({act::fix(0, 0), act::fix(40, 0), act::fix(80, 0)});
    person_->dialog(act::cancel());  // the editor again
    createMikros();
    const std::vector<Placed> parts = placed();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(std::int32_t{parts[2].record.currentPart}, 2);
    EXPECT_EQ(parts[0].flags & orvw::kFlagFinishAndDialog, orvw::kFlagFinishAndDialog);
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(ElementTest, EditingAPlacedPartRedrawsThatPartAlone) {
    composeThreeParts(false);
    person_->dialog({act::ok()});
    person_->cursor({act::fix(0, 0), act::fix(40, 0), act::fix(80, 0)});
    createMikros();
    std::vector<Placed> parts = placed();
    ASSERT_EQ(parts.size(), 3u);
    const std::uint32_t second = parts[1].macro;
    // The person edits the second part and fixes it elsewhere; no editor is shown (redraw).
    orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = 0;
    orvw::theApp.m_refMacroEdit = second;
    person_->cursor(act::fix(40, -50));
    {
        orvw::COrvwObjGR obj;
        obj.EditPlacedSymbol(second);
    }
    parts = placed();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(std::int32_t{parts[2].record.currentPart}, 1);
    EXPECT_EQ(orvw::fieldText(parts[2].record.designation), cp("К155ЛА3"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(person_->pending(), 0u);
}

// What a microchip's macro draws, in its order: its primitives without the macro's own line, the
// stored attributes and the hot points, which a preview does not have.
std::vector<std::string> drawnOf(const std::vector<std::string>& dump) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < dump.size(); ++i) {
        const std::string& l = dump[i];
        const std::string bare = l.substr(l.find_first_not_of(' '));
        if (bare.rfind("attr ", 0) == 0) continue;
        if (bare.rfind("point ", 0) == 0 && bare.find(" hp ") != std::string::npos) continue;
        out.push_back(l);
    }
    return out;
}

// The editor's preview draws the symbol that the same dialog places, whichever extra fields
// (9951 left, 9952 right) are forced.
TEST_F(ElementTest, ThePreviewIsTheSymbolTheEditorPlaces) {
    std::vector<std::string> previews;
    for (int left : {0, 1})
        for (int right : {0, 1}) {
            SCOPED_TRACE("left " + std::to_string(left) + " right " + std::to_string(right));
            person_->dialog({act::check(9951, left), act::check(9952, right), act::check(9957, 1),
                             act::press(9901), act::edit(9920, "3"), act::edit(9922, "4"),
                             act::press(9908), act::press(9902), act::check(9953, 0)});
            // The preview as the dialog shows it when the person presses OK.
            std::vector<std::string> preview;
            person_->onDialog =
                [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
                if (!preview_->groups.empty() && preview_->groups.back())
                    preview = plat::host::dumpGroup(plat::host::model(), preview_->groups.back());
                person_->onDialog = nullptr;
                return act::ok();
            };
            person_->cursor(act::fix(0, 0));
            createMikros();
            const std::vector<Placed> parts = placed();
            ASSERT_EQ(parts.size(), previews.size() + 1);
            EXPECT_EQ(std::int32_t{parts.back().record.leftExtra}, left);
            EXPECT_EQ(std::int32_t{parts.back().record.rightExtra}, right);
            ASSERT_FALSE(preview.empty());
            EXPECT_EQ(preview[0], "macro 1");
            const std::string placedDrawing = plat::host::joinLines(
                drawnOf(plat::host::dumpObject(plat::host::model(), parts.back().macro)));
            EXPECT_EQ(plat::host::joinLines(drawnOf(preview)), placedDrawing);
            // Each state draws a symbol of its own.
            for (const std::string& earlier : previews) EXPECT_NE(earlier, placedDrawing);
            previews.push_back(placedDrawing);
            EXPECT_EQ(person_->pending(), 0u);
        }
}

class StoredBlockTest : public MikrosTest {
  protected:
    // A placed-looking block run in redraw mode as the edit of a placed symbol does.
    void redraw(const std::string& block) {
        orvw::theApp.m_refMacroEdit = 1;
        orvw::COrvwObjGR obj;
        obj.m_id = 1402;
        obj.InitData(block.data(), static_cast<std::uint32_t>(block.size()));
        obj.CreateAndDraw(orvw::kModeRedraw, 1402);
    }
    static std::string blockOf(std::int32_t partCount, std::int32_t currentPart,
                               const char* styleName) {
        TDataOboznMikros r = orvw2::EmptyOboznMikros();
        r.partCount = partCount;
        r.currentPart = currentPart;
        orvw::setFieldText(r.styleName, styleName);
        orvw2::MikrosRows rows;
        for (const TMikros& row : {miked::row(1), pins(2, 2, "1", "2"), miked::row(2)})
            rows.Add(row);
        return orvw2::MikrosBlockBytes(r, rows);
    }
    static std::size_t macros() {
        std::size_t n = 0;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = it ? MoveIterator(it, 'F') : 0; m; m = MoveIterator(it, 'N')) ++n;
        if (it) DeleteIterator(it);
        return n;
    }
};

TEST_F(StoredBlockTest, AShortForeignOrUnboundedBlockIsRefusedAndNothingDrawn) {
    const std::string system = orvw::SystemStilName();
    const std::string good = blockOf(1, 0, system.c_str());
    const struct Case {
        const char* what;
        std::string block;
        int message;
    } cases[] = {
        {"shorter than the record", good.substr(0, 200), 20343},
        {"a part of a row", good.substr(0, good.size() - 3), 20343},
        {"a part count beyond every row", blockOf(100000, 0, system.c_str()), 20193},
    };
    for (const Case& c : cases) {
        const std::size_t before = messages().size();
        redraw(c.block);
        EXPECT_EQ(macros(), 0u) << c.what;
        ASSERT_EQ(messages().size(), before + 1) << c.what;
        EXPECT_EQ(messages().back(), orvw::orvw2String(c.message)) << c.what;
    }
    // A current part that is none of the parts marks no part: nothing is placed, and nothing
    // is said.
    const std::size_t before = messages().size();
    redraw(blockOf(2, 2, system.c_str()));
    EXPECT_EQ(macros(), 0u);
    EXPECT_EQ(messages().size(), before);
    // The sound block is placed, and so is one whose part count is below 1: it has one part.
    for (const std::string& block : {good, blockOf(-5, 0, system.c_str())}) {
        const std::size_t placed = macros();
        person_->cursor(act::fix(0, 0));
        redraw(block);
        EXPECT_EQ(macros(), placed + 1);
    }
}

TEST_F(StoredBlockTest, AMissingStyleAsksAndNoStopsTheEdit) {
    std::vector<plat::user::DialogView> seen;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        seen.push_back(v);
        return act::cancel();
    };
    redraw(blockOf(1, 0, "NoSuchStyle"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].templateId, 1001);  // the yes/no question, answered No
    EXPECT_EQ(macros(), 0u);
}

TEST(MikrosExports, TheTextsOfADesignationList) {
    orvw2::TComboBoxData list;
    list.AddString("A", true);
    list.AddString("B");
    EXPECT_STREQ(SaveLoadStrToDataCBox(&list, 0, "ignored"), "A");
    EXPECT_STREQ(SaveLoadStrToDataCBox(&list, 1, nullptr), "B");
    EXPECT_EQ(SaveLoadStrToDataCBox(&list, 2, nullptr), nullptr);
    EXPECT_EQ(SaveLoadStrToDataCBox(&list, -1, nullptr), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(SaveLoadStrToDataCBox(&list, -1, "C"), nullptr);
    EXPECT_EQ(list.GetStrings(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list.GetSelString(), "A");  // appended without being selected
    EXPECT_EQ(SaveLoadStrToDataCBox(nullptr, 0, nullptr), nullptr);
}

TEST_F(MikrosTest, FantomMikrosDrawsTheChosenPartsInTurnAndRepeatsOnRequest) {
    ASSERT_NE(lbNewDocument(1, ""), 0u);
    orvw::StilData style;
    orvw::FillSystemStil(&style, orvw::kStilMikros);
    orvw2::MikrosRows rows;
    for (const TMikros& r : {row(1), pins(2, 2, "1", "2"), row(2), row(4), row(4), row(1),
                             pins(2, 2, "3", "4"), row(2), row(1), pins(2, 2, "5", "6"), row(2)})
        rows.Add(r);
    std::vector<orvw2::TCheckListItem> parts{orvw2::TCheckListItem("1", true),
                                             orvw2::TCheckListItem("2", false),
                                             orvw2::TCheckListItem("3", true)};
    TDataOboznMikros record = orvw2::EmptyOboznMikros();
    orvw2::TDataFantomMikros c;
    c.rows = &rows;
    c.partCount = 3;
    c.parts = parts.data();
    c.functionText = "";
    c.record = &record;
    c.style = &style;
    c.rowCount = rows.GetItemsInContainer();
    std::string out(240 + 38 * 11, '\x55');
    const auto currentOut = [&] {
        std::int32_t part = 0;
        std::memcpy(&part, out.data() + 48, sizeof part);
        return part;
    };
    EXPECT_NE(FantomMikros(&c, out.data(), 0), 0u);
    EXPECT_EQ(currentOut(), 0);
    EXPECT_EQ(c.currentRow, 5);                      // past the part and its empty rows
    EXPECT_EQ(out[240], '\x55');                     // only the record is written
    EXPECT_NE(FantomMikros(&c, out.data(), 1), 0u);  // the same part again
    EXPECT_EQ(currentOut(), 0);
    EXPECT_NE(FantomMikros(&c, out.data(), 0), 0u);  // part 2 passed over
    EXPECT_EQ(currentOut(), 2);
    EXPECT_EQ(c.currentRow, 11);
    EXPECT_EQ(FantomMikros(&c, out.data(), 0), 0u);
    // No part, no chosen part, or no context: nothing.
    c = {};
    EXPECT_EQ(FantomMikros(&c, out.data(), 0), 0u);
    EXPECT_EQ(FantomMikros(nullptr, out.data(), 0), 0u);
}

}  // namespace
}  // namespace miked
