// Element 4514, the protective-execution frame: a dashed rectangle around a device. The creator
// keeps the record and the placement flags and draws only its slide; the entry library draws the
// frame, either by pointing at a placed symbol (UkazZashitIspoln, case 4514 of the pointed
// routines) or by two corners the person gives.
#include "automation/zashit_ispoln.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "support/program_error.h"
#include "win/messages.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw2 {
namespace pw = plat::win;
namespace {

using namespace orvw;  // the flags bits

#pragma pack(push, 1)
// The frame's record: how it is drawn (by pointing or by corners), whether it joins the pointed
// symbol's macro, whether placing repeats, and the distance to the device in mm as text.
struct ParZahitIsp {
    std::uint32_t byPointing;
    std::uint32_t byCorners;
    std::uint32_t include;
    std::uint32_t cycle;
    char distance[6];
    std::uint8_t unused[2];
};
#pragma pack(pop)
static_assert(sizeof(ParZahitIsp) == 24);

constexpr int kIdByPointing = kIdFirstRadio;  // 9971
constexpr int kIdCycle = kIdFirstCheck + 1;   // 9952
constexpr int kIdDistance = kIdFirstEdit;     // 9920
constexpr int kIdDistanceLabel = 9941;
constexpr int kIdDistanceUpDown = kIdFirstUpDown;  // 9965

bool isChecked(pw::HWND dialog, int id) {
    return pw::SendMessage(pw::GetDlgItem(dialog, id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}
void enable(pw::HWND dialog, int id, bool on) {
    if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::EnableWindow(h, on);
}

// The table-driven dialog with two rules of its own: a placed frame is edited alone, so it
// cannot start a placing cycle; and the distance belongs to the frame drawn by pointing.
class TParWinZahitIsp : public TParWinOpc {
  public:
    explicit TParWinZahitIsp(ParWinOpcData* data)
        : TParWinOpc(kDlgZashitIspoln, data), label_(this, kIdDistanceLabel) {
        responses().onEnable(kIdDistance, [this](pw::CommandEnabler& ce) {
            const bool on = isChecked(GetHandle(), kIdByPointing);
            ce.Enable(on);
            enable(GetHandle(), kIdDistanceLabel, on);
            // The up-down changes the distance: it goes with its edit.
            enable(GetHandle(), kIdDistanceUpDown, on);
        });
    }

    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        if (ORV_EditMacroMode()) {
            pw::SendMessage(GetDlgItem(kIdCycle), pw::BM_SETCHECK, pw::BST_UNCHECKED);
            enable(GetHandle(), kIdCycle, false);
        }
    }

  private:
    pw::TStatic label_;
};

// The slide: a dashed square with its corners as reference points.
constexpr Stroke kSlide[] = {
    seg(0, 0, 0, 20, kLineDashed),   seg(0, 20, 20, 20, kLineDashed),
    seg(20, 20, 20, 0, kLineDashed), seg(20, 0, 0, 0, kLineDashed),
    hotPoint(0, 0, kHotReference),   hotPoint(0, 20, kHotReference),
    hotPoint(20, 20, kHotReference), hotPoint(20, 0, kHotReference),
};
void drawSlide(const CreatorRow&, const std::uint8_t*) {
    DrawStrokes(kSlide);
}

// The placement flags the dialog's answers set: by pointing the symbol snaps to nothing.
void framePlacement(const CreatorRow&, const std::uint8_t* data) {
    ParZahitIsp r;
    std::memcpy(&r, data, sizeof r);
    const std::uint32_t bits =
        (r.include ? kFlagInMacro : 0u) | (r.cycle ? kFlagFinishAndDialog : 0u);
    if (r.byPointing)
        GR_Setpf(kFlagFinishAndDialog | kFlagInMacro | kFlagNoSnap | kFlagNoCycle,
                 bits | kFlagNoSnap);
    else
        GR_Setpf(kFlagFinishAndDialog | kFlagInMacro, bits);
}

constexpr DialogSpec kFrameDialog = {
    .nRadio = 2,
    .nCheck = 2,
    .nEdit = 1,
    .radio = {1, 0},
    .check = {1, 0},
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 0.5,
                        .max = 10,
                        .nameId = kStrDistanceName,
                        .extra = 1,
                        .text = "2.00"}}},
};

constexpr CreatorRow kRows[] = {{.id = 4514,
                                 .form = CreatorForm::Parameter,
                                 .flags = kFlagNoAddParams | kFlagNoBasePoint | kFlagNoJunction |
                                          kFlagNoTerminals | kFlagNoRotate | kFlagNoMirror |
                                          kFlagNoAngle | kFlagNoListData | kFlagJoin |
                                          kFlagRedoWithDialog,
                                 .dialogId = kDlgZashitIspoln,
                                 .recordSize = sizeof(ParZahitIsp),
                                 .dialog = &kFrameDialog,
                                 .custom = drawSlide,
                                 .setpf = framePlacement,
                                 .drawnElsewhere = true,
                                 .launch = ExecuteParWinZahitIsp}};

// The routine's failure: the program's error is shown and the entry library removes the frame's
// macro, so that no frame is kept around an unknown rectangle.
bool frameFailed() {
    FailCreator();
    return false;
}

}  // namespace

bool ExecuteParWinZahitIsp(ParWinOpcData* descriptor) {
    if (!descriptor) return false;
    ModalDlgPtr<TParWinZahitIsp> dialog(new TParWinZahitIsp(descriptor));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

bool UkazZashitIspoln(void* record, std::uint32_t object) {
    if (!record) return false;
    ParZahitIsp r;
    std::memcpy(&r, record, sizeof r);
    // Asked without an object: the frame is pointed unless it is drawn by corners.
    if (object == 0) return r.byPointing != 0;

    // The host may fail to give the rectangle without answering 0: its error state tells. The
    // rectangle comes in the coordinates objects are drawn in, which is where the frame goes; it
    // needs no conversion into window units.
    double rect[4] = {0, 0, 0, 0};
    ResultNULL();
    if (GetObjGabaritRect(object, rect) == 0 || ReturnResult() != LR_OK) return frameFailed();
    double x1 = rect[0], y1 = rect[1], x2 = rect[2], y2 = rect[3];

    r.distance[sizeof r.distance - 1] = 0;
    char* end = nullptr;
    const double d = std::strtod(r.distance, &end);
    if (end == r.distance || !std::isfinite(d)) return frameFailed();
    x1 -= d;
    y1 -= d;
    x2 += d;
    y2 += d;
    const Stroke frame[] = {
        seg(x1, y1, x1, y2, kLineDashed), seg(x1, y2, x2, y2, kLineDashed),
        seg(x2, y2, x2, y1, kLineDashed), seg(x2, y1, x1, y1, kLineDashed),
        hotPoint(x1, y1, kHotReference),  hotPoint(x1, y2, kHotReference),
        hotPoint(x2, y2, kHotReference),  hotPoint(x2, y1, kHotReference),
    };
    DrawStrokes(frame);
    return true;
}

namespace {
const PointedEntry kPointed[] = {{4514, UkazZashitIspoln}};
const CreatorRegistration kRegistered{kPointed};
}  // namespace

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
