#include "common/creator_engine.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/creators_taking_id.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win.h"
#include "dialogs/par_win_opc.h"
#include "dispatch/element_ids.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "res/resources.h"
#include "support/fixed_text.h"

namespace orvw2 {

namespace {

// The quantity name of an edit is loaded with room for this many characters.
constexpr std::size_t kNameChars = 31;

int clamped(std::int32_t n, int most) {
    return std::clamp(n, 0, most);
}
int radioCount(const DialogSpec& d) {
    return clamped(d.nRadio, DialogSpec::kMaxButtons);
}
int checkCount(const DialogSpec& d) {
    return clamped(d.nCheck, DialogSpec::kMaxButtons);
}
int editCount(const DialogSpec& d) {
    return clamped(d.nEdit, DialogSpec::kMaxEdits);
}
// The bytes of an edit's text field: its text and the terminating zero.
std::size_t fieldSize(const EditSpec& e) {
    return static_cast<std::size_t>(std::max(e.len, 0)) + 1;
}

std::uint32_t wordAt(const std::uint8_t* record, std::size_t at) {
    std::uint32_t w = 0;
    std::memcpy(&w, record + at, sizeof w);
    return w;
}

void putWord(std::uint8_t* record, std::size_t at, std::uint32_t w) {
    std::memcpy(record + at, &w, sizeof w);
}

// The bytes the form itself lays out at the start of the record.
std::size_t layoutSize(const CreatorRow& row) {
    switch (row.form) {
        case CreatorForm::Chooser:
            return 4;
        case CreatorForm::Parameter:
            return row.dialog ? TransferSize(*row.dialog) : 0;
        case CreatorForm::NoRecord:
        case CreatorForm::Own:
            break;
    }
    return 0;
}

// The element's record in the creator's frame: `size` bytes as declared, in a buffer that also
// holds the whole layout, so that neither the dialog nor a reading of the record leaves it
// whatever the row declares.
class Record {
  public:
    explicit Record(const CreatorRow& row)
        : size_(row.recordSize),
          bytes_(std::max<std::size_t>(row.recordSize, layoutSize(row)), 0) {}
    std::uint8_t* data() { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::uint32_t size() const { return size_; }

  private:
    std::uint32_t size_;
    std::vector<std::uint8_t> bytes_;
};

// Zero-filled, then the defaults: a chooser's answer (none yet, or for the slide its first
// variant), a parameter dialog's radio and check words and texts copied byte by byte.
void putDefaults(const CreatorRow& row, std::uint8_t* record, bool forSlide) {
    if (!record) return;
    if (row.form == CreatorForm::Chooser) {
        putWord(record, 0, forSlide ? 1 : 0);
        return;
    }
    if (row.form != CreatorForm::Parameter || !row.dialog) return;
    const DialogSpec& d = *row.dialog;
    const int radios = radioCount(d), checks = checkCount(d);
    for (int i = 0; i < radios; ++i) putWord(record, 4 * i, d.radio[i]);
    for (int i = 0; i < checks; ++i) putWord(record, 4 * (radios + i), d.check[i]);
    for (int i = 0; i < editCount(d); ++i) {
        const EditSpec& e = d.edits[i];
        const char* text = e.text ? e.text : "";
        std::memcpy(record + EditOffset(d, i), text, strnlen(text, fieldSize(e) - 1));
    }
}

// The dialog's descriptor: zeroed, then the controls of the DialogSpec, the quantity names from the
// symbol library's string table, and the record as the transfer buffer.
orvw::ParWinOpcData descriptorOf(const DialogSpec& d, void* transfer) {
    orvw::ParWinOpcData data{};
    data.nRadio = radioCount(d);
    data.nCheck = checkCount(d);
    data.nEdit = editCount(d);
    for (int i = 0; i < data.nEdit; ++i) {
        const EditSpec& e = d.edits[i];
        data.editLen[i] = std::max(e.len, 0);
        data.editValid[i] = e.valid;
        data.min[i] = e.min;
        data.max[i] = e.max;
        data.extra[i] = e.extra;
        if (e.nameId != 0)
            orvw::setFieldText(data.name[i], plat::res::stringOr(kModule, e.nameId), kNameChars);
    }
    data.transfer = transfer;
    return data;
}

// The variant the record holds: a chooser's button number, a parameter record's radio button
// that is on (from 0).
std::uint32_t recordVariant(const CreatorRow& row, const std::uint8_t* record) {
    if (row.form == CreatorForm::Chooser) return wordAt(record, 0);
    if (row.form != CreatorForm::Parameter || !row.dialog) return 0;
    for (int i = 0; i < radioCount(*row.dialog); ++i)
        if (wordAt(record, 4 * static_cast<std::size_t>(i)) != 0)
            return static_cast<std::uint32_t>(i);
    return 0;
}

// The text of the record's first edit, never read beyond its field.
std::string firstText(const CreatorRow& row, const std::uint8_t* record) {
    if (row.form != CreatorForm::Parameter || !row.dialog || editCount(*row.dialog) == 0) return {};
    const auto* field = reinterpret_cast<const char*>(record + EditOffset(*row.dialog, 0));
    return std::string(orvw::fieldText(field, fieldSize(row.dialog->edits[0])));
}

void drawCall(const CreatorRow& row, const DrawCall& call, const std::uint8_t* record) {
    if (!row.draw) return;
    std::uint32_t variant = static_cast<std::uint32_t>(call.variant);
    if (call.variantFromRecord && record) variant += recordVariant(row, record);
    const std::string text = record ? firstText(row, record) : std::string();
    row.draw(call.subtype, variant, text.c_str());
}

void drawRecord(const CreatorRow& row, const std::uint8_t* record) {
    if (row.custom)
        row.custom(row, record);
    else
        drawCall(row, row.call, record);
}

// The slide: the first variant with the defaults, or the row's own slide call.
void drawSlide(const CreatorRow& row) {
    Record slide(row);
    putDefaults(row, slide.data(), true);
    if (row.hasSlide)
        drawCall(row, row.slide, slide.data());
    else
        drawRecord(row, slide.data());
}

// Whether a record taken from the document is safe to draw and to show: every text ends within
// its field, and the element's own rule (a count that drives a loop, an index into a table)
// holds. Any other value is drawn as it stands: a chooser's number that no button gives, a
// radio or check word other than 0 or 1, a number outside its edit's range.
bool safeRecord(const CreatorRow& row, const std::uint8_t* record) {
    if (row.form == CreatorForm::Parameter && row.dialog) {
        const DialogSpec& d = *row.dialog;
        for (int i = 0; i < editCount(d); ++i)
            if (!std::memchr(record + EditOffset(d, i), 0, fieldSize(d.edits[i]))) return false;
    }
    return !row.safe || row.safe(row, record);
}

// Hands the record to GR_SetDataToFantomGR and, when the services copied a stored record in,
// takes it after checking it. `edit` receives GR_IsEditParam. False when the pass ends here.
bool takeRecord(const CreatorRow& row, Record& record, bool* edit) {
    // The services copy the stored record over the buffer they are given (modes 2 and 3) or
    // leave it as it is (mode 0). It comes from the document, so it goes into a copy of the
    // defaults first and is checked there: in mode 0 the copy still holds the defaults.
    std::vector<std::uint8_t> given(record.data(), record.data() + record.size());
    if (!GR_SetDataToFantomGR(row.flags, given.empty() ? nullptr : given.data(), record.size()))
        return false;
    *edit = GR_IsEditParam();
    // A new symbol (mode 0) has no stored record yet.
    if (given.empty() || GR_GetsizedataF() <= 0) return true;
    std::memcpy(record.data(), given.data(), given.size());
    if (safeRecord(row, record.data())) return true;
    GR_SeterrorID(orvw::kErrorWrongRecord);
    return false;
}

void runWithoutRecord(const CreatorRow& row) {
    // The drawing comes before any question, so the slide and the placed symbol are one
    // picture.
    drawRecord(row, nullptr);
    if (GR_IsCreateSlide()) return;
    if (!GR_SetDataToFantomGR(row.flags, nullptr, 0)) return;
    GR_InitDataOrvwObjGR(nullptr, 0);
}

void runWithRecord(const CreatorRow& row) {
    if (GR_IsCreateSlide()) {
        drawSlide(row);
        return;
    }
    Record record(row);
    putDefaults(row, record.data(), false);
    orvw::ParWinOpcData descriptor{};
    if (row.form == CreatorForm::Parameter && row.dialog)
        descriptor = descriptorOf(*row.dialog, record.data());
    bool edit = false;
    if (!takeRecord(row, record, &edit)) return;
    if (edit) {
        if (row.form == CreatorForm::Chooser) {
            // The chooser shows no previous choice: its answer replaces the record.
            const std::int32_t answer = orvw::ExecuteParWin(row.dialogId);
            putWord(record.data(), 0, static_cast<std::uint32_t>(answer));
            if (answer == 0) {
                GR_SeterrorID(orvw::kErrorCancelled);
                return;
            }
        } else if (!(row.launch ? row.launch(&descriptor)
                                : orvw::ExecuteParWinOpc(row.dialogId, &descriptor))) {
            GR_SeterrorID(orvw::kErrorCancelled);
            return;
        }
        if (row.setpf) row.setpf(row, record.data());
    }
    if (!row.drawnElsewhere) drawRecord(row, record.data());
    GR_InitDataOrvwObjGR(record.data(), record.size());
}

// ---- the table of rows

// Function-local so that registrations from other files' static initialisers always find the
// table constructed.
std::array<orvw::Slot<const CreatorRow*>, kElementCount>& rowTable() {
    static std::array<orvw::Slot<const CreatorRow*>, kElementCount> table;
    return table;
}

// The slot of `id`, -1 when the dispatcher would not run a row's creator for it.
int slotOf(std::int32_t id) {
    if (creatorTakesId(id)) return -1;
    return elementIndex(id);
}

// The template of a chooser has exactly its buttons 9901 ... 9900 + buttons among the picture
// buttons 9901 to 9911 that the chooser answers.
const char* chooserTemplateProblem(const CreatorRow& row) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog(kModule, row.dialogId);
    if (!t) return "the chooser's dialog template is not in the resources";
    for (int id = orvw::kFirstVariantButton; id <= orvw::kLastVariantButton; ++id) {
        const bool wanted = id - orvw::kFirstVariantButton < row.buttons;
        if ((t->control(id) != nullptr) != wanted)
            return "the chooser's template has other buttons than the row";
    }
    return nullptr;
}

// The template of a parameter dialog has the controls its descriptor makes: the radios, check
// boxes and edits, each edit's up-down or value-history button.
const char* parameterTemplateProblem(std::int32_t dialogId, const DialogSpec& d) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog(kModule, dialogId);
    if (!t) return "the parameter dialog's template is not in the resources";
    for (int i = 0; i < radioCount(d); ++i)
        if (!t->control(orvw::kIdFirstRadio + i)) return "the template lacks a radio button";
    for (int i = 0; i < checkCount(d); ++i)
        if (!t->control(orvw::kIdFirstCheck + i)) return "the template lacks a check box";
    for (int i = 0; i < editCount(d); ++i) {
        if (!t->control(orvw::kIdFirstEdit + i)) return "the template lacks an edit";
        const std::int32_t extra = d.edits[i].extra;
        if (extra == orvw::ParWinOpcData::kUpDown && !t->control(orvw::kIdFirstUpDown + i))
            return "the template lacks an edit's up-down control";
        if (extra == orvw::ParWinOpcData::kHistory && !t->control(orvw::kIdFirstHistoryButton + i))
            return "the template lacks an edit's value-history button";
    }
    return nullptr;
}

// An element of the form Own: the engine draws its slide, the element's rule does the rest.
void runOwn(const CreatorRow& row) {
    if (GR_IsCreateSlide()) {
        drawSlide(row);
        return;
    }
    if (row.run) row.run(row);
}

}  // namespace

void RunCreator(const CreatorRow& row) {
    switch (row.form) {
        case CreatorForm::NoRecord:
            runWithoutRecord(row);
            return;
        case CreatorForm::Own:
            runOwn(row);
            return;
        case CreatorForm::Chooser:
        case CreatorForm::Parameter:
            break;
    }
    runWithRecord(row);
}

orvw::Slot<const CreatorRow*>* CreatorRowSlot(std::int32_t id) {
    const int i = slotOf(id);
    return i < 0 ? nullptr : &rowTable()[static_cast<std::size_t>(i)];
}

const CreatorRow* CreatorRowOf(std::int32_t id) {
    const orvw::Slot<const CreatorRow*>* slot = CreatorRowSlot(id);
    return slot ? slot->get() : nullptr;
}

std::vector<const CreatorRow*> CreatorRows() {
    std::vector<const CreatorRow*> rows;
    for (const auto& slot : rowTable())
        if (slot) rows.push_back(slot.get());
    return rows;
}

int RegisterCreatorRows(std::span<const CreatorRow> rows) {
    int taken = 0;
    for (const CreatorRow& row : rows)
        if (auto* slot = CreatorRowSlot(row.id); slot && slot->bind(&row)) ++taken;
    return taken;
}

const char* CreatorRowProblem(const CreatorRow& row) {
    if (slotOf(row.id) < 0) return "the id is no element id whose creator takes no argument";
    if (!row.draw && !row.custom) return "the row has neither a drawing function nor a custom rule";
    if (row.hasSlide && !row.draw) return "the row's own slide call has no drawing function";
    if (row.launch && row.form != CreatorForm::Parameter)
        return "a dialog launcher on a row without parameter dialog";
    if (row.run && row.form != CreatorForm::Own) return "a run rule on a row of another form";
    if (row.safe && row.form != CreatorForm::Parameter && row.form != CreatorForm::Chooser)
        return "a record rule on a row without chooser or parameter dialog";
    switch (row.form) {
        case CreatorForm::NoRecord:
            if (row.recordSize != 0) return "a row without record declares a record size";
            if (row.setpf) return "a row without record has a GR_Setpf rule";
            if (row.hasSlide) return "a row without record has a slide of its own";
            if (row.drawnElsewhere) return "a row without record is drawn elsewhere";
            return nullptr;
        case CreatorForm::Chooser:
            if (row.dialogId == 0) return "a chooser row has no dialog id";
            if (row.buttons < 1 || row.buttons > 11) return "a chooser row has not 1 to 11 buttons";
            if (row.recordSize < 4) return "a chooser row's record is shorter than its answer";
            return chooserTemplateProblem(row);
        case CreatorForm::Own:
            if (!row.run) return "an own row has no run rule";
            if (row.setpf) return "an own row has a GR_Setpf rule";
            if (row.drawnElsewhere) return "an own row is drawn elsewhere";
            return nullptr;
        case CreatorForm::Parameter:
            break;
    }
    if (row.dialogId == 0) return "a parameter row has no dialog id";
    if (!row.dialog) return "a parameter row has no DialogSpec";
    const DialogSpec& d = *row.dialog;
    if (d.nRadio < 0 || d.nRadio > DialogSpec::kMaxButtons) return "radio count out of range";
    if (d.nCheck < 0 || d.nCheck > DialogSpec::kMaxButtons) return "check box count out of range";
    if (d.nEdit < 0 || d.nEdit > DialogSpec::kMaxEdits) return "edit count out of range";
    for (int i = 0; i < d.nRadio; ++i)
        if (d.radio[i] > 1) return "a radio default other than 0 or 1";
    for (int i = 0; i < d.nCheck; ++i)
        if (d.check[i] > 1) return "a check box default other than 0 or 1";
    for (int i = 0; i < d.nEdit; ++i) {
        const EditSpec& e = d.edits[i];
        if (e.len < 1) return "an edit takes no character";
        if (e.valid < 0 || e.valid > 2) return "an edit's validator kind is unknown";
        if (e.extra < 0 || e.extra > 2) return "an edit's extra control is unknown";
        if (e.valid != 0 && !(e.min <= e.max)) return "an edit's bounds are out of order";
        if (e.text && std::strlen(e.text) > static_cast<std::size_t>(e.len))
            return "an edit's default text is longer than the edit takes";
        if (e.nameId != 0 && !plat::res::loadString(kModule, e.nameId))
            return "an edit's quantity name is not in the string table";
    }
    if (row.recordSize < TransferSize(d)) return "the record is shorter than the dialog's layout";
    return parameterTemplateProblem(row.dialogId, d);
}

}  // namespace orvw2

namespace orvw2 {

std::vector<std::int32_t> CreatorsTakingId() {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < kElementCount; ++i) {
        const std::int32_t id = elementIdAt(i);
        if (creatorTakesId(id) && creatorOf(id).withId) ids.push_back(id);
    }
    return ids;
}

}  // namespace orvw2
