// The number validators: bounds included, messages naming the quantity, and their place in a
// dialog (a disabled edit is not checked).
#include <memory>

#include "dialogs/dialog_baza.h"
#include "dialogs/validators_orv.h"
#include "dialogs_fixture.h"
#include "extra_templates.h"
#include "text/cp1251.h"
#include "win/messages.h"
#include "win/owl/tcontrols.h"

namespace pw = plat::win;
using plat::res::ControlKind;
using plat::text::cp;

namespace {

using ValidatorsTest = DialogsTest;

// Checks two number validators, first as bare objects and then inside a running dialog. The bare
// checks feed tables of texts to IsValid, or call Error and read the message that the fake
// services recorded. For the dialog checks, editTemplate describes one edit with OK and Cancel,
// EditDialog puts a 0 to 10 validator on that edit, and runEdit scripts a person who types a text
// and presses OK. Each dialog test creates its ExtraTemplates before it builds the dialog that
// names the template.
struct TextCase {
    const char* text;
    bool valid;
};

TEST_F(ValidatorsTest, RealValidatorIncludesBothBounds) {
    // The third argument is the set of characters a text may hold. It is what refuses "1a", which
    // would otherwise convert to 1 and lie inside the range.
    orvw::TFilterValidatorOrv v(0, 10, "0-9.", "x");
    // clang-format off
    const TextCase cases[] = {{"0", true},       {"10", true},  {"10.001", false}, {"9.999", true},
                              {"10.0", true},    {"", true},    {"-1", false},     {"1a", false},
                              {"0.0001", true},  {"100", false}};
    // clang-format on
    for (const TextCase& c : cases) EXPECT_EQ(v.IsValid(c.text), c.valid) << c.text;
}

TEST_F(ValidatorsTest, RealValidatorWithANegativeRange) {
    // The set now ends in a minus sign, so negative numbers pass the character check and the range
    // decides: "-5" sits on the lower bound and is valid, "-5.01" lies just below it and is not.
    orvw::TFilterValidatorOrv v(-5, 5, "0-9. ;-", "x");
    // clang-format off
    const TextCase cases[] = {{"-5", true}, {"-5.01", false}, {"5", true}, {"5.0001", false},
                              {"-", true},  {"1-2", true}};
    // clang-format on
    // "-" and "1-2" read as 0 and 1 by the C conversion, inside the range.
    for (const TextCase& c : cases) EXPECT_EQ(v.IsValid(c.text), c.valid) << c.text;
}

TEST_F(ValidatorsTest, WholeNumberValidatorIncludesBothBounds) {
    orvw::TRangeValidatorOrv v(0, 10, "x");
    const TextCase cases[] = {{"0", true}, {"10", true}, {"11", false}, {"-1", false}};
    for (const TextCase& c : cases) EXPECT_EQ(v.IsValid(c.text), c.valid) << c.text;
}

TEST_F(ValidatorsTest, MessagesNameTheQuantityAndTheBounds) {
    // The converted name is a temporary that is gone after this statement, while Error needs it in
    // the next one, so the validator has to hold its own copy.
    orvw::TRangeValidatorOrv whole(2, 40, cp("количества строк").c_str());
    whole.Error(0);
    orvw::TFilterValidatorOrv real(0.5, 12.25, "0-9.", cp("высоты шрифта").c_str());
    real.Error(0);
    ASSERT_EQ(services().messages.size(), 2u);
    EXPECT_EQ(services().messages[0].text,
              cp("Вводимое значение количества строк\nдолжно быть в диапазоне от 2 до 40 !"));
    // Real bounds are printed with three decimals, 0.5 as 0.500 and 12.25 as 12.250, whereas the
    // whole bounds above appear as plain integers.
    EXPECT_EQ(services().messages[1].text,
              cp("Вводимое значение высоты шрифта\nдолжно быть в диапазоне от 0.500 до 12.250 !"));
    for (const auto& m : services().messages) EXPECT_EQ(m.kind, 1);
}

TEST_F(ValidatorsTest, TheNameIsKeptToItsLimit) {
    std::string longName(200, 'n');
    orvw::TRangeValidatorOrv whole(0, 1, longName.c_str());
    orvw::TFilterValidatorOrv real(0, 1, "0-9", longName.c_str());
    // Of the 200 characters given, the first 127 remain. The rest is dropped without an error, and
    // a null name below becomes an empty one.
    EXPECT_EQ(whole.name(), longName.substr(0, 127));
    EXPECT_EQ(real.name(), longName.substr(0, 127));
    orvw::TRangeValidatorOrv none(0, 1, nullptr);
    EXPECT_EQ(none.name(), "");
}

TEST_F(ValidatorsTest, SetMaxRangeTruncatesTowardsZero) {
    orvw::TRangeValidatorOrv v(-100, 100, "x");
    const struct {
        double max;
        long bound;
    } cases[] = {{9.9, 9}, {-2.7, -2}, {15.0, 15}, {1e12, 2147483647L}};
    // One validator goes through all rows, each call replacing the last maximum. -2.7 becomes -2
    // and not -3, and 1e12, which does not fit a 32-bit long, stops at 2147483647.
    for (const auto& c : cases) {
        orvw::SetMaxRange(&v, c.max);
        EXPECT_EQ(v.GetMax(), c.bound) << c.max;
    }
    // Relies on the last row of the table having left the maximum at 2147483647, so the order of
    // the rows matters.
    EXPECT_TRUE(v.IsValid("2147483647"));
}

constexpr int kEditTemplate = 1982, kEdit = 101;

plat::res::DialogTemplate editTemplate(bool disabled) {
    auto edit = orvw::fake::control(ControlKind::Edit, kEdit);
    // The style has to be added before the edit is copied into the template below.
    if (disabled) edit.styles.push_back("disabled");
    return orvw::fake::dialogTemplate(kEditTemplate,
                                      {edit, orvw::fake::control(ControlKind::Button, 1, "OK"),
                                       orvw::fake::control(ControlKind::Button, 2, "Cancel")});
}

// A dialog with one edit checked against 0..10.
class EditDialog : public orvw::TDialogBaza {
  public:
    EditDialog() : TDialogBaza(kEditTemplate), edit_(std::make_unique<pw::TEdit>(this, kEdit, 11)) {
        edit_->SetValidator(new orvw::TFilterValidatorOrv(0, 10, "0-9.", cp("длины").c_str()));
    }

  private:
    std::unique_ptr<pw::TEdit> edit_;
};

int runEdit(plat::user::ProgrammablePerson& person, const std::string& text) {
    // The script is set before Execute because the dialog asks its questions while Execute runs.
    // Both actions belong to one dialog: type the text, then press OK.
    person.dialog({plat::user::act::edit(kEdit, text), plat::user::act::ok()});
    auto* d = new EditDialog;
    int r = d->Execute();
    orvw::DestroyModalDlg(d);
    return r;
}

TEST_F(ValidatorsTest, OkRefusesAValueOutOfRangeAndSaysWhy) {
    orvw::fake::ExtraTemplates extra{editTemplate(false)};
    EXPECT_EQ(runEdit(*person, "10.001"), pw::IDCANCEL);  // OK refused, then given up
    ASSERT_EQ(services().messages.size(), 1u);
    EXPECT_NE(services().messages[0].text.find(cp("длины")), std::string::npos);
    EXPECT_EQ(runEdit(*person, "10"), pw::IDOK);
    // Messages add up over both runs, so a count still at 1 shows that the accepted value 10
    // produced none.
    EXPECT_EQ(services().messages.size(), 1u);
}

TEST_F(ValidatorsTest, ADisabledEditIsNotValidated) {
    orvw::fake::ExtraTemplates extra{editTemplate(true)};
    auto* d = new EditDialog;
    // The person cannot type into a disabled edit: the value out of range is put in by code.
    person->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        // Done from inside the first question, when the dialog is running and its edit exists to
        // receive the text.
        pw::SetWindowText(d->GetDlgItem(kEdit), "99");
        return plat::user::act::ok();
    };
    int r = d->Execute();
    orvw::DestroyModalDlg(d);
    // 99 lies far outside 0 to 10, so IDOK together with no message can only mean that the
    // validator was not consulted.
    EXPECT_EQ(r, pw::IDOK);
    EXPECT_TRUE(services().messages.empty());
}

}  // namespace
