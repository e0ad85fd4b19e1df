/*
 * Moves one style between the sheet's pages, a shared working record and the style library.
 * Reading puts the chosen name and kind into the record, loads the rest from the library and has
 * every page show it. Writing goes the other way: checks first, then removal of a style of the
 * same name, then collection from all pages, and last the append. The record belongs to the caller
 * and may be null, in which case the commands do nothing. Names are looked up through the combo
 * box, which ignores case, while the library is addressed by the name as listed.
 */
#include "sheets/page_win_bibl_stil.h"

#include <cstring>

#include "dialogs/dialog_baza.h"
#include "fs/fs.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "styles/stil_file.h"
#include "styles/stil_system.h"
#include "support/decimal_text.h"
#include "support/orvw2_strings.h"
#include "text/letter_case.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

constexpr int kIdRead = 9901, kIdWrite = 9902, kIdDelete = 9903;
constexpr int kIdComment = 9920, kIdStilList = 9960;
constexpr int kIdCurrentName = 9942, kIdCurrentComment = 9941;

// Pages of a connector-table sheet.
constexpr int kPageTablRaz = 1, kPageHeaderFont = 2, kPageRowFont = 3;
// The height and indent texts of a font page are read at most this long.
constexpr std::size_t kHeightChars = 5;

// Shows any message text by its id; CmWrite also uses it to report success.
void warn(int id) {
    ORV_MessageOrv(orvw2String(id).c_str(), 1);
}

std::string cut(std::string text, std::size_t chars) {
    if (text.size() > chars) text.resize(chars);
    return text;
}

// A zero-terminated text field from a string, the rest of the field zeroed.
template <std::size_t N>
void putField(char (&field)[N], const std::string& text, std::size_t chars) {
    // Clearing first removes the tail of a longer old text. At most N - 1 bytes are copied,
    // whatever `chars` says, so the field always ends with a zero.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min({text.size(), chars, N - 1}));
}

template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    // The bound matters for a field that is filled to its end without a zero: reading stops after
    // N bytes.
    return std::string(field, strnlen(field, N));
}

// The length passed on counts the terminating zero.
double textValue(const std::string& text) {
    return decimalValue(text.c_str(), text.size() + 1);
}

}  // namespace

// The kind is copied once and stays fixed for the life of the page; without a record it is 0.
TPageWinBiblStil::TPageWinBiblStil(pw::TPropertySheet* sheet, StilData* rec)
    : TPropertyPageOrv(sheet, orvw2::kDlgPageBiblStil), rec_(rec), kind_(rec ? rec->kind : 0) {
    list_ = std::make_unique<pw::TComboBox>(this, kIdStilList, StilData::kNameChars + 1);
    comment_ = std::make_unique<pw::TEdit>(this, kIdComment, 0);
    responses().onCommand(kIdRead, [this] { CmRead(); });
    responses().onCommand(kIdWrite, [this] { CmWrite(); });
    responses().onCommand(kIdDelete, [this] { CmDelete(); });
}

TPageWinBiblStil::~TPageWinBiblStil() = default;

void TPageWinBiblStil::SetupWindow() {
    TPropertyPageOrv::SetupWindow();
    if (!GetHandle() || !rec_) return;
    // The edit was created with a text limit of 0, so the limit is set here, once its window
    // exists.
    if (pw::HWND c = comment_->GetHandle())
        pw::SendMessage(c, pw::EM_LIMITTEXT, StilData::kCommentChars);
    pw::SetWindowText(GetDlgItem(kIdCurrentName), fieldText(rec_->name));
    pw::SetWindowText(GetDlgItem(kIdCurrentComment), fieldText(rec_->comment));

    // The system style is added apart from the library's records. It can be read like the others,
    // but CheckNameStil refuses to write or delete it.
    list_->AddString(SystemStilName());
    // The list shows the library as it is now; a file that is missing or damaged lists nothing
    // more, without a message (the loaders report such a file when a style is read).
    const std::string path = stil_file::libraryPath();
    if (!path.empty())
        if (std::optional<std::string> bytes = plat::fs::readFile(path);
            bytes && bytes->size() % StilData::kSize == 0)
            stil_file::forEachRecord(*bytes, [this](const StilData& r) {
                // One library file holds the styles of all kinds, so the records of other kinds
                // are passed over.
                if (r.kind == kind_) list_->AddString(fieldText(r.name));
            });

    const std::string name = fieldText(rec_->name);
    // The start index -1 makes the search begin at the first entry.
    pw::SendMessage(list_->GetHandle(), pw::CB_SELECTSTRING, static_cast<pw::WPARAM>(-1),
                    reinterpret_cast<pw::LPARAM>(name.c_str()));
    comment_->SetText(fieldText(rec_->comment));

    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    // Reading needs only a known system folder, whereas writing and deleting also depend on
    // whether that folder can be saved to.
    pw::EnableWindow(GetDlgItem(kIdRead), folder[0] != 0);
    const bool writable = ORV_IsSavePathSysFileOrv();
    pw::EnableWindow(GetDlgItem(kIdWrite), writable);
    pw::EnableWindow(GetDlgItem(kIdDelete), writable);
}

void TPageWinBiblStil::ShowStilData() {
    if (!GetHandle() || !rec_) return;
    list_->SetText(fieldText(rec_->name));
    comment_->SetText(fieldText(rec_->comment));
}

void TPageWinBiblStil::GetStilData() {
    if (!GetHandle() || !rec_) return;
    rec_->kind = kind_;
    putField(rec_->name, listText(), StilData::kNameChars);
    putField(rec_->comment, comment_->GetText(), StilData::kCommentChars);
}

std::string TPageWinBiblStil::listText() const {
    // Cut to the length a record can hold, so that lookups use the same text that GetStilData
    // would store.
    return cut(list_->GetText(), StilData::kNameChars);
}

int TPageWinBiblStil::findExact(const std::string& text) const {
    return list_->FindExact(text);
}

std::string TPageWinBiblStil::entryText(int index) const {
    // An index outside the list, such as the -1 of a failed search, gives an empty text.
    pw::Control* c = list_->control();
    return c && c->items.valid(index) ? c->items.at(index).text : std::string();
}

// Walks the pages by index until the first null. The cast finds pages that also implement
// StilDataPage; others are passed over.
void TPageWinBiblStil::exchangeAll(Exchange how) {
    for (std::int32_t i = 0;; ++i) {
        pw::TPropertyPage* page = GetPageByIndex(this, i);
        if (!page) break;
        if (auto* data = dynamic_cast<StilDataPage*>(page)) {
            if (how == Exchange::Show)
                data->ShowStilData();
            else
                data->GetStilData();
        }
    }
}

// Gives nullptr for every kind but the connector table, and also when the page at index 1 is not
// the table page.
TablRazColumns* TPageWinBiblStil::columns() {
    if (kind_ != kStilTablRazem) return nullptr;
    auto* page = dynamic_cast<TablRazStilPage*>(GetPageByIndex(this, kPageTablRaz));
    return page ? page->columns() : nullptr;
}

void TPageWinBiblStil::loadByKind() {
    switch (kind_) {
        case kStilKlemma:
            LoadStilKlemma(rec_);
            break;
        case kStilTablRazem: {
            TablRazColumns* cols = columns();
            // The loader needs a column vector even when no page offers one; what it puts into
            // this one is dropped at the end of the case.
            TablRazColumns scratch(6, 0, 5);
            LoadStilTablRazem(rec_, cols ? cols : &scratch);
            break;
        }
        case kStilLogElem:
            LoadStilLogElem(rec_);
            break;
        case kStilMikros:
            LoadStilMikros(rec_);
            break;
        case kStilPozOboz:
            LoadStilPozOboz(rec_);
            break;
        case kStilPerechen:
            LoadStilPerechen(rec_);
            break;
        case kStilDopTekst:
            LoadStilDopTekst(rec_);
            break;
        case kStilNomVyvod:
            LoadStilNomVyvod(rec_);
            break;
        // A kind without a loader of its own gets the system style's values.
        default:
            FillSystemStil(rec_, kind_);
            break;
    }
}

// The loaders receive only the record, so its kind and name must be set before loadByKind. The
// pages are refreshed last, from the filled record.
void TPageWinBiblStil::CmRead() {
    if (!rec_) return;
    const int found = findExact(listText());
    if (found < 0) {
        warn(orvw2::kErrNoSuchStil);
        return;
    }
    // The stored name as listed: the library compares names exactly, the list ignores case.
    rec_->kind = kind_;
    putField(rec_->name, entryText(found), StilData::kNameChars);
    loadByKind();
    exchangeAll(Exchange::Show);
}

bool TPageWinBiblStil::ask(int prefixId, const std::string& name, int suffixId) {
    pw::TWindow* sheet = this->sheet();
    const pw::HWND sheetWnd = sheet ? sheet->GetHandle() : 0;
    // The opening quote mark is added here, directly before the name; the suffix text is passed on
    // as it stands.
    const std::string prefix = orvw2String(prefixId) + "\n\"";
    const std::string suffix = orvw2String(suffixId);
    // The sheet is disabled while the question is open, so none of its buttons can be pressed
    // meanwhile. It is enabled again before it is activated, and only if its window still exists.
    if (sheetWnd) pw::EnableWindow(sheetWnd, false);
    const bool yes = ShowYesNo(prefix.c_str(), name.c_str(), suffix.c_str());
    if (sheetWnd && pw::IsWindow(sheetWnd)) {
        pw::EnableWindow(sheetWnd, true);
        pw::SetActiveWindow(sheetWnd);
    }
    return yes;
}

bool TPageWinBiblStil::CheckNameStil(const std::string& name) {
    if (plat::text::equalsNoCase(name, SystemStilName())) {
        warn(orvw2::kErrSystemStilOperation);
        return true;
    }
    if (name.empty()) {
        warn(orvw2::kErrNoStilName);
        return true;
    }
    return false;
}

// Runs before CmWrite collects the pages into the record, so the record may be older than the
// controls. Each value is therefore taken from a page that has a window, and from the record only
// when the page has none.
bool TPageWinBiblStil::CheckStilTablRaz() {
    if (kind_ != kStilTablRazem || !rec_) return false;
    auto exists = [this](std::int32_t index) {
        pw::TPropertyPage* p = GetPageByIndex(this, index);
        return p && p->GetHandle() != 0;
    };
    auto* tabl = dynamic_cast<TablRazStilPage*>(GetPageByIndex(this, kPageTablRaz));
    const bool tablShown = tabl && exists(kPageTablRaz);

    const std::uint32_t storedCount = rec_->tablRazem.columnCount;
    const int columnCount = tablShown ? tabl->shownColumnCount() : static_cast<int>(storedCount);
    if (columnCount == 0) {
        warn(orvw2::kErrNoColumns);
        return true;
    }

    // A row must hold its font and both vertical indents.
    auto needed = [&](std::int32_t fontPage, const TextStyleBlock& block) {
        // A font height of 3.5 with an indent of 1 needs 3.5 + 2 * 1 = 5.5: a row height of 5 is
        // refused and 5.5 passes. The page offers texts to be converted, the record offers
        // numbers.
        auto* font = dynamic_cast<FontHeightPage*>(GetPageByIndex(this, fontPage));
        if (font && exists(fontPage))
            return textValue(cut(font->heightText(), kHeightChars)) +
                   2 * textValue(cut(font->verticalIndentText(), kHeightChars));
        const double height = block.height, indent = block.indentBelow;
        return height + 2 * indent;
    };
    struct Row {
        std::int32_t fontPage;
        const TextStyleBlock* block;
        std::string heightText;
        bool automatic;
        int message;
    };
    const StilTablRazem& t = rec_->tablRazem;
    const Row rows[] = {
        {kPageHeaderFont, &t.headerFont,
         tablShown ? tabl->headerHeightText() : fieldText(t.headerHeight),
         tablShown ? tabl->headerHeightAuto() : t.headerHeightAuto != 0, orvw2::kErrHeaderTooHigh},
        {kPageRowFont, &t.rowFont, tablShown ? tabl->rowHeightText() : fieldText(t.rowHeight),
         tablShown ? tabl->rowHeightAuto() : t.rowHeightAuto != 0, orvw2::kErrRowsTooHigh},
    };
    for (const Row& r : rows) {
        // An automatic height is not compared with the font at all.
        if (r.automatic) continue;
        if (textValue(r.heightText) < needed(r.fontPage, *r.block)) {
            warn(r.message);
            return true;
        }
    }
    return false;
}

void TPageWinBiblStil::CmWrite() {
    if (!rec_) return;
    const std::string text = listText();
    // Both guards come before the question and before any change, so a refusal leaves library,
    // list and record alone.
    if (CheckNameStil(text) || CheckStilTablRaz()) return;
    const int found = findExact(text);
    if (found >= 0) {
        if (!ask(orvw2::kStrChangeQuestion, text, orvw2::kStrChangeQuestionEnd)) return;
        // The style replaced is the one listed, whose stored name may differ in letter case
        // from the typed one. When it cannot be taken out, nothing is written: the library
        // would hold the style twice.
        const std::string stored = entryText(found);
        if (!DeleteStilFromLib(kind_, stored.c_str())) return;
        // The index is still right, because the list has not changed since the search.
        pw::SendMessage(list_->GetHandle(), pw::CB_DELETESTRING, static_cast<pw::WPARAM>(found));
    }
    // The record is overwritten only now; answering no to the question above leaves it as it was.
    exchangeAll(Exchange::Get);
    if (!AppendStilToLib(rec_, columns())) return;
    // The typed spelling becomes the listed one: writing "abc" over "ABC" leaves "abc" in the
    // list.
    list_->AddString(text);
    list_->SetText(text);
    warn(orvw2::kStrStilWritten);
}

void TPageWinBiblStil::CmDelete() {
    if (!rec_) return;
    const std::string text = listText();
    if (CheckNameStil(text)) return;
    const int found = findExact(text);
    if (found < 0) {
        warn(orvw2::kErrNoSuchStil);
        return;
    }
    const std::string stored = entryText(found);
    const ParDataOrvw* par = ORV_GetParDataOrvw();
    // The names in use are indexed by kind, and the bound keeps larger kinds from being looked up
    // there.
    if (par && kind_ < 10) {
        const char(&current)[32] = par->parStilObozn.names[kind_];
        // This comparison respects case, so both the listed and the typed spelling are tried
        // against the name in use.
        if (fieldText(current) == stored || fieldText(current) == text) {
            warn(orvw2::kErrDeleteCurrent);
            return;
        }
    }
    if (!ask(orvw2::kStrDeleteQuestion, text, orvw2::kStrDeleteQuestionEnd)) return;
    if (!DeleteStilFromLib(kind_, stored.c_str())) return;
    pw::SendMessage(list_->GetHandle(), pw::CB_DELETESTRING, static_cast<pw::WPARAM>(found));
    // The deleted entry can no longer stay selected, so the first one is.
    pw::SendMessage(list_->GetHandle(), pw::CB_SETCURSEL, 0);
}

// Besides checking, this stores the chosen name in the record, in its listed spelling. A page
// without a window has nothing to check and agrees.
bool TPageWinBiblStil::CanClose() {
    if (!TPropertyPageOrv::CanClose()) return false;
    if (!rec_ || !GetHandle()) return true;
    const int found = findExact(listText());
    if (found < 0) {
        warn(orvw2::kErrCannotChangeCurrent);
        return false;
    }
    putField(rec_->name, entryText(found), StilData::kNameChars);
    return true;
}

// The qualified call skips the list check of this class and leaves the name in the record
// unchanged.
bool TPageWinBiblStil::KillActive() {
    return TPropertyPageOrv::CanClose();
}

bool TPageWinBiblStil::Apply() {
    return CanClose() && TPropertyPageOrv::Apply();
}

}  // namespace orvw
