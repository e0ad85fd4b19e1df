#include "bases/edit_checks.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/messages.h"
#include "app/shared_text.h"
#include "orvw_ids.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/queue.h"
#include "win/window.h"

namespace orvw {

namespace {

using namespace plat::win;

constexpr int kCancelId = 2;
// The edit buffers of the checks hold 29 characters and the terminating zero.
constexpr std::size_t kMaxEditChars = 29;

// A refusal under way: its message, and the focus it puts back into its field, take the focus
// from wherever it is. The field the focus leaves then is not checked: with two wrong fields,
// each one's refusal would otherwise send the person to the other one's message, without end.
bool g_refusing = false;

// Checks are quiet while the dialog is hidden, while another field refuses its text, or when
// the person is on the way out through Cancel.
bool checksSilenced(HWND dialog) {
    if (g_refusing || !IsWindowVisible(dialog)) return true;
    const HWND focus = GetFocus();
    if (focus == 0) return false;
    const HWND own = GetDlgItem(dialog, kCancelId);
    const HWND parent = GetParent(dialog);
    const HWND parents = parent ? GetDlgItem(parent, kCancelId) : 0;
    return (own && focus == own) || (parents && focus == parents);
}

std::string editText(HWND edit) {
    std::string text = GetWindowText(edit);
    if (text.size() > kMaxEditChars) text.resize(kMaxEditChars);
    return text;
}

// A whole decimal integer: an optional "-" and at least one digit, nothing else.
bool parseInt(std::string_view text, long long& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// A decimal number: an optional leading "-", digits with at most one ".", at least one digit.
bool parseReal(std::string_view text, double& value) {
    bool digit = false, point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else if (!(c == '-' && i == 0))
            return false;
    }
    if (!digit) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return ec == std::errc() && p == end;
}

template <class... Args>
void showRangeMessage(int messageId, Args... bounds) {
    const std::string format = libraryString(messageId);
    char text[512];
    std::snprintf(text, sizeof text, format.c_str(), bounds...);
    MessageOrv(text, kMessageNotice);
}

// Shows the range message and keeps the person in the field.
template <class... Args>
bool refuse(HWND edit, int messageId, Args... bounds) {
    struct Refusing {
        Refusing() { g_refusing = true; }
        ~Refusing() { g_refusing = false; }
    } refusing;
    showRangeMessage(messageId, bounds...);
    SetFocus(edit);
    return false;
}

}  // namespace

bool IntEditValid(HWND dialog, int controlId, int min, int max) {
    long long value = 0;
    return parseInt(editText(GetDlgItem(dialog, controlId)), value) && value >= min && value <= max;
}

bool RealEditValid(HWND dialog, int controlId, double min, double max) {
    double value = 0;
    return parseReal(editText(GetDlgItem(dialog, controlId)), value) && value >= min &&
           value <= max;
}

bool CheckIntEdit(HWND dialog, int controlId, int min, int max, int messageId) {
    if (checksSilenced(dialog)) return true;
    if (IntEditValid(dialog, controlId, min, max)) return true;
    return refuse(GetDlgItem(dialog, controlId), messageId, min, max);
}

bool CheckRealEdit(HWND dialog, int controlId, double min, double max, int messageId) {
    if (checksSilenced(dialog)) return true;
    if (RealEditValid(dialog, controlId, min, max)) return true;
    return refuse(GetDlgItem(dialog, controlId), messageId, min, max);
}

void FilterNumberEdit(HWND edit, bool allowMinus, bool allowDot, bool caretToEnd) {
    const std::string digits = libraryString(kStrDigits);
    std::string text = GetWindowText(edit);
    const std::size_t checked = std::min(text.size(), kMaxEditChars);
    bool point = false;
    std::size_t bad = std::string::npos;
    for (std::size_t i = 0; i < checked && bad == std::string::npos; ++i) {
        const char c = text[i];
        if (digits.find(c) != std::string::npos) continue;
        if (c == '-' && allowMinus && i == 0) continue;
        if (c == '.' && allowDot && !point) {
            point = true;
            continue;
        }
        bad = i;
    }
    if (bad == std::string::npos) return;
    // Only the offending character goes; whatever follows it stays.
    text.erase(bad, 1);
    SetWindowText(edit, text);
    if (caretToEnd) {
        const auto end = static_cast<WPARAM>(GetWindowText(edit).size());
        SendMessage(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
        SendMessage(edit, EM_SCROLLCARET, 0, 0);
    }
    MessageBeep(MB_OK);
}

}  // namespace orvw
