/*
 * Turns a text of drawing commands into pictures in memory, and a finished picture into the bytes
 * of a .bmp, .ico or .cur file. The reader takes the text line by line and runs each command at
 * once on the canvas of the picture that is open, with the ink last chosen. It also keeps the
 * commands, so that a later picture can draw them again. Drawing on a canvas is clipped at its
 * edges, and what no command touches keeps the ground colour, which the icon and cursor writer
 * turns into transparency. The first error in the text ends the reading with an exception that
 * names the source and the line.
 */
#include "glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace orvw::pictures {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreyed{128, 128, 128};

// Low byte first whatever the machine's own byte order, as the Windows picture formats want it:
// 0x1234 is written as 0x34, 0x12.
void put16(std::string& b, std::uint32_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The 24-bit pixel rows, bottom-up, each padded to 4 bytes.
void putRows(std::string& b, const Canvas& c) {
    const auto w = static_cast<std::uint32_t>(c.width());
    // The padding is rounded up in whole numbers: 17 pixels take 51 bytes, and (51 + 3) / 4 * 4
    // makes 52. The writers below size their headers with the same sum, so a change here has to be
    // made there too.
    const std::uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
    for (int y = c.height() - 1; y >= 0; --y) {
        std::uint32_t n = 0;
        for (int x = 0; x < c.width(); ++x, n += 3) {
            const Rgb p = c.at(x, y);
            // The format stores blue first, then green, then red.
            b += static_cast<char>(p.b);
            b += static_cast<char>(p.g);
            b += static_cast<char>(p.r);
        }
        // n goes on from the bytes the pixels took, so a row of 51 bytes gets one zero and a row
        // of 48 none.
        for (; n < rowBytes; ++n) b += '\0';
    }
}

// BITMAPINFOHEADER of a 24-bit image; `rows` is the height field (an icon's counts its mask).
void putInfoHeader(std::string& b, const Canvas& c, std::uint32_t rows, std::uint32_t image) {
    // The header's own size in bytes, by which a program reading the file tells this kind of
    // header from others.
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(c.width()));
    put32(b, rows);
    put16(b, 1);   // planes
    put16(b, 24);  // bits a pixel
    put32(b, 0);   // no compression
    // Bytes that follow this header: the colour rows, and for an icon or cursor its mask as well.
    put32(b, image);
    put32(b, 2835);  // 72 dots an inch, as pixels a metre
    put32(b, 2835);
    put32(b, 0);  // no palette
    put32(b, 0);
}

// The 3 x 5 font: five rows of three pixels a character, '#' ink, rows parted by '|'.
// clang-format off
const std::map<char, const char*>& font() {
    // Built at the first call and shared by later ones. Each string has 19 characters, 5 rows of 3
    // and 4 bars between them, so the pixel at row r and column c stands at r * 4 + c. There are
    // no small letters, so a text that uses one is refused.
    static const std::map<char, const char*> f = {
    {'0', "###|#.#|#.#|#.#|###"}, {'1', ".#.|##.|.#.|.#.|###"}, {'2', "###|..#|###|#..|###"},
    {'3', "###|..#|.##|..#|###"}, {'4', "#.#|#.#|###|..#|..#"}, {'5', "###|#..|###|..#|###"},
    {'6', "###|#..|###|#.#|###"}, {'7', "###|..#|.#.|.#.|.#."}, {'8', "###|#.#|###|#.#|###"},
    {'9', "###|#.#|###|..#|###"}, {'A', ".#.|#.#|###|#.#|#.#"}, {'B', "##.|#.#|##.|#.#|##."},
    {'C', ".##|#..|#..|#..|.##"}, {'D', "##.|#.#|#.#|#.#|##."}, {'E', "###|#..|##.|#..|###"},
    {'F', "###|#..|##.|#..|#.."}, {'G', ".##|#..|#.#|#.#|.##"}, {'H', "#.#|#.#|###|#.#|#.#"},
    {'I', "###|.#.|.#.|.#.|###"}, {'J', "..#|..#|..#|#.#|.#."}, {'K', "#.#|#.#|##.|#.#|#.#"},
    {'L', "#..|#..|#..|#..|###"}, {'M', "#.#|###|###|#.#|#.#"}, {'N', "##.|#.#|#.#|#.#|#.#"},
    {'O', ".#.|#.#|#.#|#.#|.#."}, {'P', "##.|#.#|##.|#..|#.."}, {'Q', ".#.|#.#|#.#|##.|.##"},
    {'R', "##.|#.#|##.|#.#|#.#"}, {'S', ".##|#..|.#.|..#|##."}, {'T', "###|.#.|.#.|.#.|.#."},
    {'U', "#.#|#.#|#.#|#.#|###"}, {'V', "#.#|#.#|#.#|#.#|.#."}, {'W', "#.#|#.#|###|###|#.#"},
    {'X', "#.#|#.#|.#.|#.#|#.#"}, {'Y', "#.#|#.#|.#.|.#.|.#."}, {'Z', "###|..#|.#.|#..|###"},
    {'.', "...|...|...|...|.#."}, {',', "...|...|...|.#.|#.."}, {'-', "...|...|###|...|..."},
    {'+', "...|.#.|###|.#.|..."}, {'/', "..#|..#|.#.|#..|#.."}, {':', "...|.#.|...|.#.|..."},
    {'?', "###|..#|.#.|...|.#."}, {'!', ".#.|.#.|.#.|...|.#."}, {'=', "...|###|...|###|..."},
    {'<', "..#|.#.|#..|.#.|..#"}, {'>', "#..|.#.|..#|.#.|#.."}, {'*', "#.#|.#.|#.#|...|..."},
    {'_', "...|...|...|...|###"},
    };
    return f;
}
// clang-format on

Rgb namedInk(const std::string& name, bool& known) {
    static const std::map<std::string, Rgb> inks = {
        {"black", {0, 0, 0}},       {"white", {255, 255, 255}}, {"grey", {128, 128, 128}},
        {"red", {192, 0, 0}},       {"green", {0, 128, 0}},     {"blue", {0, 0, 192}},
        {"navy", {0, 0, 128}},      {"yellow", {255, 255, 0}},  {"teal", {0, 128, 128}},
        {"brown", {128, 64, 0}},    {"olive", {128, 128, 0}},   {"purple", {128, 0, 128}},
        {"cream", {255, 255, 224}}, {"silver", {224, 224, 224}}};
    auto it = inks.find(name);
    // The caller has to look at `known`: for a name that is not in the table the colour returned
    // is only a filler.
    known = it != inks.end();
    return known ? it->second : Rgb{};
}

// One picture's commands kept as lines so that `same` can replay them.
struct Recorded {
    // One entry for each drawing command, split into words as draw takes it, the choice of an ink
    // included.
    std::vector<std::vector<std::string>> commands;
    int width = kSize, height = kSize;
};

// Reads one text, once. While open_ is true the last of glyphs_ is the picture being drawn, and
// "picture" and "end" are the two commands that change open_.
class Reader {
  public:
    Reader(std::string source) : source_(std::move(source)) {}

    std::vector<Glyph> read(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            // Counted before blank lines and remarks are passed over, so that a message gives the
            // line as an editor shows it.
            ++lineNo_;
            // A remark starts at the first '#' wherever it stands, even inside a word, so no
            // command ever gets a word with a '#' in it.
            if (const auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
            std::istringstream words(raw);
            std::vector<std::string> w;
            for (std::string s; words >> s;) w.push_back(s);
            if (w.empty()) continue;
            command(w);
        }
        if (open_) fail("the picture " + glyphs_.back().path + " has no end");
        // Moves the member out instead of copying the canvases, which leaves this reader without
        // its pictures.
        return std::move(glyphs_);
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw GlyphError(source_ + ":" + std::to_string(lineNo_) + ": " + what);
    }

    int number(const std::string& s) const {
        char* end = nullptr;
        const long v = std::strtol(s.c_str(), &end, 10);
        // The whole word has to be a decimal number: "12x" stops at the x and is refused. The
        // range is tested on the long, before the cast to int, and it also catches a value too big
        // for strtol, which then returns the largest or smallest long.
        if (s.empty() || *end != '\0' || v < -4096 || v > 4096) fail("\"" + s + "\" is no number");
        return static_cast<int>(v);
    }
    std::vector<int> numbers(const std::vector<std::string>& w, std::size_t from) const {
        std::vector<int> out;
        for (std::size_t i = from; i < w.size(); ++i) out.push_back(number(w[i]));
        return out;
    }
    // n counts the command word as well, hence the n - 1 in the message: "dot 3" is told that it
    // takes 2 values, not 1.
    void expectCount(const std::vector<std::string>& w, std::size_t n) const {
        if (w.size() != n)
            fail("\"" + w[0] + "\" takes " + std::to_string(n - 1) + " values, not " +
                 std::to_string(w.size() - 1));
    }

    // Handles the commands that open, close or describe a picture, and hands the rest to draw. A
    // command other than "picture" needs a picture to be open.
    void command(const std::vector<std::string>& w) {
        if (w[0] == "picture") {
            if (open_) fail("the picture " + glyphs_.back().path + " has no end");
            if (w.size() != 2 && w.size() != 4) fail("\"picture\" takes a path and a size");
            const std::string& path = w[1];
            const auto dot = path.rfind('.');
            const std::string ext = dot == std::string::npos ? "" : path.substr(dot);
            // A name with @ in front is a part, which other pictures can draw with "same". It
            // needs no file extension, as glyphFile writes nothing for a part.
            if (path.front() == '@') {
                if (path.size() == 1) fail("a part has a name after its @");
            } else if (path.find("..") != std::string::npos || path.front() == '/') {
                fail("the path " + path + " leads outside the checkout");
            } else if (ext != ".bmp" && ext != ".ico" && ext != ".cur") {
                fail("the path " + path + " names no .bmp, .ico or .cur file");
            }
            if (recorded_.count(path)) fail("the picture " + path + " is described twice");
            Recorded r;
            if (w.size() == 4) {
                r.width = number(w[2]);
                r.height = number(w[3]);
                if (r.width < 1 || r.height < 1 || r.width > 1024 || r.height > 1024)
                    fail("the size of " + path + " is out of range");
                // An icon file holds each side in a single byte, which iconFileOf fills straight
                // from the canvas.
                if (ext != ".bmp" && (r.width > 255 || r.height > 255))
                    fail("an icon or cursor is at most 255 pixels a side");
            }
            Glyph g;
            g.path = path;
            g.canvas = Canvas(r.width, r.height);
            g.line = lineNo_;
            glyphs_.push_back(std::move(g));
            // Entered already at the opening, so that a second picture of the same path is refused
            // and the drawing commands that follow have a place to go.
            recorded_[path] = std::move(r);
            // Every picture starts with the standard ink, whatever the one before it ended with.
            ink_ = kInk;
            open_ = true;
            return;
        }
        if (!open_) fail("\"" + w[0] + "\" outside a picture");
        Glyph& g = glyphs_.back();
        if (w[0] == "end") {
            expectCount(w, 1);
            open_ = false;
            return;
        }
        if (w[0] == "hotspot") {
            expectCount(w, 3);
            g.hotX = number(w[1]);
            g.hotY = number(w[2]);
            // The canvas has its final size since the "picture" line, so the check holds for good.
            // On a picture 32 wide the last column allowed is 31.
            if (g.hotX < 0 || g.hotY < 0 || g.hotX >= g.canvas.width() ||
                g.hotY >= g.canvas.height())
                fail("the hot spot lies outside the picture");
            return;
        }
        if (w[0] == "same") {
            expectCount(w, 2);
            auto it = recorded_.find(w[1]);
            // The open picture is in recorded_ too, so its own name has to be refused separately.
            if (it == recorded_.end() || it->first == g.path)
                fail("\"same\" names no earlier picture: " + w[1]);
            // The replay begins with the standard ink, as the other picture did, and the ink
            // chosen here is put back for the lines that follow.
            const Rgb saved = ink_;
            ink_ = kInk;
            // The commands run on this picture's canvas at their old coordinates, neither moved
            // nor scaled to its size. One that works on the whole canvas, such as "flip", also
            // changes what this picture had drawn before.
            for (const auto& c : it->second.commands) draw(g.canvas, c);
            ink_ = saved;
            recorded_[g.path].commands.insert(recorded_[g.path].commands.end(),
                                              it->second.commands.begin(),
                                              it->second.commands.end());
            return;
        }
        draw(g.canvas, w);
        // Kept only once it has been drawn, so a command that draw refuses is never recorded.
        recorded_[g.path].commands.push_back(w);
    }

    // Runs one command on the canvas it is given, both for a line just read and for one replayed
    // by "same". Besides the canvas it changes only ink_, so an "ink" command holds for the
    // commands after it.
    void draw(Canvas& c, const std::vector<std::string>& w) {
        const std::string& k = w[0];
        if (k == "ink") {
            if (w.size() == 2) {
                bool known = false;
                ink_ = namedInk(w[1], known);
                if (!known) fail("no ink is called " + w[1]);
            } else {
                expectCount(w, 4);
                const std::vector<int> v = numbers(w, 1);
                for (int x : v)
                    if (x < 0 || x > 255) fail("a colour's part lies from 0 to 255");
                ink_ = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                        static_cast<std::uint8_t>(v[2])};
            }
            // A pixel of this colour counts as not drawn: it would become transparent in an icon.
            // "clear" is the command that puts it back on purpose.
            if (ink_ == kGround) fail("the ground colour is the transparent surface");
        } else if (k == "line") {
            const std::vector<int> v = numbers(w, 1);
            if (v.size() < 4 || v.size() % 2 != 0) fail("\"line\" takes two points or more");
            for (std::size_t i = 2; i + 1 < v.size(); i += 2)
                c.line(v[i - 2], v[i - 1], v[i], v[i + 1], ink_);
        } else if (k == "dot") {
            expectCount(w, 3);
            c.set(number(w[1]), number(w[2]), ink_);
        } else if (k == "clear") {
            expectCount(w, 5);
            const std::vector<int> v = numbers(w, 1);
            c.box(v[0], v[1], v[2], v[3], kGround);
        } else if (k == "rect" || k == "box") {
            expectCount(w, 5);
            const std::vector<int> v = numbers(w, 1);
            if (k == "box") {
                c.box(v[0], v[1], v[2], v[3], ink_);
            } else {
                c.line(v[0], v[1], v[2], v[1], ink_);
                c.line(v[2], v[1], v[2], v[3], ink_);
                c.line(v[2], v[3], v[0], v[3], ink_);
                c.line(v[0], v[3], v[0], v[1], ink_);
            }
        } else if (k == "circle" || k == "disc") {
            expectCount(w, 4);
            const std::vector<int> v = numbers(w, 1);
            // Radius 0 is allowed and gives the centre pixel alone, for a circle as for a disc.
            if (v[2] < 0) fail("a radius is not negative");
            if (k == "circle")
                c.circle(v[0], v[1], v[2], ink_);
            else
                c.disc(v[0], v[1], v[2], ink_);
        } else if (k == "arrow") {
            expectCount(w, 5);
            const std::vector<int> v = numbers(w, 1);
            arrow(c, v[0], v[1], v[2], v[3]);
        } else if (k == "text") {
            if (w.size() != 4 && w.size() != 5) fail("\"text\" takes x, y, a scale and a word");
            // The scale may be left out, but the word always comes last. Since lines are split at
            // blanks, a text of two words takes two commands.
            const int scale = w.size() == 5 ? number(w[3]) : 1;
            if (scale < 1 || scale > 16) fail("a text's scale lies from 1 to 16");
            text(c, number(w[1]), number(w[2]), scale, w.back());
        } else if (k == "flip" || k == "flop") {
            expectCount(w, 1);
            // Mirrored into a second canvas, because in place the first half would overwrite
            // pixels still to be read. "flip" swaps left and right, so on a width of 16 column 0
            // goes to column 15; "flop" swaps top and bottom.
            Canvas m(c.width(), c.height());
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) {
                    if (k == "flip")
                        m.set(c.width() - 1 - x, y, c.at(x, y));
                    else
                        m.set(x, c.height() - 1 - y, c.at(x, y));
                }
            c = m;
        } else if (k == "grey" || k == "dark") {
            expectCount(w, 1);
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x) {
                    const Rgb p = c.at(x, y);
                    // Ground stays ground under both commands. For "grey" the limit is a sum of
                    // 600: silver, 3 * 224 = 672, becomes ground, while yellow, 510, turns grey.
                    // "dark" changes only pixels of the standard ink, to white, and leaves other
                    // colours alone.
                    if (p == kGround) continue;
                    // Greyed, the light parts (a white field) give way to the surface and
                    // the rest turns grey, as a disabled button's picture shows.
                    if (k == "grey")
                        c.set(x, y, p.r + p.g + p.b >= 3 * 200 ? kGround : kGreyed);
                    else if (p == kInk)
                        c.set(x, y, kWhite);
                }
        } else {
            fail("\"" + k + "\" is no drawing command");
        }
    }

    // The head: two strokes of three pixels back from the tip, at 45 degrees to the line.
    void arrow(Canvas& c, int x0, int y0, int x1, int y1) {
        c.line(x0, y0, x1, y1, ink_);
        const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        // With both ends on one point the line has no direction, and the division below would be
        // by zero.
        if (len == 0) return;
        const double ux = dx / len, uy = dy / len;
        // The direction back from the tip, turned 45 degrees (0.785398 radians) to one side and
        // then the other. For a line from (0, 0) to (10, 0) the offsets are 3 * 0.707 = 2.12,
        // rounded to 2, so the strokes end at (8, 2) and (8, -2).
        for (int side : {-1, 1}) {
            const double hx = -ux * std::cos(0.785398) - side * -uy * std::sin(0.785398);
            const double hy = -uy * std::cos(0.785398) + side * -ux * std::sin(0.785398);
            c.line(x1, y1, x1 + static_cast<int>(std::lround(hx * 3)),
                   y1 + static_cast<int>(std::lround(hy * 3)), ink_);
        }
    }

    void text(Canvas& c, int x, int y, int scale, const std::string& word) {
        for (char ch : word) {
            auto it = font().find(ch);
            if (it == font().end()) fail(std::string("the font has no character '") + ch + "'");
            // (x, y) is the top left corner of the character. Each ink pixel of the font becomes a
            // square of `scale` pixels a side; the - 1 is there because box includes both corners.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (it->second[row * 4 + col] == '#')
                        c.box(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                              y + row * scale + scale - 1, ink_);
            // Three columns of the character and one empty one before the next, all scaled.
            x += 4 * scale;
        }
    }

    std::string source_;
    int lineNo_ = 0;
    // True from a "picture" line to its "end".
    bool open_ = false;
    Rgb ink_ = kInk;
    std::vector<Glyph> glyphs_;
    // By path, parts and the open picture included.
    std::map<std::string, Recorded> recorded_;
};

}  // namespace

// The canvas starts as ground all over. Both sides are widened before they are multiplied, and
// neither may be negative, as the cast would make it a huge size.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kGround) {}

void Canvas::set(int x, int y, Rgb c) {
    // Points outside are dropped without an error. The shapes below rely on this, so they may hang
    // over an edge or lie wholly outside.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb c) {
    linePixels(x0, y0, x1, y1, [&](int x, int y) { set(x, y, c); });
}

void Canvas::box(int x0, int y0, int x1, int y1, Rgb c) {
    // Both corners belong to the box and may come in either order: (4, 4) and (2, 2) fill 3 x 3
    // pixels.
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) set(x, y, c);
}

void Canvas::circle(int cx, int cy, int r, Rgb c) {
    // Midpoint circle: the eight octants of each step.
    int x = r, y = 0, err = 1 - r;
    // One octant is walked from (r, 0) to the diagonal and mirrored into the rest. Radius 3 visits
    // (3, 0), (3, 1) and (2, 2), then x falls below y and the loop ends.
    while (x >= y) {
        for (auto [px, py] :
             {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            set(cx + px, cy + py, c);
        ++y;
        // Below zero the midpoint of the next step lies inside the circle and x stays; otherwise x
        // moves one pixel inward.
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// The limit r * r + r is close to the square of r + 1/2, which rounds the rim as circle does. For
// radius 2 it is 6: (2, 1) with 5 is in, (2, 2) with 8 is out. With r * r alone, (2, 1) would be
// lost and a single pixel would stick out on each side.
void Canvas::disc(int cx, int cy, int r, Rgb c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r) set(cx + x, cy + y, c);
}

// The picture as text, top row first: '.' for ground, '#' for the standard ink and 'o' for any
// other colour, white included.
std::vector<std::string> Canvas::rows() const {
    std::vector<std::string> out;
    for (int y = 0; y < height_; ++y) {
        std::string row;
        for (int x = 0; x < width_; ++x) {
            const Rgb p = at(x, y);
            row += p == kGround ? '.' : p == kInk ? '#' : 'o';
        }
        out.push_back(row);
    }
    return out;
}

// Each call has a reader of its own, so "same" finds only pictures of this text. The source name
// serves the error messages.
std::vector<Glyph> readGlyphs(const std::string& text, const std::string& sourceName) {
    return Reader(sourceName).read(text);
}

std::string bmpFileOf(const Canvas& c) {
    const auto w = static_cast<std::uint32_t>(c.width()),
               h = static_cast<std::uint32_t>(c.height());
    // 14 bytes of file header and 40 of image header. A picture of 16 x 16 has rows of 48 bytes,
    // 768 in all, and so a file of 822. Ground pixels are written in the ground colour itself, as
    // nothing here marks them transparent.
    const std::uint32_t image = (w * 3 + 3) / 4 * 4 * h, headers = 14 + 40;
    std::string b = "BM";
    put32(b, headers + image);  // file size
    put32(b, 0);                // reserved
    put32(b, headers);          // where the pixels start
    putInfoHeader(b, c, h, image);
    putRows(b, c);
    return b;
}

std::string iconFileOf(const Canvas& c, bool cursor, int hotX, int hotY) {
    const auto w = static_cast<std::uint32_t>(c.width()),
               h = static_cast<std::uint32_t>(c.height());
    const std::uint32_t colour = (w * 3 + 3) / 4 * 4 * h;
    // The mask has one bit a pixel, its rows padded to 4 bytes as well: 32 pixels take 4 bytes, 33
    // take 8.
    const std::uint32_t maskRow = (w + 31) / 32 * 4, mask = maskRow * h;
    const std::uint32_t image = 40 + colour + mask;
    std::string b;
    put16(b, 0);               // reserved
    put16(b, cursor ? 2 : 1);  // 1 an icon, 2 a cursor
    put16(b, 1);               // one image
    b += static_cast<char>(w & 0xFF);
    b += static_cast<char>(h & 0xFF);
    b += '\0';  // no palette
    b += '\0';
    // A cursor keeps its hot spot in the two fields where an icon has planes and bits a pixel, so
    // for an icon hotX and hotY go unused.
    put16(b, cursor ? static_cast<std::uint32_t>(hotX) : 1);   // an icon's planes
    put16(b, cursor ? static_cast<std::uint32_t>(hotY) : 24);  // an icon's bits a pixel
    put32(b, image);
    put32(b, 6 + 16);  // where the image starts
    // The image's height counts the colour rows and the mask's.
    putInfoHeader(b, c, 2 * h, colour + mask);
    // The ground is transparent: black in the colour rows, set in the mask.
    Canvas colours = c;
    // Done on a copy, since the mask below still has to find the ground in c. Where the mask bit
    // is set the colour is combined with the screen behind it, and only black leaves that
    // unchanged.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == kGround) colours.set(x, y, {0, 0, 0});
    putRows(b, colours);
    // The mask runs bottom-up like the colour rows, with the leftmost pixel in the highest bit: x
    // = 10 sets 0x20 in byte 1. Drawn pixels and the padding stay 0.
    for (int y = c.height() - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == kGround)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        b += row;
    }
    return b;
}

std::string glyphFile(const Glyph& g) {
    // A part has no file of its own; the caller gets an empty string for it.
    if (g.isPart()) return {};
    // Relies on the reader having let through only the three extensions: without a dot substr
    // would throw, and anything that is neither .bmp nor .cur is written as an icon.
    const std::string ext = g.path.substr(g.path.rfind('.'));
    if (ext == ".bmp") return bmpFileOf(g.canvas);
    return iconFileOf(g.canvas, ext == ".cur", g.hotX, g.hotY);
}

}  // namespace orvw::pictures
