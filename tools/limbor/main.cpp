// limbor: the host program. Loads the entry library, plays scenarios headless, writes drawings.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fs/faults.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "player.h"
#include "tools/common/standard_output.h"

namespace {

constexpr const char* kUsage =
    "usage: limbor run SCENARIO [--out DIR] [--explain]\n"
    "                                         play a scenario, save the drawing and its SVG in "
    "DIR;\n"
    "                                         with --explain, show what waits and the lines that "
    "fit\n"
    "       limbor dump DOC                   print a saved document in canonical lines\n"
    "       limbor show DOC --svg FILE [--print]\n"
    "                                         write a saved document as SVG; with --print, as "
    "printed,\n"
    "                                         without the host's point objects\n"
    "       limbor --help                     print this usage\n";

constexpr int kUsageError = 64;

// A command line the program does not know: the usage on standard error, and the exit status
// of a usage error.
int usage() {
    std::cerr << kUsage;
    return kUsageError;
}

// A positive whole number written in decimal digits alone; 0 for anything else (a sign, other
// characters, nothing, a number too large).
std::uint64_t writeNumber(std::string_view text) {
    std::uint64_t n = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, n);
    return ec == std::errc() && at == end ? n : 0;
}

// Paths on the command line are the person's own (UTF-8, relative to the working folder); the
// host's file calls take a relative path as a Windows one, so they get absolute paths.
std::string native(const std::string& path) {
    return std::filesystem::absolute(path).string();
}

plat::host::Ref loadOrSay(const std::string& given) {
    const std::string path = native(given);
    auto loaded = plat::host::loadDocument(path);
    if (!loaded)
        std::cerr << "limbor: " << path << ":" << loaded.line << ": " << loaded.error << '\n';
    return loaded.doc;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever becomes of standard output, the run plays to its end and writes its files.
    orvw::tools::StandardOutput out("limbor");
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string& verb = args[0];
    // Asked for, the usage is the program's output.
    if (args.size() == 1 && (verb == "--help" || verb == "-h")) {
        std::cout << kUsage;
        return out.status(0, "the usage");
    }
    if (verb == "run") {
        limbor::PlayOptions options;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--out" && i + 1 < args.size())
                options.outDir = args[++i];
            else if (args[i] == "--explain")
                options.explain = true;
            else if (options.scenario.empty() && args[i].rfind("--", 0) != 0)
                options.scenario = args[i];
            else
                return usage();
        }
        if (options.scenario.empty()) return usage();
        // The fault-injection runs of the tests: the k-th write of the run fails as on a full
        // disk, and the log tells when the run made fewer writes.
        std::uint64_t k = 0;
        if (const char* failWrite = std::getenv("LIMBOR_FAIL_WRITE")) {
            k = writeNumber(failWrite);
            if (!k) {
                std::cerr << "limbor: LIMBOR_FAIL_WRITE=\"" << failWrite
                          << "\" is not a positive whole number (the write to fail)\n";
                return kUsageError;
            }
            plat::fs::failWriteNumber(k);
        }
        const int code = limbor::play(options, std::cout, std::cerr);
        if (k && plat::fs::writeFaultReached())
            std::cout << "host: write " << k << " failed: " << plat::fs::failedWritePath() << "\n";
        if (k && !plat::fs::writeFaultReached())
            std::cout << "host: write " << k << " to fail was not reached ("
                      << plat::fs::writesCounted() << " writes)\n";
        return out.status(code, "the journal");
    }
    if (verb == "dump" && args.size() == 2) {
        plat::host::Ref doc = loadOrSay(args[1]);
        if (!doc) return 1;
        for (const auto& line : plat::host::dumpDocument(plat::host::model(), doc))
            std::cout << line << '\n';
        return out.status(0, "the document's lines");
    }
    const bool print = args.size() == 5 && args[4] == "--print";
    if (verb == "show" && (args.size() == 4 || print) && args[2] == "--svg") {
        plat::host::Ref doc = loadOrSay(args[1]);
        if (!doc) return 1;
        plat::host::SvgOptions options;
        options.drawPoints = !print;
        if (!plat::host::writeSvg(doc, native(args[3]), options)) {
            std::cerr << "limbor: cannot write " << args[3] << '\n';
            return 2;
        }
        return 0;
    }
    return usage();
}
