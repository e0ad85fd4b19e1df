// The journal: what happened, one UTF-8 line an event, in order.
//
// The stand-ins write here what a person would have seen or what reached the outside world:
// message boxes shown (and the answer), dialogs opened and closed, questions nobody answered,
// help requests, processes started, objects placed. The host program prints it as its log;
// tests read it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::user {

// How line breaks are written by escapeControls.
enum class LineBreaks {
    Joined,     // CR LF, a lone LF and a lone CR each as the two characters "\n" (the journal)
    ToldApart,  // CR as "\r", LF as "\n": a stored CR LF reads "\r\n" (listings, errors)
    Kept,       // LF kept as a line break, CR as "\r" (a message of several lines)
};

// `utf8` with every control character written as an escape, so that a text a scenario or a
// stored file brings along shows as text and cannot act on the terminal that shows the log
// (an escape sequence setting its title, a bell, a carriage return overwriting the line): tab
// as "\t", line breaks as `breaks` says, every other character below 0x20, DEL and the C1
// controls U+0080 to U+009F as "\x1b", "\x7f", "\u009b", and a byte 0x80 to 0x9f that is no
// part of a UTF-8 character as "\x9b". Everything else, backslashes too, is kept as it is.
std::string escapeControls(std::string_view utf8, LineBreaks breaks);

class Journal {
  public:
    // Appends one line (UTF-8). `topic` is a short word ("msgbox", "dialog", "help", ...).
    void write(std::string_view topic, std::string_view text);
    // The lines so far, each "topic: text".
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() {
        lines_.clear();
        pending_.reset();
    }
    // A line that is written only when something follows it: just before the next line
    // written, or when flushed. The host notes so the virtual time it lets pass for the
    // library: the time belongs before what it led to, which is not known while it passes.
    // Setting it again replaces the line still held.
    void setPending(std::string_view topic, std::string_view text);
    bool hasPending() const { return pending_.has_value(); }
    // Writes the held line now, if there is one.
    void flushPending();
    // Called with every new line as it is written (the host program echoes them).
    void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

  private:
    void append(std::string line);

    std::vector<std::string> lines_;
    std::optional<std::string> pending_;
    std::function<void(const std::string&)> echo_;
};

Journal& journal();

}  // namespace plat::user
