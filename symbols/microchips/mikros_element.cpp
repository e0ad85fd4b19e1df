// Element 1402: a microchip symbol composed in the editor and placed part by part. The creator
// builds the whole parameter block (the designation record and every row) and hands it with the
// part context to the entry library's microchip placement, which calls back FantomMikros for the
// phantom of each chosen part and SaveLoadStrToDataCBox for the texts of the designation list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/creator_engine.h"
#include "common/library_messages.h"
#include "dialogs/dialog_baza.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "microchips/draw_mikros.h"
#include "microchips/mikros_editor.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_model.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "res/resources.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "support/program_error.h"

namespace orvw2 {

namespace {

constexpr std::int32_t kMikrosId = 1402;
constexpr std::uint32_t kMikrosFlagsMask = 0x3FFFFF;
constexpr std::uint32_t kMikrosFlags =
    orvw::kFlagRedoWithDialog | orvw::kFlagNoAngle | orvw::kFlagNoMirror;  // 0xA2
constexpr double kSlideTextHeight = 5.0, kSlideTextWidth = 1.0;
// GR_DrawOboznMikros: the person ended the placement through the placement window.
constexpr std::uint32_t kPlacementEndedByWindow = 2;

void drawSlide(std::int32_t, std::uint32_t, const char*) {
    const std::string text = orvw::orvw2String(kStrMikrosSlide);
    Text(0, 0, 0, kSlideTextHeight, kSlideTextWidth, 0, text.c_str());
}

// The editor's data as the creator keeps it for one command.
struct CreatorData {
    MikrosRows rows{10, 0, 5};
    std::array<std::uint32_t, kMikrosWords> words{};
    ParSaveMikros save;
    MikrosReadData read;
    PartBlockMikros parts;
    DataParWinMikros data;
    orvw::StilData style;
    TDataOboznMikros record = EmptyOboznMikros();

    CreatorData() {
        data.transferWords = &words;
        data.saveData = &save;
        data.readData = &read;
        data.partData = &parts;
        for (int w : {kWordLeftExtra, kWordRightExtra, kWordCycle, kWordSeveral, kWordInPin,
                      kWordInIndicator, kWordOutPin, kWordOutIndicator})
            words[static_cast<std::size_t>(w)] = 1;
        words[kWordGraphics] = ORV_GetParDataOrvw()->parParamWnd.showGraphics ? 1 : 0;
        // The write dialog opens on the catalogue target, keeping the text designations and
        // proposing the designation as each part's name.
        for (int w : {kToKatalog, kTextDesignations, kDefaultNames})
            save.words[static_cast<std::size_t>(w)] = 1;
        const char* folder = ORV_GetPathParamKat(2);
        orvw::setFieldText(save.folder, folder ? folder : "");
        orvw::setFieldText(read.folder, folder ? folder : "");
        data.inLabels.AddString("", true);
        data.outLabels.AddString("", true);
    }
    bool word(int w) const { return words[static_cast<std::size_t>(w)] != 0; }
};

// Edit mode: the stored block of the placed part. False when the command ends.
bool takeStoredBlock(CreatorData& c) {
    const std::int32_t size = GR_GetsizedataF();
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size <= 0 || !GR_SetDataToFantomGR(0, buffer.data(), static_cast<std::uint32_t>(size))) {
        MessageOrv2(kErrProgram, 0);
        return false;
    }
    // The block comes from the document: a block of another shape, or a part count beyond its
    // rows, is refused before anything is drawn.
    MikrosBlockCheck check = ReadMikrosBlock(buffer.data(), buffer.size());
    if (!check.block) {
        if (std::string_view(check.problem) == "size")
            MessageOrv2(kErrNoMikrosInFragment, 1);
        else
            MessageOrv2(kErrMikrosRecord, 0);
        return false;
    }
    MikrosBlock& block = *check.block;
    c.record = block.record;
    orvw::setFieldText(c.style.name, orvw::fieldText(c.record.styleName));
    orvw::LoadStilMikros(&c.style);
    if (!orvw::fieldEquals(c.style.name, orvw::fieldText(c.record.styleName))) {
        const std::string prefix = orvw::orvw2String(kStrMikrosStyleMissing);
        const std::string suffix = orvw::orvw2String(kStrMikrosContinueEdit);
        if (!orvw::ShowYesNo(prefix.c_str(), c.record.styleName, suffix.c_str())) return false;
    }
    SaveLoadAttrMikros(0, &c.data.designations, false);
    c.data.designations.SelectString(orvw::fieldText(c.record.designation));
    orvw::setFieldText(c.data.functionText, orvw::fieldText(c.record.functionText));
    c.words[kWordLeftExtra] = c.record.leftExtra ? 1 : 0;
    c.words[kWordRightExtra] = c.record.rightExtra ? 1 : 0;
    c.words[kWordSeveral] = c.record.severalDesignations ? 1 : 0;
    c.words[kWordCycle] = 0;
    for (const TMikros& row : block.rows) c.rows.Add(row);
    // Only the stored part is chosen: editing a part redraws that part alone.
    c.parts.Release();
    const std::int32_t storedParts = c.record.partCount;
    // A count below 1 is one part, as the drawing reads 0 and 1, so that the symbol is not lost.
    c.parts.partCount = std::max(storedParts, 1);
    c.parts.currentPart = c.record.currentPart;
    const std::string item = orvw::orvw2String(kStrPartItem);
    for (std::int32_t k = 0; k < c.parts.partCount; ++k)
        c.parts.partItems.emplace_back(item + std::to_string(k + 1), k == c.record.currentPart);
    return true;
}

void fillRecord(CreatorData& c) {
    TDataOboznMikros& r = c.record;
    orvw::setFieldText(r.styleName, orvw::fieldText(c.style.name));
    r.leftExtra = c.word(kWordLeftExtra) ? 1 : 0;
    r.rightExtra = c.word(kWordRightExtra) ? 1 : 0;
    r.severalDesignations = c.word(kWordSeveral) ? 1 : 0;
    orvw::setFieldText(r.designation, c.data.designations.GetSelString(), kDesignationChars);
    orvw::setFieldText(r.functionText, orvw::fieldText(c.data.functionText));
    r.partCount = c.parts.partCount;
}

void runMikros(const CreatorRow&) {
    CreatorData c;
    orvw::InitStil(&c.style, orvw::kStilMikros);
    orvw::LoadStilMikros(&c.style);
    if (ORV_EditMacroMode() && !takeStoredBlock(c)) return;
    bool ask = GR_IsEditParam();
    for (;;) {
        if (ask) {
            c.parts.Release();
            if (!ExecParWinMikros(&c.rows, &c.data, &c.style)) break;
            std::uint32_t bits = kMikrosFlags;
            if (c.parts.partCount >= 2) bits |= orvw::kFlagSplit;
            if (c.word(kWordCycle)) bits |= orvw::kFlagFinishAndDialog;
            GR_Setpf(kMikrosFlagsMask, bits);
            std::memset(c.record.fragmentName, 0, sizeof c.record.fragmentName);
        }
        ask = true;
        fillRecord(c);
        // The first 240 bytes are the record of each part: FantomMikros writes them.
        std::string block;
        try {
            block = MikrosBlockBytes(EmptyOboznMikros(), c.rows);
        } catch (const std::bad_alloc&) {
            MessageOrv2(kErrCannotWrite, 0);
            break;
        }
        TDataFantomMikros context;
        context.rows = &c.rows;
        context.extraMode = 2 * c.record.rightExtra + c.record.leftExtra;
        // No part is read past the part block's items.
        context.partCount = std::min<std::int32_t>(
            c.parts.partCount, static_cast<std::int32_t>(c.parts.partItems.size()));
        context.parts = c.parts.partItems.data();
        context.functionText = c.data.functionText;
        context.record = &c.record;
        context.style = &c.style;
        context.rowCount = c.rows.GetItemsInContainer();
        const std::uint32_t result =
            GR_DrawOboznMikros(&context, block.data(), static_cast<std::uint32_t>(block.size()));
        if (result == 0) break;
        if (!c.word(kWordCycle) && result != kPlacementEndedByWindow) break;
    }
}

// clang-format off
constexpr CreatorRow kRows[] = {
    {.id = kMikrosId,
     .form = CreatorForm::Own,
     .recordSize = sizeof(TDataOboznMikros),
     .draw = drawSlide,
     .hasSlide = true,
     .run = runMikros},
};
// clang-format on

}  // namespace

template struct CreatorFamily<kRows>;

std::uint32_t NextMikrosPart(TDataFantomMikros& c, void* recordOut, bool repeat) {
    if (repeat) {
        c.currentRow = c.savedRow;
        c.currentPart = c.savedPart;
    }
    c.savedRow = c.currentRow;
    c.savedPart = c.currentPart;
    if (!c.rows || !c.record || !c.style || (c.partCount > 0 && !c.parts)) return 0;
    const MikrosRows& rows = *c.rows;
    // No row is read past the row array, whatever count the context holds.
    const std::int32_t rowCount = std::min(c.rowCount, rows.GetItemsInContainer());
    while (c.currentPart < c.partCount && c.currentRow < rowCount) {
        if (c.parts[c.currentPart].IsChecked()) {
            c.record->currentPart = c.currentPart;
            if (recordOut) std::memcpy(recordOut, c.record, kOboznMikrosSize);
            const std::uint32_t macro =
                DrawMikros(rows, c.functionText, c.record->designation, c.extraMode, c.partCount,
                           c.currentRow, *c.style);
            while (c.currentRow < rowCount && rows[c.currentRow].kind == kRowEmpty) ++c.currentRow;
            ++c.currentPart;
            return macro;
        }
        // The part is passed over: on to the next upper boundary after its own.
        ++c.currentRow;
        while (c.currentRow < rowCount && rows[c.currentRow].kind != kRowUpper) ++c.currentRow;
        ++c.currentPart;
    }
    return 0;
}

void SaveLoadAttrMikros(std::uint32_t object, TComboBoxData* list, bool save) {
    if (!list) return;
    GR_SaveLoadAttrOboznMik(object, list, save ? list->GetCount() : -1);
}

}  // namespace orvw2

std::uint32_t FantomMikros(void* partContext, void* record, std::uint8_t repeat) {
    return orvw::guardExport(orvw2::ShowProgramError, 0, [&]() -> std::uint32_t {
        if (!partContext) return 0;
        return orvw2::NextMikrosPart(*static_cast<orvw2::TDataFantomMikros*>(partContext), record,
                                     repeat != 0);
    });
}

const char* SaveLoadStrToDataCBox(void* list, std::int32_t index, const char* text) {
    return orvw::guardExport(orvw2::ShowProgramError, static_cast<const char*>(nullptr),
                             [&]() -> const char* {
                                 auto* data = static_cast<orvw2::TComboBoxData*>(list);
                                 if (!data) return nullptr;
                                 if (index >= 0) {
                                     const std::string* s = data->At(index);
                                     return s ? s->c_str() : nullptr;
                                 }
                                 if (text) data->AddString(text);
                                 return nullptr;
                             });
}
