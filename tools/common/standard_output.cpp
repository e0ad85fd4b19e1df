#include "standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <utility>

namespace orvw::tools {

namespace {

// Whether file descriptor `fd` is open.
bool isOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// Holds a closed standard stream's number on /dev/null.
void holdOnNull(int fd) {
    const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
}

}  // namespace

// Standard output's bytes, buffered and written with write(2), the first failure kept: after
// it the rest is dropped, and the program goes on as if it had been written.
class StandardOutput::Buffer : public std::streambuf {
  public:
    explicit Buffer(bool closed) : closed_(closed) {
        setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

    int failure() const { return failure_; }

  protected:
    int overflow(int c) override {
        if (!drain()) return traits_type::eof();
        if (c != traits_type::eof()) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

  private:
    // Writes what is buffered; false only when the buffer cannot be emptied at all.
    bool drain() {
        // Closed, standard output fails the first time it is given something.
        if (closed_ && pptr() > pbase() && !failure_) failure_ = EBADF;
        const char* at = pbase();
        while (!failure_ && at < pptr()) {
            const ssize_t n = ::write(STDOUT_FILENO, at, static_cast<std::size_t>(pptr() - at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failure_ = n < 0 ? errno : EIO;
                break;
            }
            at += n;
        }
        setp(bytes_.data(), bytes_.data() + bytes_.size());
        return true;
    }

    std::array<char, 4096> bytes_{};
    bool closed_;
    int failure_ = 0;
};

StandardOutput::StandardOutput(std::string program) : program_(std::move(program)) {
    std::signal(SIGPIPE, SIG_IGN);
    const bool outClosed = !isOpen(STDOUT_FILENO);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (!isOpen(fd)) holdOnNull(fd);
    buffer_ = std::make_unique<Buffer>(outClosed);
    previous_ = std::cout.rdbuf(buffer_.get());
}

StandardOutput::~StandardOutput() {
    std::cout.flush();
    std::cout.rdbuf(previous_);
}

int StandardOutput::status(int code, const std::string& what) {
    std::cout.flush();
    const int failure = buffer_->failure();
    if (!failure) return code;
    std::cerr << program_ << ": " << what << " could not be written to standard output: "
              << (failure == EBADF ? "it is closed" : std::strerror(failure)) << '\n';
    return code == 0 ? 2 : code;
}

}  // namespace orvw::tools
