#include "bases/orvw_bitmap.h"

#include "res/resources.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace orvw {

ColourMap greyTo(int colourIndex) {
    return {ColourMapEntry{kPictureGrey, plat::win::GetSysColor(colourIndex)}};
}

bool COrvwBitmap::LoadScaled(plat::win::UINT resourceId, int size, const ColourMap& map) {
    DeleteObject();
    const plat::res::Module* module = plat::res::findModule(plat::win::resourceModule());
    if (!module || resourceId == 0 || !module->bitmaps.count(static_cast<int>(resourceId)))
        return false;
    if (size <= 0) return false;
    id = static_cast<int>(resourceId);
    width = height = size;
    stretched = size != kSourceSize;
    colourMap = map;
    return true;
}

plat::win::COLORREF COrvwBitmap::mapped(plat::win::COLORREF colour) const {
    for (const ColourMapEntry& e : colourMap)
        if (e.from == colour) return e.to;
    return colour;
}

}  // namespace orvw
