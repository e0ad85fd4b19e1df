/*
 * Runs the modal sheets that edit one style kind, and a separate sheet for one font of the
 * settings block. A static table gives each kind its caption, loader, optional graphics page and
 * font pages. runStyleSheet fills a local record through that loader, lets the pages work on it by
 * pointer and, after OK, puts the record's name into the host's settings. StilSheetOfKind picks
 * the launcher of a kind, while SetParamShriftObozn goes without the table and copies its fields
 * out and back itself.
 */
#include "sheets/style_sheets.h"

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "sheets/page_win_bibl_stil.h"
#include "sheets/page_win_graphics.h"
#include "sheets/page_win_hrift.h"
#include "sheets/page_win_tabl_raz_stil.h"
#include "sheets/property_sheet_orv.h"
#include "styles/stil_library.h"
#include "support/orvw2_strings.h"
#include "win/control.h"
#include "win/messages.h"

namespace orvw {

namespace pw = plat::win;

namespace {

constexpr std::size_t kFontNameChars = 127;

// One font page of a sheet: its tab caption, the text-style block and own-font byte it edits,
// and its option set.
struct FontPageSpec {
    int title;
    // Both accessors take the record as an argument because the table is static while each run has
    // a record of its own; they return addresses inside that record.
    TextStyleBlock* (*block)(StilData&);
    std::uint8_t* (*ownFont)(StilData&);
    std::uint32_t options;
};

// The kind's own page on the sheet's record and, for the connector table, its column vector.
using GraphicsPageMaker = void (*)(pw::TPropertySheet*, StilData&, TablRazColumns*);
using StilLoader = void (*)(StilData*, TablRazColumns*);

struct SheetRow {
    std::uint32_t kind;
    int caption;
    StilLoader load;
    GraphicsPageMaker graphics;  // nullptr: the kind has no graphics page
    std::vector<FontPageSpec> fonts;
};

template <class Page>
void makePage(pw::TPropertySheet* sheet, StilData& rec, TablRazColumns*) {
    new Page(sheet, rec.bytes);
}

// Has the signature of GraphicsPageMaker like makePage, but this page needs the column vector as
// well as its own part of the record.
void makeTablRazPage(pw::TPropertySheet* sheet, StilData& rec, TablRazColumns* columns) {
    new TPageWinTablRazStil(sheet, &rec.tablRazem, columns);
}

// The loader of a kind whose style has no columns.
template <void (*Load)(StilData*)>
void loadStil(StilData* rec, TablRazColumns*) {
    // The column vector is dropped here, which gives a one-argument loader the shape of
    // StilLoader.
    Load(rec);
}

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. Rows are found by their `kind`, not by position.
const SheetRow* sheetSpec(std::uint32_t kind) {
    // clang-format off
    static const SheetRow kSheets[] = {
        {kStilKlemma, orvw2::kStrSheetKlemma, loadStil<LoadStilKlemma>,
         makePage<TPageWinKlemmaStil>, {}},
        {kStilTablRazem, orvw2::kStrSheetTablRaz, LoadStilTablRazem, makeTablRazPage,
         {{orvw2::kStrTabHeaderFont, [](StilData& r) { return &r.tablRazem.headerFont; },
           [](StilData& r) { return &r.tablRazem.ownFontHeader; }, 0},
          {orvw2::kStrTabRowFont, [](StilData& r) { return &r.tablRazem.rowFont; },
           [](StilData& r) { return &r.tablRazem.ownFontRows; }, 0}}},
        {kStilLogElem, orvw2::kStrSheetLogElem, loadStil<LoadStilLogElem>,
         makePage<TPageWinLogElStil>,
         {{orvw2::kStrTabPinsFont, [](StilData& r) { return &r.logElem.pinNumberFont; },
           [](StilData& r) { return &r.logElem.ownFontPinNumber; }, 0},
          {orvw2::kStrTabFunctionFont, [](StilData& r) { return &r.logElem.functionFont; },
           [](StilData& r) { return &r.logElem.ownFontFunction; }, 8}}},
        {kStilMikros, orvw2::kStrSheetMikros, loadStil<LoadStilMikros>,
         makePage<TPageWinMikrosStil>,
         {{orvw2::kStrTabPinsFont, [](StilData& r) { return &r.mikros.pinNumberFont; },
           [](StilData& r) { return &r.mikros.ownFontPinNumber; }, 0},
          {orvw2::kStrTabLabelsFont, [](StilData& r) { return &r.mikros.labelFont; },
           [](StilData& r) { return &r.mikros.ownFontLabel; }, 4},
          {orvw2::kStrTabMikrosFunctionFont, [](StilData& r) { return &r.mikros.functionFont; },
           [](StilData& r) { return &r.mikros.ownFontFunction; }, 8},
          {orvw2::kStrTabDesignationFont, [](StilData& r) { return &r.mikros.designationFont; },
           [](StilData& r) { return &r.mikros.ownFontDesignation; }, 8}}},
        {kStilPozOboz, orvw2::kStrSheetPozOboz, loadStil<LoadStilPozOboz>,
         makePage<TPageWinOboznStil>,
         {{orvw2::kStrFontPozOboz, [](StilData& r) { return &r.pozOboz.designationFont; },
           [](StilData& r) { return &r.pozOboz.ownFontDesignation; }, 7},
          {orvw2::kStrFontRating, [](StilData& r) { return &r.pozOboz.ratingFont; },
           [](StilData& r) { return &r.pozOboz.ownFontRating; }, 7}}},
        {kStilPerechen, orvw2::kStrSheetPerechen, loadStil<LoadStilPerechen>,
         makePage<TPageWinPerElStil>, {}},
        {kStilDopTekst, orvw2::kStrSheetDopTekst, loadStil<LoadStilDopTekst>, nullptr,
         {{orvw2::kStrFontDopTekst, [](StilData& r) { return &r.dopTekst.textFont; },
           [](StilData& r) { return &r.dopTekst.ownFontText; }, 3}}},
        {kStilNomVyvod, orvw2::kStrSheetNomVyvod, loadStil<LoadStilNomVyvod>,
         makePage<TPageWinNomVivStil>,
         {{orvw2::kStrFontNomVyvod, [](StilData& r) { return &r.nomVyvod.pinNumberFont; },
           [](StilData& r) { return &r.nomVyvod.ownFontPinNumber; }, 7}}},
    };
    // clang-format on
    for (const SheetRow& s : kSheets)
        if (s.kind == kind) return &s;
    return nullptr;
}

// A style sheet: once its window is set up, the tabs of its font pages carry the captions the
// sheet gave them.
class TStilSheet : public TPropertySheetOrv {
  public:
    using TPropertySheetOrv::TPropertySheetOrv;
    void SetupWindow() override {
        TPropertySheetOrv::SetupWindow();
        pw::Control* tab = pw::controlOf(pw::GetDlgItem(GetHandle(), pw::PropertySheet::kTabId));
        if (!tab) return;
        // Tab item i belongs to model page i, so each font page is sought by its model page rather
        // than by its place among the children. Library and graphics pages fail the cast and keep
        // their captions. The loop stops at the smaller of the two counts.
        for (int i = 0; i < sheet().pageCount() && i < tab->items.count(); ++i)
            for (pw::TWindow* child : children())
                if (auto* font = dynamic_cast<TPageWinHriftStil*>(child);
                    font && &font->page() == sheet().page(i))
                    tab->items.at(i).text = orvw2String(font->titleStringId());
    }
};

// `from` may lack a terminator within `fromSize`. The target is zeroed and its last byte never
// written, so it ends in zero: with N = 32, a name of 40 bytes is cut to 31.
template <std::size_t N>
void copyName(char (&to)[N], const char* from, std::size_t fromSize) {
    std::memset(to, 0, N);
    std::memcpy(to, from, std::min(strnlen(from, fromSize), N - 1));
}

bool runStyleSheet(std::uint32_t kind) {
    const SheetRow* table = sheetSpec(kind);
    if (!table) return false;
    // The record and the columns are declared before the sheet because its pages hold pointers
    // into them and must be destroyed first.
    StilData rec;
    // The connector table's columns: room for 6, growing by 5.
    TablRazColumns columns(6, 0, 5);
    InitStil(&rec, kind);
    table->load(&rec, &columns);

    ModalDlgPtr<TStilSheet> sheet(new TStilSheet(table->caption));
    // Pages are made in a fixed order: library, graphics if the kind has one, then fonts in table
    // order. They all edit the same `rec`.
    new TPageWinBiblStil(sheet.get(), &rec);
    if (table->graphics) table->graphics(sheet.get(), rec, &columns);
    for (const FontPageSpec& f : table->fonts)
        new TPageWinHriftStil(sheet.get(), f.title, f.block(rec), f.ownFont(rec), f.options);

    const int result = sheet->Execute();
    // Any other result leaves the name in the settings as it was. After OK only the name is copied
    // here, into the slot that `kind` indexes.
    if (result == pw::IDOK)
        if (ParDataOrvw* par = ORV_GetParDataOrvw())
            copyName(par->parStilObozn.names[kind], rec.name, sizeof rec.name);
    sheet.reset();
    return result == pw::IDOK;
}

}  // namespace

// True only when the sheet was closed with OK; the same holds for the seven SetParamStil functions
// that follow.
bool SetParamStilKlemma() {
    return runStyleSheet(kStilKlemma);
}
bool SetParamStilTablRazem() {
    return runStyleSheet(kStilTablRazem);
}
bool SetParamStilLogElem() {
    return runStyleSheet(kStilLogElem);
}
bool SetParamStilMikros() {
    return runStyleSheet(kStilMikros);
}
bool SetParamStilPozOboz() {
    return runStyleSheet(kStilPozOboz);
}
bool SetParamStilPerechen() {
    return runStyleSheet(kStilPerechen);
}
bool SetParamStilDopTekst() {
    return runStyleSheet(kStilDopTekst);
}
bool SetParamStilNomVyvod() {
    return runStyleSheet(kStilNomVyvod);
}

// Hands back the function without running it. A kind outside the eight gives nullptr, so the
// result must be tested before it is called.
StilSheetLauncher StilSheetOfKind(std::int32_t kind) {
    switch (kind) {
        case kStilKlemma:
            return SetParamStilKlemma;
        case kStilTablRazem:
            return SetParamStilTablRazem;
        case kStilLogElem:
            return SetParamStilLogElem;
        case kStilMikros:
            return SetParamStilMikros;
        case kStilPozOboz:
            return SetParamStilPozOboz;
        case kStilPerechen:
            return SetParamStilPerechen;
        case kStilDopTekst:
            return SetParamStilDopTekst;
        case kStilNomVyvod:
            return SetParamStilNomVyvod;
        default:
            return nullptr;
    }
}

void SetParamShriftObozn() {
    ParDataOrvw* par = ORV_GetParDataOrvw();
    if (!par) return;
    // Copies of the settings block's fields: the block is packed and the page works on words.
    ParTextObNoStil& font = par->parTextObNoStil;
    // The write-back after OK relies on these positions: 0 is the own-font flag, 1 italic, 2 bold.
    std::uint32_t transfer[3] = {font.ownFont, font.italic, font.bold};
    std::uint32_t colour = font.colour;
    // strnlen stops at the end of the field, so a name that fills it without a terminator is still
    // read within bounds.
    std::string fontName(font.fontName, strnlen(font.fontName, sizeof font.fontName));

    ModalDlgPtr<TPropertySheetOrv> sheet(new TPropertySheetOrv(orvw2::kStrFontSheet));
    new TPageWinHrift(sheet.get(), transfer, &colour, &fontName);
    const int result = sheet->Execute();
    if (result == pw::IDOK) {
        // Each word is narrowed to its low eight bits: 1 stays 1, while 256 would become 0.
        font.ownFont = static_cast<std::uint8_t>(transfer[0]);
        font.italic = static_cast<std::uint8_t>(transfer[1]);
        font.bold = static_cast<std::uint8_t>(transfer[2]);
        font.colour = colour;
        // Clearing first keeps the tail of a longer former name from showing: 5 bytes written over
        // 11 are followed by zeros. A name of 130 bytes is cut to 127.
        std::memset(font.fontName, 0, sizeof font.fontName);
        std::memcpy(font.fontName, fontName.data(), std::min(fontName.size(), kFontNameChars));
    }
    sheet.reset();
}

}  // namespace orvw
