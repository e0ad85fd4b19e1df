/*
 * Keeps lookup and drawing apart: when an id was added twice, find answers the first entry, while
 * attach leaves the last one's normal face.
 */
#include "dialogs/glyph_buttons.h"

#include "win/control.h"
#include "win/window.h"

namespace orvw {

const GlyphButton* GlyphButtons::find(int id) const {
    for (const GlyphButton& b : buttons_)
        if (b.id == id) return &b;
    return nullptr;
}

void GlyphButtons::attach(plat::win::HWND window) const {
    for (const GlyphButton& b : buttons_)
        if (plat::win::Control* c = plat::win::controlOf(plat::win::GetDlgItem(window, b.id)))
            c->picture = b.normal;
}

}  // namespace orvw
