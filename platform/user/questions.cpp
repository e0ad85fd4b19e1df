/*
 * Builds the one-line text for each kind of question, starting with the kind and, where the
 * question carries a title, caption or prompt, giving it in quotes. Those texts come in as
 * Windows-1251 and pass through one helper that makes them UTF-8. The message box text also lists
 * its buttons, decoded from the flags and then named one by one. Nothing here keeps state, so
 * calls may come in any order.
 */
#include "questions.h"

#include <cstdio>

#include "text/text.h"
#include "user/journal.h"

namespace plat::user {

namespace {
// A text of the library in quotes, on one line whatever it holds (a message box's text has line
// breaks): the errors and the journal show it so.
std::string quoted(const std::string& cp1251) {
    return "\"" + escapeControls(text::u8(cp1251), LineBreaks::ToldApart) + "\"";
}
}  // namespace

std::vector<Button> buttonsOf(std::uint32_t flags) {
    using B = Button;
    // Only the low four bits choose the button set; the higher ones are masked off, so 0x24 gives
    // 4, Yes and No.
    switch (flags & 0x0F) {  // MB_OK ... MB_RETRYCANCEL
        case 1:
            return {B::Ok, B::Cancel};
        case 2:
            return {B::Abort, B::Retry, B::Ignore};
        case 3:
            return {B::Yes, B::No, B::Cancel};
        case 4:
            return {B::Yes, B::No};
        case 5:
            return {B::Retry, B::Cancel};
        // Zero and the values 6 to 15 end here, so the result is never empty.
        default:
            return {B::Ok};
    }
}

const char* buttonName(Button b) {
    switch (b) {
        case Button::Ok:
            return "ok";
        case Button::Cancel:
            return "cancel";
        case Button::Abort:
            return "abort";
        case Button::Retry:
            return "retry";
        case Button::Ignore:
            return "ignore";
        case Button::Yes:
            return "yes";
        case Button::No:
            return "no";
    }
    // Reached only by a value outside the enumerators above; the caller still gets a printable
    // string.
    return "?";
}

std::string describe(const MessageBoxQuestion& q) {
    std::string s = "message box " + quoted(q.caption) + " " + quoted(q.text) + " [";
    const char* sep = "";
    for (Button b : buttonsOf(q.flags)) {
        s += sep;
        s += buttonName(b);
        sep = " ";
    }
    return s + "]";
}

std::string describe(const DialogView& dialog) {
    return "dialog " + std::to_string(dialog.templateId) + " " + quoted(dialog.caption);
}

std::string describe(const DialogQuestion& dialog) {
    return "dialog " + std::to_string(dialog.templateId()) + " " + quoted(dialog.caption());
}

std::string describe(const FileQuestion& q) {
    return std::string(q.save ? "file chooser (save) " : "file chooser (open) ") + quoted(q.title);
}

std::string describe(const FolderQuestion& q) {
    return "folder chooser " + quoted(q.title);
}

std::string describeColour(std::uint32_t initial) {
    char buf[64];
    // Red is the lowest byte, the order in which the scenario's `colour` verb packs it: 0x0080FF
    // prints as 255 128 0. The top byte is ignored.
    std::snprintf(buf, sizeof buf, "colour chooser (initial %u %u %u)", initial & 0xFFu,
                  (initial >> 8) & 0xFFu, (initial >> 16) & 0xFFu);
    return buf;
}

std::string describeFont(const std::string& initial) {
    return "font chooser (initial " + quoted(initial) + ")";
}

std::string describe(const PopupQuestion& q) {
    std::string s = "pop-up menu [";
    const char* sep = "";
    for (const auto& item : q.items) {
        // Skipping before the separator text is added keeps stray commas out: commands 5, 0, 7
        // list only 5 and 7.
        if (item.command == 0) continue;  // separators
        s += sep;
        s += std::to_string(item.command) + " " + quoted(item.text);
        sep = ", ";
    }
    return s + "]";
}

std::string describe(const CursorQuestion& q) {
    return std::string(q.wantsAngle ? "cursor with angle " : "cursor ") + quoted(q.prompt);
}

std::string describeHost() {
    return "host";
}

}  // namespace plat::user
