// A call log played again: the lines of `callLog()` (recorded with exact numbers, see
// CallLog::setExact) read once into the calls they record, and those calls then made again, in
// order and with the same arguments, as often as asked. It gives what the host's own work for
// a library's calls costs without the library: a benchmark times a library's pass beside the
// replay of the calls that pass made.
//
// References are taken as they were recorded: host references are table indices handed out in
// order, so the calls name the same objects when the log is played from the state it was
// recorded in (a host reset and the same calls before it). Out-pointers get buffers of the size
// the call names (the fixed out-records their own); what the calls answer is not used.
//
// Not every call can be played: the choosers ask the person, the library loop waits for one,
// and `lbWriteAttr`'s record holds pointers into the caller's memory, which the log does not
// keep. A log holding one of them is refused when it is read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat::host {

class CallReplay {
  public:
    CallReplay();
    ~CallReplay();
    CallReplay(CallReplay&&) noexcept;
    CallReplay& operator=(CallReplay&&) noexcept;

    // Reads the log's lines into calls (replacing what was read before). False, with error()
    // naming the first bad line and what is wrong with it, for a line that is no call of the
    // host, has other arguments than its call takes, or is a call that cannot be played; no
    // call is kept then.
    bool read(const std::vector<std::string>& lines);
    // Makes every call read, in order.
    void play();

    std::size_t size() const;
    const std::string& error() const { return error_; }

    // The names of the calls a log may hold, in alphabetical order.
    static std::vector<std::string> playable();

    struct Call;

  private:
    std::vector<Call> calls_;
    std::string error_;
};

}  // namespace plat::host
