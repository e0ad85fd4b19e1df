#include "journal.h"

namespace plat::user {

namespace {
// One event is one line: a text that spans lines (a message box's text often does) keeps its
// breaks as the two characters "\n" so the log stays one event a line.
std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string lineOf(std::string_view topic, std::string_view text) {
    std::string line(topic);
    line += ": ";
    line += oneLine(text);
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
