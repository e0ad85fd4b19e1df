// The creator engine: every element creator of the symbol families is a row of a table, and
// one routine runs a row through the creator protocol of the current symbol object (slide,
// new symbol, redraw from the stored record, edit with the dialog).
//
// A family file holds its drawing functions and a constexpr table of rows, and registers the
// table with the element dispatcher by instantiating CreatorFamily over it:
//
//     namespace {
//     constexpr orvw2::CreatorRow kRows[] = {
//         {.id = 1301, .flags = 0x1, .draw = drawCapacitor, .call = {0}},
//         ...
//     };
//     }
//     template struct orvw2::CreatorFamily<kRows>;
//
// Code is written only where an element has a rule of its own: `custom` for the way from the
// record to the drawing, `setpf` for the flags bits that follow the dialog, `launch` for a
// parameter dialog of its own class on the same descriptor, and, for an element whose record or
// protocol no form describes (a record of variable size, a record that its dialog converts, a
// creator that repeats its process), the form Own with `run`, which takes over everything after
// the slide while the row still gives the slide, the flags word and the element's place in the
// tables.
//
// The record of a row is checked before anything is drawn and before any dialog opens when it
// comes from the document (redraw and edit), for what would be unsafe to draw or to show: a
// text that fills its field without a terminating zero, and whatever the row's own `safe` rule
// refuses (a count that would make a loop unbounded, an index outside a table). Such a record
// ends the pass with error orvw::kErrorWrongRecord, as a record of another size does. Every
// other value is drawn as it stands, also one that the element's dialog could not have written:
// a chooser's number that no button gives draws what the drawing function makes of it, a radio
// or check word other than 0 or 1 counts as on, a number outside its validator's range is
// drawn with its value. So `custom` and `setpf` may read every text of the record as a
// zero-terminated string within its field, and nothing else of it as checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "dispatch/creator_table.h"

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

// The creator forms: no record and no dialog; a variant chooser whose pressed button is the
// record's u32; a table-driven parameter dialog over the transfer layout; an element that runs
// its own record, dialog and drawing (`run`) and leaves only its slide to the engine.
enum class CreatorForm : std::uint8_t { NoRecord, Chooser, Parameter, Own };

// One edit of a parameter dialog: the longest text, the validator (0 none, 1 integer range,
// 2 real range) with its bounds and the string of orvw2 that names the quantity, the extra
// control (0 none, 1 up-down, 2 value-history button) and the default text.
struct EditSpec {
    std::int32_t len = 0;
    std::int32_t valid = 0;
    double min = 0, max = 0;
    std::int32_t nameId = 0;
    std::int32_t extra = 0;
    const char* text = "";  // Windows-1251
};

// The controls of a parameter dialog in control order, with the record's defaults: one u32 per
// radio button and per check box, then one text field of len + 1 bytes per edit.
struct DialogSpec {
    static constexpr int kMaxButtons = 24;  // the pole supports of catalogue 38 have 22 radios
    static constexpr int kMaxEdits = 4;
    std::int32_t nRadio = 0;
    std::int32_t nCheck = 0;
    std::int32_t nEdit = 0;
    std::array<std::uint8_t, kMaxButtons> radio{};  // defaults, 1 checked
    std::array<std::uint8_t, kMaxButtons> check{};  // defaults, 1 checked
    std::array<EditSpec, kMaxEdits> edits{};
};

// A drawing function of a family: the subtype and variant the row derives, and the first text
// of the record (empty without one).
using DrawFunction = void (*)(std::int32_t subtype, std::uint32_t variant, const char* text);

// The arguments of a drawing call: constants, or the variant taken from the record plus
// `variant` (the offset). The variant of a chooser's record is its button number (1 for
// 9901); of a parameter record, the number of the radio button that is on, counted from 0
// (0 when none is).
struct DrawCall {
    std::int32_t subtype = 0;
    std::int32_t variant = 0;
    bool variantFromRecord = false;
};

struct CreatorRow;
// An element's own rule from the record to the drawing (used in place of `draw` and `call`).
// The record is null for a row without record; for the slide it is the default record (a
// chooser's holds 1, its first variant).
using CustomDraw = void (*)(const CreatorRow& row, const std::uint8_t* record);
// An element's own GR_Setpf rule, applied after its dialog ran (modes 0 and 3).
using SetpfRule = void (*)(const CreatorRow& row, const std::uint8_t* record);
// A parameter dialog of the element's own class run on the engine's descriptor (whose transfer
// pointer is the record) in place of ExecuteParWinOpc(dialogId, ...): true on OK.
using DialogLauncher = bool (*)(orvw::ParWinOpcData* descriptor);
// The creator of an element of the form Own after the slide: it follows the creator protocol
// itself (record, GR_SetDataToFantomGR, dialog, drawing, GR_InitDataOrvwObjGR).
using RunRule = void (*)(const CreatorRow& row);
// An element's own rule on what would be unsafe to draw, beyond the engine's check of the texts
// (say, a count that drives a loop beyond any bound): a stored record it answers false for is
// refused with error orvw::kErrorWrongRecord before any dialog opens or anything is drawn.
using RecordCheck = bool (*)(const CreatorRow& row, const std::uint8_t* record);

struct CreatorRow {
    std::int32_t id = 0;
    CreatorForm form = CreatorForm::NoRecord;
    std::uint32_t flags = 0;             // handed to GR_SetDataToFantomGR
    std::int32_t dialogId = 0;           // the chooser or the parameter dialog
    std::int32_t buttons = 0;            // chooser: its picture buttons 9901 ... (answers 1 ... n)
    std::uint32_t recordSize = 0;        // as declared; may exceed the transfer layout (chooser:
                                         // at least 4; no record: 0)
    const DialogSpec* dialog = nullptr;  // parameter dialog
    DrawFunction draw = nullptr;
    DrawCall call{};        // the drawing from the record (or the constant drawing)
    DrawCall slide{};       // the slide; used only when `hasSlide`
    bool hasSlide = false;  // false: the slide is `call` with the defaults
    CustomDraw custom = nullptr;
    SetpfRule setpf = nullptr;
    bool drawnElsewhere = false;      // the entry library draws it (two points or pointing)
    DialogLauncher launch = nullptr;  // parameter row: its own dialog class (else ExecuteParWinOpc)
    RunRule run = nullptr;            // form Own: everything after the slide
    RecordCheck safe = nullptr;       // chooser or parameter row: its own rule on a stored record
};

// Runs `row` as the creator of its element on the current symbol object.
void RunCreator(const CreatorRow& row);

// The row of `id` among the registered families, null when no family registered one.
const CreatorRow* CreatorRowOf(std::int32_t id);
// Every registered row, in order of element id.
std::vector<const CreatorRow*> CreatorRows();
// Enters rows into the engine's table and answers how many were taken. A row is refused when
// the dispatcher would refuse its creator (an unknown id, or one whose creator takes the id)
// or when its id already has a row: the first row of an id holds.
int RegisterCreatorRows(std::span<const CreatorRow> rows);

// The slot of an id whose creator takes no argument; null for any other. Tests override it
// with a ScopedOverride.
orvw::Slot<const CreatorRow*>* CreatorRowSlot(std::int32_t id);

// The record layout of a parameter dialog: bytes of its transfer part, and where the text of
// edit `i` starts.
constexpr std::size_t TransferSize(const DialogSpec& dialog);
constexpr std::size_t EditOffset(const DialogSpec& dialog, int i);

// What is wrong with a row (null when nothing is), for the family tests: besides the rules that
// CreatorFamily checks when it is compiled, those on its pointers (a drawing function or a
// custom rule; a drawing function for a slide of its own; no GR_Setpf rule without record; a
// parameter row's DialogSpec; a launcher only on a parameter row; an own row's run rule and
// no other row's), the dialog's own (counts and kinds within their
// ranges, lengths of at least 1, bounds in order, defaults of 0 or 1 and texts that fit,
// a record that holds the transfer layout, quantity names that the string table has) and the
// dialog template's (a chooser's picture buttons are exactly its buttons; a parameter dialog's
// template has the controls its DialogSpec makes).
const char* CreatorRowProblem(const CreatorRow& row);

constexpr std::size_t TransferSize(const DialogSpec& dialog) {
    const auto count = [](std::int32_t n, std::int32_t most) {
        return static_cast<std::size_t>(n < 0 ? 0 : n > most ? most : n);
    };
    std::size_t size = 4 * (count(dialog.nRadio, DialogSpec::kMaxButtons) +
                            count(dialog.nCheck, DialogSpec::kMaxButtons));
    for (std::size_t i = 0; i < count(dialog.nEdit, DialogSpec::kMaxEdits); ++i)
        size += static_cast<std::size_t>(dialog.edits[i].len < 0 ? 0 : dialog.edits[i].len) + 1;
    return size;
}

constexpr std::size_t EditOffset(const DialogSpec& dialog, int i) {
    DialogSpec before = dialog;
    before.nEdit = i < 0 ? 0 : i;
    return TransferSize(before);
}

// The rules a table is held to when CreatorFamily is compiled. A broken rule stops the build
// at the call of the function named after it in a constant evaluation. (The rules on pointers,
// such as a row having its drawing function, are CreatorRowProblem's: whether a function's
// address is null is no constant expression where the compiler keeps null-pointer checks, as
// it does under the sanitizers.)
namespace row_rules {
void aRowWithoutRecordHasRecordSize0NoSlideOfItsOwnAndIsDrawnHere();
void aChooserRowNeedsItsDialogIdButtons1To11AndARecordOfAtLeast4Bytes();
void aParameterRowNeedsItsDialogIdAndARecordSize();
void anOwnRowIsDrawnByItsRunRule();
void aFamilyListsEachElementIdOnce();

template <class Rows>
consteval bool check(const Rows& rows) {
    const std::size_t n = std::size(rows);
    for (std::size_t i = 0; i < n; ++i) {
        const CreatorRow& r = rows[i];
        switch (r.form) {
            case CreatorForm::NoRecord:
                if (r.recordSize != 0 || r.hasSlide || r.drawnElsewhere)
                    aRowWithoutRecordHasRecordSize0NoSlideOfItsOwnAndIsDrawnHere();
                break;
            case CreatorForm::Chooser:
                if (r.dialogId == 0 || r.buttons < 1 || r.buttons > 11 || r.recordSize < 4)
                    aChooserRowNeedsItsDialogIdButtons1To11AndARecordOfAtLeast4Bytes();
                break;
            case CreatorForm::Parameter:
                if (r.dialogId == 0 || r.recordSize == 0)
                    aParameterRowNeedsItsDialogIdAndARecordSize();
                break;
            case CreatorForm::Own:
                if (r.drawnElsewhere) anOwnRowIsDrawnByItsRunRule();
                break;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].id == r.id) aFamilyListsEachElementIdOnce();
    }
    return true;
}
}  // namespace row_rules

// Registers a family's rows with the engine and their creators with the element dispatcher at
// static initialisation. `Rows` is a constexpr array of CreatorRow at namespace scope.
template <const auto& Rows>
struct CreatorFamily {
    static constexpr std::size_t kCount = std::size(Rows);
    static_assert(row_rules::check(Rows));

    template <std::size_t I>
    static void create() {
        RunCreator(Rows[I]);
    }

    template <std::size_t... I>
    static std::array<CreatorEntry, kCount> entries(std::index_sequence<I...>) {
        return {CreatorEntry(Rows[I].id, &create<I>)...};
    }

    // One initialiser does both, row by row: the creator first, and the row only when the
    // dispatcher took its creator, so that the two tables agree on which row an id runs (the
    // initialisers of a template's static members run in no fixed order among themselves).
    // Answers the number of rows taken.
    static int registerAll() {
        static const std::array<CreatorEntry, kCount> kEntries =
            entries(std::make_index_sequence<kCount>{});
        int taken = 0;
        for (std::size_t i = 0; i < kCount; ++i) {
            if (registerCreators(std::span<const CreatorEntry>(&kEntries[i], 1)) == 0) continue;
            taken += RegisterCreatorRows(std::span<const CreatorRow>(&Rows[i], 1));
        }
        return taken;
    }
    static inline const int kRegistered = registerAll();
};

}  // namespace orvw2
