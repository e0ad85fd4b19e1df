// orvw_gallery: every symbol of the library on one sheet, written as SVG.
//
//   orvw_gallery <file.svg>
//
// Every element whose creator has landed is placed as a new symbol with its dialogs answered
// with their defaults (the symbols drawn onto placed ones, and those composed in an editor, as
// their slides), catalogue by catalogue under the catalogue's name, each under its element id
// and name; the sheet is written as SVG.
#include <filesystem>
#include <iostream>
#include <string>

#include "gallery.h"
#include "host/lapi2d5.h"
#include "host/svg.h"
#include "tools/common/headless_library.h"
#include "tools/common/standard_output.h"
#include "user/person.h"

namespace {

namespace fs = std::filesystem;

int usage() {
    std::cerr << "usage: orvw_gallery <file.svg>\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    // It writes only to standard error, which may be a pipe closed early: the sheet is written
    // all the same.
    orvw::tools::StandardOutput standardOutput("orvw_gallery");
    if (argc != 2 || std::string(argv[1]).rfind("-", 0) == 0) return usage();
    const fs::path out = fs::absolute(argv[1]);

    // The library's shipped data, read only: the gallery stores no value histories there.
    auto person = orvw::tools::startHeadlessLibrary(ORVW_SHIPPED_DATA);
    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    orvw::gallery::answerWithDefaults(*person);

    const auto failed = orvw::gallery::drawAll(*person);
    for (std::int32_t id : failed)
        std::cerr << "orvw_gallery: element " << id << " draws nothing\n";

    std::error_code ec;
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    if (!plat::host::writeSvg(lbGetCurrentDocument(0), out.string())) {
        std::cerr << "orvw_gallery: cannot write " << out.string() << "\n";
        return 2;
    }
    plat::user::setCurrent(nullptr);
    return failed.empty() ? 0 : 1;
}
