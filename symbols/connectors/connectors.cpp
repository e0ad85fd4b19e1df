// Catalogue 35, connectors: the creators of elements 3501 to 3525 and 3527 as rows of the
// creator engine. The pins, sockets, connections, pass-throughs and adapters are the pressed
// button of a chooser, which gives the shape and the offset of the insertion point; the
// telephone plugs and sockets have no record; the multi-contact connector and the tees take a
// table-driven dialog. The connection contacts (their record names a terminal style and may ask
// whether to take the current one) and the mechanical link (a creator that repeats the link
// process) run their own protocol after the slide. The connector table, 3526, has its own file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/creator_engine.h"
#include "connectors/connectors_records.h"
#include "connectors/razem_draw.h"
#include "dialogs/dialog_baza.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "res/resources.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "support/decimal_text.h"
#include "support/fixed_text.h"
#include "switching/switching_creators.h"

namespace orvw2 {
namespace {

using orvw::fieldText;
using orvw::kFlagCycleOn;
using orvw::kFlagDirLeft;
using orvw::kFlagDirUp;
using orvw::kFlagFinishAndDialog;
using orvw::kFlagJoin;
using orvw::kFlagNoAddParams;
using orvw::kFlagNoAngle;
using orvw::kFlagNoBasePoint;
using orvw::kFlagNoCycle;
using orvw::kFlagNoJunction;
using orvw::kFlagNoListData;
using orvw::kFlagNoMirror;
using orvw::kFlagNoRotate;
using orvw::kFlagNoSnap;
using orvw::kFlagNoTerminals;
using orvw::kFlagRedoWithDialog;
using orvw::setFieldText;

std::uint32_t wordAt(const std::uint8_t* record, std::size_t offset) {
    std::uint32_t w = 0;
    if (record) std::memcpy(&w, record + offset, sizeof w);
    return w;
}

template <class Record>
Record recordFrom(const std::uint8_t* bytes) {
    Record r{};
    if (bytes) std::memcpy(&r, bytes, sizeof r);
    return r;
}

// ---- drawing functions of the rows: (subtype, variant, first text)

// A shape with no offset, or the slide of a contact whose radius is the variant.
void drawRazem(std::int32_t subtype, std::uint32_t a, const char*) {
    DrawRazem(subtype, static_cast<double>(a));
}

// The slide of the multi-contact connector: both halves on their contacts, no link, four
// contacts 10 mm apart.
void drawMnogokontSlide(std::int32_t, std::uint32_t, const char*) {
    DrawRazemMnogokont(0, 0, 0, 4, 10.0);
}

constexpr std::uint32_t kLeft = kFlagDirLeft;
constexpr std::uint32_t kCycleBit = kFlagFinishAndDialog, kSnapBit = kFlagNoSnap;

// ---- own drawing rules of the chooser rows (the record's u32 is the pressed button)

// 3501, 3502: variant 1 on the contact's mark, 2 on the lead's end 10 mm to the left.
void drawOnLead(const CreatorRow& row, const std::uint8_t* record) {
    DrawRazem(row.call.subtype, wordAt(record, 0) == 1 ? 0.0 : 10.0);
}

// 3506, 3507: variant 1 on the contacts, 2 on the right lead, 3 on the left lead, whose ends
// lie `row.call.variant` mm from the middle.
void drawOnLeads(const CreatorRow& row, const std::uint8_t* record) {
    const double lead = row.call.variant;
    const std::uint32_t v = wordAt(record, 0);
    DrawRazem(row.call.subtype, v == 2 ? -lead : v == 3 ? lead : 0.0);
}

// The shapes that follow one another in the order of the chooser's buttons: a stored number no
// button gives lands where the sum puts it (past 32 bits it wraps round), and a shape outside
// the table draws nothing.
void drawVariantShape(const CreatorRow& row, const std::uint8_t* record) {
    DrawRazem(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(row.call.subtype) + wordAt(record, 0)),
        0.0);
}

// The drawn symbol's insertion point lies on the left: on the contact (3501, 3502 variant 1)
// or on the right lead (3506, 3507 variant 2).
void setpfLeftOnVariant(const CreatorRow& row, const std::uint8_t* record) {
    const bool left = wordAt(record, 0) == static_cast<std::uint32_t>(row.slide.variant);
    GR_Setpf(kFlagDirLeft, left ? kLeft : 0u);
}

// ---- the parameter rows

// 3508: kind, binding and link from the three radio groups, the count and step from the texts.
// A group whose words are not one radio on gives the number its sum makes, which the drawing
// takes as it takes any other.
void drawRazemMnogokont(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParRazemMnogokont>(record);
    const auto kind = static_cast<std::int32_t>(r.kindPlug + 2 * r.kindSocket);
    const auto binding = static_cast<std::int32_t>(r.bindRight + 2 * r.bindLeft);
    const auto link = static_cast<std::int32_t>(r.linkDashed + 2 * r.linkDouble);
    const long count = std::strtol(std::string(fieldText(r.count)).c_str(), nullptr, 10);
    DrawRazemMnogokont(kind, binding, link, static_cast<std::int32_t>(count),
                       orvw::decimalValue(r.step));
}

void setpfRazemMnogokont(const CreatorRow&, const std::uint8_t* record) {
    const auto r = recordFrom<ParRazemMnogokont>(record);
    GR_Setpf(kFlagDirLeft, r.bindRight ? kLeft : 0u);
}

// 3519, 3525: the pass-through kind gives the shape after row.call.subtype; the branch kind
// "Гнездо - Штырь" shifts the tee 1 mm and turns its branch mark. Stored words that are not one
// radio on in each group give the shape and the shift their sums make (past 32 bits the sum
// wraps round); a shape outside the table draws nothing.
void drawTroinik(const CreatorRow& row, const std::uint8_t* record) {
    const auto r = recordFrom<ParTroinik>(record);
    auto subtype = static_cast<std::uint32_t>(row.call.subtype);
    for (std::uint32_t i = 0; i < 4; ++i) subtype += (i + 1) * r.passThrough[i];
    DrawRazem(static_cast<std::int32_t>(subtype), static_cast<double>(r.branchSocketPin));
}

// ---- the connection contacts 3503 and 3504

std::string libraryString(std::int32_t id) {
    return plat::res::stringOr(kModule, id);
}

// Whether the terminal style `stored` is to give way to the current style `current`: asked
// only when the two differ.
bool takeCurrentStyle(const std::string& stored, const std::string& current) {
    if (stored == current) return false;
    const std::string suffix =
        libraryString(kStrStilKlemmaCurrent) + current + libraryString(kStrStilKlemmaChoice);
    return orvw::ShowYesNo(libraryString(kStrStilKlemmaEdited).c_str(), stored.c_str(),
                           suffix.c_str());
}

// The record's terminal style: while a placed contact is edited, its own (or the current one
// when the person takes it); otherwise the current one. The loaded style's name, which is the
// system style's when the name is no longer in the library, goes back into the record.
orvw::StilData terminalStyle(ParKontaktRazem* rec) {
    orvw::StilData style;
    orvw::InitStil(&style, orvw::kStilKlemma);
    if (ORV_EditMacroMode()) {
        const std::string stored(fieldText(rec->styleName));
        if (takeCurrentStyle(stored, std::string(fieldText(style.name))))
            setFieldText(rec->styleName, fieldText(style.name), orvw::StilData::kNameChars);
        setFieldText(style.name, fieldText(rec->styleName), orvw::StilData::kNameChars);
    }
    orvw::LoadStilKlemma(&style);
    setFieldText(rec->styleName, fieldText(style.name), orvw::StilData::kNameChars);
    return style;
}

void runKontakt(const CreatorRow& row) {
    const bool separable = row.id == 3504;
    const std::uint32_t size = separable ? kKontaktSeparableRecord : kKontaktFixedRecord;
    ParKontaktRazem rec{};
    if (!GR_SetDataToFantomGR(row.flags, &rec, size)) return;
    // The terminals that the pass draws at a symbol's pins store 3504 with variant 0: they are
    // drawn again as the pass drew them, an open circle of the pins' terminal diameter with
    // the pass's order of points. Any variant but 0 and 2 draws the contact of variant 1.
    const orvw::StilData style = terminalStyle(&rec);
    if (separable && GR_IsEditParam()) {
        const std::int32_t answer = orvw::ExecuteParWin(row.dialogId);
        if (answer == 0) {
            GR_SeterrorID(orvw::kErrorCancelled);
            return;
        }
        rec.variant = static_cast<std::uint32_t>(answer);
    }
    if (separable && rec.variant == 0) {
        DrawPassTerminal(false, 0.5 * orvw::decimalValue(style.klemma.diamTerminalSeparable));
    } else {
        const double r = 0.5 * (separable ? orvw::decimalValue(style.klemma.diamContactSeparable)
                                          : orvw::decimalValue(style.klemma.diamContactFixed));
        DrawRazem(!separable ? 5 : rec.variant == 2 ? 47 : 4, r);
    }
    GR_InitDataOrvwObjGR(&rec, size);
}

// ---- the mechanical link 3527

void setpfMehSvyazRazem(const void* record) {
    const auto* r = static_cast<const ParMehSvyazRazem*>(record);
    GR_Setpf(kFlagFinishAndDialog | kFlagNoSnap,
             (r->drawByCycle ? kCycleBit : 0u) | (r->byEndPoints == 0 ? kSnapBit : 0u));
}
LinkRequest mehSvyazRazemRequest(const void* record) {
    const auto* r = static_cast<const ParMehSvyazRazem*>(record);
    return {r->doubleLine != 0, r->byConnectorParts != 0, r->joinParts != 0, r->includeLink != 0};
}
void runMehSvyazRazem(const CreatorRow& row) {
    ParMehSvyazRazem rec{};
    RunMehSvyaz(row.flags, row.dialogId, &rec, sizeof rec, setpfMehSvyazRazem,
                mehSvyazRazemRequest);
}

// ---- the rows

constexpr std::uint32_t kFlags7 = kFlagCycleOn | kFlagRedoWithDialog | kFlagJoin;
constexpr std::uint32_t kFlagsNoTerminal = kFlagNoTerminals | kFlagNoJunction;
constexpr std::uint32_t kFlagsKontakt =
    kFlagNoAddParams | kFlagsNoTerminal | kFlagNoListData | kFlagJoin | kFlagCycleOn;
constexpr std::uint32_t kFlagsLink = kFlagNoAddParams | kFlagNoBasePoint | kFlagsNoTerminal |
                                     kFlagNoRotate | kFlagNoMirror | kFlagNoAngle |
                                     kFlagNoListData | kFlagNoCycle | kFlagRedoWithDialog;
static_assert(kFlagsKontakt == 0x118015);
static_assert(kFlagsLink == 0x1981BA);

// A chooser row: `rule` draws from the pressed button, `base` and `extra` are its numbers
// (the shape, and the lead or the variant that puts the insertion point on the left).
constexpr CreatorRow chooser(std::int32_t id, std::uint32_t flags, std::int32_t dialogId,
                             std::int32_t buttons, CustomDraw rule, std::int32_t base,
                             std::int32_t extra = 0, SetpfRule setpf = nullptr,
                             std::int32_t leftVariant = 0) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .call = {.subtype = base, .variant = extra},
            .slide = {.variant = leftVariant},
            .custom = rule,
            .setpf = setpf};
}

// The jumper: a chooser row whose slide is its first shape shifted by 1 mm (offset 1), so that
// the catalogue shows it 1 mm right of the insertion point; a placed jumper has offset 0, the
// edge of its left circle on the insertion point.
constexpr CreatorRow jumper(std::int32_t id, std::uint32_t flags, std::int32_t dialogId,
                            std::int32_t base) {
    CreatorRow row = chooser(id, flags, dialogId, 4, drawVariantShape, base);
    row.draw = drawRazem;
    row.slide = {.subtype = base + 1, .variant = 1};
    row.hasSlide = true;
    return row;
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawRazem,
            .call = {.subtype = subtype}};
}

// The connection contacts: their slide is the shape with radius 1.
constexpr CreatorRow kontakt(std::int32_t id, std::uint32_t flags, std::int32_t dialogId,
                             std::int32_t slide, std::uint32_t size) {
    return {.id = id,
            .form = CreatorForm::Own,
            .flags = flags,
            .dialogId = dialogId,
            .recordSize = size,
            .draw = drawRazem,
            .slide = {.subtype = slide, .variant = 1},
            .hasSlide = true,
            .run = runKontakt};
}

// clang-format off
constexpr DialogSpec kRazemMnogokontDialog = {
    .nRadio = 9,
    .nEdit = 2,
    .radio = {1, 0, 0, 1, 0, 0, 0, 1, 0},
    .edits = {{EditSpec{.len = 2, .valid = 1, .min = 2.0, .max = 99.0, .nameId = kStrCount,
                        .extra = 1, .text = "4"},
               EditSpec{.len = 5, .valid = 2, .min = 5.0, .max = 90.0, .nameId = kStrStep,
                        .extra = 1, .text = "10.00"}}},
};
// clang-format on

constexpr DialogSpec kTroinikDialog = {.nRadio = 6, .radio = {1, 0, 0, 0, 1, 0}};

constexpr CreatorRow troinik(std::int32_t id, std::int32_t dialogId, std::int32_t base) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = kFlagRedoWithDialog,
            .dialogId = dialogId,
            .recordSize = sizeof(ParTroinik),
            .dialog = &kTroinikDialog,
            .call = {.subtype = base},
            .custom = drawTroinik};
}

constexpr std::uint32_t kFlagsAdapter = kFlagsNoTerminal | kFlagRedoWithDialog;

// clang-format off
constexpr CreatorRow kRows[] = {
    chooser(3501, kFlags7, kDlgRazemKontakt, 2, drawOnLead, 1, 0, setpfLeftOnVariant, 1),
    chooser(3502, kFlags7, kDlgRazemKontakt, 2, drawOnLead, 0, 0, setpfLeftOnVariant, 1),
    kontakt(3503, kFlagsKontakt, 0, 5, kKontaktFixedRecord),
    kontakt(3504, kFlagsKontakt | kFlagRedoWithDialog, kDlgKontaktRazbor, 4,
            kKontaktSeparableRecord),
    jumper(3505, kFlagsKontakt | kFlagRedoWithDialog, kDlgPeremychka, 5),
    chooser(3506, kFlags7, kDlgRazem, 3, drawOnLeads, 2, 10, setpfLeftOnVariant, 2),
    chooser(3507, kFlagRedoWithDialog, kDlgRazem, 3, drawOnLeads, 3, 15, setpfLeftOnVariant, 2),
    {.id = 3508,  // multi-contact connector
     .form = CreatorForm::Parameter,
     .flags = kFlagRedoWithDialog,
     .dialogId = kDlgRazemMnogokont,
     .recordSize = sizeof(ParRazemMnogokont),
     .dialog = &kRazemMnogokontDialog,
     .draw = drawMnogokontSlide,
     .hasSlide = true,
     .custom = drawRazemMnogokont,
     .setpf = setpfRazemMnogokont},
    plain(3509, 13, kFlagDirUp),  // telephone socket, two contacts
    plain(3510, 14, kFlagDirUp),  // telephone socket, three contacts
    plain(3511, 10, kFlagDirUp),  // telephone plug, one contact
    plain(3512, 11, kFlagDirUp),  // telephone plug, two contacts
    plain(3513, 12, kFlagDirUp),  // telephone plug, three contacts
    plain(3514, 15, 0),           // pin of a single-contact connection
    plain(3515, 16, 0),           // socket of a single-contact connection
    chooser(3516, kFlagRedoWithDialog, kDlgSoedKontakt, 2, drawVariantShape, 18),
    chooser(3517, kFlagRedoWithDialog, kDlgSoedKontaktProhod, 4, drawVariantShape, 22),
    chooser(3518, kFlagsAdapter, kDlgPerehodnikKontakt, 4, drawVariantShape, 30),
    troinik(3519, kDlgTroinikKontakt, 38),
    plain(3520, 17, 0),  // coaxial pin
    plain(3521, 18, 0),  // coaxial socket
    chooser(3522, kFlagRedoWithDialog, kDlgSoedKoaks, 2, drawVariantShape, 20),
    chooser(3523, kFlagRedoWithDialog, kDlgSoedKoaksProhod, 4, drawVariantShape, 26),
    chooser(3524, kFlagsAdapter, kDlgPerehodnikKoaks, 4, drawVariantShape, 34),
    troinik(3525, kDlgTroinikKoaks, 42),
    {.id = 3527,  // mechanical link of connector parts
     .form = CreatorForm::Own,
     .flags = kFlagsLink,
     .dialogId = kDlgMehSvyazRazem,
     .recordSize = sizeof(ParMehSvyazRazem),
     .draw = [](std::int32_t stringId, std::uint32_t, const char*) { DrawSlideText(stringId); },
     .slide = {.subtype = kStrMehSvyazRazem},
     .hasSlide = true,
     .run = runMehSvyazRazem},
};
// clang-format on

static_assert(TransferSize(kRazemMnogokontDialog) == sizeof(ParRazemMnogokont));
static_assert(TransferSize(kTroinikDialog) == sizeof(ParTroinik));

}  // namespace
}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
