// The push-button station placed through its dialog: the layouts, the structure typed or put
// together with the insert buttons, the counters that follow the text, the characters the
// structure refuses, the structure kept while another layout is chosen, and stored records.
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "orvw_placement.h"
#include "plans/plan_creators.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/plans/plans_fixture.h"
#include "user/actions.h"

namespace planstest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;
using plat::user::DialogView;

std::vector<std::uint8_t> stationRecord(int layout, const std::string& structure) {
    orvw2::ParPlanPostkn r{};
    std::uint32_t* words[] = {&r.oneButton,     &r.twoButtons,         &r.threeButtons,
                              &r.twoLitButtons, &r.twoButtonsTwoLamps, &r.arbitrary};
    *words[layout] = 1;
    std::memcpy(r.structure, structure.data(), std::min(structure.size(), sizeof r.structure));
    std::vector<std::uint8_t> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

const plat::user::ControlView* controlIn(const DialogView& view, int id) {
    for (const auto& c : view.controls)
        if (c.id == id) return &c;
    ADD_FAILURE() << "no control " << id;
    return nullptr;
}

using Station = PlanCreatorTest;

TEST_F(Station, TheRowTheSlideAndEachFixedLayout) {
    const orvw2::CreatorRow* row = orvw2::CreatorRowOf(3714);
    ASSERT_NE(row, nullptr);
    const char* problem = orvw2::CreatorRowProblem(*row);
    EXPECT_EQ(problem, nullptr) << problem;
    EXPECT_EQ(row->recordSize, 536u);
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", 12013);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Пост кнопочный"));
    nextRow();
    bool ok = false;
    EXPECT_EQ(joinLines(pass(3714, orvw::kModeSlide, &ok)), joinLines(expectedLines("station-0")));
    ASSERT_TRUE(ok);
    for (int layout = 0; layout < 5; ++layout) {
        SCOPED_TRACE(layout);
        nextRow();
        obj_->m_flags = 0;
        person_->dialog({act::radio(9971 + layout), act::ok()});
        const auto lines = pass(3714, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(record(), stationRecord(layout, ""));
        EXPECT_EQ(obj_->m_flags, 0x18202u);
        EXPECT_EQ(joinLines(lines), joinLines(expectedLines("station-" + std::to_string(layout))));
        EXPECT_EQ(joinLines(pass(3714, orvw::kModeRedraw, &ok)), joinLines(lines));
    }
}

TEST_F(Station, ATypedStructureIsDrawnAndStored) {
    nextRow();
    person_->dialog({act::radio(9976), act::edit(9920, "0$_\r\n$$$"), act::ok()});
    bool ok = false;
    const auto lines = pass(3714, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(), stationRecord(5, "0$_\r\n$$$"));
    EXPECT_EQ(joinLines(lines), joinLines(expectedLines("station-5-two-rows")));
}

TEST_F(Station, TheInsertButtonsReplaceTheSelectionAndTheCountersFollow) {
    nextRow();
    person_->dialog({act::radio(9976), act::press(9901), act::press(9902), act::press(9903),
                     act::edit(9920, "0$_\r\n$"), act::press(9902), act::press(9902), act::ok()});
    bool ok = false;
    const auto lines = pass(3714, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(), stationRecord(5, "0$_\r\n$$$"));
    EXPECT_EQ(joinLines(lines), joinLines(expectedLines("station-5-two-rows")));
    // The text and the counters as the person saw them before each step.
    const auto views = dialogsSeen();
    ASSERT_EQ(views.size(), 8u);
    // 9943 counts the lines of the text, 9945 the characters of its longest line.
    const struct {
        const char* text;
        const char* rows;
        const char* columns;
    } seen[] = {
        {"", "1", "1"},          {"", "1", "1"},           {"0", "1", "1"},
        {"0$", "1", "2"},        {"0$_", "1", "3"},        {"0$_\r\n$", "2", "3"},
        {"0$_\r\n$$", "2", "3"}, {"0$_\r\n$$$", "2", "3"},
    };
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* edit = controlIn(views[i], 9920);
        const auto* rows = controlIn(views[i], 9943);
        const auto* columns = controlIn(views[i], 9945);
        ASSERT_TRUE(edit && columns && rows);
        EXPECT_EQ(edit->text, seen[i].text);
        EXPECT_EQ(columns->text, seen[i].columns);
        EXPECT_EQ(rows->text, seen[i].rows);
    }
}

// A typed text leaves the caret at its end: an insert button then adds its character there.
TEST_F(Station, AnInsertGoesInAtTheCaretAfterATypedText) {
    nextRow();
    person_->dialog({act::radio(9976), act::edit(9920, "00"), act::press(9903), act::ok()});
    bool ok = false;
    pass(3714, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(), stationRecord(5, "00_"));
}

TEST_F(Station, TheStructureRefusesCharactersOutsideItsSet) {
    nextRow();
    person_->dialog({act::radio(9976), act::edit(9920, "0$"), act::edit(9920, "0$x"),
                     act::edit(9920, "0$ "), act::ok()});
    bool ok = false;
    pass(3714, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(), stationRecord(5, "0$"));
}

TEST_F(Station, TheStructureIsGreyedButKeptWhileAnotherLayoutIsChosen) {
    nextRow();
    person_->dialog({act::radio(9976), act::edit(9920, "00\r\n"), act::radio(9972), act::ok()});
    bool ok = false;
    EXPECT_EQ(joinLines(pass(3714, orvw::kModeCreate, &ok)), joinLines(expectedLines("station-1")));
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(), stationRecord(1, "00\r\n"));
    const auto views = dialogsSeen();
    ASSERT_EQ(views.size(), 4u);
    for (int id : {9920, 9901, 9902, 9903, 9933, 9941, 9942, 9943, 9944, 9945}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(controlIn(views[0], id)->enabled) << "one button at the start";
        EXPECT_TRUE(controlIn(views[1], id)->enabled);
        EXPECT_FALSE(controlIn(views[3], id)->enabled);
    }
    // Edited later: the stored structure is in the edit and is drawn once layout 5 is chosen.
    person_->dialog({act::radio(9976), act::ok()});
    EXPECT_EQ(joinLines(pass(3714, orvw::kModeEdit, &ok)),
              joinLines(expectedLines("station-5-trailing-break")));
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(), stationRecord(5, "00\r\n"));
}

TEST_F(Station, ACancelledDialogDrawsNothing) {
    nextRow();
    person_->dialog({act::radio(9976), act::cancel()});
    bool ok = true;
    EXPECT_TRUE(pass(3714, orvw::kModeCreate, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(obj_->m_errorId, -1);
}

// A stored structure is read within its 512 bytes, whatever the block holds; a layout no radio
// gives draws nothing and the pass goes on.
TEST_F(Station, AStoredRecordIsReadWithinItsFieldAndAnUnknownLayoutDrawsNothing) {
    std::vector<std::uint8_t> full = stationRecord(5, std::string(511, '0'));
    nextRow();
    GR_InitDataOrvwObjGR(full.data(), static_cast<std::uint32_t>(full.size()));
    bool ok = false;
    const auto lines = pass(3714, orvw::kModeRedraw, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(lines.size(), 4u + 511u) << "a box and 511 buttons in one row";

    std::vector<std::uint8_t> two = stationRecord(5, "0");
    const std::uint32_t one = 1;
    std::memcpy(two.data() + 4, &one, 4);  // two layouts at once: layout 6
    nextRow();
    GR_InitDataOrvwObjGR(two.data(), static_cast<std::uint32_t>(two.size()));
    EXPECT_TRUE(pass(3714, orvw::kModeRedraw, &ok).empty());
    EXPECT_TRUE(ok);

    // A layout word of 2 counts as set: the first layout, drawn as its record with a 1.
    std::vector<std::uint8_t> twice = stationRecord(0, "");
    twice[0] = 2;
    nextRow();
    GR_InitDataOrvwObjGR(twice.data(), static_cast<std::uint32_t>(twice.size()));
    EXPECT_EQ(joinLines(pass(3714, orvw::kModeRedraw, &ok)), joinLines(expectedLines("station-0")));
    EXPECT_TRUE(ok);

    // A structure that fills its field without a zero would be read past it; a record of
    // another size is no record of the station.
    const std::vector<std::uint8_t> noZero = stationRecord(5, std::string(512, '0'));
    for (const auto& bad : {std::vector<std::uint8_t>(500, 0), noZero}) {
        nextRow();
        GR_InitDataOrvwObjGR(bad.data(), static_cast<std::uint32_t>(bad.size()));
        pass(3714, orvw::kModeRedraw, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
    }
}

}  // namespace
}  // namespace planstest
