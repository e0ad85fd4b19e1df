// The enabling rules of the breaker (11203), the commutation table blank (11212) and the pusher
// types (11215), seen by the person after the dialog opened and after each of their clicks,
// and the records the dialogs write back.
#include <cstring>
#include <functional>

#include "app/orvw_app.h"
#include "dialogs/par_win_opc_data.h"
#include "dialogs_fixture.h"
#include "placement/obj_gr.h"
#include "switching/switching_dialogs.h"
#include "user/actions.h"

namespace {

using namespace swdlg;
namespace act = plat::user::act;
using orvw::ParWinOpcData;

// Describes the dialog's five radios and its one edit, a decimal step from 5 to 50 with an
// up-down. The descriptor keeps only a pointer to the record, so the record must outlive it.
ParWinOpcData avtomatDescriptor(orvw2::ParAvtomat* r) {
    ParWinOpcData d{};
    d.nRadio = 5;
    d.nEdit = 1;
    d.editLen[0] = 5;
    d.editValid[0] = ParWinOpcData::kDecimalRange;
    d.min[0] = 5.0;
    d.max[0] = 50.0;
    std::strcpy(d.name[0], cp("шага контактов").c_str());
    d.extra[0] = ParWinOpcData::kUpDown;
    d.transfer = r;
    return d;
}

// The first two edits are whole numbers from 1 to 99 with up-downs; the other two are free texts
// with a history and get no range.
ParWinOpcData tablDescriptor(orvw2::ParTablKommut* r) {
    ParWinOpcData d{};
    d.nRadio = 3;
    d.nCheck = 5;
    d.nEdit = 4;
    const int len[4] = {2, 2, 63, 31};
    for (int i = 0; i < 4; ++i) d.editLen[i] = len[i];
    d.editValid[0] = d.editValid[1] = ParWinOpcData::kWholeRange;
    d.min[0] = d.min[1] = 1.0;
    d.max[0] = d.max[1] = 99.0;
    d.extra[0] = d.extra[1] = ParWinOpcData::kUpDown;
    d.extra[2] = d.extra[3] = ParWinOpcData::kHistory;
    d.transfer = r;
    return d;
}

// The 17 radios are the ten kinds, 9971 to 9980, and the seven manual ones, 9981 to 9987. The
// three checks are 9951 to 9953.
ParWinOpcData tolkatDescriptor(orvw2::ParTolkatel* r) {
    ParWinOpcData d{};
    d.nRadio = 17;
    d.nCheck = 3;
    d.transfer = r;
    return d;
}

using SwitchingEnabling = SwitchingDialogTest;

// ---- the breaker: the step belongs to two- and three-phase breakers only

struct AvtomatCase {
    const char* name;
    int phases;               // the stored record's 1..3
    std::vector<int> clicks;  // radios clicked before looking
    bool stepEnabled;
};

class AvtomatEnabling : public SwitchingDialogTest,
                        public ::testing::WithParamInterface<AvtomatCase> {};

TEST_P(AvtomatEnabling, TheStepControlsFollowTheSinglePhaseRadio) {
    const AvtomatCase& c = GetParam();
    orvw2::ParAvtomat r;
    // Exactly one of the three flags is set for a phase count of 1 to 3, as a radio group
    // requires.
    r.onePhase = c.phases == 1;
    r.twoPhase = c.phases == 2;
    r.threePhase = c.phases == 3;
    ParWinOpcData d = avtomatDescriptor(&r);
    // The clicks are queued before the handler is installed. The person works through them first,
    // and the handler then sees the dialog as they left it.
    for (int id : c.clicks) person_->dialog(act::radio(id));
    std::vector<plat::user::DialogView> seen;
    lookThenCancel(*person_, 11203, &seen);
    // The copy is taken after the record is filled and before the dialog runs, so the comparison
    // at the end shows only what the dialog changed.
    const orvw2::ParAvtomat before = r;
    EXPECT_FALSE(orvw2::ExecParWinAvtomat(&d));
    ASSERT_FALSE(seen.empty());
    // An id that is not in the view reads as false from this map, so an expectation of true also
    // proves that the control exists.
    auto on = enabledOf(seen.back());
    for (int id : {9920, 9965, 9941, 9935}) EXPECT_EQ(on[id], c.stepEnabled) << id;
    // The other controls stay usable whatever the type.
    for (int id : {9971, 9972, 9973, 9974, 9975, 1, 2}) EXPECT_TRUE(on[id]) << id;
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0) << "a cancelled dialog wrote the record";
}

// The rows reach the same state both by opening and by clicking. In the last one 9975 changes the
// side only; the breaker stays single-phase and its step stays disabled.
INSTANTIATE_TEST_SUITE_P(Cases, AvtomatEnabling,
                         ::testing::Values(AvtomatCase{"OpenedSinglePhase", 1, {}, false},
                                           AvtomatCase{"OpenedTwoPhase", 2, {}, true},
                                           AvtomatCase{"OpenedThreePhase", 3, {}, true},
                                           AvtomatCase{"SwitchedToSinglePhase", 3, {9971}, false},
                                           AvtomatCase{"SwitchedBackToTwoPhase", 1, {9972}, true},
                                           AvtomatCase{"SideDoesNotMatter", 1, {9975}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// 9971 to 9973 choose the phases and 9974 and 9975 the side, as two separate groups: choosing two
// phases and the left side clears the other flags within each group. The step is stored as the
// text typed, not as a number.
TEST_F(SwitchingEnabling, TheBreakerWritesItsRecordOnOkOnly) {
    orvw2::ParAvtomat r;
    ParWinOpcData d = avtomatDescriptor(&r);
    person_->dialog({act::radio(9972), act::radio(9975), act::edit(9920, "12.5"), act::ok()});
    ASSERT_TRUE(orvw2::ExecParWinAvtomat(&d));
    EXPECT_EQ(r.onePhase, 0u);
    EXPECT_EQ(r.twoPhase, 1u);
    EXPECT_EQ(r.threePhase, 0u);
    EXPECT_EQ(r.right, 0u);
    EXPECT_EQ(r.left, 1u);
    EXPECT_STREQ(r.step, "12.5");
}

// The range check must skip a disabled edit. Otherwise a step that the person cannot reach would
// keep OK from closing the dialog.
TEST_F(SwitchingEnabling, ASinglePhaseBreakerIsNotHeldUpByItsDisabledStep) {
    orvw2::ParAvtomat r;
    ParWinOpcData d = avtomatDescriptor(&r);
    std::strcpy(r.step, "99");  // outside 5..50, but a single-phase breaker has no step
    person_->dialog({act::radio(9971), act::ok()});
    EXPECT_TRUE(orvw2::ExecParWinAvtomat(&d));
    EXPECT_EQ(r.onePhase, 1u);
    EXPECT_TRUE(messages().empty());
}

// ---- the commutation table blank

struct TablCase {
    // The first three numbers are the stored checks and the last three the states expected from
    // them. The sub-header text follows its own check and the numbering follows the number column,
    // but the extra row's text needs both the extra row and the number column.
    const char* name;
    std::uint32_t extraRow, subHeader, numberColumn;
    bool subHeaderText, extraRowText, numbering;
};

class TablEnabling : public SwitchingDialogTest, public ::testing::WithParamInterface<TablCase> {};

TEST_P(TablEnabling, TheTextsAndTheNumberingFollowTheirChecks) {
    const TablCase& c = GetParam();
    orvw2::ParTablKommut r;
    r.extraRow = c.extraRow;
    r.subHeader = c.subHeader;
    r.numberColumn = c.numberColumn;
    ParWinOpcData d = tablDescriptor(&r);
    std::vector<plat::user::DialogView> seen;
    lookThenCancel(*person_, 11212, &seen);
    EXPECT_FALSE(orvw2::ExecParWinTablPerekl(&d));
    ASSERT_FALSE(seen.empty());
    auto on = enabledOf(seen.back());
    EXPECT_EQ(on[9922], c.subHeaderText);
    EXPECT_EQ(on[9917], c.subHeaderText);
    EXPECT_EQ(on[9923], c.extraRowText);
    EXPECT_EQ(on[9918], c.extraRowText);
    for (int id : {9971, 9972, 9973, 9952}) EXPECT_EQ(on[id], c.numbering) << id;
    // The checks for the sub-header, the extra row and the number column stay enabled, as do the
    // two number edits, so a part that was switched off can be switched on again.
    for (int id : {9951, 9953, 9954, 9955, 9920, 9921}) EXPECT_TRUE(on[id]) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablEnabling,
    ::testing::Values(TablCase{"Defaults", 1, 1, 1, true, true, true},
                      TablCase{"NoSubHeader", 1, 0, 1, false, true, true},
                      TablCase{"ExtraRowWithoutNumberColumn", 1, 1, 0, true, false, false},
                      TablCase{"NumberColumnWithoutExtraRow", 0, 1, 1, true, false, true},
                      TablCase{"Nothing", 0, 0, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchingEnabling, TheTableBlankFollowsClicksOnItsChecks) {
    orvw2::ParTablKommut r;  // extra row, sub-header and number column checked
    ParWinOpcData d = tablDescriptor(&r);
    std::vector<plat::user::DialogView> views;
    // The handler is asked again after each action it returns, so the number of views kept so far
    // tells which step is due.
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        views.push_back(v);
        switch (views.size()) {
            case 1:
                return act::check(9955, 0);  // no number column
            case 2:
                return act::check(9953, 0);  // no sub-header
            case 3:
                return act::check(9955, 1);
            default:
                return plat::user::DialogAction{};
        }
    };
    EXPECT_FALSE(orvw2::ExecParWinTablPerekl(&d));
    // One view from the opening and one after each of the three clicks, so `views[n]` shows the
    // dialog after click n.
    ASSERT_EQ(views.size(), 4u);
    auto after1 = enabledOf(views[1]);
    EXPECT_FALSE(after1[9923]);
    EXPECT_FALSE(after1[9971]);
    EXPECT_FALSE(after1[9952]);
    EXPECT_TRUE(after1[9922]);
    auto after2 = enabledOf(views[2]);
    EXPECT_FALSE(after2[9922]);
    EXPECT_FALSE(after2[9917]);
    auto after3 = enabledOf(views[3]);
    EXPECT_TRUE(after3[9923]);
    EXPECT_TRUE(after3[9918]);
    EXPECT_TRUE(after3[9973]);
    // Checking the number column again brings back its own dependents only. The sub-header was
    // unchecked in the second step, and its text must stay disabled.
    EXPECT_FALSE(after3[9922]);
}

// ---- the pusher types

struct TolkatCase {
    const char* name;
    bool editing;          // a placed symbol is edited
    std::uint32_t manual;  // the record's manual drawing
    std::vector<int> clicks;
    bool manualRadios;  // 9981-9987 enabled
    bool cycleEnabled;
    int cycleChecked;
};

class TolkatEnabling : public SwitchingDialogTest,
                       public ::testing::WithParamInterface<TolkatCase> {};

TEST_P(TolkatEnabling, TheManualRadiosFollowManualDrawingAndEditingStopsTheCycle) {
    const TolkatCase& c = GetParam();
    // Any reference other than 0 stands for a placed symbol being edited; 77 is arbitrary. The
    // application object is global, so the value is set for new symbols too.
    orvw::theApp.m_refMacroEdit = c.editing ? 77 : 0;
    orvw2::ParTolkatel r;
    r.manualDrawing = c.manual;
    ParWinOpcData d = tolkatDescriptor(&r);
    // The click turns the check to the opposite of what the record holds: a stored 0 is clicked on
    // and a stored 1 is clicked off.
    for (int id : c.clicks) person_->dialog(act::check(id, r.manualDrawing ? 0 : 1));
    std::vector<plat::user::DialogView> seen;
    lookThenCancel(*person_, 11215, &seen);
    EXPECT_FALSE(orvw2::ExecParWinTypeTolkat(&d));
    ASSERT_FALSE(seen.empty());
    const auto& v = seen.back();
    auto on = enabledOf(v);
    // The seven manual radios depend on manual drawing alone, whether the symbol is new or edited,
    // while the ten kinds below can be chosen in either case.
    for (int id = 9981; id <= 9987; ++id) EXPECT_EQ(on[id], c.manualRadios) << id;
    for (int id = 9971; id <= 9980; ++id) EXPECT_TRUE(on[id]) << id;
    EXPECT_TRUE(on[9951]);
    EXPECT_TRUE(on[9952]);
    // Editing concerns one placed symbol, so the cycle check is both cleared and disabled. For a
    // new symbol it keeps the record's 1.
    EXPECT_EQ(on[9953], c.cycleEnabled);
    ASSERT_NE(controlIn(v, 9953), nullptr);
    EXPECT_EQ(controlIn(v, 9953)->checked, c.cycleChecked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TolkatEnabling,
    ::testing::Values(TolkatCase{"NewWithoutManualDrawing", false, 0, {}, false, true, 1},
                      TolkatCase{"NewWithManualDrawing", false, 1, {}, true, true, 1},
                      TolkatCase{"ManualDrawingClickedOn", false, 0, {9951}, true, true, 1},
                      TolkatCase{"ManualDrawingClickedOff", false, 1, {9951}, false, true, 1},
                      TolkatCase{"EditingAPlacedPusher", true, 0, {}, false, false, 0},
                      TolkatCase{"EditingWithManualDrawing", true, 1, {}, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The record starts with the cycle on and the person never touches that check, so the 0 stored on
// OK comes from the dialog having cleared it when it opened for editing.
TEST_F(SwitchingEnabling, EditingAPlacedPusherStoresNoCycle) {
    orvw::theApp.m_refMacroEdit = 5;
    orvw2::ParTolkatel r;  // drawByCycle 1
    ParWinOpcData d = tolkatDescriptor(&r);
    person_->dialog({act::radio(9974), act::ok()});
    ASSERT_TRUE(orvw2::ExecParWinTypeTolkat(&d));
    EXPECT_EQ(r.drawByCycle, 0u);
    // The kinds count from radio 9971 as 0, so 9974 gives 3.
    EXPECT_EQ(orvw2::TolkatelKind(r), 3);
}

// A null descriptor has to be refused before a window is opened, so the person must not have seen
// any dialog.
TEST_F(SwitchingEnabling, TheLaunchersRefuseAMissingDescriptor) {
    EXPECT_FALSE(orvw2::ExecParWinAvtomat(nullptr));
    EXPECT_FALSE(orvw2::ExecParWinTablPerekl(nullptr));
    EXPECT_FALSE(orvw2::ExecParWinTypeTolkat(nullptr));
    EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
}

}  // namespace
