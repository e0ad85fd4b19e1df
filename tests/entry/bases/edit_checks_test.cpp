// The range checks and the input filter of the number edits of the settings pages.
#include "bases/edit_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "user/journal.h"
#include "user/programmable_person.h"
#include "win/dialog.h"
#include "win/msgbox.h"
#include "win/reset.h"
#include "win/window.h"

namespace {

using namespace plat::win;
using orvw::CheckIntEdit;
using orvw::CheckRealEdit;
using orvw::FilterNumberEdit;
using plat::res::ControlKind;
using plat::user::MessageBoxQuestion;

constexpr int kEdit = 6031, kOther = 6004, kCancel = 2;
constexpr int kStrButtonsInRow = 20022, kStrScale = 20030;

// A text typed into the edit and whether the check lets it pass.
struct TextCase {
    std::string text;
    bool valid;
};

plat::res::ControlTemplate control(int id, ControlKind kind) {
    plat::res::ControlTemplate c;
    c.id = id;
    c.kind = kind;
    return c;
}

plat::res::DialogTemplate page(int id) {
    plat::res::DialogTemplate t;
    t.id = id;
    t.controls = {control(kEdit, ControlKind::Edit), control(kOther, ControlKind::Edit),
                  control(1, ControlKind::Button), control(kCancel, ControlKind::Button)};
    return t;
}

// A visible page with two edits and its own OK and Cancel, owned by a sheet that has its own
// Cancel too.
class EditChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        person_ = std::make_shared<plat::user::ProgrammablePerson>();
        plat::user::setCurrent(person_);
        sheet_ = std::make_unique<Dialog>(page(100), 0);
        ASSERT_TRUE(sheet_->create());
        page_ = std::make_unique<Dialog>(page(101), sheet_->hwnd());
        ASSERT_TRUE(page_->create());
        clearBeeps();
    }
    void TearDown() override {
        page_.reset();
        sheet_.reset();
        resetModel();
        plat::user::setCurrent(nullptr);
    }

    HWND dlg() const { return page_->hwnd(); }
    HWND edit() const { return page_->item(kEdit); }
    // Types into the edit while the focus is on the other one, as when the person leaves it.
    void enter(const std::string& text) {
        SetWindowText(edit(), text);
        SetFocus(page_->item(kOther));
    }
    std::vector<MessageBoxQuestion> boxes() const { return person_->askedOf<MessageBoxQuestion>(); }

    std::shared_ptr<plat::user::ProgrammablePerson> person_;
    std::unique_ptr<Dialog> sheet_, page_;
};

TEST_F(EditChecks, AnIntegerOutsideItsRangeIsRefusedWithTheRangeMessage) {
    // clang-format off
    const std::vector<TextCase> cases = {
        {"0", false},  {"13", false},  {"-", false},  {"12", true},  {"1", true},
        {"", false},   {"5a", false},  {"-3", false}, {" 5", false}, {"99999999999999", false},
        // Only the first 29 characters are read.
        {std::string(28, '0') + "5", true}, {std::string(29, '0') + "5", false},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const std::size_t before = boxes().size();
        enter(c.text);
        EXPECT_EQ(CheckIntEdit(dlg(), kEdit, 1, 12, kStrButtonsInRow), c.valid);
        if (c.valid) {
            EXPECT_EQ(boxes().size(), before);
            EXPECT_EQ(GetFocus(), page_->item(kOther));
        } else {
            const std::vector<MessageBoxQuestion> shown = boxes();
            ASSERT_EQ(shown.size(), before + 1);
            const MessageBoxQuestion& box = shown.back();
            EXPECT_EQ(plat::text::u8(box.text), "Количество кнопок в строке от 1 до 12.");
            EXPECT_EQ(plat::text::u8(box.caption), "Сообщение библиотеки ORV");
            EXPECT_EQ(box.flags, MB_TASKMODAL | MB_ICONEXCLAMATION);
            EXPECT_EQ(GetFocus(), edit());
        }
    }
}

TEST_F(EditChecks, NegativeBoundsAcceptANegativeNumberButNotALoneMinus) {
    enter("-15");
    EXPECT_TRUE(CheckIntEdit(dlg(), kEdit, -200, 200, kStrButtonsInRow));
    enter("-200");
    EXPECT_TRUE(CheckIntEdit(dlg(), kEdit, -200, 200, kStrButtonsInRow));
    enter("-");
    EXPECT_FALSE(CheckIntEdit(dlg(), kEdit, -200, 200, kStrButtonsInRow));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(plat::text::u8(boxes()[0].text), "Количество кнопок в строке от -200 до 200.");
}

TEST_F(EditChecks, ChecksAreQuietWhileHiddenOrOnTheWayOutThroughCancel) {
    enter("0");
    SetFocus(page_->item(kCancel));
    EXPECT_TRUE(CheckIntEdit(dlg(), kEdit, 1, 12, kStrButtonsInRow));
    SetFocus(sheet_->item(kCancel));
    EXPECT_TRUE(CheckRealEdit(dlg(), kEdit, 0.01, 10.0, kStrScale));
    SetFocus(sheet_->item(1));  // the sheet's OK is no way out
    EXPECT_FALSE(CheckIntEdit(dlg(), kEdit, 1, 12, kStrButtonsInRow));
    ASSERT_EQ(boxes().size(), 1u);

    SetFocus(page_->item(kOther));
    ShowWindow(dlg(), SW_HIDE);
    EXPECT_TRUE(CheckIntEdit(dlg(), kEdit, 1, 12, kStrButtonsInRow));
    EXPECT_TRUE(CheckRealEdit(dlg(), kEdit, 0.01, 10.0, kStrScale));
    EXPECT_EQ(boxes().size(), 1u);
}

// Checks an edit when it loses the focus, as the settings pages wire their number edits, and
// counts the checks so that two checks sending the focus to each other cannot run for ever.
class CheckOnFocusLoss : public WindowProc {
  public:
    CheckOnFocusLoss(HWND page, int id) : page_(page), id_(id) {}
    void attach(HWND edit) { previous_ = setWindowProc(edit, this); }
    void detach(HWND edit) { setWindowProc(edit, previous_); }
    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_KILLFOCUS && ++checks < 10) CheckIntEdit(page_, id_, 1, 12, kStrButtonsInRow);
        return previous_ ? previous_->windowProc(hwnd, msg, wp, lp) : 0;
    }
    int checks = 0;

  private:
    HWND page_;
    int id_;
    WindowProc* previous_ = nullptr;
};

TEST_F(EditChecks, OfTwoWrongEditsOnlyTheOneLeftIsRefusedAndThePersonStaysInIt) {
    const HWND first = edit(), second = page_->item(kOther);
    CheckOnFocusLoss firstChecks(dlg(), kEdit), secondChecks(dlg(), kOther);
    firstChecks.attach(first);
    secondChecks.attach(second);
    SetWindowText(first, "0");
    SetWindowText(second, "13");
    SetFocus(first);
    SetFocus(second);
    // The first edit's refusal puts the person back into it, which takes the focus from the
    // second one: that one keeps quiet until the person leaves it.
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(GetFocus(), first);
    EXPECT_EQ(firstChecks.checks, 1);
    EXPECT_EQ(secondChecks.checks, 1);
    // Left again, the first is refused again, once.
    SetFocus(second);
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(GetFocus(), first);
    // Mended, it lets the person go to the second, which is refused when the person leaves it.
    SetWindowText(first, "5");
    SetFocus(second);
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(boxes().size(), 2u);
    SetFocus(first);
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_EQ(GetFocus(), second);
    firstChecks.detach(first);
    secondChecks.detach(second);
}

TEST_F(EditChecks, ARealOutsideItsBoundsIsRefusedWithBoundsOfTwoDecimals) {
    // clang-format off
    const std::vector<TextCase> cases = {
        {"0.5", true},    {".5", true},     {"5.", true},     {"10", true},    {"10.00", true},
        {"0.01", true},   {"10.5", false},  {"0.009", false}, {".", false},    {"-", false},
        {"-.", false},    {"-0.5", false},  {"1.2.3", false}, {"nan", false},  {"inf", false},
        {"1e1", false},   {"", false},      {"1,5", false},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const std::size_t before = boxes().size();
        enter(c.text);
        EXPECT_EQ(CheckRealEdit(dlg(), kEdit, 0.01, 10.0, kStrScale), c.valid);
        ASSERT_EQ(boxes().size(), before + (c.valid ? 0 : 1));
        if (!c.valid) {
            EXPECT_EQ(plat::text::u8(boxes().back().text),
                      "Масштаб отрисовки обозначения от 0.01 до 10.00.");
            EXPECT_EQ(GetFocus(), edit());
        }
    }
    enter("-0.5");
    EXPECT_TRUE(CheckRealEdit(dlg(), kEdit, -1.0, 1.0, kStrScale));
}

TEST_F(EditChecks, TheFilterRemovesTheFirstCharacterNotAllowedAndBeeps) {
    struct Case {
        std::string text;
        bool minus, dot;
        std::string want;
    };
    const std::string longTail = std::string(20, '1') + "x" + std::string(19, '2');
    // clang-format off
    const std::vector<Case> cases = {
        {"1-2", false, false, "12"},   {"1-2", true, false, "12"},  {"-12", true, false, "-12"},
        {"-12", false, false, "12"},   {"1.2", false, false, "12"}, {"1.2", false, true, "1.2"},
        {"1.2.3", false, true, "1.23"}, {"a1b", false, false, "1b"}, {"12", false, false, "12"},
        {"", false, false, ""},
        // Only the first 29 characters are looked at; the rest of the text is kept.
        {longTail, false, false, std::string(20, '1') + std::string(19, '2')},
        {std::string(29, '3') + "x", false, false, std::string(29, '3') + "x"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        SetWindowText(edit(), c.text);
        clearBeeps();
        FilterNumberEdit(edit(), c.minus, c.dot, true);
        EXPECT_EQ(GetWindowText(edit()), c.want);
        EXPECT_EQ(beeps().size(), c.want == c.text ? 0u : 1u);
    }
}

}  // namespace
