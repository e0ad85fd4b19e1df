// orvw_pictures: makes the 16 x 16 pictures of the catalogue toolbars from the symbols' own
// slides, and the resource list that names them.
//
//   orvw_pictures <resource folder> [--sheet <file.svg>]
//
// For every element whose creator has landed, its slide (the element's creator in slide mode)
// is drawn into the host and its primitives rasterised into <folder>/pictures/<id>.bmp; every
// catalogue of a landed family (the element's hundred) gets the picture of its first element.
// <folder>/pictures.txt lists them all as bitmaps of the module. Pictures that no element
// makes any longer are removed, so the folder is exactly what the code draws. `--sheet`
// also writes every picture enlarged, side by side, for a person to look at.
//
// The committed pictures are checked against a fresh run by the test pictures_tests.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "common/creators_taking_id.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_ids.h"
#include "picture.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "slide_drawing.h"
#include "tools/common/headless_library.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace {

namespace fs = std::filesystem;
using namespace orvw::pictures;

// The picture of element `id` drawn from its slide (the text mark for a slide that only writes
// a text); false when the slide fails or draws nothing a picture can show.
bool slidePicture(std::int32_t id, plat::user::ProgrammablePerson& person, Picture& out) {
    const std::size_t boxes = person.askedOf<plat::user::MessageBoxQuestion>().size();
    orvw::COrvwObjGR slide;
    slide.CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(id));
    bool ok = slide.m_errorId == 0 && slide.m_refGroup != 0 &&
              person.askedOf<plat::user::MessageBoxQuestion>().size() == boxes;
    if (ok) {
        Drawing d = drawingOfGroup(plat::host::model(), slide.m_refGroup);
        if (d.shapes.empty() && groupWritesText(plat::host::model(), slide.m_refGroup))
            d = textMark();
        ok = !d.shapes.empty();
        if (ok) out = render(d);
        ClearGroup(slide.m_refGroup);
    }
    return ok;
}

bool writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    return f && (f << bytes) && f.flush();
}

// Every picture eight times its size, ten a row, each with its id beneath it.
std::string sheetOf(const std::map<int, Picture>& pictures) {
    constexpr int kScale = 8, kColumns = 10, kCell = kSize * kScale + 16,
                  kRow = kSize * kScale + 30;
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kColumns * kCell + 16
      << "\" height=\"" << rows * kRow + 16 << "\" shape-rendering=\"crispEdges\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    int k = 0;
    for (const auto& [id, pic] : pictures) {
        const int x0 = 16 + (k % kColumns) * kCell, y0 = 16 + (k / kColumns) * kRow;
        ++k;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Rgb c = pic.at(x, y);
                char colour[8];
                std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
                s << "<rect x=\"" << x0 + x * kScale << "\" y=\"" << y0 + y * kScale
                  << "\" width=\"" << kScale << "\" height=\"" << kScale << "\" fill=\"" << colour
                  << "\"/>\n";
            }
        s << "<text x=\"" << x0 << "\" y=\"" << y0 + kSize * kScale + 14
          << "\" font-family=\"sans-serif\" font-size=\"12\">" << id << "</text>\n";
    }
    s << "</svg>\n";
    return s.str();
}

int usage() {
    std::cerr << "usage: orvw_pictures <resource folder> [--sheet <file.svg>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder, sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sheet" && i + 1 < argc)
            sheet = argv[++i];
        else if (a.rfind("--", 0) == 0 || !folder.empty())
            return usage();
        else
            folder = a;
    }
    if (folder.empty()) return usage();

    // A slide stores nothing: the checkout stays as it is.
    auto person = orvw::tools::startHeadlessLibrary(ORVW_SHIPPED_DATA);
    std::vector<std::int32_t> ids;
    // Ids in 4600 to 4699 and above 4800 never get a catalogue button; their pictures, where
    // a menu needs one, are drawn by hand with the menus'.
    for (const orvw2::CreatorRow* row : orvw2::CreatorRows())
        if (!(row->id >= 4600 && row->id <= 4699) && row->id <= 4800) ids.push_back(row->id);
    for (std::int32_t id : orvw2::CreatorsTakingId())
        if (id <= 4800) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    if (ids.empty()) {
        std::cerr << "orvw_pictures: no element has landed\n";
        return 1;
    }

    std::map<int, Picture> pictures;
    for (std::int32_t id : ids) {
        Picture pic;
        if (!slidePicture(id, *person, pic)) {
            std::cerr << "orvw_pictures: the slide of element " << id << " draws no picture\n";
            return 1;
        }
        pictures[id] = pic;
        // A catalogue shows its first element.
        pictures.try_emplace(id / 100 * 100, pic);
    }

    const fs::path dir = folder / "pictures";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Pictures no element makes any longer go.
    for (const fs::directory_entry& f : fs::directory_iterator(dir, ec)) {
        if (f.path().extension() != ".bmp") continue;
        const std::string stem = f.path().stem().string();
        const bool ours = !stem.empty() && stem.size() <= 9 &&
                          stem.find_first_not_of("0123456789") == std::string::npos &&
                          pictures.count(std::stoi(stem)) != 0;
        if (!ours) fs::remove(f.path(), ec);
    }
    std::string list =
        "# The pictures of the catalogue toolbars: one a landed element, drawn from its slide,\n"
        "# and one a catalogue of a landed family, its first element's. Made by tools/pictures:\n"
        "# do not edit, run `<build>/bin/orvw_pictures resources/orvw` from the checkout.\n";
    for (const auto& [id, pic] : pictures) {
        const std::string name = std::to_string(id) + ".bmp";
        if (!writeFile(dir / name, bmpFile(pic))) {
            std::cerr << "orvw_pictures: cannot write " << (dir / name).string() << "\n";
            return 1;
        }
        list += "bitmap " + std::to_string(id) + " pictures/" + name + "\n";
    }
    if (!writeFile(folder / "pictures.txt", list)) {
        std::cerr << "orvw_pictures: cannot write " << (folder / "pictures.txt").string() << "\n";
        return 1;
    }
    if (!sheet.empty()) {
        if (!sheet.parent_path().empty()) fs::create_directories(sheet.parent_path(), ec);
        if (!writeFile(sheet, sheetOf(pictures))) {
            std::cerr << "orvw_pictures: cannot write " << sheet.string() << "\n";
            return 1;
        }
    }
    return 0;
}
