/*
 * Runs a drawing against the host model and turns the result into a Picture that tests can compare
 * as text. drawDirect builds and closes a macro, contents splits the macro's dump into drawing
 * lines and hot points, and checkedParagraph swaps a paragraph's style number for a fixed mark
 * after looking the style up. Hot points reach a Picture by two routes: as point objects stored in
 * the macro, and from the list that the current symbol object collects.
 */
#include "resistor_fixture.h"

#include <cstring>
#include <filesystem>
#include <sstream>

#include "app/orvw_app.h"
#include "draw/text_style_block.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "tests/entry/library_test.h"
#include "text/cp1251.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace restest {

namespace fs = std::filesystem;

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

void ResistorTest::SetUp() {
    LibraryTest::SetUp();
    librarytest::useSystemFolderCopy();
}

namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// A paragraph line with its text style checked to be the designation style of the family
// (height 3.5, width factor 1.0) and written "tS"; left as it was when it is not.
std::string checkedParagraph(const std::string& line) {
    std::vector<std::string> t = tokens(line);
    // The fifth word has to be a t with the style number behind it: t12 makes the host look up
    // style 12. The length check guarantees that substr(1) leaves something to parse.
    if (t.size() < 5 || t[4].size() < 2 || t[4][0] != 't') {
        ADD_FAILURE() << "paragraph without a text style: " << line;
        return line;
    }
    const std::uint32_t style = static_cast<std::uint32_t>(std::stoul(t[4].substr(1)));
    orvw::TextStyleBlock block;
    std::memset(&block, 0, sizeof block);
    if (!GetStyleParam(orvw::TextStyleBlock::kStyleType, style, &block, sizeof block)) {
        ADD_FAILURE() << "no text style " << style;
        return line;
    }
    // strnlen stops at the end of the array, so a title that fills it without a terminator is
    // still read within bounds.
    const std::string title(block.title, strnlen(block.title, sizeof block.title));
    const double height = block.height, narrowing = block.narrowing;
    if (height != 3.5 || narrowing != 1.0 || title != cp("ORV - Обозначение")) {
        ADD_FAILURE() << "text style " << style << " has height " << height << ", width factor "
                      << narrowing;
        return line;
    }
    t[4] = "tS";
    // The words are joined again with single spaces, so a run of spaces in the dumped line becomes
    // one.
    std::string out;
    for (const std::string& w : t) out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

Picture ResistorTest::contents(std::uint32_t macro, const plat::host::DumpFrame& frame) {
    Picture p;
    const std::vector<std::string> lines =
        plat::host::dumpObject(plat::host::model(), macro, frame);
    // Starts at 1 because the first dumped line describes the macro itself, not its contents.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string l = lines[i];
        if (l.rfind("  ", 0) == 0) l.erase(0, 2);
        if (l.rfind("point ", 0) == 0 && l.find(" hp ") != std::string::npos) {
            const std::vector<std::string> t = tokens(l);
            // The search needs no bound: " hp " was found in the line, so the word is among the
            // tokens. The type is the second word after it.
            std::size_t hp = 0;
            while (t[hp] != "hp") ++hp;
            p.points.push_back({std::stod(t[1]), std::stod(t[2]), std::stoi(t.at(hp + 2))});
            continue;
        }
        if (l.rfind("paragraph ", 0) == 0) l = checkedParagraph(l);
        p.lines.push_back(l);
    }
    return p;
}

Picture ResistorTest::drawDirect(const std::function<void()>& draw) {
    orvw::COrvwObjGR obj;
    EXPECT_TRUE(obj.IsCurrent());
    Macro(1);
    draw();
    const std::uint32_t macro = EndObj();
    // The drawing closed whatever it opened: the macro was the innermost open object.
    EXPECT_EQ(GetObjType(macro), LT_MACRO);
    EXPECT_EQ(EndObj(), 0u) << "an object was left open";
    ResultNULL();
    Picture p = contents(macro);
    // Collected points follow those stored in the macro, and a comparison by order depends on
    // that.
    for (const orvw::CHotPoint& h : obj.m_hp.points) p.points.push_back({h.x, h.y, h.type});
    return p;
}

std::size_t ResistorTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::vector<plat::user::DialogView> ResistorTest::dialogsSeen() const {
    return person_->askedOf<plat::user::DialogView>();
}

}  // namespace restest
