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
