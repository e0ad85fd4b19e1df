// COrvwBitmap: a 16 x 16 picture resource of the library, loaded with a colour map (its light
// grey becomes a surface colour) and stretched to a button size: a bitmap of the platform,
// which drawing copies into a device context.
#pragma once

#include <memory>
#include <vector>

#include "win/gdi.h"
#include "win/types.h"

namespace orvw {

// One entry of a colour map: pixels of `from` are drawn as `to`.
struct ColourMapEntry {
    plat::win::COLORREF from = 0, to = 0;
    bool operator==(const ColourMapEntry&) const = default;
};
using ColourMap = std::vector<ColourMapEntry>;

// The light grey of the library's pictures.
inline constexpr plat::win::COLORREF kPictureGrey = plat::win::RGB(192, 192, 192);
// The usual map: the pictures' light grey to the system colour `colourIndex`.
ColourMap greyTo(int colourIndex);

class COrvwBitmap {
  public:
    inline static constexpr int kSourceSize = 16;

    // Loads bitmap `resourceId` of the current resource module with `map` applied; a size
    // other than 16 gives a size x size bitmap with the picture stretched into it. False
    // (and the bitmap left empty) when the resource does not load.
    bool LoadScaled(plat::win::UINT resourceId, int size, const ColourMap& map);
    bool loaded() const { return id != 0; }
    void DeleteObject() { *this = COrvwBitmap{}; }
    // The colour a pixel of `colour` in the resource is drawn in.
    plat::win::COLORREF mapped(plat::win::COLORREF colour) const;
    // The platform's bitmap (none while nothing is loaded); copies of this object share it.
    plat::win::HBITMAP handle() const { return bitmap_ ? *bitmap_ : plat::win::HBITMAP{}; }
    // Copies the picture stretched into `into` of `dc`; with `greyed`, every pixel that is not
    // of `background` is drawn in `grey` instead.
    void Draw(plat::win::HDC dc, const plat::win::Rect& into, bool greyed = false,
              plat::win::COLORREF background = 0, plat::win::COLORREF grey = 0) const;

    int id = 0;  // the resource, 0 when nothing is loaded
    int width = 0, height = 0;
    bool stretched = false;  // drawn from the 16 x 16 picture into width x height
    ColourMap colourMap;

  private:
    std::shared_ptr<const plat::win::HBITMAP> bitmap_;
};

}  // namespace orvw
