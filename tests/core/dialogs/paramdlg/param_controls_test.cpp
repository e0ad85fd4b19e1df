// The controls the descriptor asks for: edit limits, the validators with their bounds and
// character sets, the up-down controls, and the help command.
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "fake_orvw.h"
#include "paramdlg_fixture.h"
#include "text/cp1251.h"
#include "win/control.h"

namespace {

using namespace paramdlg;
using orvw::ParWinOpcData;
using orvw::fake::services;

using ParamControls = ParamDlgTest;

// Seven characters are typed into an edit of length 5 and the last two are dropped, so 1234567 is
// stored as 12345. The buffer is handed over by pointer and has to live until the dialog has
// returned.
TEST_F(ParamControls, AnEditTakesAtMostEditLenCharacters) {
    auto d = descriptor(0, 0, {5});
    addTemplate(30201, d);
    auto buffer = record({}, {{"", 5}});
    d.transfer = buffer.data();
    person().dialog({typeText(9920, "1234567"), press(plat::win::IDOK)});
    ASSERT_TRUE(orvw::ExecuteParWinOpc(30201, &d));
    EXPECT_EQ(buffer, record({}, {{"12345", 5}}));
}

// One row for the validator test. When closes is false, OK was refused and the dialog was left by
// Cancel, so stored is not used and the buffer must keep its old text.
struct ValidatorCase {
    const char* name;
    std::int32_t valid;
    double min, max;
    const char* typed;
    bool closes;          // OK ends the dialog
    const char* stored;   // the edit's field afterwards ("" when the dialog was cancelled)
    const char* message;  // part of the message shown (UTF-8), "" for none
};

// Decimal bounds appear in the message with three decimals, whole ones without. Truncation narrows
// or widens a range depending on the sign: 1.9 becomes 1, so 1 is allowed, while -3.7 becomes -3.
const ValidatorCase kValidators[] = {
    // Decimal range with a negative lower bound: minus, blank and semicolon may be typed.
    {"SignedDecimalInRange", 2, -10, 10, "-5", true, "-5", ""},
    {"SignedDecimalTakesBlankAndSemicolon", 2, -10, 10, "1; 2", true, "1; 2", ""},
    {"SignedDecimalStillTestsTheRange", 2, -10, 10, "-11", false, "", "от -10.000 до 10.000"},
    // Without a negative bound only digits and the point: the minus is dropped as typed, the
    // digit after it kept.
    {"UnsignedDecimalRefusesMinus", 2, 0, 10, "-5", true, "5", ""},
    {"UnsignedDecimalUpperBoundIncluded", 2, 0, 10, "10", true, "10", ""},
    {"UnsignedDecimalAboveBound", 2, 0, 10, "10.001", false, "", "от 0.000 до 10.000"},
    // Whole-number range: both bounds truncated towards zero.
    {"WholeRangeTruncatesUpperBound", 1, 1.9, 10.7, "10", true, "10", ""},
    {"WholeRangeAboveTruncatedBound", 1, 1.9, 10.7, "11", false, "", "от 1 до 10"},
    {"WholeRangeTruncatesNegativeTowardsZero", 1, -3.7, 5, "-3", true, "-3", ""},
    {"WholeRangeBelowTruncatedBound", 1, -3.7, 5, "-4", false, "", "от -3 до 5"},
    // No validator: anything fits.
    {"NoValidator", 0, 0, 1, "abc", true, "abc", ""},
};

class ParamValidators : public ParamDlgTest, public ::testing::WithParamInterface<ValidatorCase> {};

TEST_P(ParamValidators, TheEditAcceptsWhatItsValidatorAllows) {
    const ValidatorCase& c = GetParam();
    auto d = descriptor(0, 0, {8});
    d.editValid[0] = c.valid;
    d.min[0] = c.min;
    d.max[0] = c.max;
    // The name is converted to the library's code page before it is copied, because the message is
    // searched for the same bytes below.
    std::strcpy(d.name[0], plat::text::cp("Шаг").c_str());
    addTemplate(30202, d);
    auto buffer = record({}, {{"1", 8}});
    d.transfer = buffer.data();
    // The Cancel at the end is for the refused rows: there OK leaves the dialog open and the
    // person needs a way out. In the other rows OK has already closed it.
    person().dialog({typeText(9920, c.typed), press(plat::win::IDOK), press(plat::win::IDCANCEL)});
    EXPECT_EQ(orvw::ExecuteParWinOpc(30202, &d), c.closes);
    // The field starts as "1", so a refused value that was stored all the same would be noticed.
    EXPECT_EQ(buffer, record({}, {{c.closes ? c.stored : "1", 8}}));
    if (*c.message) {
        // Exactly one message is expected, and the check also protects the access to element 0.
        ASSERT_EQ(services().messages.size(), 1u);
        const std::string& text = services().messages[0].text;
        EXPECT_NE(text.find(plat::text::cp("Шаг")), std::string::npos) << plat::text::u8(text);
        EXPECT_NE(text.find(plat::text::cp(c.message)), std::string::npos) << plat::text::u8(text);
    } else {
        EXPECT_TRUE(services().messages.empty());
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, ParamValidators, ::testing::ValuesIn(kValidators),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParamControls, ADisabledEditIsNotValidated) {
    auto d = descriptor(0, 0, {4, 4});
    d.editValid[1] = ParWinOpcData::kWholeRange;
    d.max[1] = 5;
    // The list {1} disables the second edit. Its 99 is far above the upper bound of 5, yet OK must
    // close the dialog without a message.
    addTemplate(30203, d, {1});
    auto buffer = record({}, {{"1", 4}, {"99", 4}});
    d.transfer = buffer.data();
    person().dialog(press(plat::win::IDOK));
    EXPECT_TRUE(orvw::ExecuteParWinOpc(30203, &d));
    EXPECT_TRUE(services().messages.empty());
}

// Text and bounds are truncated towards zero: "-2.9" with bounds -5.5 and 5.5 gives position -2 in
// a range from -5 to 5. Text that is not a number gives position 0.
struct UpDownCase {
    const char* name;
    const char* text;
    double min, max;
    int lo, hi, pos;
};

class ParamUpDown : public ParamDlgTest, public ::testing::WithParamInterface<UpDownCase> {};

TEST_P(ParamUpDown, StartsAtTheEditsWholeValueAndTheEditKeepsItsText) {
    const UpDownCase& c = GetParam();
    auto d = descriptor(0, 0, {5});
    d.extra[0] = ParWinOpcData::kUpDown;
    d.min[0] = c.min;
    d.max[0] = c.max;
    addTemplate(30204, d);
    auto buffer = record({}, {{c.text, 5}});
    d.transfer = buffer.data();
    auto* dialog = new orvw::TParWinOpc(30204, &d);
    // Create without Execute is enough here: the controls are set up and can be read with no
    // person to answer.
    ASSERT_TRUE(dialog->Create());
    plat::win::Control* upDown = plat::win::controlOf(dialog->GetDlgItem(9965));
    ASSERT_NE(upDown, nullptr);
    EXPECT_EQ(upDown->updown.lo, c.lo);
    EXPECT_EQ(upDown->updown.hi, c.hi);
    EXPECT_EQ(upDown->updown.pos, c.pos);
    // The up-down stands at the whole value, but setting it must not write back: an edit with
    // "2.5" still shows "2.5" and not "2".
    EXPECT_EQ(plat::win::GetWindowText(dialog->GetDlgItem(9920)), c.text);
    orvw::DestroyModalDlg(dialog);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParamUpDown,
                         ::testing::Values(UpDownCase{"Decimal", "2.5", 1, 10, 1, 10, 2},
                                           UpDownCase{"Negative", "-2.9", -5.5, 5.5, -5, 5, -2},
                                           UpDownCase{"NotANumber", "x", 0, 3, 0, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParamControls, AnUpDownIsSetOnlyWhereTheDescriptorAsksForOne) {
    // Edit 0 has an up-down in its template but asks for none; edit 1 asks for one.
    auto shape = descriptor(0, 0, {3, 3});
    // The template is built from shape, where both edits have an up-down, while the dialog gets d,
    // which asks for one. The difference between the two is the point of the test.
    shape.extra[0] = shape.extra[1] = ParWinOpcData::kUpDown;
    addTemplate(30205, shape);
    auto d = descriptor(0, 0, {3, 3});
    d.extra[1] = ParWinOpcData::kUpDown;
    // Both edits get the same bounds, so only the extra field can explain why they turn out
    // differently.
    d.min[0] = d.min[1] = 4;
    d.max[0] = d.max[1] = 9;
    auto buffer = record({}, {{"7", 3}, {"8", 3}});
    d.transfer = buffer.data();
    auto* dialog = new orvw::TParWinOpc(30205, &d);
    ASSERT_TRUE(dialog->Create());
    plat::win::Control* first = plat::win::controlOf(dialog->GetDlgItem(9965));
    plat::win::Control* second = plat::win::controlOf(dialog->GetDlgItem(9966));
    ASSERT_TRUE(first && second);
    // The position is still 0, though the edit holds 7 and the bounds are 4 to 9, so the control
    // was not touched.
    EXPECT_EQ(first->updown.pos, 0);
    EXPECT_EQ(second->updown.lo, 4);
    EXPECT_EQ(second->updown.pos, 8);
    orvw::DestroyModalDlg(dialog);
}

TEST_F(ParamControls, HelpOpensTheLibraryHelpAtTheTemplate) {
    auto d = descriptor(1, 0, {});
    addTemplate(30206, d);
    std::uint32_t word = 0;
    d.transfer = &word;
    // Cancel is needed because Help leaves the dialog open; it is also why the call returns false.
    person().dialog({press(orvw::kIdHelp), press(plat::win::IDCANCEL)});
    EXPECT_FALSE(orvw::ExecuteParWinOpc(30206, &d));
    // The help context is the template's own number.
    EXPECT_EQ(services().helpContexts, std::vector<std::uint32_t>{30206});
}

}  // namespace
