// orvw_dialogs: the dialog atlas, every dialog template of both libraries drawn as the person
// sees it, on sheets of SVG, with an index.
//
//   orvw_dialogs <folder>
//
// Writes <folder>/<module>-<hundred>.svg, one sheet a module and hundred of template ids, and
// <folder>/index.md. The libraries run in-process under a host of their own in a fresh home
// (removed at the end), their data folder a copy of the build's copy of the shipped data:
// nothing of the person's, nor of the checkout, is touched. Exit status 0; 1 when a template could
// not be shown or a scenario of the ways in did not play; 2 when a file cannot be written (the
// summary on standard output too); 64 bad usage.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "atlas.h"
#include "orvw2_ids.h"
#include "orvw_ids.h"
#include "tools/common/in_process_host.h"
#include "tools/common/standard_output.h"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: orvw_dialogs <folder>\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    orvw::tools::StandardOutput standardOutput("orvw_dialogs");
    if (argc != 2 || std::string(argv[1]).rfind("-", 0) == 0) return usage();
    const fs::path out = fs::absolute(argv[1]);
    std::string home = (fs::temp_directory_path() / "orvw_dialogs.XXXXXX").string();
    if (!mkdtemp(home.data())) {
        std::cerr << "orvw_dialogs: cannot make a home in " << fs::temp_directory_path() << "\n";
        return 2;
    }
    int code = 0;
    {
        auto person = orvw::tools::startHost(home, ORVW_SHIPPED_DATA);
        orvw::atlas::Atlas atlas(*person,
                                 {std::string(orvw::kModule), std::string(orvw2::kModule)});
        orvw::atlas::openEverything(atlas);
        for (const std::string& failure : atlas.failures()) {
            std::cerr << "orvw_dialogs: " << failure << (failure.ends_with('\n') ? "" : "\n");
            code = 1;
        }
        for (const auto& key : atlas.missing()) {
            std::cerr << "orvw_dialogs: template " << key.id << " of " << key.module
                      << " could not be shown\n";
            code = 1;
        }
        if (!orvw::atlas::write(atlas, out)) {
            std::cerr << "orvw_dialogs: cannot write into " << out.string() << "\n";
            code = 2;
        }
        int opened = 0;
        for (const auto& [key, shown] : atlas.shown()) opened += shown.fromTemplate ? 0 : 1;
        std::cout << "orvw_dialogs: " << atlas.shown().size() << " dialog templates, " << opened
                  << " as they open in the library, written to " << out.string() << "\n";
        orvw::tools::endHost();
    }
    std::error_code ec;
    fs::remove_all(home, ec);
    return standardOutput.status(code, "the summary");
}
