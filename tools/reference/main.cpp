// orvw_reference: the reference of every element of the library, written as Markdown.
//
//   orvw_reference <folder> [--sheets <folder>]
//
// Writes <folder>/ELEMENTS.md: for each element its id, name and catalogue, how it is placed,
// the dialogs it opens and the hot points of the placed symbol with the roles of its pins, as
// placing it at a fresh install with the defaults shows them, and an index by the letter codes
// of position designations. With --sheets, also a sheet a catalogue into that folder
// (catalogue-13.svg, ...): every element placed as the reference places it, its hot points
// marked and numbered. The libraries run in-process under a host of their own in a fresh home
// (removed at the end), their data folder a copy of the build's copy of the shipped data:
// nothing of the person's, nor of the checkout but the files written, is touched. Exit status
// 0; 2 when a file cannot be written (the summary on standard output too); 64 bad usage.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "fs/atomic_write.h"
#include "markdown.h"
#include "sheets.h"
#include "survey.h"
#include "tools/common/in_process_host.h"
#include "tools/common/standard_output.h"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: orvw_reference <folder> [--sheets <folder>]\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    orvw::tools::StandardOutput standardOutput("orvw_reference");
    if ((argc != 2 && argc != 4) || std::string(argv[1]).rfind("-", 0) == 0) return usage();
    if (argc == 4 && (std::string(argv[2]) != "--sheets" || std::string(argv[3]).empty()))
        return usage();
    const fs::path out = fs::absolute(argv[1]);
    const std::string sheets = argc == 4 ? fs::absolute(argv[3]).string() : std::string();
    std::string home = (fs::temp_directory_path() / "orvw_reference.XXXXXX").string();
    if (!mkdtemp(home.data())) {
        std::cerr << "orvw_reference: cannot make a home in " << fs::temp_directory_path() << "\n";
        return 2;
    }
    int code = 0;
    {
        auto person = orvw::tools::startHost(home, ORVW_SHIPPED_DATA);
        const std::vector<orvw::reference::Entry> entries = orvw::reference::surveyAll(*person);
        std::vector<std::string> unwritten;
        if (!sheets.empty()) unwritten = orvw::reference::writeSheets(entries, *person, sheets);
        orvw::tools::endHost();
        for (const std::string& file : unwritten) {
            std::cerr << "orvw_reference: cannot write " << file << "\n";
            code = 2;
        }
        std::error_code ec;
        fs::create_directories(out, ec);
        const fs::path file = out / orvw::reference::kFileName;
        if (!plat::fs::writeFileAtomic(file.string(), orvw::reference::markdown(entries))) {
            std::cerr << "orvw_reference: cannot write " << file.string() << "\n";
            code = 2;
        } else {
            std::cout << "orvw_reference: " << entries.size() << " elements written to "
                      << file.string() << "\n";
            if (!sheets.empty() && unwritten.empty())
                std::cout << "orvw_reference: the sheets of the catalogues written to " << sheets
                          << "\n";
        }
    }
    std::error_code ec;
    fs::remove_all(home, ec);
    return standardOutput.status(code, "the summary");
}
