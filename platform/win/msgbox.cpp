/*
 * Puts a message box to the current person and settles whatever comes back on one button,
 * journaling both the question and the outcome. The flags drive it: their icon bits give the
 * icon's name, their type bits the fallback answer. While the answer is awaited, a scope can
 * describe the box from the same question the person was given. Beeps take a shorter path, into a
 * process-wide list and the journal, with nothing to answer.
 */
#include "win/msgbox.h"

#include <algorithm>
#include <string>

#include "text/cp1251.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/questions.h"
#include "user/waiting.h"
#include "win/messages.h"
#include "win/window.h"

namespace plat::win {

namespace {

const char* iconName(UINT flags) {
    // The icon is one value in the 0xF0 bits, not a set of separate flags: 0x30 is the exclamation
    // mark, not stop (0x10) and question (0x20) together. So the masked value is compared whole.
    switch (flags & MB_ICONMASK) {
        case MB_ICONSTOP:
            return "stop";
        case MB_ICONQUESTION:
            return "question";
        case MB_ICONEXCLAMATION:
            return "exclamation";
        case MB_ICONINFORMATION:
            return "information";
        default:
            return "none";
    }
}

std::vector<UINT>& beepList() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& b = *new std::vector<UINT>;
    return b;
}

// What waits while the box is open: its caption, text and icon, and its buttons.
plat::user::Waiting boxWaiting(const plat::user::MessageBoxQuestion& q) {
    plat::user::Waiting w;
    w.kind = plat::user::WaitingKind::MessageBox;
    w.what = plat::user::describe(q);
    w.facts = {{"caption", plat::text::u8(q.caption)},
               {"text", plat::text::u8(q.text)},
               {"icon", iconName(q.flags)}};
    for (plat::user::Button b : plat::user::buttonsOf(q.flags)) {
        plat::user::WaitingEntry e;
        e.kind = "box button";
        e.id = static_cast<int>(b);
        e.label = plat::user::buttonName(b);
        e.lines = {std::string("answer ") + plat::user::buttonName(b)};
        w.entries.push_back(std::move(e));
    }
    return w;
}

}  // namespace

std::vector<int> buttonsOfBox(UINT flags) {
    std::vector<int> out;
    for (plat::user::Button b : plat::user::buttonsOf(flags)) out.push_back(static_cast<int>(b));
    return out;
}

// Cancel is looked for first, so the switch decides only for boxes without it. MB_YESNO |
// MB_ICONQUESTION is 0x24, which masks to 0x4 and gives IDNO.
int wayOut(UINT flags) {
    auto buttons = buttonsOfBox(flags);
    if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) return IDCANCEL;
    switch (flags & MB_TYPEMASK) {
        case MB_YESNO:
            return IDNO;
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        default:
            return IDOK;
    }
}

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    auto buttons = buttonsOfBox(flags);
    std::string names;
    for (int b : buttons) {
        if (!names.empty()) names += ",";
        names += plat::user::buttonName(static_cast<plat::user::Button>(b));
    }
    auto& j = plat::user::journal();
    j.write("msgbox", "[" + std::string(iconName(flags)) + "] \"" + plat::text::u8(caption) +
                          "\": " + plat::text::u8(text) + " (" + names + ")");
    // The owner is disabled while the box is open, as the platform does for its owner.
    bool reenable = owner && IsWindow(owner) && IsWindowEnabled(owner);
    // Only an owner that was enabled is disabled here; one that was already disabled stays so
    // after the box.
    if (reenable) EnableWindow(owner, false);
    plat::user::MessageBoxQuestion q{std::string(text), std::string(caption), flags};
    // The lambda holds q by reference, so q has to stay declared before the scope: locals are
    // destroyed in reverse order.
    const plat::user::WaitingScope waits(plat::user::WaitingKind::MessageBox,
                                         [&q] { return boxWaiting(q); });
    int answer = static_cast<int>(plat::user::current().answerMessageBox(q));
    // The owner's window may have gone while the answer was awaited, so it is checked again.
    if (reenable && IsWindow(owner)) EnableWindow(owner, true);
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end()) {
        int taken = wayOut(flags);
        j.write("msgbox", std::string("unanswered, taken as ") +
                              plat::user::buttonName(static_cast<plat::user::Button>(taken)));
        return taken;
    }
    j.write("msgbox", std::string("answer ") +
                          plat::user::buttonName(static_cast<plat::user::Button>(answer)));
    return answer;
}

bool MessageBeep(UINT type) {
    beepList().push_back(type);
    // MB_SIMPLEBEEP has all bits set and must be tested before the icon: masked, it would be 0xF0,
    // which iconName calls "none".
    plat::user::journal().write("beep", type == MB_SIMPLEBEEP ? "simple" : iconName(type));
    return true;
}

// This is the live list, not a copy: later beeps appear in it and clearBeeps empties it for
// whoever holds the reference.
const std::vector<UINT>& beeps() {
    return beepList();
}
void clearBeeps() {
    beepList().clear();
}

}  // namespace plat::win
