// The faces that texts are measured with. A window asks for a font by its family, weight and
// slant; fontconfig finds the installed face that answers it (falling back, as it does for a
// family that is not installed, to the machine's sans-serif: DejaVu Sans where the set-up
// installed it), and the face's own tables, read with FreeType, give the measures: the advance of
// each Windows-1251 character and the kerning of each pair, the ascent, descent and average
// character width as the platform's text metrics give them.
//
// Texts are measured as a renderer lays them out with the same face: the advances unhinted, at
// the em size in pixels, kerned, summed exactly. A picture that names the face's family, weight,
// slant and em size therefore shows a text exactly as wide as it was measured.
//
// A face is read once, at its first use, and kept: measures at any size scale its tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::fonts {

// What a text asks of its font.
struct FontRequest {
    std::string family;  // Windows-1251, as a window names a face; empty: the default face
    int weight = 400;    // 100 to 900: 400 regular, 700 bold
    bool italic = false;
    double pixels = 11;  // the em, in pixels
};

struct Face;

// A face at one size. Cheap to copy: the face itself is kept for the process.
class Font {
  public:
    // Throws std::runtime_error, naming the request, when no face can be found or read.
    explicit Font(const FontRequest& request);

    // The face found, as it names itself (UTF-8), with its own weight and slant: what a picture
    // names for a renderer to find the same face. A slant or weight the installed faces lack is
    // not made up: the face found is upright, or regular, and says so.
    const std::string& family() const;
    int weight() const;
    bool italic() const;
    // The file the face was read from.
    const std::string& file() const;
    // The em in pixels, as asked for (kept to a thousandth of a pixel, as a picture writes it).
    double pixels() const { return pixels_; }

    // The platform's text metrics of the face at this size, in whole pixels: the ascent and
    // descent of its cell (their sum the cell's height), the leading inside the cell above the
    // em and the one the face asks between lines, its average and widest character.
    int ascent() const;
    int descent() const;
    int height() const { return ascent() + descent(); }
    int internalLeading() const;
    int externalLeading() const;
    int averageWidth() const;
    int maxWidth() const;
    // The em that gives the face a cell `cell` pixels high, as a font asked for by the height of
    // its cell is made.
    double emOfCell(double cell) const;

    // How far the pen moves over the text (Windows-1251): the characters' advances with the
    // kerning of each pair, in pixels, exactly; a control character (below a blank) advances
    // nothing.
    double advance(std::string_view cp1251) const;
    // The whole pixels the text takes: its advance rounded up.
    int width(std::string_view cp1251) const;
    // How many bytes from the front of the text fit within `room` pixels.
    std::size_t fitting(std::string_view cp1251, double room) const;

  private:
    const Face* face_;
    double pixels_;
};

// The number as a picture writes a size or a place: at most three decimals, no trailing zeros.
std::string decimal(double v);

}  // namespace plat::fonts
