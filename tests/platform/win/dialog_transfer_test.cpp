/*
 * Checks how a dialog carries a raw byte record into its controls and back. The test hands over a
 * plain pointer with setTransferBuffer() before execute(); the controls hold the record's values
 * by the time the person is asked, and OK writes them back while Cancel does not. Fields lie one
 * after another without padding, four bytes for a radio button or check box and the length plus
 * one for an edit. Further tests bind fields by hand, refuse an edit without a limit and replace
 * an edit's selection.
 */
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using wintest::WinTest;

// The parameter dialog of a symbol: 3 radios, 4 check boxes and 2 edits of lengths 5 and 3.
plat::res::DialogTemplate parameterDialog() {
    using wintest::control;
    // The order of the controls is the order of the record's fields; the two buttons take no part.
    // The "group" on 9951 ends the radio group begun at 9971, and 9953 is three-state so that it
    // can hold 2.
    return wintest::dialogTemplate(
        11201, "Параметры",
        {control(9971, ControlKind::Radio, "Один", {"group"}),
         control(9972, ControlKind::Radio, "Два"), control(9973, ControlKind::Radio, "Три"),
         control(9951, ControlKind::Check, "А", {"group"}), control(9952, ControlKind::Check, "Б"),
         control(9953, ControlKind::Check, "В", {"3state"}), control(9954, ControlKind::Check, "Г"),
         control(9920, ControlKind::Edit, "", {"group"}, 5),
         control(9921, ControlKind::Edit, "", {}, 3), control(1, ControlKind::Button, "OK"),
         control(2, ControlKind::Button, "Отмена")});
}

// The record as the parameter records lay it out, built independently of the dialog.
std::vector<unsigned char> record(std::vector<std::uint32_t> words,
                                  std::vector<std::pair<std::string, int>> edits) {
    std::vector<unsigned char> r;
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i) r.push_back(static_cast<unsigned char>(w >> (8 * i)));
    for (auto& [text, len] : edits) {
        // One byte more than the length leaves room for the closing zero, and the rest is zero
        // too: "ab" with length 3 becomes 'a', 'b', 0, 0. The text must not be longer than the
        // field.
        std::vector<unsigned char> field(static_cast<std::size_t>(len) + 1, 0);
        std::memcpy(field.data(), text.data(), text.size());
        r.insert(r.end(), field.begin(), field.end());
    }
    return r;
}

using Transfer = WinTest;

TEST_F(Transfer, RecordGoesIntoTheControlsAndComesBackByteForByte) {
    auto in = record({0, 1, 0, 1, 0, 2, 1}, {{"12.5", 5}, {"ab", 3}});
    ASSERT_EQ(in.size(), 7u * 4 + 6 + 4);
    // The dialog works on this copy through a bare pointer, so it has to outlive execute(); the
    // original stays for comparison.
    auto buf = in;
    Dialog d(parameterDialog(), 0);
    d.setTransferBuffer(buf.data());
    person().dialog(wintest::press(IDOK));
    EXPECT_EQ(d.execute(), IDOK);
    EXPECT_EQ(buf, in);
    EXPECT_EQ(d.transfer().size(), in.size());

    // The person saw the record's values in the controls.
    auto views = person().askedOf<plat::user::DialogView>();
    ASSERT_EQ(views.size(), 1u);
    std::map<int, plat::user::ControlView> byId;
    for (auto& c : views[0].controls) byId[c.id] = c;
    EXPECT_EQ(byId[9972].checked, 1);
    EXPECT_EQ(byId[9971].checked, 0);
    EXPECT_EQ(byId[9953].checked, 2);
    EXPECT_EQ(byId[9920].text, "12.5");
    EXPECT_EQ(byId[9921].text, "ab");
}

TEST_F(Transfer, ThePersonsChangesReachTheRecordOnOk) {
    auto buf = record({1, 0, 0, 0, 0, 0, 0}, {{"1", 5}, {"x", 3}});
    Dialog d(parameterDialog(), 0);
    d.setTransferBuffer(buf.data());
    // The dialog asks again after each action until OK ends it, so the changes are made one by one
    // in this order.
    person().dialog({wintest::setRadio(9973), wintest::setCheck(9952, 1),
                     wintest::setCheck(9953, 2), wintest::typeText(9920, "4.75"),
                     wintest::typeText(9921, "long text"), wintest::press(IDOK)});
    EXPECT_EQ(d.execute(), IDOK);
    // Radio 3 unchecks radio 1 of its group; the edit of length 3 keeps 3 characters.
    EXPECT_EQ(buf, record({0, 0, 1, 0, 1, 2, 0}, {{"4.75", 5}, {"lon", 3}}));
}

// By the time Cancel is pressed the controls already differ from the record, so an unchanged
// buffer shows that nothing was written back.
TEST_F(Transfer, CancelLeavesTheRecordUnchanged) {
    auto in = record({0, 0, 1, 1, 1, 1, 1}, {{"7", 5}, {"", 3}});
    auto buf = in;
    Dialog d(parameterDialog(), 0);
    d.setTransferBuffer(buf.data());
    person().dialog(
        {wintest::setRadio(9971), wintest::typeText(9920, "99"), wintest::press(IDCANCEL)});
    EXPECT_EQ(d.execute(), IDCANCEL);
    EXPECT_EQ(buf, in);
}

TEST_F(Transfer, FieldsAddedInCodeFollowTheirOrderWithACustomFieldBehind) {
    // A subclass that binds its controls in its own order and adds data of its own behind.
    struct Own : Dialog {
        using Dialog::Dialog;
        std::uint16_t extra = 0;
    };
    // The record holds just the three fields added here: 4 bytes for the edit, 4 for the check box
    // and 2 for the custom field, which makes the 10 bytes of the buffer.
    Own d(parameterDialog(), 0);
    d.transfer().add(plat::win::Transfer::editField(9921, 3));
    d.transfer().add(plat::win::Transfer::checkField(9954));
    TransferField custom;
    custom.id = 9920;
    custom.size = 2;
    custom.set = [&](HWND, const unsigned char* p) {
        d.extra = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    };
    custom.get = [&](HWND, unsigned char* p) {
        // Writes one more than was read, so 41 turning into 42 proves that get ran and the buffer
        // was not merely left alone.
        p[0] = static_cast<unsigned char>(d.extra + 1);
        p[1] = 0;
    };
    d.transfer().add(custom);
    std::vector<unsigned char> buf = {'o', 'k', 0, 0, 1, 0, 0, 0, 41, 0};
    d.setTransferBuffer(buf.data());
    person().dialog(wintest::press(IDOK));
    d.execute();
    EXPECT_EQ(d.extra, 41);
    EXPECT_EQ(buf, (std::vector<unsigned char>{'o', 'k', 0, 0, 1, 0, 0, 0, 42, 0}));
}

// The limit gives an edit's field its size, so without one the field cannot be laid out. The
// exception's text must contain the control's id, 5.
TEST_F(Transfer, AnEditWithoutALimitCannotTakePartAndSaysWhich) {
    auto t = wintest::dialogTemplate(1, "x", {wintest::control(5, ControlKind::Edit)});
    Dialog d(t, 0);
    d.create();
    try {
        d.transfer().addControl(d.hwnd(), 5);
        FAIL() << "an edit without a limit was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("5"), std::string::npos);
    }
}

}  // namespace

namespace {

// EM_REPLACESEL puts its text in place of the edit's selection, within the edit's limit, and
// leaves the caret after it; the validator, which checks what a person types, is not asked.
TEST_F(Transfer, ReplacingTheSelectionKeepsTheLimitAndMovesTheCaret) {
    const struct {
        const char* before;
        int from, to;
        const char* insert;
        const char* after;
        int caret;
    } cases[] = {
        {"abc", 1, 2, "XY", "aXYc", 3},    // the selection replaced
        {"abc", 3, 3, "d", "abcd", 4},     // at the caret
        {"abcd", 0, 0, "XY", "Xabcd", 1},  // cut to the limit of 5
        {"abcde", 5, 5, "f", "abcde", 5},  // no room
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        auto buf = record({1, 0, 0, 0, 0, 0, 0}, {{"", 5}, {"", 3}});
        Dialog d(parameterDialog(), 0);
        d.setTransferBuffer(buf.data());
        std::string text;
        std::uint32_t caret = 0;
        person().onDialog =
            [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
            // The edit exists only while the dialog runs, so the messages are sent from inside the
            // person's answer.
            HWND edit = GetDlgItem(d.hwnd(), 9920);
            SetWindowText(edit, c.before);
            SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(c.from), c.to);
            SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(c.insert));
            text = GetWindowText(edit);
            // Fetches the start of the selection, which is the caret here because nothing stays
            // selected after the replacement.
            SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
            return wintest::press(IDCANCEL);
        };
        d.execute();
        // The callback refers to variables of this pass of the loop, so it is removed before they
        // go away.
        person().onDialog = nullptr;
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(static_cast<int>(caret), c.caret);
    }
}

}  // namespace
