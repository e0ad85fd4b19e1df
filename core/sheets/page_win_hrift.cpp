/*
 * Lets the user choose a font and see it at once on two property pages. The list, the colour
 * chooser and the sample are tied by pointers: the list writes the chosen name into its page's
 * string, and the sample reads name and colour back through the list and the bold, italic and
 * underline state from the page's check boxes. A handler therefore changes its value first and
 * then asks the list to redraw. The style page works on its own name and colour and exchanges them
 * with the text block in ShowStilData and GetStilData; the designation page edits the caller's
 * variables directly.
 */
#include "sheets/page_win_hrift.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "dialogs/validators_orv.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "support/decimal_text.h"
#include "support/orvw2_strings.h"
#include "win/choosers.h"
#include "win/fonts.h"
#include "win/gdi.h"
#include "win/messages.h"

namespace orvw {

namespace pw = plat::win;

namespace {

constexpr int kIdColour = 9901;
constexpr int kIdOwnFont = 9951, kIdItalic = 9952, kIdBold = 9953, kIdUnderline = 9954;
constexpr int kIdFirstAlign = 9971, kAlignButtons = 4;
constexpr int kIdHeight = 9961, kIdNarrowing = 9962;
constexpr int kIdIndentLeft = 9920, kIdIndentRight = 9921, kIdIndentVertical = 9922;
constexpr int kIdVerticalLabel = 9943;

constexpr int kNumberEditLimit = 6;  // 5 characters and the zero
constexpr std::size_t kFontNameChars = 127;
// A list entry is cut to this length before its suffix is looked for.
constexpr std::size_t kChosenTextChars = 126;
constexpr int kSampleHeight = 24;

std::string formatted(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, orvw2String(orvw2::kStrNumberFormat).c_str(), v);
    return buf;
}

// The length handed over counts the terminating zero as well as the characters.
double textValue(const std::string& t) {
    return decimalValue(t.c_str(), t.size() + 1);
}

pw::TValidator* numberValidator(double min, double max, int nameId) {
    const std::string chars = orvw2String(orvw2::kStrDecimalSet), name = orvw2String(nameId);
    return new TFilterValidatorOrv(min, max, chars.c_str(), name.c_str());
}

std::string cut(std::string t, std::size_t chars) {
    if (t.size() > chars) t.resize(chars);
    return t;
}

// strnlen stops at the end of the array, so a field filled to its last byte without a zero is
// still read within bounds.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Clears the whole field first, so that no tail of a longer old name stays in the record. At most
// N - 1 characters are copied, which keeps the last byte zero.
template <std::size_t N>
void putField(char (&field)[N], const std::string& t) {
    std::memset(field, 0, N);
    std::memcpy(field, t.data(), std::min(t.size(), N - 1));
}

// The host's default text font, or `fallback` when the host cannot give it.
std::string hostDefaultFont(const std::string& fallback) {
    TextStyleBlock style;
    std::memset(&style, 0, sizeof style);
    // The result code is read straight after the call. On a failure ResultNULL is called before
    // going on with the fallback, so the failed query does not stay behind as the host's current
    // result.
    GetStyleParam(TextStyleBlock::kStyleType, 0, &style, sizeof style);
    if (ReturnResult() == 0) return fieldText(style.fontName);
    ResultNULL();
    return fallback;
}

bool checked(pw::TWindow* page, int id) {
    return pw::SendMessage(page->GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void setCheck(pw::TWindow* page, int id, bool on) {
    pw::SendMessage(page->GetDlgItem(id), pw::BM_SETCHECK,
                    static_cast<pw::WPARAM>(on ? pw::BST_CHECKED : pw::BST_UNCHECKED));
}

// The colour is moved as four raw bytes at the field's offset, so the access does not depend on
// the field's type or alignment. storeColour is its counterpart.
std::uint32_t loadColour(const TextStyleBlock* b) {
    std::uint32_t c;
    std::memcpy(&c, reinterpret_cast<const unsigned char*>(b) + offsetof(TextStyleBlock, colour),
                4);
    return c;
}

void storeColour(TextStyleBlock* b, std::uint32_t c) {
    std::memcpy(reinterpret_cast<unsigned char*>(b) + offsetof(TextStyleBlock, colour), &c, 4);
}

}  // namespace

// ---- the font list

TComboBoxHrift::TComboBoxHrift(pw::TWindow* parent, std::string* fontName,
                               pw::TCheckBox* ownFontCheck, std::uint32_t* colour)
    : TComboBox(parent, kId, static_cast<int>(kFontNameChars) + 1),
      fontName_(fontName),
      ownFont_(ownFontCheck),
      colour_(colour),
      defaultFont_(hostDefaultFont(fontName ? *fontName : std::string())) {
    // Without a parent there is nobody to receive the notifications, so no handlers are
    // registered.
    if (!parent) return;
    parent->responses().onCommand(
        kId, [this] { EvSelChange(); }, pw::CBN_SELCHANGE);
    // Both notifications run the same handler. Running it twice for one choice is harmless,
    // because it derives the name from the current text again.
    parent->responses().onCommand(
        kId, [this] { EvSelChange(); }, pw::CBN_SELENDOK);
    parent->responses().onCommand(
        kId, [this] { EvSelCancel(); }, pw::CBN_SELENDCANCEL);
}

void TComboBoxHrift::SetupWindow() {
    TComboBox::SetupWindow();
    if (!GetHandle()) return;
    const std::string vector = orvw2String(orvw2::kStrVectorSuffix),
                      trueType = orvw2String(orvw2::kStrTrueTypeSuffix);
    // Raster families are skipped. TrueType is tested before the device flag, so a TrueType family
    // is listed even when it also carries that flag; other device fonts are left out, and what
    // remains is marked as vector. Returning true keeps the enumeration going.
    pw::EnumFontFamilies([&](const pw::FontFamily& f) {
        if (f.type & pw::RASTER_FONTTYPE) return true;
        if (f.type & pw::TRUETYPE_FONTTYPE)
            AddString(f.name + trueType);
        else if (!(f.type & pw::DEVICE_FONTTYPE))
            AddString(f.name + vector);
        return true;
    });
    ShowFontName(*fontName_);
    // A name that differs from the host's default counts as an own font. The box is only ever
    // checked here, never cleared.
    if (*fontName_ != defaultFont_ && ownFont_) ownFont_->Check();
}

// The search starts before the first entry and matches beginnings without regard to case, so a
// stored name without a suffix finds its entry with one. If nothing matches, the selection stays
// as it was.
void TComboBoxHrift::ShowFontName(const std::string& name) {
    pw::SendMessage(GetHandle(), pw::CB_SELECTSTRING, static_cast<pw::WPARAM>(-1),
                    reinterpret_cast<pw::LPARAM>(name.c_str()));
}

// Turns the entry's text back into a plain family name by cutting it at the suffix that
// SetupWindow appended: the TrueType one is tried first, then the vector one. A text with neither
// is taken whole. The stored name must stay free of suffixes, since it goes to CreateFont and into
// the record.
void TComboBoxHrift::EvSelChange() {
    std::string chosen = cut(GetText(), kChosenTextChars);
    std::size_t at = chosen.find(orvw2String(orvw2::kStrTrueTypeSuffix));
    if (at == std::string::npos) at = chosen.find(orvw2String(orvw2::kStrVectorSuffix));
    if (at != std::string::npos) chosen.erase(at);
    *fontName_ = chosen;
    if (*fontName_ != defaultFont_ && ownFont_) ownFont_->Check();
    DrawSample();
}

// The stored name is left alone; the list is put back on it.
void TComboBoxHrift::EvSelCancel() {
    ShowFontName(*fontName_);
    DrawSample();
}

// Acts only when the click has left the box unchecked: giving up the own font returns name, list
// and sample to the default font. Checking the box changes nothing until a font is picked.
void TComboBoxHrift::OwnFontClicked() {
    if (!ownFont_ || ownFont_->GetCheck() != pw::BST_UNCHECKED) return;
    ShowFontName(defaultFont_);
    *fontName_ = defaultFont_;
    DrawSample();
}

// The sample registers itself in its constructor, after the list is built, so until then there is
// nothing to repaint.
void TComboBoxHrift::DrawSample() {
    if (sample_) sample_->Paint();
}

// ---- the sample

TStaticHrift::TStaticHrift(pw::TWindow* parent, TComboBoxHrift* fonts)
    : TStatic(parent, kId), fonts_(fonts) {
    proc_.self = this;
    if (fonts) fonts->SetSample(this);
}

// The earlier procedure is put back only while the window still exists and proc_ is its current
// procedure; otherwise a procedure installed later would be overwritten.
TStaticHrift::~TStaticHrift() {
    if (hooked_ && pw::IsWindow(hooked_) && pw::getWindowProc(hooked_) == &proc_)
        pw::setWindowProc(hooked_, proc_.next);
}

void TStaticHrift::SetupWindow() {
    const pw::HWND h = GetHandle();
    // Hooking the same window twice would make proc_.next point at proc_ itself, and each message
    // passed on would recurse without end.
    if (!h || h == hooked_) return;
    proc_.next = pw::setWindowProc(h, &proc_);
    hooked_ = h;
}

pw::LRESULT TStaticHrift::Proc::windowProc(pw::HWND h, pw::UINT msg, pw::WPARAM wp, pw::LPARAM lp) {
    if (msg == pw::WM_PAINT) {
        // BeginPaint also validates the update region; without it the system would keep sending
        // WM_PAINT.
        pw::PAINTSTRUCT ps;
        const pw::HDC dc = pw::BeginPaint(h, &ps);
        self->Draw(dc);
        pw::EndPaint(h, &ps);
        return 0;
    }
    // This is the last message a window gets. Forgetting the handle here keeps the destructor from
    // touching a dead window; the message itself still goes on to the next procedure.
    if (msg == pw::WM_NCDESTROY) self->hooked_ = 0;
    return next ? next->windowProc(h, msg, wp, lp) : pw::DefWindowProc(h, msg, wp, lp);
}

// Draws at once into the control, without waiting for a paint message, so a changed setting shows
// immediately.
void TStaticHrift::Paint() {
    const pw::HWND h = GetHandle();
    if (!h || !fonts_) return;
    const pw::HDC dc = pw::GetDC(h);
    Draw(dc);
    pw::ReleaseDC(h, dc);
}

void TStaticHrift::Draw(pw::HDC dc) const {
    const pw::HWND h = GetHandle();
    if (!h || !fonts_ || !dc) return;
    const pw::Rect r = pw::GetClientRect(h);
    pw::TWindow* page = Parent;
    const bool bold = page && checked(page, kIdBold);
    const bool italic = page && checked(page, kIdItalic);
    // The underline box is looked up before it is asked, since the designation page creates no
    // such control.
    const bool underline = page && page->GetDlgItem(kIdUnderline) && checked(page, kIdUnderline);
    // The chosen font 24 pixels high; its height, narrowing, alignment and indents aside.
    const pw::HFONT font =
        pw::CreateFont(kSampleHeight, 0, 0, 0, bold ? pw::FW_BOLD : pw::FW_NORMAL, italic,
                       underline, 0, 1, 0, 0, 0, 0, fonts_->fontName());
    const pw::HFONT oldFont = pw::SelectObject(dc, font);
    const pw::COLORREF oldBack = pw::SetBkColor(dc, lbGetWorkWindowColor());
    const pw::COLORREF oldText = pw::SetTextColor(dc, fonts_->colour());
    const pw::UINT oldAlign = pw::SetTextAlign(dc, pw::TA_CENTER | pw::TA_TOP);
    // The opaque flag fills the whole rectangle with the background colour, so no separate erasing
    // is needed. With TA_CENTER the x given is the middle of the text; in a control 120 by 36 the
    // text is centred on x = 60 with its top at y = 6.
    pw::ExtTextOut(dc, r.width() / 2, r.height() / 6, pw::ETO_OPAQUE | pw::ETO_CLIPPED, &r,
                   orvw2String(orvw2::kStrSampleText));
    pw::SetTextAlign(dc, oldAlign);
    pw::SetTextColor(dc, oldText);
    pw::SetBkColor(dc, oldBack);
    // The font has to be out of the device context before it is deleted.
    pw::SelectObject(dc, oldFont);
    pw::DeleteObject(font);
}

// ---- lists and colour

void FillVysotaShrift(pw::TComboBox* heightBox, pw::TComboBox* narrowingBox) {
    // The entries pass through the same number format as the values ShowStilData sets, so a
    // standard value reads the same in the list and in the box. The narrowings are 0.5 + 0.25 * i,
    // so i = 2 gives 1.0 and i = 6 gives 2.0. Entries are appended without clearing the boxes.
    static constexpr double kHeights[] = {1.8, 2.5, 3.5, 5.0, 7.0, 10.0, 14.0};
    if (heightBox)
        for (double h : kHeights) heightBox->AddString(formatted(h));
    if (narrowingBox)
        for (int i = 0; i <= 6; ++i) narrowingBox->AddString(formatted(0.5 + 0.25 * i));
}

std::uint32_t* ShriftCustomColours() {
    // Static storage lets colours defined in one run of the chooser reappear in the next, on
    // either page. They start as zeros, which is black.
    static std::array<std::uint32_t, 16> colours{};
    return colours.data();
}

// Returns false for a null colour and when the chooser is left without OK; *colour is then
// unchanged.
bool ChooseColorShrift(pw::TWindow* parent, std::uint32_t* colour, int titleStringId) {
    if (!colour) return false;
    pw::CHOOSECOLOR cc;
    cc.owner = parent ? parent->GetHandle() : 0;
    cc.rgbResult = *colour;
    cc.custColors = ShriftCustomColours();
    // This flag makes the chooser open on rgbResult instead of on black.
    cc.flags = pw::CC_RGBINIT;
    // The chooser of the window model has no title line; `titleStringId` names what the
    // platform's chooser would show in its caption.
    (void)titleStringId;
    if (!pw::ChooseColor(cc)) return false;
    *colour = cc.rgbResult;
    return true;
}

// ---- the style font page

TPageWinHriftStil::TPageWinHriftStil(pw::TPropertySheet* sheet, int titleStringId,
                                     TextStyleBlock* block, std::uint8_t* ownFont,
                                     std::uint32_t options)
    : TPropertyPageOrv(sheet, orvw2::kDlgPageHriftStil),
      title_(titleStringId),
      block_(block),
      ownFont_(ownFont),
      options_(options),
      fontName_(block ? fieldText(block->fontName) : std::string()),
      colour_(block ? loadColour(block) : 0) {
    own_ = std::make_unique<pw::TCheckBox>(this, kIdOwnFont);
    italic_ = std::make_unique<pw::TCheckBox>(this, kIdItalic);
    bold_ = std::make_unique<pw::TCheckBox>(this, kIdBold);
    underline_ = std::make_unique<pw::TCheckBox>(this, kIdUnderline);
    // The list keeps pointers to fontName_, colour_ and the own-font box, so the box must be made
    // before it and the list before the sample. Name and colour are working copies, which the
    // block receives later.
    fonts_ = std::make_unique<TComboBoxHrift>(this, &fontName_, own_.get(), &colour_);
    height_ = std::make_unique<TComboBoxPar>(this, kIdHeight,
                                             numberValidator(0.5, 50.0, orvw2::kStrHeightName));
    narrowing_ = std::make_unique<TComboBoxPar>(
        this, kIdNarrowing, numberValidator(0.1, 2.5, orvw2::kStrNarrowingName));
    // The side indents accept 0 to 50 and the vertical one 0 to 15.
    left_ = std::make_unique<TEditPar>(this, kIdIndentLeft, kNumberEditLimit,
                                       numberValidator(0.0, 50.0, orvw2::kStrIndentName));
    right_ = std::make_unique<TEditPar>(this, kIdIndentRight, kNumberEditLimit,
                                        numberValidator(0.0, 50.0, orvw2::kStrIndentName));
    vertical_ = std::make_unique<TEditPar>(this, kIdIndentVertical, kNumberEditLimit,
                                           numberValidator(0.0, 15.0, orvw2::kStrIndentName));
    sample_ = std::make_unique<TStaticHrift>(this, fonts_.get());
    responses().onCommand(kIdColour, [this] { CmColour(); });
    responses().onCommand(kIdOwnFont, [this] { fonts_->OwnFontClicked(); });
    for (int id : {kIdItalic, kIdBold, kIdUnderline})
        responses().onCommand(id, [this] { fonts_->DrawSample(); });
}

TPageWinHriftStil::~TPageWinHriftStil() = default;

// The base sets up the controls first, then the lists are filled, then the record is shown.
// Options only disable an indent's edit: its value is still displayed, and GetStilData still reads
// it back.
void TPageWinHriftStil::SetupWindow() {
    TPropertyPageOrv::SetupWindow();
    if (!GetHandle()) return;
    FillVysotaShrift(height_.get(), narrowing_.get());
    ShowStilData();
    if (options_ & kHriftIndentAbove)
        pw::SetWindowText(GetDlgItem(kIdVerticalLabel), orvw2String(orvw2::kStrAbove));
    if (options_ & kHriftNoLeftIndent) left_->EnableWindow(false);
    if (options_ & kHriftNoRightIndent) right_->EnableWindow(false);
    if (options_ & kHriftNoVerticalIndent) vertical_->EnableWindow(false);
}

void TPageWinHriftStil::ShowStilData() {
    if (!GetHandle() || !block_) return;
    fontName_ = fieldText(block_->fontName);
    colour_ = loadColour(block_);
    // Here the box follows the stored flag, not a comparison of names; a page without such a flag
    // shows it unchecked.
    own_->SetCheck(ownFont_ && *ownFont_ ? pw::BST_CHECKED : pw::BST_UNCHECKED);
    italic_->SetCheck(block_->italic ? pw::BST_CHECKED : pw::BST_UNCHECKED);
    bold_->SetCheck(block_->bold ? pw::BST_CHECKED : pw::BST_UNCHECKED);
    underline_->SetCheck(block_->underline ? pw::BST_CHECKED : pw::BST_UNCHECKED);
    const int align = block_->align;
    // A stored alignment above 3 leaves all four buttons unchecked.
    for (int i = 0; i < kAlignButtons; ++i) setCheck(this, kIdFirstAlign + i, i == align);
    const double height = block_->height, narrowing = block_->narrowing;
    // The single vertical edit shows the lower indent; the upper one is not read.
    const double left = block_->indentLeft, right = block_->indentRight,
                 below = block_->indentBelow;
    height_->SetText(formatted(height));
    narrowing_->SetText(formatted(narrowing));
    left_->SetText(formatted(left));
    right_->SetText(formatted(right));
    vertical_->SetText(formatted(below));
    fonts_->ShowFontName(fontName_);
    // The sample comes last because it reads the boxes, name and colour set above.
    fonts_->DrawSample();
}

// Does no range checks of its own; the texts are converted as they stand. The name comes from
// fontName_ and not from the list's text, which carries a suffix.
void TPageWinHriftStil::GetStilData() {
    if (!GetHandle() || !block_) return;
    putField(block_->fontName, cut(fontName_, kFontNameChars));
    storeColour(block_, colour_);
    if (ownFont_) *ownFont_ = own_->GetCheck() == pw::BST_CHECKED ? 1 : 0;
    block_->italic = italic_->GetCheck() == pw::BST_CHECKED ? 1 : 0;
    block_->bold = bold_->GetCheck() == pw::BST_CHECKED ? 1 : 0;
    block_->underline = underline_->GetCheck() == pw::BST_CHECKED ? 1 : 0;
    // With no button checked the record keeps the alignment it had.
    for (int i = 0; i < kAlignButtons; ++i)
        if (checked(this, kIdFirstAlign + i)) block_->align = static_cast<std::uint8_t>(i);
    block_->height = textValue(height_->GetText());
    block_->narrowing = textValue(narrowing_->GetText());
    block_->indentLeft = textValue(left_->GetText());
    block_->indentRight = textValue(right_->GetText());
    // One edit serves both vertical fields: 2.5 typed here is stored as the indent above and
    // below, replacing a differing upper value.
    const double vertical = textValue(vertical_->GetText());
    block_->indentBelow = vertical;
    block_->indentAbove = vertical;
}

std::string TPageWinHriftStil::heightText() {
    return height_->GetText();
}
std::string TPageWinHriftStil::verticalIndentText() {
    return vertical_->GetText();
}

// A colour accepted with OK goes into the block at once, ahead of GetStilData, which stores the
// same value again. The sample picks it up through the list's pointer to colour_.
void TPageWinHriftStil::CmColour() {
    if (ChooseColorShrift(this, &colour_, orvw2::kStrColourTitle) && block_)
        storeColour(block_, colour_);
    fonts_->DrawSample();
}

// ---- the designation font page

TPageWinHrift::TPageWinHrift(pw::TPropertySheet* sheet, std::uint32_t transfer[3],
                             std::uint32_t* colour, std::string* fontName)
    : TPropertyPageOrv(sheet, orvw2::kDlgPageHrift), colour_(colour) {
    // The check boxes are made first, in the order of the transfer buffer.
    own_ = std::make_unique<pw::TCheckBox>(this, kIdOwnFont);
    italic_ = std::make_unique<pw::TCheckBox>(this, kIdItalic);
    bold_ = std::make_unique<pw::TCheckBox>(this, kIdBold);
    // The list gets the caller's own string and colour, so a choice on this page takes effect in
    // them immediately, without a separate read-back step.
    fonts_ = std::make_unique<TComboBoxHrift>(this, fontName, own_.get(), colour);
    sample_ = std::make_unique<TStaticHrift>(this, fonts_.get());
    // The three check boxes exchange their states with the caller's array, which must therefore
    // outlive the page's use of it.
    SetTransferBuffer(transfer);
    responses().onCommand(kIdColour, [this] {
        ChooseColorShrift(this, colour_, orvw2::kStrColourTitle);
        fonts_->DrawSample();
    });
    responses().onCommand(kIdOwnFont, [this] { fonts_->OwnFontClicked(); });
    for (int id : {kIdItalic, kIdBold}) responses().onCommand(id, [this] { fonts_->DrawSample(); });
}

TPageWinHrift::~TPageWinHrift() = default;

}  // namespace orvw
