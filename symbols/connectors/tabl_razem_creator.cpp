// Element 3526, the connector table: its creator on the creator engine. The record has a size
// of its own (a head and every cell text), so the row takes the form Own: the engine draws the
// slide (the header of the current style), CreateFantomTablRazem does the rest.
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "connectors/par_win_tabl_raz.h"
#include "connectors/tabl_razem_draw.h"
#include "connectors/tabl_razem_record.h"
#include "dialogs/par_win_opc_data.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "par_data_orvw.h"
#include "records.h"
#include "res/resources.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"

namespace orvw2 {

namespace {

using orvw::fieldText;
using orvw::setFieldText;

constexpr std::uint32_t kFlagsTablRazem = orvw::kFlagRedoWithDialog | orvw::kFlagNoAngle |
                                          orvw::kFlagNoMirror | orvw::kFlagNoTerminals |
                                          orvw::kFlagNoJunction;
static_assert(kFlagsTablRazem == 0x180A2);

// The connector-table style of `name` (the current one when null) with its columns; a style
// missing from the library or damaged gives the system style.
void loadStyle(const char* name, orvw::StilData* style, orvw::TablRazColumns* columns) {
    orvw::InitStil(style, orvw::kStilTablRazem);
    if (name)
        setFieldText(style->name, fieldText(name, orvw::StilData::kNameChars + 1),
                     orvw::StilData::kNameChars);
    columns->Flush();
    orvw::LoadStilTablRazem(style, columns);
}

// The slide: the header row of the current style, the table having no rows.
void drawSlide(std::int32_t, std::uint32_t, const char*) {
    orvw::StilData style;
    orvw::TablRazColumns columns(6, 0, 5);
    loadStyle(nullptr, &style, &columns);
    DrawTablRazem(columns, &style.tablRazem, OpcTablRazem{});
}

std::string libraryString(std::int32_t id) {
    return plat::res::stringOr(kModule, id);
}

void runTablRazem(const CreatorRow&) {
    CreateFantomTablRazem();
}

// clang-format off
constexpr CreatorRow kRows[] = {
    {.id = 3526,  // connector table
     .form = CreatorForm::Own,
     .flags = kFlagsTablRazem,
     .draw = drawSlide,
     .hasSlide = true,
     .run = runTablRazem},
};
// clang-format on

}  // namespace

orvw::ParWinOpcData TablRazemDescriptor(OpcTablRazem* options) {
    orvw::ParWinOpcData d{};
    d.nRadio = 5;
    d.nCheck = 6;
    d.nEdit = 1;
    d.editLen[0] = 1;
    d.editValid[0] = orvw::ParWinOpcData::kWholeRange;
    d.min[0] = 1.0;
    d.max[0] = 9.0;
    setFieldText(d.name[0], libraryString(kStrTablRazParts), orvw::ParWinOpcData::kNameSize - 1);
    d.extra[0] = orvw::ParWinOpcData::kUpDown;
    d.transfer = options;
    return d;
}

void CreateFantomTablRazem() {
    orvw::StilData style;
    orvw::TablRazColumns columns(6, 0, 5);
    loadStyle(nullptr, &style, &columns);
    OpcTablRazem options;  // the defaults of a new table
    if (GR_IsCreateSlide()) {
        DrawTablRazem(columns, &style.tablRazem, options);
        return;
    }
    if (const orvw::ParDataOrvw* settings = ORV_GetParDataOrvw())
        options.graphicsWindow = settings->parParamWnd.showGraphics ? 1 : 0;
    orvw::ParWinOpcData descriptor = TablRazemDescriptor(&options);

    const std::int32_t size = GR_GetsizedataF();
    std::vector<std::uint8_t> stored(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!GR_SetDataToFantomGR(kFlagsTablRazem, stored.empty() ? nullptr : stored.data(),
                              static_cast<std::uint32_t>(stored.size()))) {
        GR_SeterrorID(orvw::kErrorCancelled);
        return;
    }
    if (!stored.empty()) {
        // A placed table: its head and cells are checked whole before anything is drawn.
        ParTablRazemHead head{};
        if (!TakeTablRazemHead(stored.data(), stored.size(), &head)) {
            GR_SeterrorID(orvw::kErrorWrongRecord);
            return;
        }
        loadStyle(head.styleName, &style, &columns);
        if (std::string(fieldText(style.name)) != std::string(fieldText(head.styleName)) ||
            style.tablRazem.columnCount != head.columns ||
            static_cast<std::uint32_t>(columns.GetItemsInContainer()) != head.columns) {
            const std::string text = libraryString(kErrTablRazStyle) +
                                     std::string(fieldText(head.styleName)) +
                                     libraryString(kErrTablRazStyleEdit);
            ORV_MessageOrv(text.c_str(), 1);
            GR_SeterrorID(orvw::kErrorCancelled);
            return;
        }
        OptionsOfTablRazemHead(head, &options);
        if (!TakeTablRazemCells(stored.data(), stored.size(), head, &columns)) {
            GR_SeterrorID(orvw::kErrorWrongRecord);
            return;
        }
    }
    stored.clear();

    if (GR_IsEditParam()) {
        if (!RunParWinTablRaz(&columns, &descriptor, &style)) {
            GR_SeterrorID(orvw::kErrorCancelled);
            return;
        }
        GR_Setpf(orvw::kFlagDirLeft, options.cursorRight ? orvw::kFlagDirLeft : 0u);
    }
    if (options.asHostTable) GR_SetIDnfNullOneCikl();
    DrawTablRazem(columns, &style.tablRazem, options);

    std::vector<std::uint8_t> record;
    try {
        record = MakeParTablRazem(style.name, options, columns);
    } catch (const std::bad_alloc&) {
        ORV_MessageOrv(libraryString(kErrCannotWrite).c_str(), 0);
        GR_SeterrorID(orvw::kErrorCancelled);
        return;
    }
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
