// Catalogue 37, designations on plans: the element table. Sixteen elements pick one shape of
// their run of plan shapes with a chooser (the button number counts from the run's first shape),
// the cabinet row and the laying mark take a parameter dialog, and the switch, the changeover
// switch, the socket outlets, the electrical device and the push-button station draw their own.
#include "plans/plans.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "common/chooser_rows.h"
#include "common/creator_engine.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "plans/plan_creators.h"
#include "records.h"

namespace orvw2 {
namespace {

using namespace orvw;  // the flags bits

// The flags words of the catalogue.
constexpr std::uint32_t kPlain = kFlagNoJunction | kFlagNoTerminals | kFlagRedoWithDialog;
constexpr std::uint32_t kUp = kPlain | kFlagDirUp;
constexpr std::uint32_t kDown = kPlain | kFlagDirDown;
constexpr std::uint32_t kMark = kPlain | kFlagNoAddParams;
constexpr std::uint32_t kWiring = kMark | kFlagNoListData;

// The flags that follow a chooser's answer: the bits of `mask` are set to values[button - 1].
struct ChooserSetpf {
    std::int32_t id;
    std::uint32_t mask;
    std::array<std::uint32_t, 11> values;
};

constexpr std::uint32_t kTurnFree = kFlagNoMirror | kFlagNoRotate;  // 0x180
constexpr std::uint32_t kAngleFree = kTurnFree | kFlagNoAngle;      // 0x1A0

// clang-format off
constexpr ChooserSetpf kChooserSetpf[] = {
    // 3701: the first two boxes keep their pins' terminals, the others do not.
    {3701, kFlagNoJunction | kFlagNoTerminals | kFlagDirUp,
     {0, kFlagDirUp, kFlagNoJunction | kFlagNoTerminals, kFlagNoJunction | kFlagNoTerminals}},
    {3708, kTurnFree | kFlagDirUp,
     {kTurnFree, 0, 0, 0, kFlagDirUp, kFlagDirUp, kTurnFree}},
    {3709, kTurnFree, {kTurnFree, 0, 0, 0, 0, 0, 0, 0, kTurnFree, 0}},
    {3711, kTurnFree, {0, kTurnFree, kTurnFree}},
    {3715, kFlagDirUp, {0, kFlagDirUp}},
    {3717, kAngleFree | kFlagDirUp,
     {0, 0, 0, 0, 0, kFlagDirUp, kAngleFree, kFlagDirUp, kAngleFree}},
    {3718, kAngleFree, {0, 0, 0, 0, 0, kAngleFree}},
    {3719, kFlagDirLeft, {0, 0, kFlagDirLeft, kFlagDirLeft, 0, 0}},
    {3720, kAngleFree | kFlagDirUp,
     {kFlagDirUp, 0, 0, 0, 0, 0, kFlagDirUp, kAngleFree, kFlagDirUp, 0}},
    {3722, kAngleFree | kFlagDirUp, {kAngleFree, kAngleFree, kFlagDirUp, kFlagDirUp, 0, 0}},
};
// clang-format on

void chooserSetpf(const CreatorRow& row, const std::uint8_t* record) {
    std::uint32_t button = 0;
    std::memcpy(&button, record, sizeof button);
    for (const ChooserSetpf& r : kChooserSetpf) {
        if (r.id != row.id) continue;
        const std::uint32_t value =
            button >= 1 && button <= r.values.size() ? r.values[button - 1] : 0;
        GR_Setpf(r.mask, value);
        return;
    }
}

constexpr bool hasChooserSetpf(std::int32_t id) {
    for (const ChooserSetpf& r : kChooserSetpf)
        if (r.id == id) return true;
    return false;
}

// The chooser's variant is the shape: the row's offset is the first shape less one.
void drawShapeRow(std::int32_t, std::uint32_t shape, const char*) {
    DrawOboznPlan(static_cast<std::int32_t>(shape), nullptr);
}

constexpr CreatorRow shapeChooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                                  std::int32_t firstShape, std::uint32_t flags) {
    CreatorRow row = variantChooser(id, dialogId, buttons, drawShapeRow, firstShape - 1, flags);
    if (hasChooserSetpf(id)) row.setpf = chooserSetpf;
    return row;
}

// 3703, the cabinet row: rear and front service, then the count of cabinets.
constexpr DialogSpec kShkafDialog = {
    .nCheck = 2,
    .nEdit = 1,
    .check = {0, 1},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kPlanMostCabinets,
                        .nameId = kStrCabinetCountName,
                        .extra = 1,
                        .text = "1"}}},
};
void drawShkaf(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t rear = 0, front = 0;
    std::memcpy(&rear, record, 4);
    std::memcpy(&front, record + 4, 4);
    const char* count = reinterpret_cast<const char*>(record + EditOffset(kShkafDialog, 0));
    DrawOboznPlan(10 + (rear ? 1 : 0) + (front ? 2 : 0), count);
}

// 3721, the laying mark: up to 10 characters.
constexpr DialogSpec kOtmetkaDialog = {.nEdit = 1, .edits = {{EditSpec{.len = 10}}}};
void drawOtmetka(const CreatorRow&, const std::uint8_t* record) {
    DrawOboznPlan(82, reinterpret_cast<const char*>(record));
}

// 3704, the switch: types 9971-9974, protection 9975-9976, count 9977-9979, binding 9980-9982,
// concealed 9951.
constexpr DialogSpec kVklDialog = {
    .nRadio = 12,
    .nCheck = 1,
    .radio = {1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0},
};
// The slide centres the circle on the origin.
void drawVyklSlide(std::int32_t, std::uint32_t, const char*) {
    DrawVyklPlan(0, 0, 1, 0, 0);
}
void vklSetpf(const CreatorRow&, const std::uint8_t* record) {
    BindingSetpf(record, 9);
}

// 3705, the changeover switch: types 9971-9973, protection 9974-9975, binding 9976-9978,
// concealed 9951.
constexpr DialogSpec kPereklDialog = {
    .nRadio = 8,
    .nCheck = 1,
    .radio = {1, 0, 0, 1, 0, 1, 0, 0},
};
void pereklSetpf(const CreatorRow&, const std::uint8_t* record) {
    BindingSetpf(record, 5);
}

// 3706, the socket outlet: types 9971-9975, protection 9976-9977, concealed 9951.
constexpr DialogSpec kRozetkaDialog = {
    .nRadio = 7,
    .nCheck = 1,
    .radio = {1, 0, 0, 0, 0, 1, 0},
};

// 3707, the block: one, two or three switches 9971-9973, concealed 9951.
constexpr DialogSpec kBlokDialog = {.nRadio = 3, .nCheck = 1, .radio = {1, 0, 0}};

// 3714, the push-button station: layouts 9971-9976 and the structure text of 9920, read as a
// field of 512 bytes.
constexpr DialogSpec kPostKnDialog = {
    .nRadio = 6,
    .nEdit = 1,
    .radio = {1, 0, 0, 0, 0, 0},
    .edits = {{EditSpec{.len = sizeof(ParPlanPostkn::structure) - 1}}},
};
static_assert(TransferSize(kPostKnDialog) == sizeof(ParPlanPostkn));

void drawDeviceRow(std::int32_t, std::uint32_t variant, const char*) {
    DrawUstroistvoPlan(variant);
}

// clang-format off
constexpr CreatorRow kRows[] = {
    shapeChooser(3701, kDlgPlanKorobka, 4, 0, kFlagRedoWithDialog),
    shapeChooser(3702, kDlgPlanShchitok, 6, 4, kPlain),
    {.id = 3703,
     .form = CreatorForm::Parameter,
     .flags = kPlain,
     .dialogId = kDlgPlanShkaf,
     .recordSize = 12,
     .dialog = &kShkafDialog,
     .custom = drawShkaf},
    {.id = 3704,
     .form = CreatorForm::Parameter,
     .flags = kPlain,
     .dialogId = kDlgPlanVkl,
     .recordSize = 52,
     .dialog = &kVklDialog,
     .draw = drawVyklSlide,
     .hasSlide = true,
     .custom = DrawVyklRecord,
     .setpf = vklSetpf,
     .launch = ExecuteParWinPlanVkl},
    {.id = 3705,
     .form = CreatorForm::Parameter,
     .flags = kPlain,
     .dialogId = kDlgPlanPerekl,
     .recordSize = 36,
     .dialog = &kPereklDialog,
     .custom = DrawPereklRecord,
     .setpf = pereklSetpf},
    {.id = 3706,
     .form = CreatorForm::Parameter,
     .flags = kDown,
     .dialogId = kDlgPlanRozetka,
     .recordSize = 32,
     .dialog = &kRozetkaDialog,
     .custom = DrawRozetkaRecord,
     .launch = ExecuteParWinPlanRozetka},
    {.id = 3707,
     .form = CreatorForm::Parameter,
     .flags = kDown,
     .dialogId = kDlgPlanBlokRozetka,
     .recordSize = 16,
     .dialog = &kBlokDialog,
     .custom = DrawBlokRozetkaRecord},
    shapeChooser(3708, kDlgPlanSvetRazd, 7, 14, kPlain),
    shapeChooser(3709, kDlgPlanSvetSovm, 10, 21, kPlain),
    shapeChooser(3710, kDlgPlanSvetLum, 4, 31, kPlain),
    shapeChooser(3711, kDlgPlanPatron, 3, 35, kPlain),
    shapeChooser(3712, kDlgPlanApparat, 8, 38, kUp),
    shapeChooser(3713, kDlgPlanTablo, 3, 46, kUp),
    {.id = 3714,
     .form = CreatorForm::Parameter,
     .flags = kUp,
     .dialogId = kDlgPlanPostKn,
     .recordSize = sizeof(ParPlanPostkn),
     .dialog = &kPostKnDialog,
     .custom = DrawPostKnRecord,
     .launch = LaunchParWinPlanPostkn},
    shapeChooser(3715, kDlgPlanKomandoapparat, 2, 49, kPlain),
    variantChooser(3716, kDlgPlanUstroistvo, 11, drawDeviceRow, 0, kPlain),
    shapeChooser(3717, kDlgPlanRaspred, 9, 51, kPlain),
    shapeChooser(3718, kDlgPlanProkladka, 6, 60, kWiring),
    shapeChooser(3719, kDlgPlanVertikal, 6, 66, kWiring),
    shapeChooser(3720, kDlgPlanTruby, 10, 72, kWiring),
    {.id = 3721,
     .form = CreatorForm::Parameter,
     .flags = kMark,
     .dialogId = kDlgPlanOtmetka,
     .recordSize = 16,
     .dialog = &kOtmetkaDialog,
     .custom = drawOtmetka},
    shapeChooser(3722, kDlgPlanShiny, 6, 83, kWiring),
};
// clang-format on

}  // namespace
}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
