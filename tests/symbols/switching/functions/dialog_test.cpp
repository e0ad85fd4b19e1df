// The marks' parameter dialog: its caption, the enabling rules in its modes as the person sees
// them after each click, the record written on OK only, and the function-kind dialog of
// element 2719 whose options follow the chosen kind.
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "dialogs/par_win_opc_data.h"
#include "functions_fixture.h"
#include "orvw2_ids.h"
#include "switching/funkc_kontakt.h"
#include "text/text.h"
#include "user/actions.h"
#include "user/person.h"

namespace functest {
namespace {

namespace act = plat::user::act;
using plat::user::DialogAction;
using plat::user::DialogView;

std::map<int, bool> enabledOf(const DialogView& v) {
    std::map<int, bool> out;
    for (const auto& c : v.controls) out[c.id] = c.enabled;
    return out;
}

class KomfDialogTest : public FunctionsTest {
  protected:
    // Runs the dialog with `clicks`, one a step, keeping the view before each step and after
    // the last; then `last` (OK or Cancel).
    bool run(std::int32_t dialogId, std::int32_t mode, void* record, int radios, int checks,
             const std::vector<DialogAction>& clicks, DialogAction last) {
        orvw::ParWinOpcData d{};
        d.nRadio = radios;
        d.nCheck = checks;
        d.transfer = record;
        views_.clear();
        person_->onDialog = [this, clicks,
                             last](const DialogView& v) -> std::optional<DialogAction> {
            views_.push_back(v);
            const std::size_t step = views_.size() - 1;
            return step < clicks.size() ? clicks[step] : last;
        };
        return orvw2::RunParWinOpcKomf(dialogId, &d, 20095, mode);
    }
    std::vector<DialogView> views_;
};

TEST_F(KomfDialogTest, TheCaptionIsTheCreatorsStringAndOkWritesTheRecord) {
    orvw2::ParFunkcKontakt r;
    ASSERT_TRUE(run(11207, 0, &r, 7, 1, {act::radio(9974), act::check(9951, 0), act::radio(9977)},
                    act::ok()));
    ASSERT_FALSE(views_.empty());
    EXPECT_EQ(views_[0].caption, plat::text::cp("Функция: \"Выключатель\""));
    EXPECT_EQ(r.baseOnContact, 1u);
    EXPECT_EQ(r.rightContact, 0u);
    EXPECT_EQ(r.leftContact, 1u);
    EXPECT_EQ(r.open, 0u);
    EXPECT_EQ(r.changeover, 1u);
    EXPECT_EQ(r.correctContact, 0u);

    const orvw2::ParFunkcKontakt before = r;
    EXPECT_FALSE(run(11207, 0, &r, 7, 1, {act::radio(9972), act::radio(9976)}, act::cancel()));
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << "a cancelled dialog wrote the record";
}

TEST_F(KomfDialogTest, TheDirectionAndTheCorrectionAreEnabledAsTheModeSays) {
    const struct {
        std::int32_t mode;
        bool directionFollows, correctionFollows;
    } modes[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        orvw2::ParFunkcKontakt r;
        run(11207, m.mode, &r, 7, 1, {act::radio(9972), act::radio(9976), act::radio(9971)},
            act::cancel());
        ASSERT_EQ(views_.size(), 4u);
        // Opened on the contact, open: everything usable.
        auto on = enabledOf(views_[0]);
        for (int id : {9973, 9974, 9934, 9951}) EXPECT_TRUE(on[id]) << id;
        // Base point on the function: the direction greys in mode 0 only.
        on = enabledOf(views_[1]);
        for (int id : {9973, 9974, 9934}) EXPECT_EQ(on[id], !m.directionFollows) << id;
        EXPECT_TRUE(on[9951]);
        // A closed contact: the correction greys unless in mode 2.
        on = enabledOf(views_[2]);
        EXPECT_EQ(on[9951], !m.correctionFollows);
        // Back on the contact: the direction again.
        on = enabledOf(views_[3]);
        for (int id : {9973, 9974, 9934}) EXPECT_TRUE(on[id]) << id;
        for (int id : {9971, 9972, 9975, 9976, 9977, 1, 2}) EXPECT_TRUE(on[id]) << id;
    }
}

TEST_F(KomfDialogTest, TheOptionsOfElement2719FollowTheChosenKindAndEveryKindStaysChoosable) {
    const struct {
        int kind;
        bool correct, contactor, selfReturn;
    } kinds[] = {
        {9971, false, false, false}, {9972, false, false, false}, {9973, true, false, false},
        {9974, false, true, false},  {9976, false, false, false}, {9977, true, false, true},
        {9978, true, false, false},  {9988, false, false, false},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        nextRow();
        std::vector<DialogView> seen;
        person_->onDialog = [&seen, &k](const DialogView& v) -> std::optional<DialogAction> {
            seen.push_back(v);
            return seen.size() == 1 ? act::radio(k.kind) : act::cancel();
        };
        EXPECT_FALSE(pass(2719, orvw::kModeCreate));
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].templateId, 11208);
        EXPECT_EQ(seen[0].caption, plat::text::cp("Автоматическая отрисовка функций контактов"));
        auto on = enabledOf(seen[1]);
        EXPECT_EQ(on[9952], k.correct);
        EXPECT_EQ(on[9953], k.contactor);
        EXPECT_EQ(on[9954], k.selfReturn);
        // The rules of the marks' own dialogs do not grey kinds or the inclusion here.
        for (int id = 9971; id <= 9988; ++id) EXPECT_TRUE(on[id]) << id;
        EXPECT_TRUE(on[9951]);
        EXPECT_TRUE(on[9955]);
    }
}

}  // namespace
}  // namespace functest
