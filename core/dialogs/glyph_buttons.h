// Picture ("glyph") faces of the push buttons of the library's dialogs and sheets: each button
// id gets a normal face and, optionally, a face shown while it is disabled. The faces are
// bitmap resources of the symbol library.
#pragma once

#include <vector>

#include "win/types.h"

namespace orvw {

struct GlyphButton {
    int id;        // the button's control id
    int normal;    // bitmap of the normal face
    int disabled;  // bitmap of the disabled face, 0 none
};

class GlyphButtons {
  public:
    void add(int id, int normal, int disabled) { buttons_.push_back({id, normal, disabled}); }
    const std::vector<GlyphButton>& buttons() const { return buttons_; }
    const GlyphButton* find(int id) const;
    // Puts the faces on the buttons of `window` that exist; buttons not in the window are
    // left alone (a template may lack one).
    void attach(plat::win::HWND window) const;

  private:
    std::vector<GlyphButton> buttons_;
};

}  // namespace orvw
