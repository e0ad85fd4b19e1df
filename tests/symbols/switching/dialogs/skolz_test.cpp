// The sliding contact's dialog (11204): its record shown as texts, the form radios resetting
// the edits, the validators' bounds by form, and the record written back from the texts.
#include <cmath>

#include "dialogs_fixture.h"
#include "switching/switching_dialogs.h"
#include "user/actions.h"

namespace {

using namespace swdlg;
namespace act = plat::user::act;

struct Shown {
    plat::user::DialogView view;
    UpDownState count, step;
};

// Opens the dialog on a record, runs `steps`, looks, then cancels.
struct SkolzRun {
    std::int32_t form, count;
    double step;
};

using SkolzDialog = SwitchingDialogTest;

Shown lookAt(plat::user::ProgrammablePerson& p, SkolzRun r,
             std::vector<plat::user::DialogAction> steps) {
    Shown shown;
    std::size_t k = 0;
    bool looked = false;
    p.onDialog = [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        if (v.templateId != 11204) return plat::user::DialogAction{};
        if (k < steps.size()) return steps[k++];
        if (!looked) {
            shown.view = v;
            shown.count = upDownOfActiveDialog(9965);
            shown.step = upDownOfActiveDialog(9966);
            looked = true;
        }
        return plat::user::DialogAction{};
    };
    EXPECT_FALSE(orvw2::ExecParWinSkolz(&r.form, &r.count, &r.step));
    EXPECT_TRUE(looked);
    return shown;
}

std::string textOf(const plat::user::DialogView& v, int id) {
    const plat::user::ControlView* c = controlIn(v, id);
    return c ? c->text : std::string("<none>");
}

// Which of the count's controls (its edit, label and up-down), the step's and the group are
// enabled.
struct Enabled {
    bool count, step, group;
};
constexpr Enabled kAllOn{true, true, true}, kNoStep{true, false, true},
    kAllOff{false, false, false};

struct ShownCase {
    const char* name;
    SkolzRun record;
    std::vector<plat::user::DialogAction> steps;
    int checkedRadio;  // 0: none
    const char* count;
    const char* step;
    Enabled on;
    UpDownState countUpDown, stepUpDown;  // all 0 while off
};

// The record opened, then a form's radio clicked: a case a name, the record and the steps,
// then what the dialog shows.
std::vector<ShownCase> shownCases() {
    // clang-format off
    return {
        {"LinearOverNSurfaces", {2, 12, 10.0}, {},
         9972, "12", "10", kAllOn, {2, 15, 12}, {6, 12, 10}},
        {"LinearOverNWithAFractionalStep", {2, 3, 6.5}, {},
         9972, "3", "6.5", kAllOn, {2, 15, 3}, {6, 12, 6}},
        {"RingOverNSurfaces", {4, 5, 0.0}, {},
         9974, "5", "0", kNoStep, {2, 8, 5}, {}},
        {"LinearOverOneSurface", {1, 0, 0.0}, {},
         9971, "0", "0", kAllOff, {}, {}},
        {"RingOverOneSurface", {3, 0, 0.0}, {},
         9973, "0", "0", kAllOff, {}, {}},
        {"AFormOutsideItsRangeOpensWithNoFormOn", {9, 0, 0.0}, {},
         0, "0", "0", kAllOff, {}, {}},
        {"SwitchedToRingOverN", {2, 12, 10.0}, {act::radio(9974)},
         9974, "2", "", kNoStep, {2, 8, 2}, {}},
        {"SwitchedToLinearOverN", {1, 0, 0.0}, {act::radio(9972)},
         9972, "2", "6", kAllOn, {2, 15, 2}, {6, 12, 6}},
        {"SwitchedToRingOverOne", {2, 12, 10.0}, {act::radio(9973)},
         9973, "", "", kAllOff, {}, {}},
        {"SwitchedToLinearOverOne", {4, 5, 0.0}, {act::radio(9971)},
         9971, "", "", kAllOff, {}, {}},
    };
    // clang-format on
}

class SkolzShown : public SwitchingDialogTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SkolzShown, TheRecordAndTheFormGiveTheTextsAndControls) {
    const ShownCase& c = GetParam();
    Shown s = lookAt(*person_, c.record, c.steps);
    for (int id = 9971; id <= 9974; ++id) {
        ASSERT_NE(controlIn(s.view, id), nullptr);
        EXPECT_EQ(controlIn(s.view, id)->checked, id == c.checkedRadio ? 1 : 0) << id;
    }
    EXPECT_EQ(textOf(s.view, 9920), c.count);
    EXPECT_EQ(textOf(s.view, 9921), c.step);
    auto on = enabledOf(s.view);
    EXPECT_EQ(on[9920], c.on.count);
    EXPECT_EQ(on[9941], c.on.count);
    EXPECT_EQ(on[9965], c.on.count);
    EXPECT_EQ(on[9921], c.on.step);
    EXPECT_EQ(on[9942], c.on.step);
    EXPECT_EQ(on[9966], c.on.step);
    EXPECT_EQ(on[9934], c.on.group);
    EXPECT_EQ(s.count, c.countUpDown);
    EXPECT_EQ(s.step, c.stepUpDown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkolzShown, ::testing::ValuesIn(shownCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoredCase {
    const char* name;
    SkolzRun record;
    std::vector<plat::user::DialogAction> steps;  // OK is pressed after them
    bool closes;
    SkolzRun stored;      // the record after the dialog (the old one when it did not close)
    const char* message;  // part of the validator's message (UTF-8), "" for none
};

// A case a name, the record and the steps after which OK is pressed, then whether the dialog
// closes, the record after it and the validator's message.
std::vector<StoredCase> storedCases() {
    // clang-format off
    return {
        {"Unchanged", {2, 12, 10.0}, {},
         true, {2, 12, 10.0}, ""},
        {"CountUpTo15ForLinearOverN", {2, 12, 10.0}, {act::edit(9920, "15")},
         true, {2, 15, 10.0}, ""},
        {"CountAbove15Refused", {2, 12, 10.0}, {act::edit(9920, "16")},
         false, {2, 12, 10.0}, "от 2 до 15"},
        {"StepWithFraction", {2, 4, 10.0}, {act::edit(9921, "7.25")},
         true, {2, 4, 7.25}, ""},
        {"StepBelowSixRefused", {2, 4, 10.0}, {act::edit(9921, "5.5")},
         false, {2, 4, 10.0}, "от 6.000 до 12.000"},
        {"RingOverNLimitsTheCountTo8", {2, 12, 10.0}, {act::radio(9974), act::edit(9920, "9")},
         false, {2, 12, 10.0}, "от 2 до 8"},
        {"RingOverNStoresNoStep", {2, 12, 10.0}, {act::radio(9974), act::edit(9920, "8")},
         true, {4, 8, 0.0}, ""},
        {"RingOverOneStoresNothingWhateverTheEditsHeld", {2, 12, 10.0}, {act::radio(9973)},
         true, {3, 0, 0.0}, ""},
        {"LinearOverOneFromRing", {4, 5, 0.0}, {act::radio(9971)},
         true, {1, 0, 0.0}, ""},
        {"FourSignificantDigitsOfTheStep", {2, 3, 7.123456}, {},
         true, {2, 3, 7.123}, ""},
    };
    // clang-format on
}

class SkolzStored : public SwitchingDialogTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SkolzStored, OkWritesTheTextsBackAsTheFormWantsThem) {
    const StoredCase& c = GetParam();
    SkolzRun r = c.record;
    for (const auto& s : c.steps) person_->dialog(s);
    person_->dialog(act::ok());
    person_->onDialog = [](const plat::user::DialogView&) {
        return std::optional<plat::user::DialogAction>(plat::user::DialogAction{});
    };
    EXPECT_EQ(orvw2::ExecParWinSkolz(&r.form, &r.count, &r.step), c.closes);
    EXPECT_EQ(r.form, c.stored.form);
    EXPECT_EQ(r.count, c.stored.count);
    EXPECT_DOUBLE_EQ(r.step, c.stored.step);
    const auto shown = messages();
    if (*c.message) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(cp(c.message)), std::string::npos);
        EXPECT_NE(shown[0].find(cp("количества поверхностей контакта")), std::string::npos);
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkolzStored, ::testing::ValuesIn(storedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkolzDialog, CancelLeavesTheRecordAsItWas) {
    std::int32_t form = 2, count = 12;
    double step = 10.0;
    person_->dialog({act::radio(9973), act::press(2)});
    EXPECT_FALSE(orvw2::ExecParWinSkolz(&form, &count, &step));
    EXPECT_EQ(form, 2);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(step, 10.0);
}

TEST_F(SkolzDialog, MissingArgumentsOpenNothing) {
    std::int32_t form = 1, count = 0;
    double step = 0;
    EXPECT_FALSE(orvw2::ExecParWinSkolz(nullptr, &count, &step));
    EXPECT_FALSE(orvw2::ExecParWinSkolz(&form, nullptr, &step));
    EXPECT_FALSE(orvw2::ExecParWinSkolz(&form, &count, nullptr));
    EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
}

}  // namespace
