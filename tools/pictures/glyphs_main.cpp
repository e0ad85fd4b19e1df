// orvw_glyphs: draws the hand-drawn pictures of both libraries from their vector descriptions
// (tools/pictures/glyphs.txt and glyphs_<family>.txt) into the files the resources name.
//
//   orvw_glyphs <checkout> [--out <folder>] [--sheet <file.svg>]
//
// Each picture lands at <folder>/<its path> (<folder> is the checkout unless given). Files in a
// resources/<module>/glyphs/ folder that no description makes any longer are removed, so those
// folders hold exactly what is described. `--sheet` also writes every picture enlarged, side by
// side, for a person to look at. The committed files are checked against a fresh run by the
// test pictures_tests.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "glyphs.h"

namespace {

namespace fs = std::filesystem;
using namespace orvw::pictures;

bool writeFile(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    return f && (f << bytes) && f.flush();
}

// Every 16 x 16 picture six times its size, eight a row, each with its name beneath it.
std::string sheetOf(const std::vector<Glyph>& glyphs) {
    constexpr int kScale = 6, kColumns = 8, kCell = 200, kRow = kSize * kScale + 28;
    int k = 0;
    std::ostringstream body;
    for (const Glyph& g : glyphs) {
        if (g.isPart() || g.canvas.width() != kSize || g.canvas.height() != kSize) continue;
        const int x0 = 12 + (k % kColumns) * kCell, y0 = 12 + (k / kColumns) * kRow;
        ++k;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Rgb c = g.canvas.at(x, y);
                char colour[8];
                std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
                body << "<rect x=\"" << x0 + x * kScale << "\" y=\"" << y0 + y * kScale
                     << "\" width=\"" << kScale << "\" height=\"" << kScale << "\" fill=\""
                     << colour << "\"/>\n";
            }
        body << "<text x=\"" << x0 << "\" y=\"" << y0 + kSize * kScale + 12
             << "\" font-family=\"sans-serif\" font-size=\"9\">"
             << fs::path(g.path).parent_path().parent_path().filename().string() << "/"
             << fs::path(g.path).filename().string() << "</text>\n";
    }
    const int rows = (k + kColumns - 1) / kColumns;
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kColumns * kCell + 24
      << "\" height=\"" << rows * kRow + 24 << "\" shape-rendering=\"crispEdges\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << body.str() << "</svg>\n";
    return s.str();
}

int usage() {
    std::cerr << "usage: orvw_glyphs <checkout> [--out <folder>] [--sheet <file.svg>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path checkout, out, sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--sheet" && i + 1 < argc)
            sheet = argv[++i];
        else if (a.rfind("--", 0) == 0 || !checkout.empty())
            return usage();
        else
            checkout = a;
    }
    if (checkout.empty()) return usage();
    if (out.empty()) out = checkout;

    // glyphs.txt and the families' glyphs_<family>.txt, each a description of its own.
    std::vector<fs::path> sources;
    std::error_code listed;
    for (const fs::directory_entry& f :
         fs::directory_iterator(checkout / "tools" / "pictures", listed)) {
        const std::string name = f.path().filename().string();
        if (name.rfind("glyphs", 0) == 0 && f.path().extension() == ".txt")
            sources.push_back(f.path());
    }
    std::sort(sources.begin(), sources.end());
    if (sources.empty()) {
        std::cerr << (checkout / "tools" / "pictures").string() << ": no glyphs*.txt\n";
        return 1;
    }
    std::vector<Glyph> glyphs;
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << source.string() << ": cannot read\n";
            return 1;
        }
        std::ostringstream all;
        all << in.rdbuf();
        try {
            std::vector<Glyph> read = readGlyphs(all.str(), source.string());
            glyphs.insert(glyphs.end(), std::make_move_iterator(read.begin()),
                          std::make_move_iterator(read.end()));
        } catch (const GlyphError& e) {
            std::cerr << e.what() << "\n";
            return 1;
        }
    }

    std::set<fs::path> made;
    for (const Glyph& g : glyphs) {
        if (g.isPart()) continue;
        const fs::path file = (out / g.path).lexically_normal();
        if (!writeFile(file, glyphFile(g))) {
            std::cerr << "orvw_glyphs: cannot write " << file.string() << "\n";
            return 1;
        }
        made.insert(file);
    }
    // The glyph folders hold only what is described.
    std::error_code ec;
    for (const fs::directory_entry& module : fs::directory_iterator(out / "resources", ec)) {
        const fs::path dir = module.path() / "glyphs";
        if (!fs::is_directory(dir, ec)) continue;
        for (const fs::directory_entry& f : fs::directory_iterator(dir, ec))
            if (f.is_regular_file() && !made.count(f.path().lexically_normal()))
                fs::remove(f.path(), ec);
    }
    if (!sheet.empty() && !writeFile(sheet, sheetOf(glyphs))) {
        std::cerr << "orvw_glyphs: cannot write " << sheet.string() << "\n";
        return 1;
    }
    return 0;
}
