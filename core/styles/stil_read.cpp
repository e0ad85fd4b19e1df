// Reading styles: the current style of a kind, a stored style by name, and the loaders.
#include <cstring>
#include <string>

#include "orvw2_ids.h"
#include "orvw_services.h"
#include "styles/stil_file.h"
#include "styles/stil_library.h"
#include "styles/stil_ranges.h"
#include "styles/stil_system.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw {

namespace {

// Message kErrStilNotFound: the style name in double quotes, a line break and the notice.
std::string notFoundText(std::string_view name) {
    // The name is put in by replacement and not by formatting, so a percent sign in it stays plain
    // text. A message without the placeholder is shown unchanged.
    std::string text = orvw2String(orvw2::kErrStilNotFound);
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

// The kind has to be set before the search, which compares it with every candidate. The system
// name also takes the fallback, without a message.
void loadStil(StilData* rec, std::uint32_t kind) {
    rec->kind = kind;
    if (!ReadStilFromLib(rec)) FillSystemStil(rec, kind);
}

}  // namespace

void InitStil(StilData* rec, std::uint32_t kind) {
    std::memset(rec, 0, sizeof *rec);
    rec->kind = kind;
    // Kinds from 8 up, 100 included, have no slot in the settings block; the record keeps its kind
    // and an empty name.
    if (kind >= kStilKindCount) return;
    // A reference, so filling an empty slot below changes the shared settings and not a local
    // copy.
    char(&slot)[32] = ORV_GetParDataOrvw()->parStilObozn.names[kind];
    if (fieldText(slot).empty()) setFieldText(slot, SystemStilName(), StilData::kNameChars);
    setFieldText(rec->name, fieldText(slot));
}

bool ReadStilFromLib(StilData* rec) {
    const std::string name(fieldText(rec->name));
    if (name == SystemStilName()) return false;
    const std::optional<std::string> bytes = stil_file::readChecked();
    if (!bytes) return false;
    bool found = false, damaged = false;
    stil_file::forEachRecord(*bytes, [&](const StilData& record) {
        // The walk cannot be stopped early, so the two flags turn the remaining visits into
        // no-ops. The first match decides: if it is damaged, a later record of the same name is
        // not tried.
        if (found || damaged || record.kind != rec->kind || !fieldEquals(record.name, name)) return;
        // A number the style pages would not have accepted marks the record as damaged: the
        // caller keeps what it had (the loaders the system style).
        if (!StilValuesInRange(record)) {
            damaged = true;
            return;
        }
        *rec = record;
        found = true;
    });
    // Damage is tested first because `found` is false in that case too, and the user would be told
    // that the style does not exist.
    if (damaged)
        stil_file::message(orvw2::kErrBadStilFile, 0);
    else if (!found)
        ORV_MessageOrv(notFoundText(name).c_str(), 1);
    return found;
}

void LoadStilKlemma(StilData* rec) {
    loadStil(rec, kStilKlemma);
}
void LoadStilLogElem(StilData* rec) {
    loadStil(rec, kStilLogElem);
}
void LoadStilMikros(StilData* rec) {
    loadStil(rec, kStilMikros);
}
void LoadStilPozOboz(StilData* rec) {
    loadStil(rec, kStilPozOboz);
}
void LoadStilPerechen(StilData* rec) {
    loadStil(rec, kStilPerechen);
}
void LoadStilDopTekst(StilData* rec) {
    loadStil(rec, kStilDopTekst);
}
void LoadStilNomVyvod(StilData* rec) {
    loadStil(rec, kStilNomVyvod);
}

void LoadStilTablRazem(StilData* rec, TablRazColumns* columns) {
    // Columns of an earlier load must go, since the count check below covers everything in the
    // container.
    columns->Flush();
    rec->kind = kStilTablRazem;
    if (ReadStilFromLib(rec)) {
        // ReadStilFromLib returns just the style record, so the file is read again for the
        // columns. If this second reading fails, control drops to the system style at the end.
        if (const std::optional<std::string> bytes = stil_file::readChecked()) {
            const std::string name(fieldText(rec->name));
            stil_file::forEachRecord(*bytes, [&](const StilData& record) {
                if (record.kind != kStilColumn || !fieldEquals(record.name, name)) return;
                StilColumnRecord c;
                std::memcpy(&c, &record, sizeof c);
                columns->Add(TDataTablRaz(fieldText(c.columnName), fieldText(c.columnWidth),
                                          c.headerType, c.autoWidth, c.textAlign, c.columnType));
            });
            // Two stored table styles of one name with two columns each would collect 4 columns
            // against a columnCount of 2 and be refused.
            if (static_cast<std::uint32_t>(columns->GetItemsInContainer()) ==
                rec->tablRazem.columnCount)
                return;
            stil_file::message(orvw2::kErrStilColumns, 1);
            columns->Flush();
        }
    }
    // Every failure ends here with the container empty, so the single default column agrees with
    // the count of 1.
    FillSystemStil(rec, kStilTablRazem);
    columns->Add(DefaultTablRazColumn());
    rec->tablRazem.columnCount = 1;
}

}  // namespace orvw
