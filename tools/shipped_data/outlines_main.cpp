// orvw_outlines: draws the package outlines of the package catalogue from their descriptions.
//
//   orvw_outlines <descriptions> <folder>
//
// Every `outline` of the description file becomes the fragment file <folder>/<name>.mqh, drawn
// through the host's interface into a fragment document and saved by the host. Fragment files
// of the folder that no outline makes any longer are removed, so that the folder holds exactly
// what is described; its other files stay. A line that cannot be read stops the tool before
// anything is written, with the file and line. The committed outlines are checked against a
// fresh run by the test shipped_data_tests.
//
// The description file, UTF-8, one command a line, `#` begins a comment line; millimetres, y
// upwards, angles in degrees:
//
//   outline NAME                  a fragment file NAME.mqh, drawn by the commands up to `end`
//   style N                       the line style of what follows (1 at the start of an outline)
//   line X1 Y1 X2 Y2              a line
//   rect X1 Y1 X2 Y2              a rectangle given by two corners
//   circle X Y R                  a circle
//   arc X Y R A1 A2               an arc counter-clockwise from A1 to A2
//   leads N X Y DX DY W H         N rectangles W wide and H high, centred at X + k DX, Y + k DY
//                                 (k = 0 .. N - 1): a row of leads
//   text X Y HEIGHT TEXT          a text (the rest of the line) from the point X Y
//   end
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "host/lapi2d5.h"
#include "host/session.h"
#include "text/text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFragmentDocument = 3;
constexpr int kMainLine = 1;
constexpr int kCounterClockwise = 1;

struct Command {
    std::string verb;
    std::vector<double> numbers;
    std::string text;
};

struct Outline {
    std::string name;
    std::vector<Command> commands;
};

struct Failure {
    std::string where;
};

// How many numbers each drawing command takes, and whether a text follows them.
struct Shape {
    const char* verb;
    std::size_t numbers;
    bool text;
};
constexpr Shape kShapes[] = {
    {"style", 1, false}, {"line", 4, false},  {"rect", 4, false}, {"circle", 3, false},
    {"arc", 5, false},   {"leads", 7, false}, {"text", 3, true},
};

bool number(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    const auto r = std::from_chars(word.data(), end, out, std::chars_format::fixed);
    return r.ec == std::errc() && r.ptr == end;
}

std::vector<Outline> readDescriptions(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw Failure{file.string() + ": cannot be read"};
    std::vector<Outline> outlines;
    std::set<std::string> names;
    bool open = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fail = [&](const std::string& what) {
            return Failure{file.string() + ":" + std::to_string(lineNumber) + ": " + what};
        };
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        if (verb == "outline") {
            std::string name;
            std::getline(words >> std::ws, name);
            if (open) throw fail("an outline begins before the last one ended");
            if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
                throw fail("expected outline NAME (a file name without a folder)");
            if (!names.insert(name).second) throw fail("a second outline " + name);
            outlines.push_back({name, {}});
            open = true;
            continue;
        }
        if (!open) throw fail("`" + verb + "` outside an outline");
        if (verb == "end") {
            open = false;
            continue;
        }
        const Shape* shape = nullptr;
        for (const Shape& s : kShapes)
            if (verb == s.verb) shape = &s;
        if (!shape) throw fail("unknown command `" + verb + "`");
        Command c{verb, {}, {}};
        for (std::string word; c.numbers.size() < shape->numbers && words >> word;) {
            double v = 0;
            if (!number(word, v)) throw fail("`" + word + "` is no number");
            c.numbers.push_back(v);
        }
        if (shape->text) std::getline(words >> std::ws, c.text);
        std::string extra;
        if (c.numbers.size() != shape->numbers || (shape->text && c.text.empty()) ||
            (!shape->text && words >> extra))
            throw fail("expected " + std::string(verb) + " with " + std::to_string(shape->numbers) +
                       " numbers" + (shape->text ? " and a text" : ""));
        outlines.back().commands.push_back(std::move(c));
    }
    if (open) throw Failure{file.string() + ": the last outline has no `end`"};
    return outlines;
}

void rect(double x1, double y1, double x2, double y2, int style) {
    LineSeg(x1, y1, x2, y1, style);
    LineSeg(x2, y1, x2, y2, style);
    LineSeg(x2, y2, x1, y2, style);
    LineSeg(x1, y2, x1, y1, style);
}

// Draws the outline into a new fragment document and has the host save it.
bool drawOutline(const Outline& o, const fs::path& file) {
    plat::host::resetHost();
    const std::uint32_t doc = lbNewDocument(kFragmentDocument, file.string().c_str());
    if (!doc) return false;
    int style = kMainLine;
    for (const Command& c : o.commands) {
        const std::vector<double>& n = c.numbers;
        if (c.verb == "style") {
            style = static_cast<int>(n[0]);
        } else if (c.verb == "line") {
            LineSeg(n[0], n[1], n[2], n[3], style);
        } else if (c.verb == "rect") {
            rect(n[0], n[1], n[2], n[3], style);
        } else if (c.verb == "circle") {
            Circle(n[0], n[1], n[2], style);
        } else if (c.verb == "arc") {
            ArcByAngle(n[0], n[1], n[2], n[3], n[4], kCounterClockwise, style);
        } else if (c.verb == "leads") {
            for (int k = 0; k < static_cast<int>(n[0]); ++k) {
                const double x = n[1] + k * n[3], y = n[2] + k * n[4];
                rect(x - n[5] / 2, y - n[6] / 2, x + n[5] / 2, y + n[6] / 2, style);
            }
        } else {
            Text(n[0], n[1], 0, n[2], 1.0, 0, plat::text::cp(c.text).c_str());
        }
        // A style the host does not have, a circle without radius: the outline is wrong.
        if (ReturnResult() != LR_OK) return false;
    }
    return SaveDocument(doc, 0) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orvw_outlines <descriptions> <folder>\n";
        return 64;
    }
    // The host takes a relative path as a Windows one.
    const fs::path folder = fs::absolute(argv[2]);
    std::vector<Outline> outlines;
    try {
        outlines = readDescriptions(argv[1]);
    } catch (const Failure& f) {
        std::cerr << "orvw_outlines: " << f.where << '\n';
        return 1;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::set<fs::path> made;
    for (const Outline& o : outlines) {
        const fs::path file = folder / (o.name + ".mqh");
        if (!drawOutline(o, file)) {
            char why[256] = {};
            StrResult(why, sizeof why);
            std::cerr << "orvw_outlines: the outline " << o.name << " cannot be drawn into "
                      << file.string() << ": " << plat::text::u8(why) << '\n';
            return 2;
        }
        made.insert(file);
    }
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".mqh" && !made.count(e.path())) fs::remove(e.path(), ec);
    return 0;
}
