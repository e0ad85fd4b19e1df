#include <memory>

#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/msgbox.h"
#include "win/validator.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using wintest::WinTest;

// A validator that names its quantity in its error, as the library's validators do.
struct NamedRange : RangeValidator {
    NamedRange(long lo, long hi) : RangeValidator(lo, hi) {}
    void Error(HWND owner) override {
        MessageBox(
            owner,
            plat::text::cp("Вводимое значение Число\nдолжно быть в диапазоне от " +
                           std::to_string(GetMin()) + " до " + std::to_string(GetMax()) + " !"),
            "ORV", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
};

plat::res::DialogTemplate twoEdits() {
    using wintest::control;
    return wintest::dialogTemplate(
        500, "Edits",
        {control(9920, ControlKind::Edit, "5", {}, 5), control(9921, ControlKind::Edit, "5", {}, 5),
         control(1, ControlKind::Button, "OK"), control(2, ControlKind::Button, "Cancel")});
}

using Validation = WinTest;

TEST_F(Validation, RangeValidatorRefusesOkWithItsMessageAndTheDialogStaysOpen) {
    person().dialog({wintest::typeText(9920, "41"), wintest::press(IDOK),
                     wintest::typeText(9920, "40"), wintest::press(IDOK)});
    person().answer(plat::user::Button::Ok);
    Dialog run(twoEdits(), 0);
    run.setValidator(9920, std::make_shared<NamedRange>(1, 40));  // before the window: kept for it
    EXPECT_EQ(run.execute(), IDOK);
    EXPECT_EQ(person().pending(), 0u);
    auto boxes = journalWith("msgbox: [exclamation]");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("должно быть в диапазоне от 1 до 40 !"), std::string::npos);
    // The OK press that failed did not close it: the person was asked again after it.
    EXPECT_EQ(person().askedOf<plat::user::DialogView>().size(), 4u);
}

TEST_F(Validation, ADisabledEditIsNotValidated) {
    auto t = twoEdits();
    t.controls[1].styles.push_back("disabled");
    t.controls[1].text = "999";
    Dialog d(t, 0);
    d.create();
    d.setValidator(9920, std::make_shared<NamedRange>(0, 10));
    d.setValidator(9921, std::make_shared<NamedRange>(0, 10));
    EXPECT_TRUE(d.validateControls());
    // Enabled again, the same text is refused.
    EnableWindow(d.item(9921), true);
    EXPECT_FALSE(d.validateControls());
    EXPECT_EQ(GetFocus(), d.item(9921));           // the focus goes to the field to correct
    EXPECT_EQ(journalWith("msgbox:").size(), 2u);  // the box and its (given-up) answer
}

TEST_F(Validation, ValidatorBoundsAndCharacterSets) {
    struct Case {
        const char* set;
        const char* text;
        bool ok;
    };
    for (const Case& c :
         {Case{"0-9.", "10.5", true}, Case{"0-9.", "-1", false}, Case{"0-9. ;-", "-1; 2", true},
          Case{"a-c-", "abc-", true}, Case{"-a", "-a-", true}, Case{"0-9", "", true},
          Case{"0-9", "1x", false}}) {
        FilterValidator v(c.set);
        EXPECT_EQ(v.IsValidInput(c.text), c.ok) << c.set << " / " << c.text;
    }
    RangeValidator r(0, 10);
    for (auto [text, ok] : std::vector<std::pair<const char*, bool>>{{"0", true},
                                                                     {"10", true},
                                                                     {"11", false},
                                                                     {"-1", false},
                                                                     {"", false},
                                                                     {"5a", false},
                                                                     {"+7", true}}) {
        EXPECT_EQ(r.IsValid(text), ok) << text;
    }
    r.SetMax(20);  // a bound changed after the fact counts at once
    EXPECT_TRUE(r.IsValid("11"));
}

// A character filter takes what is typed a character at a time, as the digits-only edit
// does: each character it refuses is dropped with a beep, the others are kept; typing of which
// it takes nothing leaves the text.
TEST_F(Validation, TypingThatTheFilterRefusesLeavesTheTextAndBeeps) {
    Dialog d(twoEdits(), 0);
    d.create();
    d.setValidator(9920, std::make_shared<FilterValidator>("0-9."));
    d.apply(wintest::typeText(9920, "12a"));
    EXPECT_EQ(GetWindowText(d.item(9920)), "12");
    EXPECT_EQ(beeps().size(), 1u);
    EXPECT_FALSE(journalHas("input not accepted"));
    d.apply(wintest::typeText(9920, "ab"));
    EXPECT_EQ(GetWindowText(d.item(9920)), "12");
    EXPECT_EQ(beeps().size(), 3u);
    EXPECT_TRUE(journalHas("input not accepted"));
    d.apply(wintest::typeText(9920, "12.5"));
    EXPECT_EQ(GetWindowText(d.item(9920)), "12.5");
}

// A digits-only edit takes the digits the person types and refuses each other character with
// a beep, and so each one past its limit; typing that leaves nothing taken keeps the text.
// Text set by code is not filtered, as the platform filters only what is typed.
TEST_F(Validation, ADigitsOnlyEditRefusesEveryOtherTypedCharacterWithABeep) {
    struct Case {
        const char* typed;
        const char* shown;
        std::size_t beeps;
        bool taken;
    } cases[] = {
        {"12", "12", 0, true},    {"1-2", "12", 1, true}, {"-", "5", 1, false},
        {"a1b2c", "12", 3, true}, {"", "", 0, true},      {"123", "12", 1, true},
        {"1a234", "12", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clearBeeps();
        plat::user::journal().clear();
        auto t = twoEdits();
        t.controls[0].styles.push_back("number");
        t.controls[0].limit = 2;
        Dialog d(t, 0);
        d.create();
        EXPECT_NE(GetWindowLong(d.item(9920), GWL_STYLE) & ES_NUMBER, 0);
        d.apply(wintest::typeText(9920, c.typed));
        EXPECT_EQ(GetWindowText(d.item(9920)), c.shown);
        EXPECT_EQ(beeps().size(), c.beeps);
        EXPECT_EQ(journalWith("beep: ").size(), c.beeps);
        EXPECT_EQ(journalHas("input not accepted"), !c.taken);
        // The edit beside it, without the style, takes what is typed.
        d.apply(wintest::typeText(9921, c.typed));
        EXPECT_EQ(GetWindowText(d.item(9921)), c.typed);
        SetWindowText(d.item(9920), "-1");
        EXPECT_EQ(GetWindowText(d.item(9920)), "-1");
        EXPECT_EQ(beeps().size(), c.beeps);
    }
}

TEST_F(Validation, EnablersRunInIdleTimeOfTheModalLoop) {
    Dialog d(twoEdits(), 0);
    // Edit 9921 is enabled only while edit 9920 is not empty; OK follows the same rule.
    auto rule = [&](CommandEnabler& e) { e.Enable(!GetWindowText(d.item(9920)).empty()); };
    d.responses().onEnable(9921, rule);
    d.responses().onEnable(IDOK, rule);
    std::vector<bool> seen;
    person().onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        for (auto& c : v.controls)
            if (c.id == 9921) seen.push_back(c.enabled);
        if (seen.size() == 1) return wintest::typeText(9920, "");
        if (seen.size() == 2) return wintest::press(IDOK);  // refused: OK is disabled
        if (seen.size() == 3) return wintest::typeText(9920, "1");
        return wintest::press(IDOK);
    };
    EXPECT_EQ(d.execute(), IDOK);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(journalHas("press 1 refused: control disabled"));
}

}  // namespace
