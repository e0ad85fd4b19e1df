// The enabling rules of the dialogs of elements 3817 to 3831, as a person sees them: the dialog
// opened by the element's creator, radios and check boxes clicked one after the other, and the
// controls that each state greys.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "orvw_placement.h"
#include "records.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/actions.h"

namespace wired2test {
namespace {

namespace act = plat::user::act;

// One look at the dialog: the clicks made before it and the controls expected enabled and
// greyed at that moment.
struct Look {
    // These are the clicks added since the previous look, not a full path from the opening, so
    // state builds up from look to look. In "Punklin" the second look checks 9951, and the third
    // checks 9952 and unchecks 9951 again. An empty list in the first look shows the dialog as it
    // opens.
    std::vector<plat::user::DialogAction> clicks;
    // A control named in neither set is not checked at this look, so an empty set expects nothing
    // and does not mean that no control is enabled or greyed.
    std::set<int> on;
    // An id listed here must be present in the dialog; a missing control fails the test instead of
    // counting as greyed.
    std::set<int> off;
};

// One element's dialog, walked through in a single opening. The order of the looks matters,
// because each starts from the state the one before it left.
struct RuleCase {
    // Also the parameter part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::int32_t id;
    std::vector<Look> looks;  // in order; the dialog is cancelled after the last
};

// Shared by the table test and the plain test below; GetParam() may be called only in the TEST_P,
// since a TEST_F has no parameter.
class DialogRules : public componenttest::SymbolObjectTest,
                    public ::testing::WithParamInterface<RuleCase> {};

// Flattens the clicks of all looks into one list, plays them in one modal run while recording each
// view, and compares the views with the looks afterwards.
TEST_P(DialogRules, TheControlsFollowTheCheckedButtons) {
    const RuleCase& c = GetParam();
    std::vector<plat::user::DialogAction> steps;
    std::vector<std::size_t> lookAt;  // the view index of each look
    for (const Look& l : c.looks) {
        for (const auto& a : l.clicks) steps.push_back(a);
        // View 0 is the dialog before any click and view n the one after n clicks, so the running
        // total is the index. The looks of "Punklin" add 0, 1, 2, 1, 1 and 1 clicks and read views
        // 0, 1, 3, 4, 5 and 6.
        lookAt.push_back(steps.size());
    }
    std::vector<plat::user::DialogView> views;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        // The view is stored before it is answered, so the state after the last click is kept
        // although the answer to it is the cancel.
        views.push_back(v);
        // The size already counts the current view, hence the minus one: view 0 is answered with
        // steps[0].
        if (views.size() <= steps.size()) return steps[views.size() - 1];
        return plat::user::DialogAction{};  // cancel
    };
    obj_->m_id = static_cast<std::uint32_t>(c.id);
    obj_->m_mode = orvw::kModeCreate;
    // The run ends in a cancel, so creation must report false. The handler refers to the local
    // lists, which are complete once this returns.
    EXPECT_FALSE(obj_->Pass(orvw::kModeCreate));
    for (std::size_t i = 0; i < c.looks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "look " << i);
        // A dialog that closed before all clicks were played leaves fewer views; stopping here
        // keeps the index below within range.
        ASSERT_LT(lookAt[i], views.size());
        std::map<int, bool> enabled;
        for (const auto& control : views[lookAt[i]].controls) enabled[control.id] = control.enabled;
        for (int id : c.looks[i].on) {
            // The presence check has to come first, because operator[] would insert a missing id
            // as false.
            ASSERT_TRUE(enabled.count(id)) << id;
            EXPECT_TRUE(enabled[id]) << id;
        }
        for (int id : c.looks[i].off) {
            ASSERT_TRUE(enabled.count(id)) << id;
            EXPECT_FALSE(enabled[id]) << id;
        }
    }
}

// clang-format off
const RuleCase kRules[] = {
    {"Sprovveh", 3817, {
        {{}, {9920, 9915, 9921, 9922, 9941, 9942, 9977, 9978}, {}},
        {{act::radio(9973)}, {9920, 9915}, {9921, 9922, 9941, 9942}},
        {{act::radio(9971)}, {9921, 9922, 9941, 9942}, {}}}},
    {"Knkabkan", 3820, {
        {{}, {9933, 9976, 9977, 9920, 9921, 9941, 9942, 9965, 9966, 9934}, {9951, 9922, 9943, 9967}},
        {{act::radio(9975)}, {9951, 9934, 9922, 9943, 9967},
         {9933, 9976, 9977, 9920, 9921, 9941, 9942, 9965, 9966}},
        {{act::radio(9972)}, {9951}, {9934, 9922, 9920, 9933}}}},
    {"Kolkabkan", 3821, {
        {{}, {9933, 9979, 9980}, {9934, 9920, 9941, 9915}},
        {{act::radio(9972)}, {9934, 9920, 9941, 9915, 9933}, {}},
        {{act::radio(9973)}, {}, {9933, 9979, 9980, 9934, 9920}}}},
    {"Hkafkab", 3822, {
        {{}, {9933, 9975, 9976}, {9934, 9920, 9941, 9965, 9951, 9921, 9942, 9966, 9952}},
        {{act::radio(9973)}, {9934, 9920, 9941, 9965, 9951, 9933}, {9921, 9942, 9966, 9952}},
        {{act::radio(9974)}, {9934, 9921, 9942, 9966, 9952}, {9933, 9975, 9976, 9920, 9951}}}},
    {"Rasprustr", 3823, {
        {{}, {9933, 9920, 9941, 9965, 9921, 9942, 9966}, {}},
        {{act::radio(9975)}, {}, {9933, 9920, 9941, 9965, 9921, 9942, 9966}},
        {{act::radio(9976)}, {9933, 9920, 9941, 9965}, {9921, 9942, 9966}},
        {{act::radio(9974)}, {9920, 9921}, {}}}},
    {"Profopor", 3826, {
        {{}, {9933, 9976, 9977, 9920, 9921, 9941, 9942, 9965, 9966, 9934},
         {9951, 9922, 9943, 9917}},
        {{act::radio(9973)}, {9951, 9922, 9943, 9917, 9934}, {9933, 9976, 9977, 9920, 9921}},
        {{act::radio(9974)}, {9933}, {9934, 9920, 9951}},
        {{act::radio(9972)}, {9920, 9921, 9934}, {9922}}}},
    {"Proboz", 3829, {
        {{}, {9933, 9983, 9984}, {9934, 9920, 9941, 9965, 9921, 9942, 9916}},
        {{act::radio(9972)}, {9934, 9920, 9941, 9965, 9921, 9942, 9916, 9933}, {}},
        {{act::radio(9974)}, {9934, 9920}, {9933, 9983, 9984}},
        {{act::radio(9977)}, {}, {9933, 9934, 9920}}}},
    {"Pereklpit", 3830, {
        {{}, {}, {9933, 9978, 9979}},
        {{act::radio(9974)}, {9933, 9978, 9979}, {}},
        {{act::radio(9973)}, {}, {9933, 9978, 9979}}}},
    {"Punklin", 3831, {
        {{}, {9933, 9978, 9979, 9951, 9952, 9953, 9954, 9920, 9941, 9965, 9922, 9943, 9967},
         {9957, 9958, 9923, 9944, 9955, 9956, 9921, 9942, 9966}},
        {{act::check(9951, 1)}, {9955, 9921, 9942, 9966}, {9956}},
        {{act::check(9952, 1), act::check(9951, 0)}, {9956, 9921}, {9955}},
        {{act::radio(9975)}, {9957, 9958, 9923, 9944},
         {9933, 9978, 9979, 9951, 9955, 9956, 9921, 9920, 9922}},
        {{act::radio(9974)}, {9933, 9978, 9923, 9944, 9957}, {9951, 9921}},
        {{act::radio(9973)}, {9933, 9957, 9958}, {9923, 9944, 9951}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Wired2, DialogRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialogs without rules leave every control of the record enabled.
TEST_F(DialogRules, TheDialogsWithoutRulesGreyNothing) {
    // With the nine elements of kRules these six make up the whole range 3817 to 3831, without
    // overlap.
    for (std::int32_t id : {3818, 3819, 3824, 3825, 3827, 3828}) {
        SCOPED_TRACE(id);
        nextRow();
        std::vector<plat::user::DialogView> views;
        person_->onDialog =
            [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
            // The first view is enough here, so the dialog is cancelled at once without a click.
            views.push_back(v);
            return plat::user::DialogAction{};
        };
        obj_->m_id = static_cast<std::uint32_t>(id);
        EXPECT_FALSE(obj_->Pass(orvw::kModeCreate));
        ASSERT_FALSE(views.empty());
        // Controls with ids outside 9915 to 9992 may be greyed without failing the test.
        for (const auto& control : views[0].controls)
            if (control.id >= 9915 && control.id <= 9992)
                EXPECT_TRUE(control.enabled) << control.id;
    }
}

}  // namespace
}  // namespace wired2test
