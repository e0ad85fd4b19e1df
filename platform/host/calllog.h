// The call log: every call of the C interface with its arguments as passed (in the caller's
// local system), one line a call, when switched on. Tests switch it on to see what a library
// asked of the host; it costs one test of a flag when off.
//
// Line form: the call's name, then its arguments separated by spaces: numbers as the recorder
// writes them (or exactly, see setExact), texts quoted, null pointers as "null", records as hex
// bytes, out-pointers as "out". Example: `LineSeg 0 0 10 0 1`, `Text 0 0 0 5 1 0 "R1"`.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "host/format.h"

namespace plat::host {

class CallLog {
  public:
    void enable(bool on) { on_ = on; }
    bool on() const { return on_; }
    // Numbers in their shortest exact form (appendExact) in place of the recorder's four
    // decimals: a log that is to be played again to the same document needs every bit of them.
    void setExact(bool exact) { exact_ = exact; }
    bool exact() const { return exact_; }
    void clear() { lines_.clear(); }
    const std::vector<std::string>& lines() const { return lines_; }
    void add(std::string line) { lines_.push_back(std::move(line)); }

  private:
    bool on_ = false;
    bool exact_ = false;
    std::vector<std::string> lines_;
};

CallLog& callLog();

// A record argument: logged as its bytes.
struct LogBytes {
    const void* data;
    std::size_t size;
};
// An out-pointer argument.
struct LogOut {};

inline void appendArg(std::string& s, double v, bool exact) {
    if (exact)
        appendExact(s, v);
    else
        appendNum(s, v);
}
inline void appendArg(std::string& s, const char* t, bool) {
    if (t)
        appendQuoted(s, t);
    else
        s += "null";
}
inline void appendArg(std::string& s, LogBytes b, bool) {
    if (b.data)
        appendHex(s, b.data, b.size);
    else
        s += "null";
}
inline void appendArg(std::string& s, LogOut, bool) {
    s += "out";
}
template <class I>
requires std::is_integral_v<I>
void appendArg(std::string& s, I v, bool) {
    s += std::to_string(v);
}

template <class... A>
void logCall(const char* name, const A&... args) {
    CallLog& log = callLog();
    if (!log.on()) return;
    [[maybe_unused]] const bool exact = log.exact();
    std::string line = name;
    ((line += ' ', appendArg(line, args, exact)), ...);
    log.add(std::move(line));
}

}  // namespace plat::host
