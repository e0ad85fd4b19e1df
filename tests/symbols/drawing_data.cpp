/*
 * Turns a drawing and its text file into two lists of lines and compares them by position. The
 * drawing runs inside a macro of its own and is read back as recorder lines, to which hot points
 * and then text styles are appended; the file is parsed into numbered lines with the reason it
 * cannot be used, if there is one. All of this works on the host's current document, so the text
 * styles must be looked up while the document drawn on is still current. The folder check and the
 * sheet of all cases stand apart from that path.
 */
#include "tests/symbols/drawing_data.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "draw/text_style_block.h"
#include "host/format.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/svg.h"

namespace drawingdata {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".txt";
constexpr std::string_view kNothing = "nothing";
constexpr std::size_t kMostDifferencesShown = 12;

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A string of blanks only gives an empty result, which readCase uses to recognise blank lines.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// The text style a "text" or "paragraph" line names (its token tN), 0 when it names none.
std::uint32_t textStyleOf(const std::string& line) {
    const std::string l = trimmed(line);
    if (!startsWith(l, "text ") && !startsWith(l, "paragraph ")) return 0;
    // Only the part before the first quote is searched, so a word such as t5 inside the drawn text
    // is not taken for a style. Without a quote, find gives npos and the whole line is searched.
    std::istringstream words(l.substr(0, l.find('"')));
    for (std::string w; words >> w;) {
        // The token must be 't' followed by digits alone: "t12" gives 12, while "t" and "text" are
        // passed over.
        if (w.size() < 2 || w[0] != 't') continue;
        if (!std::all_of(w.begin() + 1, w.end(), [](char c) { return std::isdigit(c) != 0; }))
            continue;
        return static_cast<std::uint32_t>(std::stoul(w.substr(1)));
    }
    return 0;
}

// "textstyle N HEIGHT WIDTH-FACTOR "TITLE"" for text style `style` of the current document.
std::string textStyleLine(std::uint32_t style) {
    orvw::TextStyleBlock block{};
    std::string out = "textstyle " + std::to_string(style);
    // A style that cannot be read in full gives a "missing" line, which then shows up in the
    // comparison instead of zeros from the empty block.
    if (GetStyleParam(orvw::TextStyleBlock::kStyleType, style, &block, sizeof block) !=
        sizeof block)
        return out + " missing";
    const double height = block.height, narrowing = block.narrowing;
    out += " " + plat::host::num(height) + " " + plat::host::num(narrowing) + " ";
    // strnlen bounds the title to its field, since a title that fills it may have no terminating
    // zero.
    plat::host::appendQuoted(
        out, std::string_view(block.title, strnlen(block.title, sizeof block.title)));
    return out;
}

}  // namespace

fs::path folderOf(std::string_view catalogue) {
    return fs::path(ORVW_SOURCE_DIR) / "tests" / "data" / std::string(catalogue);
}

ExpectedDrawing readCase(std::string_view catalogue, std::string_view name) {
    ExpectedDrawing out;
    const fs::path path = folderOf(catalogue) / (std::string(name) + std::string(kExtension));
    out.file = path.string();
    std::ifstream in(path);
    if (!in) {
        out.problem = "no such file";
        return out;
    }
    bool nothing = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments count too, so the number reported is the one an editor shows.
        ++number;
        // The later comparison is exact, so a carriage return left by a Windows line end would
        // make the line differ.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (trimmed(line).empty()) continue;
        // Only a '#' in the first column starts a comment; an indented one is kept as a drawing
        // line.
        if (line[0] == '#') {
            if (out.what.empty() && out.lines.empty() && !nothing)
                out.what = trimmed(std::string_view(line).substr(1));
            continue;
        }
        if (out.what.empty()) {
            out.problem = "the first line does not say what the case is (a '#' comment)";
            return out;
        }
        // Lines are kept untrimmed because their indentation is part of the expectation; "nothing"
        // followed by a space is therefore a drawing line.
        if (line == kNothing)
            nothing = true;
        else
            out.lines.emplace_back(number, line);
    }
    if (out.what.empty())
        out.problem = "the file is empty";
    else if (nothing && !out.lines.empty())
        out.problem = "\"nothing\" stands beside other lines";
    else if (!nothing && out.lines.empty())
        out.problem = "the file holds no line (a case that draws nothing says \"nothing\")";
    return out;
}

std::string hotPointLine(double x, double y, std::int32_t type) {
    return "hot " + plat::host::num(x) + " " + plat::host::num(y) + " " + std::to_string(type);
}

std::vector<std::string> caseLines(std::vector<std::string> drawing,
                                   const std::vector<orvw::CHotPoint>& points) {
    // Styles are gathered before anything is appended, each once: lines naming t3, t1, t3 end with
    // textstyle 3, then textstyle 1.
    std::vector<std::uint32_t> styles;
    for (const std::string& l : drawing) {
        const std::uint32_t s = textStyleOf(l);
        if (s != 0 && std::find(styles.begin(), styles.end(), s) == styles.end())
            styles.push_back(s);
    }
    for (const orvw::CHotPoint& p : points) drawing.push_back(hotPointLine(p.x, p.y, p.type));
    for (std::uint32_t s : styles) drawing.push_back(textStyleLine(s));
    return drawing;
}

std::vector<std::string> drawnInMacro(const std::function<void()>& draw,
                                      const plat::host::DumpFrame& frame) {
    Macro(1);
    draw();
    // If `draw` left an object open, this closes that object instead of the macro, and the checks
    // below see the wrong type or a second object still to close.
    const std::uint32_t macro = EndObj();
    EXPECT_NE(macro, 0u);
    EXPECT_EQ(GetObjType(macro), LT_MACRO) << "the drawing closed an object it did not open";
    EXPECT_EQ(EndObj(), 0u) << "the drawing left an object open";
    ResultNULL();
    const std::vector<std::string> all = plat::host::dumpObject(plat::host::model(), macro, frame);
    std::vector<std::string> out;
    for (std::size_t i = 1; i < all.size(); ++i)
        out.push_back(startsWith(all[i], "  ") ? all[i].substr(2) : all[i]);
    return out;
}

::testing::AssertionResult sameDrawing(const ExpectedDrawing& expected,
                                       const std::vector<std::string>& drawn) {
    if (!expected.problem.empty())
        return ::testing::AssertionFailure() << expected.file << ": " << expected.problem;
    std::ostringstream differences;
    std::size_t count = 0;
    const std::size_t n = std::max(expected.lines.size(), drawn.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool haveWant = i < expected.lines.size(), haveGot = i < drawn.size();
        // Lines are matched by index with no realignment, so one extra line early on can make
        // those after it differ as well.
        if (haveWant && haveGot && expected.lines[i].second == drawn[i]) continue;
        // Counting goes on past the limit: with 15 differences, 12 are written out and the closing
        // line reports 3 more.
        if (++count > kMostDifferencesShown) continue;
        const std::string where =
            haveWant ? "line " + std::to_string(expected.lines[i].first) : "past the last line";
        differences << "\n  " << where << ": expected "
                    << (haveWant ? expected.lines[i].second : "(nothing more)") << "\n  "
                    << std::string(where.size(), ' ') << "  drawn    "
                    << (haveGot ? drawn[i] : "(nothing more)");
    }
    if (count == 0) return ::testing::AssertionSuccess();
    if (count > kMostDifferencesShown)
        differences << "\n  ... and " << count - kMostDifferencesShown << " lines more differ";
    return ::testing::AssertionFailure() << expected.what << " (" << expected.file << "): " << count
                                         << " of " << n << " lines differ" << differences.str();
}

::testing::AssertionResult drawsAsItsFile(std::string_view catalogue, const Case& c,
                                          const std::vector<orvw::CHotPoint>& collected) {
    const ExpectedDrawing expected = readCase(catalogue, c.name);
    const std::vector<std::string> drawing = drawnInMacro(c.draw, c.frame);
    // `collected` is a reference read only now, after the drawing, so points that the drawing
    // added to it are included.
    return sameDrawing(expected, caseLines(drawing, collected));
}

::testing::AssertionResult folderHoldsExactly(std::string_view catalogue,
                                              const std::vector<Case>& cases) {
    std::set<std::string> named;
    for (const Case& c : cases) named.insert(c.name);
    std::set<std::string> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range and is reported
    // below rather than thrown.
    for (const fs::directory_entry& f : fs::directory_iterator(folderOf(catalogue), error))
        if (f.path().extension() == kExtension) files.insert(f.path().stem().string());
    if (error)
        return ::testing::AssertionFailure() << folderOf(catalogue) << ": " << error.message();
    std::ostringstream wrong;
    for (const std::string& f : files)
        if (!named.count(f)) wrong << "\n  " << f << kExtension << " is no case of the table";
    for (const std::string& n : named)
        if (!files.count(n)) wrong << "\n  case " << n << " has no file";
    // The set drops repeated names, so a smaller size than the table's means a duplicate.
    if (named.size() != cases.size()) wrong << "\n  the table names a case twice";
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << folderOf(catalogue) << ":" << wrong.str();
}

// GoogleTest finds this by argument-dependent lookup and uses it in place of a dump of the
// object's bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// GoogleTest requires parameter names to be unique, so two cases must not differ only in replaced
// characters: "a-b" and "a.b" both become "a_b".
std::string testNameOf(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

::testing::AssertionResult writeCasesSheet(const std::vector<Case>& cases,
                                           const SheetLayout& layout, const std::string& path) {
    // This changes the current document's own style and is not undone on return.
    plat::host::model().document()->lineStyles[1].colour = 0;  // printed black
    std::vector<std::string> empty;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // `columns` must not be zero, as it divides the index. With 4 columns, case 5 stands in
        // column 1 of row 1, at (stepX, -stepY); rows run downwards.
        const auto columns = static_cast<std::size_t>(layout.columns);
        const double x = static_cast<double>(i % columns) * layout.stepX;
        const double y = -static_cast<double>(i / columns) * layout.stepY;
        // The shifted coordinate system lets each case draw at its own origin and also places the
        // label; DeleteMtr must close it before the next case.
        Mtr(x, y, 0, 1);
        Macro(1);
        cases[i].draw();
        if (EndObj() == 0) empty.push_back(cases[i].name);
        Text(layout.labelX, layout.labelY, 0, layout.labelHeight, 1.0, 0, cases[i].name.c_str());
        DeleteMtr();
    }
    // All cases are drawn first so that the message names each one without a macro; the SVG is
    // then not written.
    if (!empty.empty()) {
        std::string names;
        for (const std::string& n : empty) names += " " + n;
        return ::testing::AssertionFailure() << "no macro drawn for" << names;
    }
    if (!plat::host::writeSvg(0, path))
        return ::testing::AssertionFailure() << "not written: " << path;
    return ::testing::AssertionSuccess();
}

}  // namespace drawingdata
