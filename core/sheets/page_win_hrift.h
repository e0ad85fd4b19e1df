// The font pages: the font page of the style sheets, which edits one text-style block of the
// sheet's record, and the page of the designation-font sheet, which edits the font of symbols
// that use no style. Both share the font list, the sample and the colour chooser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "draw/text_style_block.h"
#include "sheets/edit_par.h"
#include "sheets/page_win_bibl_stil.h"
#include "sheets/property_sheet_orv.h"
#include "win/gdi.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw {

// Option bits of the style font page.
enum HriftOptions : std::uint32_t {
    kHriftNoLeftIndent = 1,
    kHriftNoRightIndent = 2,
    kHriftNoVerticalIndent = 4,
    kHriftIndentAbove = 8,  // the vertical indent is labelled "Сверху"
};

class TStaticHrift;

class TComboBoxHrift : public plat::win::TComboBox {
  public:
    static constexpr int kId = 9960;

    // `fontName` and `colour` are the page's; the host's default font is asked now.
    TComboBoxHrift(plat::win::TWindow* parent, std::string* fontName,
                   plat::win::TCheckBox* ownFontCheck, std::uint32_t* colour);

    // Lists the screen's vector and TrueType families and shows the current font.
    void SetupWindow() override;
    // Repaints the sample of the parent page.
    void DrawSample();
    void SetSample(TStaticHrift* sample) { sample_ = sample; }

    void EvSelChange();  // selection changed or accepted
    void EvSelCancel();
    // The own-font check box was clicked.
    void OwnFontClicked();
    // Shows a font name: the first entry that begins with it.
    void ShowFontName(const std::string& name);

    const std::string& defaultFontName() const { return defaultFont_; }
    const std::string& fontName() const { return *fontName_; }
    std::uint32_t colour() const { return colour_ ? *colour_ : 0; }

  private:
    std::string* fontName_;
    plat::win::TCheckBox* ownFont_;
    std::uint32_t* colour_;
    std::string defaultFont_;
    TStaticHrift* sample_ = nullptr;
};

class TStaticHrift : public plat::win::TStatic {
  public:
    static constexpr int kId = 9941;

    TStaticHrift(plat::win::TWindow* parent, TComboBoxHrift* fonts);
    ~TStaticHrift() override;

    virtual const char* GetClassName() const { return "PrimerHrift"; }
    // Takes the control's paint messages.
    void SetupWindow() override;
    // Draws the sample afresh into the control's device context.
    virtual void Paint();
    // Draws the sample through the font list into `dc`, the control's: "AaBbЮюЯя" in the chosen
    // font 24 pixels high, bold, italic and underlined as the page's boxes say, in the chosen
    // colour on the host's work window colour filling the control, centred a sixth down.
    void Draw(plat::win::HDC dc) const;

  private:
    struct Proc : plat::win::WindowProc {
        TStaticHrift* self = nullptr;
        plat::win::WindowProc* next = nullptr;
        plat::win::LRESULT windowProc(plat::win::HWND h, plat::win::UINT msg, plat::win::WPARAM wp,
                                      plat::win::LPARAM lp) override;
    };
    TComboBoxHrift* fonts_;
    Proc proc_;
    plat::win::HWND hooked_ = 0;
};

// The standard heights 1.80 ... 14.00 and narrowings 0.50 ... 2.00, in this order.
void FillVysotaShrift(plat::win::TComboBox* heightBox, plat::win::TComboBox* narrowingBox);

// Runs the colour chooser started on *colour; on OK the chosen colour is stored there.
bool ChooseColorShrift(plat::win::TWindow* parent, std::uint32_t* colour, int titleStringId);
// The chooser's custom colours, one table for the life of the library.
std::uint32_t* ShriftCustomColours();

class TPageWinHriftStil : public TPropertyPageOrv, public StilDataPage, public FontHeightPage {
  public:
    TPageWinHriftStil(plat::win::TPropertySheet* sheet, int titleStringId, TextStyleBlock* block,
                      std::uint8_t* ownFont, std::uint32_t options);
    ~TPageWinHriftStil() override;

    void SetupWindow() override;
    void ShowStilData() override;
    void GetStilData() override;
    std::string heightText() override;
    std::string verticalIndentText() override;

    int titleStringId() const { return title_; }
    std::uint32_t options() const { return options_; }
    const std::string& workingFontName() const { return fontName_; }
    TComboBoxHrift* fontList() const { return fonts_.get(); }
    TStaticHrift* sample() const { return sample_.get(); }

  private:
    void CmColour();
    int title_;
    TextStyleBlock* block_;
    std::uint8_t* ownFont_;
    std::uint32_t options_;
    std::string fontName_;
    std::uint32_t colour_ = 0;
    std::unique_ptr<plat::win::TCheckBox> own_, italic_, bold_, underline_;
    std::unique_ptr<TComboBoxHrift> fonts_;
    std::unique_ptr<TComboBoxPar> height_, narrowing_;
    std::unique_ptr<TEditPar> left_, right_, vertical_;
    std::unique_ptr<TStaticHrift> sample_;
};

class TPageWinHrift : public TPropertyPageOrv {
  public:
    // transfer: own font, italic, bold (0 or 1 each), moved with check boxes 9951 to 9953.
    TPageWinHrift(plat::win::TPropertySheet* sheet, std::uint32_t transfer[3],
                  std::uint32_t* colour, std::string* fontName);
    ~TPageWinHrift() override;

    TComboBoxHrift* fontList() const { return fonts_.get(); }
    TStaticHrift* sample() const { return sample_.get(); }

  private:
    std::uint32_t* colour_;
    std::unique_ptr<plat::win::TCheckBox> own_, italic_, bold_;
    std::unique_ptr<TComboBoxHrift> fonts_;
    std::unique_ptr<TStaticHrift> sample_;
};

}  // namespace orvw
