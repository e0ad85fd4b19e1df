// Catalogue 26, switching devices: the creators of elements 2601 to 2624 as rows of the creator
// engine. The contacts whose record is the pressed picture button of a chooser, the switches
// with a table-driven dialog and the pusher and commutation table with dialogs of their own
// classes are plain rows with their drawing rules; the sliding contact (whose dialog converts
// its numbers to texts), the multi-contact button (a record of variable size) and the mechanical
// link (a creator that repeats the link process) run their own protocol after the slide.
#include "switching/switching_creators.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "dialogs/par_win_opc_data.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "support/fixed_text.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_dialogs.h"
#include "switching/switching_records.h"

namespace orvw2 {
namespace {

// The texts that stand for a symbol in its slide: height 5 mm, width factor 1.
constexpr double kSlideTextHeight = 5.0;
constexpr double kSlideTextWidth = 1.0;

template <class Record>
Record recordFrom(const std::uint8_t* bytes) {
    Record r{};
    if (bytes) std::memcpy(&r, bytes, sizeof r);
    return r;
}

// A text field of a record as a string, never read beyond the field.
template <std::size_t N>
std::string textOf(const char (&field)[N]) {
    return std::string(orvw::fieldText(field, N));
}

// ---- drawing functions of the rows: (subtype, variant, first text)

// A whole switching-device symbol: kind and contact type (or count), no step.
void drawKontakt(std::int32_t kind, std::uint32_t typeOrCount, const char*) {
    DrawKontakt(kind, static_cast<std::int32_t>(typeOrCount), 0.0);
}

// The text of string `stringId` of the symbol library at the symbol's origin.
void drawSlideText(std::int32_t stringId, std::uint32_t, const char*) {
    DrawSlideText(stringId);
}

// The sliding contact of a form with a number of surfaces, no step.
void drawSkolz(std::int32_t form, std::uint32_t count, const char*) {
    DrawKontaktSkolz(form, static_cast<std::int32_t>(count), 0.0);
}

// The pusher of a kind on a contact of a type, its base point on the pusher, unturned.
void drawTolkatelAtPusher(std::int32_t kind, std::uint32_t type, const char*) {
    DrawTolkatel(kind, static_cast<std::int32_t>(type), 0, 0.0, 0.0, 0.0, 1.0);
}

// ---- own drawing rules

// 2605: the contacts are the phases' radio words weighted by their count of phases; the kind
// is 13 for right contacts and 14 for left ones (a stored word other than 0 or 1 gives the
// number the sums make, past 32 bits wrapped round).
std::uint64_t avtomatContacts(const ParAvtomat& r) {
    return std::uint64_t{r.onePhase} + 2 * std::uint64_t{r.twoPhase} +
           3 * std::uint64_t{r.threePhase};
}

// 2605: one contact per phase, right or left, `step` apart.
void drawAvtomat(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParAvtomat>(record);
    DrawKontakt(static_cast<std::int32_t>(13u + r.left),
                static_cast<std::int32_t>(avtomatContacts(r)), std::atof(textOf(r.step).c_str()));
}

// 2605: the contacts are drawn one by one, so a stored record gives no more of them than the
// six that its radio words of 0 and 1 can add up to.
bool avtomatSafe(const CreatorRow&, const std::uint8_t* record) {
    return avtomatContacts(recordFrom<ParAvtomat>(record)) <= 6;
}

// 2615: break-before-make (kind 11) or make-before-break (12) over `count` positions.
void drawPereklMnogopoz(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParPereklMnogopoz>(record);
    DrawKontakt(static_cast<std::int32_t>(11u + r.makeBeforeBreak),
                static_cast<std::int32_t>(std::atol(textOf(r.count).c_str())),
                std::atof(textOf(r.step).c_str()));
}

// 2620: `count` independent circuits `step` apart.
void drawPereklNezavCepei(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParPereklNezavCepei>(record);
    DrawKontakt(18, static_cast<std::int32_t>(std::atol(textOf(r.count).c_str())),
                std::atof(textOf(r.step).c_str()));
}

// 2622: drawn here only by hand, at the symbol's origin; otherwise the entry library points it
// onto contacts (UkazTolkatel) and nothing is drawn here.
void drawTolkatel(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParTolkatel>(record);
    if (r.manualDrawing == 0) return;
    DrawTolkatel(TolkatelKind(r), TolkatelContactType(r),
                 static_cast<std::int32_t>(r.baseOnContact), 0.0, 0.0, 0.0, 1.0);
}

// 2624: the table is no macro of the pass, so the pass opens none around it.
void drawTablKommut(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParTablKommut>(record);
    GR_SetIDnfNullOneCikl();
    DrawTablKommut(&r);
}

// ---- flags that follow the dialog

// 2622: a pusher drawn by hand is placed as a symbol of its own, with snapping and the natural
// direction of its base point when that lies on the pusher; one pointed onto contacts is
// placed by the pointing process.
void setpfTolkatel(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParTolkatel>(record);
    const std::uint32_t inc = r.includeInContact ? 0x2000 : 0;
    const std::uint32_t cyc = r.drawByCycle ? 0x4000 : 0;
    if (r.manualDrawing) {
        const std::uint32_t p = r.baseOnPusher ? 0x40u | (r.flag[6] ? 0x400u : 0x200u) : 0u;
        GR_Setpf(0x6640, inc | cyc | p);
    } else {
        GR_Setpf(0x19E7F2, inc | 0x1981F2 | cyc);
    }
}

// ---- the elements that run their own protocol

// Whether a stored 2617 record is safe to draw: the surfaces of a contact over n surfaces are
// drawn one by one, so their count stays within what the dialog offers (15 in line, 8 in a
// ring). Any other value draws as it stands: a form outside 1..4 nothing, a count below 1 no
// surface, any step the distance it gives.
bool SkolzRecordSafe(const ParSkolz& rec) {
    switch (rec.form) {
        case 2:
            return rec.count <= 15;
        case 4:
            return rec.count <= 8;
        default:
            return true;
    }
}

// 2617: the record holds numbers that its dialog converts to and from texts.
void runSkolz(const CreatorRow& row) {
    ParSkolz rec{};
    if (!GR_SetDataToFantomGR(row.flags, &rec, sizeof rec)) return;
    if (GR_GetsizedataF() > 0 && !SkolzRecordSafe(rec)) {
        GR_SeterrorID(orvw::kErrorWrongRecord);
        return;
    }
    std::int32_t form = static_cast<std::int32_t>(rec.form);
    std::int32_t count = static_cast<std::int32_t>(rec.count);
    double step = rec.step;
    if (GR_IsEditParam()) {
        if (!ExecParWinSkolz(&form, &count, &step)) {
            GR_SeterrorID(orvw::kErrorCancelled);
            return;
        }
        rec.form = static_cast<std::uint32_t>(form);
        rec.count = static_cast<std::uint32_t>(count);
        rec.step = step;
    }
    DrawKontaktSkolz(form, count, step);
    GR_InitDataOrvwObjGR(&rec, sizeof rec);
}

// The stored record of 2609 taken apart: false when its count does not fill the block exactly
// (a record of another size than its head gives). The button and link types and the groups'
// contact types are taken as they stand: the drawing draws nothing for a type it does not know.
bool takeKnopkaMnogokont(const std::vector<std::uint8_t>& stored, ParKnopkaMnogokontHead* head,
                         KontaktList* list) {
    if (stored.size() < sizeof *head) return false;
    std::memcpy(head, stored.data(), sizeof *head);
    const std::uint64_t wanted =
        sizeof *head + sizeof(TKontakt) * static_cast<std::uint64_t>(head->count);
    if (wanted != stored.size()) return false;
    for (std::uint32_t i = 0; i < head->count; ++i) {
        TKontakt k;
        std::memcpy(&k, stored.data() + sizeof *head + sizeof(TKontakt) * i, sizeof k);
        list->push_back(k);
    }
    return true;
}

// 2609: the record is the head and one TKontakt per group; its size is the stored one.
void runKnopkaMnogokont(const CreatorRow& row) {
    KontaktList list;
    ParKnopkaMnogokontHead head{};
    head.count = 0;
    head.buttonType = 1;
    head.linkType = 1;
    // The dialog's preview starts as the settings show graphics; its choice is not kept there.
    std::uint32_t preview = ORV_GetParDataOrvw()->parParamWnd.showGraphics;

    const std::int32_t storedSize = GR_GetsizedataF();
    std::vector<std::uint8_t> stored;
    try {
        stored.resize(storedSize > 0 ? static_cast<std::size_t>(storedSize) : 0);
    } catch (const std::bad_alloc&) {
        GR_SeterrorID(orvw::kErrorCancelled);
        return;
    }
    if (!GR_SetDataToFantomGR(row.flags, stored.empty() ? nullptr : stored.data(),
                              static_cast<std::uint32_t>(stored.size()))) {
        GR_SeterrorID(orvw::kErrorCancelled);
        return;
    }
    if (!stored.empty()) {
        if (!takeKnopkaMnogokont(stored, &head, &list)) {
            GR_SeterrorID(orvw::kErrorWrongRecord);
            return;
        }
    }
    if (GR_IsEditParam()) {
        std::uint32_t buttonType = head.buttonType, linkType = head.linkType;
        if (!ExecParWinKnMgk(&buttonType, &linkType, &list, &preview)) {
            GR_SeterrorID(orvw::kErrorCancelled);
            return;
        }
        head.buttonType = buttonType;
        head.linkType = linkType;
    }
    head.count = static_cast<std::uint32_t>(list.size());
    DrawKnopkaMnogokont(list, static_cast<std::int32_t>(head.buttonType),
                        static_cast<std::int32_t>(head.linkType),
                        static_cast<std::int32_t>(head.count));

    std::vector<std::uint8_t> record;
    try {
        record.resize(sizeof head + sizeof(TKontakt) * list.size());
    } catch (const std::bad_alloc&) {
        const std::string text = plat::res::stringOr(kModule, kErrCannotWrite);
        ORV_MessageOrv(text.c_str(), 0);
        GR_SeterrorID(orvw::kErrorCancelled);
        return;
    }
    std::memcpy(record.data(), &head, sizeof head);
    for (std::size_t i = 0; i < list.size(); ++i)
        std::memcpy(record.data() + sizeof head + sizeof(TKontakt) * i, &list[i], sizeof(TKontakt));
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
}

// 2623: the link is drawn by the entry library's link process.
void setpfMehSvyazKontakt(const void* record) {
    const auto* r = static_cast<const ParMehSvyazKontakt*>(record);
    GR_Setpf(0x4000, r->drawByCycle ? 0x4000 : 0);
}
LinkRequest mehSvyazKontaktRequest(const void* record) {
    const auto* r = static_cast<const ParMehSvyazKontakt*>(record);
    return {r->doubleLine != 0, r->byContactParts != 0, r->joinParts != 0, r->includeLink != 0};
}
void runMehSvyazKontakt(const CreatorRow& row) {
    ParMehSvyazKontakt rec{};
    RunMehSvyaz(row.flags, row.dialogId, &rec, sizeof rec, setpfMehSvyazKontakt,
                mehSvyazKontaktRequest);
}

// ---- the rows

// A contact whose record is the button pressed in `dialogId`, drawn as `kind` with the
// contact type button + `offset`; its slide shows `slideType`.
constexpr CreatorRow contact(std::int32_t id, std::int32_t kind, std::uint32_t flags,
                             std::int32_t dialogId = kDlgKontakt, std::int32_t buttons = 6,
                             std::int32_t offset = 0, std::int32_t slideType = 1) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = drawKontakt,
            .call = {.subtype = kind, .variant = offset, .variantFromRecord = true},
            .slide = {.subtype = kind, .variant = slideType},
            .hasSlide = true};
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t kind, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawKontakt,
            .call = {.subtype = kind}};
}

// clang-format off
constexpr DialogSpec kAvtomatDialog = {
    .nRadio = 5,
    .nEdit = 1,
    .radio = {0, 0, 1, 1, 0},
    .edits = {{EditSpec{.len = 5, .valid = 2, .min = 5.0, .max = 50.0, .nameId = kStrStep,
                        .extra = 1, .text = "10.00"}}},
};
// clang-format on

// clang-format off
constexpr DialogSpec kPereklMnogopozDialog = {
    .nRadio = 2,
    .nEdit = 2,
    .radio = {1, 0},
    .edits = {{EditSpec{.len = 2, .valid = 1, .min = 2.0, .max = 50.0, .nameId = kStrCount,
                        .extra = 1, .text = "5"},
               EditSpec{.len = 5, .valid = 2, .min = 5.0, .max = 30.0, .nameId = kStrStep,
                        .extra = 1, .text = "10.00"}}},
};
// clang-format on

// clang-format off
constexpr DialogSpec kPereklNezavCepeiDialog = {
    .nEdit = 2,
    .edits = {{EditSpec{.len = 2, .valid = 1, .min = 2.0, .max = 50.0, .nameId = kStrCount,
                        .extra = 1, .text = "5"},
               EditSpec{.len = 5, .valid = 2, .min = 2.0, .max = 30.0, .nameId = kStrStep,
                        .extra = 1, .text = "10.00"}}},
};
// clang-format on

// Kind 0 (one-hot over ten radios), base point on the contact, right, open; checks: by hand
// off, included in the contact, drawn by cycle.
constexpr DialogSpec kTolkatelDialog = {
    .nRadio = 17,
    .nCheck = 3,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0},
    .check = {0, 1, 1},
};

// Numbers in pairs; header, extra row, sub-header and number column on; 3 columns, 10 rows.
// clang-format off
constexpr DialogSpec kTablKommutDialog = {
    .nRadio = 3,
    .nCheck = 5,
    .nEdit = 4,
    .radio = {0, 0, 1},
    .check = {1, 1, 1, 0, 1},
    .edits = {{EditSpec{.len = 2, .valid = 1, .min = 1.0, .max = 99.0, .nameId = kStrColumns,
                        .extra = 1, .text = "3"},
               EditSpec{.len = 2, .valid = 1, .min = 1.0, .max = 99.0, .nameId = kStrRows,
                        .extra = 1, .text = "10"},
               EditSpec{.len = 63, .extra = 2, .text = ""},
               EditSpec{.len = 31, .extra = 2, .text = ""}}},
};
// clang-format on

constexpr CreatorRow kRows[] = {
    contact(2601, 0, 0x40003),  // contact
    contact(2602, 3, 0x40002),  // delay on operation and return
    contact(2603, 2, 0x40002),  // delay on return
    contact(2604, 1, 0x40002),  // delay on operation
    {.id = 2605,                // circuit breaker
     .form = CreatorForm::Parameter,
     .flags = 0x2,
     .dialogId = kDlgAvtomat,
     .recordSize = sizeof(ParAvtomat),
     .dialog = &kAvtomatDialog,
     .custom = drawAvtomat,
     .launch = ExecParWinAvtomat,
     .safe = avtomatSafe},
    contact(2606, 4, 0x2),  // button without latching
    contact(2607, 5, 0x2),  // button with independent latching
    contact(2608, 6, 0x2),  // button with dependent latching
    {.id = 2609,            // multi-contact button
     .form = CreatorForm::Own,
     .flags = 0x2,
     .recordSize = sizeof(ParKnopkaMnogokontHead),
     .draw = drawSlideText,
     .slide = {.subtype = kStrKnopkaMnogokont},
     .hasSlide = true,
     .run = runKnopkaMnogokont},
    contact(2610, 8, 0x2),   // button with mechanical action
    contact(2611, 16, 0x2),  // telephone button without latching
    contact(2612, 15, 0x2),  // telephone button with latching
    contact(2613, 7, 0x2),   // toggle switch
    plain(2614, 10, 0x0),    // toggle switch with a middle position
    {.id = 2615,             // multi-position switch
     .form = CreatorForm::Parameter,
     .flags = 0x202,
     .dialogId = kDlgPereklMnogopoz,
     .recordSize = sizeof(ParPereklMnogopoz),
     .dialog = &kPereklMnogopozDialog,
     .custom = drawPereklMnogopoz},
    contact(2616, 9, 0x2),  // reed contact
    {.id = 2617,            // sliding contact
     .form = CreatorForm::Own,
     .flags = 0x2,
     .recordSize = sizeof(ParSkolz),
     .draw = drawSkolz,
     .slide = {.subtype = 1, .variant = 0},
     .hasSlide = true,
     .run = runSkolz},
    contact(2618, 17, 0x2, kDlgDoubleKontakt, 4),            // double make or break
    contact(2619, 20, 0x2, kDlgChangeoverNoBreak, 2, 4, 5),  // changeover without break: 5, 6
    {.id = 2620,                                             // switch of independent circuits
     .form = CreatorForm::Parameter,
     .flags = 0x202,
     .dialogId = kDlgPereklNezavCepei,
     .recordSize = sizeof(ParPereklNezavCepei),
     .dialog = &kPereklNezavCepeiDialog,
     .custom = drawPereklNezavCepei},
    plain(2621, 19, 0x18000),  // switch with complex commutation
    {.id = 2622,               // pushers
     .form = CreatorForm::Parameter,
     .flags = 0x118016,
     .dialogId = kDlgTypeTolkat,
     .recordSize = sizeof(ParTolkatel),
     .dialog = &kTolkatelDialog,
     .draw = drawTolkatelAtPusher,
     .slide = {.subtype = 0, .variant = 1},
     .hasSlide = true,
     .custom = drawTolkatel,
     .setpf = setpfTolkatel,
     .launch = ExecParWinTypeTolkat},
    {.id = 2623,  // mechanical link of contacts
     .form = CreatorForm::Own,
     .flags = 0x1981FA,
     .dialogId = kDlgMehSvyaz,
     .recordSize = sizeof(ParMehSvyazKontakt),
     .draw = drawSlideText,
     .slide = {.subtype = kStrMehSvyaz},
     .hasSlide = true,
     .run = runMehSvyazKontakt},
    {.id = 2624,  // blank of a commutation table
     .form = CreatorForm::Parameter,
     .flags = 0x1181F2,
     .dialogId = kDlgTablPerekl,
     .recordSize = sizeof(ParTablKommut),
     .dialog = &kTablKommutDialog,
     .draw = drawSlideText,
     .slide = {.subtype = kStrTablKommut},
     .hasSlide = true,
     .custom = drawTablKommut,
     .launch = ExecParWinTablPerekl},
};

static_assert(TransferSize(kAvtomatDialog) == sizeof(ParAvtomat));
static_assert(TransferSize(kPereklMnogopozDialog) == sizeof(ParPereklMnogopoz));
static_assert(TransferSize(kPereklNezavCepeiDialog) == sizeof(ParPereklNezavCepei));
static_assert(TransferSize(kTolkatelDialog) == sizeof(ParTolkatel));
static_assert(TransferSize(kTablKommutDialog) == sizeof(ParTablKommut));

}  // namespace

void RunMehSvyaz(std::uint32_t flags, std::int32_t dialogId, void* record, std::uint32_t size,
                 void (*setpf)(const void* record), LinkRequest (*request)(const void* record)) {
    constexpr std::size_t kWords = 7;
    if (size != kWords * sizeof(std::uint32_t)) return;
    orvw::ParWinOpcData descriptor{};
    descriptor.nRadio = 4;
    descriptor.nCheck = 3;
    descriptor.transfer = record;
    if (!GR_SetDataToFantomGR(flags, record, size)) return;
    // A stored record is taken as it stands: its words ask for the link's kinds as not 0, and
    // the dialog shows them as they are.
    std::uint32_t answer = 1;
    for (;;) {
        if (GR_IsEditParam() || answer == 2) {
            // A cancel ends the links without an error id: those drawn so far stay.
            if (!orvw::ExecuteParWinOpc(dialogId, &descriptor)) return;
            setpf(record);
        }
        GR_InitDataOrvwObjGR(record, size);
        const LinkRequest r = request(record);
        answer = GR_CreateAndDrawFantomMehSvz(r.doubleLine, r.byParts, r.join, r.include);
        if (answer == 0) return;
    }
}

void DrawSlideText(std::int32_t stringId) {
    const std::string text = plat::res::stringOr(kModule, stringId);
    Text(0, 0, 0, kSlideTextHeight, kSlideTextWidth, 0, text.c_str());
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
