// Standard output as the programs of the build write it: whatever its reader does (a pipe closed
// early, as `| head -1` does, a full device, no standard output at all), the program plays to
// its end and writes its files, and a write that failed shows in its exit status.
#pragma once

#include <memory>
#include <streambuf>
#include <string>

namespace orvw::tools {

class StandardOutput {
  public:
    // Made first in main, before any file is opened: a pipe whose reader has gone no longer
    // ends the process (SIGPIPE is ignored, the write fails instead), a standard stream that is
    // closed is held on /dev/null, so that no file the program opens takes its number (and the
    // log or the messages into it), and std::cout writes through a buffer that remembers the
    // first failed write. `program` names the program in the message.
    explicit StandardOutput(std::string program);
    // Gives std::cout its own buffer back.
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // The exit status of a run that ended with `code`, everything written to std::cout flushed:
    // when some of it could not be written (or standard output was closed), one line on standard
    // error says so, naming `what` was lost ("the journal"), and a run that succeeded ends with
    // status 2, the status of a file that cannot be written. A run that failed keeps its status.
    int status(int code, const std::string& what);

  private:
    class Buffer;
    std::string program_;
    std::unique_ptr<Buffer> buffer_;
    std::streambuf* previous_ = nullptr;
};

}  // namespace orvw::tools
