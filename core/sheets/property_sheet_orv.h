// The bases of the library's property sheets and pages: glyph buttons, a centred sheet, the
// library help, and the host's task access off while the sheet exists.
#pragma once

#include <cstdint>

#include "dialogs/glyph_buttons.h"
#include "win/messages.h"
#include "win/owl/tpropertysheet.h"

namespace orvw {

// The Help button of a property sheet.
inline constexpr int kIdSheetHelp = plat::win::IDHELP;

class TPropertySheetOrv : public plat::win::TPropertySheet {
  public:
    // Parent GetActiveParentWindow(); caption the library string `captionId`; no Apply
    // button, a Help button. Switches the host's task access off.
    explicit TPropertySheetOrv(std::int32_t captionId);
    ~TPropertySheetOrv() override;

    // Runs once the sheet's window, its buttons and its start page exist: system menu,
    // no context help, centred, buttons captioned and laid out at a quarter, a half and
    // three quarters of the width.
    void SetupWindow() override;

    bool switchedTaskAccess() const { return taskAccessOff_; }
    const GlyphButtons& glyphs() const { return glyphs_; }

  private:
    void layoutButtons(int sheetWidth, int okTop, int bw, int bh);
    bool taskAccessOff_ = false;
    bool setUp_ = false;
    int idleKey_ = 0;
    GlyphButtons glyphs_;
};

class TPropertyPageOrv : public plat::win::TPropertyPage {
  public:
    // A page of `sheet` from the library template `resId`; it offers Help only when the
    // library help file exists.
    TPropertyPageOrv(plat::win::TPropertySheet* sheet, int resId);

    // The library help at the page's template id.
    void Help() override;
    // Shown: the sheet's Help button follows whether this page has help.
    bool SetActive() override;
    bool hasHelp() const { return hasHelp_; }

  private:
    bool hasHelp_;
};

// The page's position among its sheet's pages from 0, -1 when it is not among them.
std::int32_t GetPageIndex(plat::win::TPropertyPage* page);
// The page at `index` in the same sheet as `page`, nullptr when there is none.
plat::win::TPropertyPage* GetPageByIndex(plat::win::TPropertyPage* page, std::int32_t index);

}  // namespace orvw
