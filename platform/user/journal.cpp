/*
 * Keeps the journal as a list of lines and escapes the control characters of the texts put into
 * it. Written and held lines are both formatted by lineOf and end in append, which stores a line
 * and then echoes it. A held line stays outside the list until the next write or a flush, so it
 * lands just before the line that follows it.
 */
#include "journal.h"

#include <cstddef>

namespace plat::user {

namespace {

// "\\x" and the like, then the byte in two hexadecimal digits.
void appendHex(std::string& out, const char* prefix, unsigned byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    out += kDigits[(byte >> 4) & 0xF];
    out += kDigits[byte & 0xF];
}

// The length of the UTF-8 character that starts at `at`, 0 when the bytes there are none.
std::size_t characterLength(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    // A character cut off by the end of the text counts as none. The subtraction cannot wrap, as
    // `at` lies inside the text.
    if (n == 0 || s.size() - at < n) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string escapeControls(std::string_view text, LineBreaks breaks) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            if (breaks == LineBreaks::Joined) {
                // Skips the LF of a pair, so "a\r\nb" gives one escape between the letters, not
                // two.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "\\n";
            } else if (c == '\n') {
                out += breaks == LineBreaks::Kept ? "\n" : "\\n";
            } else {
                out += "\\r";
            }
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, "\\x", c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t n = characterLength(text, i); n > 0) {
            // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xC2 && second < 0xA0)
                appendHex(out, "\\u00", second);
            else
                out.append(text.substr(i, n));
            // The loop adds the last step itself: a three-byte character moves `i` by 2 here and
            // by 1 there.
            i += n - 1;
        } else if (c < 0xA0) {
            appendHex(out, "\\x", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

namespace {

std::string lineOf(std::string_view topic, std::string_view text) {
    std::string line(topic);
    line += ": ";
    line += escapeControls(text, LineBreaks::Joined);
    return line;
}
}  // namespace

void Journal::write(std::string_view topic, std::string_view text) {
    flushPending();
    append(lineOf(topic, text));
}

void Journal::setPending(std::string_view topic, std::string_view text) {
    pending_ = lineOf(topic, text);
}

void Journal::flushPending() {
    if (!pending_) return;
    // The slot is emptied before append runs the echo, so an echo that writes to the journal does
    // not flush the same line again. Moving from the optional's value alone would leave it
    // engaged.
    std::string line = std::move(*pending_);
    pending_.reset();
    append(std::move(line));
}

void Journal::append(std::string line) {
    lines_.push_back(std::move(line));
    if (echo_) echo_(lines_.back());
}

Journal& journal() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Journal& j = *new Journal;
    return j;
}

}  // namespace plat::user
