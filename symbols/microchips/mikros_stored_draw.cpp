/*
 * Draws a stored microchip by either of two ways that meet in place(). A catalogue symbol arrives
 * as rows and a head, so its designation record is built here from the current style and the
 * person's choices. A fragment arrives as the parameter block of a macro and keeps its own record,
 * in which the designation alone is replaced. ChooseFragmentMikros wraps the fragment way in a
 * loop around the library chooser. A failed check or a cancelled dialog ends with answer 2, and
 * after that point the placement's own answer is passed on unchanged.
 */
#include "microchips/mikros_stored_draw.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/library_messages.h"
#include "dialogs/dialog_baza.h"
#include "host/lapi2d5.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_katalog_file.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/cursor.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr std::uint32_t kMikrosElement = 1402;
constexpr std::uint32_t kFlagsMask = 0x3FFFFF;
constexpr std::uint32_t kMikrosFlags = 0xA2;
constexpr std::uint32_t kAfterFailure = 2;
constexpr std::uint32_t kChooserSize = 1024;
constexpr std::int32_t kMacroIterator = 27;
constexpr std::size_t kHead = 12;

// The base flags stay set in both modes. With one part and exit after drawing the result is plain
// 0xA2; three parts without exit add both the cycle and the split flag. A count of 0 or below,
// possible in a fragment, counts as unsplit.
std::uint32_t placementFlags(bool exitAfterDrawing, std::int32_t partCount) {
    const std::uint32_t cycle = orvw::kFlagFinishAndDialog, split = orvw::kFlagSplit;
    return kMikrosFlags | (exitAfterDrawing ? 0u : cycle) | (partCount >= 2 ? split : 0u);
}

// The wait cursor while a fragment is read, the previous one back on every exit.
class WaitCursor {
  public:
    WaitCursor() : previous_(pw::SetCursor(pw::LoadCursor(nullptr, pw::IDC_WAIT))) {}
    ~WaitCursor() { pw::SetCursor(previous_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    pw::HCURSOR previous_;
};

// A group read from a fragment, discarded on every exit: nothing of it stays in the document.
class ReadGroup {
  public:
    explicit ReadGroup(std::uint32_t group) : group_(group) {}
    ~ReadGroup() { discard(); }
    ReadGroup(const ReadGroup&) = delete;
    ReadGroup& operator=(const ReadGroup&) = delete;
    std::uint32_t get() const { return group_; }
    // Zeroing the handle makes a second call harmless: DrawFragmentMikros discards early and the
    // destructor then finds nothing to clear.
    void discard() {
        if (group_) ClearGroup(group_);
        group_ = 0;
    }

  private:
    std::uint32_t group_;
};

// The placement of the block's parts (the record at its head, the rows behind it).
std::uint32_t place(const MikrosRows& rows, std::int32_t extraMode,
                    std::vector<TCheckListItem>& parts, const char* functionText,
                    TDataOboznMikros& record, const orvw::StilData& style, std::string& block) {
    // The context only points at the callers' rows, parts, record and style, so these must stay
    // alive and unmoved until GR_DrawOboznMikros returns.
    TDataFantomMikros context;
    context.rows = &rows;
    context.extraMode = extraMode;
    context.partCount = static_cast<std::int32_t>(parts.size());
    context.parts = parts.data();
    context.functionText = functionText;
    context.record = &record;
    context.style = &style;
    context.rowCount = rows.GetItemsInContainer();
    return GR_DrawOboznMikros(&context, block.data(), static_cast<std::uint32_t>(block.size()));
}

std::string currentStyleName() {
    return std::string(
        orvw::fieldText(ORV_GetParDataOrvw()->parStilObozn.names[orvw::kStilMikros]));
}

}  // namespace

bool ReadMikrosRecord(MikrosRows* rows, TDataKatMikros* head, const std::string& path,
                      std::int32_t offset) {
    // The designation list belongs to the caller and must be attached to the head beforehand, as
    // the StoredMikros constructor does.
    if (!rows || !head || !head->designations) return false;
    MikrosRecord record;
    const KatalogStatus status = ReadKatalogRecord(path, offset, record);
    if (status != KatalogStatus::Ok) {
        MessageOrv2(KatalogRecordError(status), 0);
        return false;
    }
    // Output is written from here on only, after the status check, so a failed read leaves the
    // caller's rows and head as they were. The designations are replaced, whereas the rows are
    // added behind those already present.
    head->extraMode = record.extraMode;
    std::memcpy(head->functionText, record.functionText, sizeof head->functionText);
    head->designations->Clear();
    for (const std::string& d : record.designations) head->designations->AddString(d, false);
    head->designations->SelectString(record.current);
    for (const TMikros& row : record.rows) rows->Add(row);
    return true;
}

std::uint32_t DrawOboznMikrosKatalog(const std::string& path, std::int32_t offset,
                                     bool exitAfterDrawing) {
    StoredMikros stored;
    if (!stored.Read(path, offset)) return kAfterFailure;
    MikrosRows& rows = stored.rows;
    TDataKatMikros& head = stored.head;
    std::vector<TCheckListItem>& parts = stored.parts;
    // Rows without a lower boundary still count as one part, so the dialog has something to offer.
    // Three lower boundaries give three items, numbered 1 to 3 and all marked at first.
    head.partCount = std::max(CountLowerBoundaries(rows), 1);
    const std::string format = orvw::orvw2String(kStrNumbered);
    const std::string item = orvw::orvw2String(kStrPartItem);
    for (std::int32_t i = 0; i < head.partCount; ++i) {
        char text[128];
        std::snprintf(text, sizeof text, format.c_str(), item.c_str(), i + 1);
        parts.emplace_back(text, true);
    }
    // The head points at the parts and designations in `stored`, so what the person picks is read
    // back from there for the record and the placement below.
    if (!ExecViborObozMikOtrisov(&head)) return kAfterFailure;
    TDataOboznMikros record = EmptyOboznMikros();
    orvw::setFieldText(record.styleName, currentStyleName());
    // The extra mode splits into two sides: 1 is left, 2 is right, 3 is both. DrawFragmentMikros
    // joins them again as 2 * right + left.
    record.leftExtra = head.extraMode == 1 || head.extraMode == 3 ? 1 : 0;
    record.rightExtra = head.extraMode == 2 || head.extraMode == 3 ? 1 : 0;
    record.severalDesignations = 1;
    record.partCount = head.partCount;
    orvw::setFieldText(record.functionText, orvw::fieldText(head.functionText));
    // The limit of 45 characters leaves the last byte of the 46-byte field for the closing zero.
    orvw::setFieldText(record.designation, stored.designations.GetSelString(), kDesignationChars);
    std::string block;
    try {
        block = MikrosBlockBytes(EmptyOboznMikros(), rows);
    } catch (const std::bad_alloc&) {
        MessageOrv2(kErrCannotWrite, 0);
        return kAfterFailure;
    }
    GR_Setpf(kFlagsMask, placementFlags(exitAfterDrawing, head.partCount));
    orvw::StilData style{};
    orvw::InitStil(&style, orvw::kStilMikros);
    orvw::LoadStilMikros(&style);
    // The record's function text may fill its field without a zero; the drawing takes a string.
    const std::string function(orvw::fieldText(head.functionText));
    return place(rows, head.extraMode, parts, function.c_str(), record, style, block);
}

// Repeats the choice only after answer 1 and only when cycling is asked for; 0 and 2 end the loop,
// so a failed or cancelled fragment does too.
std::uint32_t ChooseFragmentMikros(bool cycleFromLibrary, const std::string& libraryPath,
                                   bool exitAfterDrawing) {
    if (lbCheckFragmentLibrary(libraryPath.c_str(), 0)) lbFragmentLibrary(libraryPath.c_str(), 0);
    ResultNULL();
    // One buffer: it starts as the library and keeps the last choice.
    std::vector<char> path(kChooserSize + 1, 0);
    // The buffer is one byte longer than the copy limit and zero-filled, so even a path cut at
    // 1024 bytes stays terminated.
    std::memcpy(path.data(), libraryPath.data(),
                std::min<std::size_t>(libraryPath.size(), kChooserSize));
    for (;;) {
        // Access is switched off just for the chooser and restored before the answer is examined,
        // so no way out of the loop leaves it off.
        ORV_EnableTaskAccessOrvwWnd(0);
        const std::uint32_t answer =
            lbChoiceFragmentFromLib(path.data(), path.data(), kChooserSize);
        ORV_EnableTaskAccessOrvwWnd(1);
        if (void* host = GetHWindow())
            pw::SetActiveWindow(static_cast<pw::HWND>(reinterpret_cast<std::uintptr_t>(host)));
        if (answer == 0) {
            ResultNULL();
            return kAfterFailure;
        }
        // Answer 3 alone goes on to drawing. Another nonzero answer brings the message and the
        // chooser again, opened at the path last left in the buffer.
        if (answer != 3) {
            MessageOrv2(kErrChooseDrawing, 1);
            continue;
        }
        const std::uint32_t result = DrawFragmentMikros(path.data(), exitAfterDrawing);
        if (result == 1 && cycleFromLibrary) continue;
        return result;
    }
}

std::uint32_t DrawFragmentMikros(const std::string& fragmentPath, bool exitAfterDrawing) {
    WaitCursor wait;
    const double placement[4] = {0, 0, 1.0, 0};
    ReadGroup group(lbReadFragmentToGroup(fragmentPath.c_str(), 0, placement));
    std::uint32_t macro = 0;
    if (group.get() && ExistGroupObj(group.get())) {
        // Only the first macro of the group is looked at. The iterator is released at once, as the
        // macro's handle is all that is needed later.
        if (const std::uint32_t it = CreateIterator(kMacroIterator, group.get())) {
            macro = MoveIterator(it, 'F');
            DeleteIterator(it);
        }
    }
    if (!macro || !ExistObj(macro)) {
        ResultNULL();
        MessageOrv2(kErrFragmentNotDrawn, 0);
        return kAfterFailure;
    }
    std::uint32_t flags = 0, id = 0;
    const std::uint32_t size = GetMacroParamSize(macro);
    // A macro without parameters, or one whose element number is not 1402, is some other object
    // and is refused before its bytes are read.
    if (size == 0 || !GR_GetMacroParamOrvFunck(macro, &flags, &id) || id != kMikrosElement) {
        ResultNULL();
        MessageOrv2(kErrNoMikrosInFragment, 1);
        return kAfterFailure;
    }
    std::string buffer;
    try {
        buffer.assign(size, '\0');
    } catch (const std::bad_alloc&) {
        MessageOrv2(kErrFragmentNotDrawn, 0);
        return kAfterFailure;
    }
    // The length test must come before the subtraction below, since an unsigned size under 12
    // would wrap to a huge number. A block of four rows measures 12 + 240 + 4 * 38 = 404 bytes.
    if (!GetMacroParam(macro, buffer.data(), size) || size < kHead) {
        ResultNULL();
        MessageOrv2(kErrFragmentNotDrawn, 0);
        return kAfterFailure;
    }
    // The block comes from a file: it must hold the record and whole rows.
    MikrosBlockCheck check = ReadMikrosBlock(buffer.data() + kHead, size - kHead);
    if (!check.block) {
        MessageOrv2(kErrNoMikrosInFragment, 1);
        return kAfterFailure;
    }
    MikrosBlock& stored = *check.block;
    TDataOboznMikros& record = stored.record;
    if (orvw::fieldText(record.styleName).empty()) {
        MessageOrv2(kErrMikrosRecord, 0);
        return kAfterFailure;
    }
    orvw::StilData style{};
    orvw::InitStil(&style, orvw::kStilMikros);
    orvw::setFieldText(style.name, orvw::fieldText(record.styleName));
    orvw::LoadStilMikros(&style);
    // The name is set before loading and compared afterwards: a different name means the stored
    // style was not found, and the person decides whether to draw with what was loaded.
    if (!orvw::fieldEquals(style.name, orvw::fieldText(record.styleName))) {
        const std::string prefix = orvw::orvw2String(kStrMikrosStyleMissing);
        const std::string suffix = orvw::orvw2String(kStrMikrosContinueDraw);
        if (!orvw::ShowYesNo(prefix.c_str(), record.styleName, suffix.c_str()))
            return kAfterFailure;
    }
    TComboBoxData designations;
    // The designations hang on the macro, so they are read before the group is discarded; `macro`
    // must not be used after that.
    SaveLoadAttrMikros(macro, &designations, false);
    group.discard();
    designations.SelectString(orvw::fieldText(record.designation));
    // The choice is offered for one part: the fragment holds the part it was written from.
    std::vector<TCheckListItem> offered{
        TCheckListItem(orvw::orvw2String(kStrPartItem) + "1", true)};
    TDataKatMikros head;
    head.partCount = 1;
    head.parts = &offered;
    head.designations = &designations;
    head.extraMode = 2 * record.rightExtra + record.leftExtra;
    std::memcpy(head.functionText, record.functionText, sizeof head.functionText);
    if (!ExecViborObozMikOtrisov(&head)) return kAfterFailure;
    // A count below 1 is one part, as the drawing reads 0 and 1.
    const std::int32_t partCount = std::max(record.partCount, 1);
    std::vector<TCheckListItem> parts;
    // The current part counts from zero: with three parts and current part 1, only the second is
    // marked. The marks come from the record, not from the item offered in the dialog.
    for (std::int32_t k = 0; k < partCount; ++k)
        parts.emplace_back(std::string(), k == record.currentPart);
    // The chosen designation goes into the record before the block is built, so the block's bytes
    // and the record in the context agree.
    orvw::setFieldText(record.designation, designations.GetSelString(), kDesignationChars);
    std::string block = MikrosBlockBytes(record, stored.rows);
    GR_Setpf(kFlagsMask, placementFlags(exitAfterDrawing, record.partCount));
    return place(stored.rows, 2 * record.rightExtra + record.leftExtra, parts, record.functionText,
                 record, style, block);
}

}  // namespace orvw2
