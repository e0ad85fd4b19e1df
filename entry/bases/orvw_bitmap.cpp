/*
 * Loads a picture resource into a platform bitmap and paints it, plain or greyed. LoadScaled
 * recolours the resource through the map first and stretches it afterwards, so drawing works on
 * colours that are already mapped. The bitmap handle sits behind a shared pointer, which lets
 * copies of an object use one bitmap. Draw needs a successful load before it and otherwise paints
 * nothing.
 */
#include "bases/orvw_bitmap.h"

#include "res/resources.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace orvw {

ColourMap greyTo(int colourIndex) {
    return {ColourMapEntry{kPictureGrey, plat::win::GetSysColor(colourIndex)}};
}

// The object is emptied before anything is checked, so a failed load also drops the picture held
// before. The fields are set only once a bitmap exists, and loaded() relies on that through id.
bool COrvwBitmap::LoadScaled(plat::win::UINT resourceId, int size, const ColourMap& map) {
    DeleteObject();
    const plat::res::Module* module = plat::res::findModule(plat::win::resourceModule());
    if (!module || resourceId == 0 || !module->bitmaps.count(static_cast<int>(resourceId)))
        return false;
    if (size <= 0) return false;
    std::vector<plat::win::COLORMAP> colours;
    for (const ColourMapEntry& e : map) colours.push_back({e.from, e.to});
    plat::win::HBITMAP picture = plat::win::CreateMappedBitmap(
        plat::win::resourceModule(), static_cast<int>(resourceId), colours);
    if (!picture) return false;
    if (size != kSourceSize) {
        // A bitmap of the size with the picture stretched into it.
        const plat::win::HBITMAP scaled = plat::win::CreateCompatibleBitmap(0, size, size);
        const plat::win::HDC from = plat::win::CreateCompatibleDC(0),
                             to = plat::win::CreateCompatibleDC(0);
        const plat::win::HBITMAP oldFrom = plat::win::SelectObject(from, picture),
                                 oldTo = plat::win::SelectObject(to, scaled);
        const plat::win::Size source = plat::win::bitmapSize(picture);
        plat::win::StretchBlt(to, 0, 0, size, size, from, 0, 0, source.cx, source.cy,
                              plat::win::SRCCOPY);
        // The old bitmaps go back first, because a bitmap still selected into a context cannot be
        // deleted, and `scaled` has to outlive both contexts.
        plat::win::SelectObject(from, oldFrom);
        plat::win::SelectObject(to, oldTo);
        plat::win::DeleteDC(from);
        plat::win::DeleteDC(to);
        plat::win::DeleteObject(picture);
        picture = scaled;
    }
    // The deleter runs when the last copy of the object lets go; it frees the platform bitmap,
    // then the heap cell holding its handle.
    bitmap_ = std::shared_ptr<const plat::win::HBITMAP>(new plat::win::HBITMAP(picture),
                                                        [](const plat::win::HBITMAP* b) {
                                                            plat::win::DeleteObject(*b);
                                                            delete b;
                                                        });
    id = static_cast<int>(resourceId);
    width = height = size;
    stretched = size != kSourceSize;
    colourMap = map;
    return true;
}

void COrvwBitmap::Draw(plat::win::HDC dc, const plat::win::Rect& into, bool greyed,
                       plat::win::COLORREF background, plat::win::COLORREF grey) const {
    namespace pw = plat::win;
    if (!bitmap_) return;
    const pw::Size size = pw::bitmapSize(*bitmap_);
    const pw::HDC source = pw::CreateCompatibleDC(dc);
    pw::HBITMAP shown = *bitmap_, copy;
    if (greyed) {
        // A copy of the picture in which all that is not the background turns grey.
        copy = pw::CreateCompatibleBitmap(dc, size.cx, size.cy);
        const pw::HDC from = pw::CreateCompatibleDC(dc);
        const pw::HBITMAP oldFrom = pw::SelectObject(from, *bitmap_);
        const pw::HBITMAP oldCopy = pw::SelectObject(source, copy);
        pw::BitBlt(source, 0, 0, size.cx, size.cy, from, 0, 0, pw::SRCCOPY);
        // The comparison is exact and sees mapped colours: for a picture loaded with
        // greyTo(COLOR_BTNFACE) the background to pass is the button face colour, not RGB(192,
        // 192, 192).
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (pw::GetPixel(source, x, y) != background) pw::SetPixel(source, x, y, grey);
        pw::SelectObject(source, oldCopy);
        pw::SelectObject(from, oldFrom);
        pw::DeleteDC(from);
        shown = copy;
    }
    const pw::HBITMAP old = pw::SelectObject(source, shown);
    pw::StretchBlt(dc, into.left, into.top, into.width(), into.height(), source, 0, 0, size.cx,
                   size.cy, pw::SRCCOPY);
    pw::SelectObject(source, old);
    pw::DeleteDC(source);
    // Only the grey copy is owned here; the loaded bitmap stays with bitmap_.
    if (copy) pw::DeleteObject(copy);
}

plat::win::COLORREF COrvwBitmap::mapped(plat::win::COLORREF colour) const {
    // The first matching entry wins, and a colour without an entry comes back unchanged.
    for (const ColourMapEntry& e : colourMap)
        if (e.from == colour) return e.to;
    return colour;
}

}  // namespace orvw
