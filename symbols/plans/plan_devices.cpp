// The switch, the changeover switch, the socket outlets and the electrical device on plans: their
// drawings, assembled from the options of their records, and the two dialogs that grey out the
// options a chosen type does not use.
#include <cstdint>
#include <cstring>

#include "common/stroke_list.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "plans/plan_creators.h"
#include "plans/plans.h"
#include "win/messages.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr std::int32_t kMain = kLineMain;

// The filled circle of protected installation, bounded by the circle itself.
void fillCircle(double x, double y, double r) {
    lbColouring(GetSysLineColor(kMain));
    Circle(x, y, r, kMain);
    EndObj();
}

// The cursor binding of the switches: the circle lies on the x axis from 0 to 2 in the local
// frame, and the cursor holds its left point, its right point, its lowest point or its centre.
struct Offset {
    double x, y;
};
Offset bindingOffset(std::int32_t binding) {
    switch (binding) {
        case 1:
            return {0, 0};
        case 2:
            return {-2, 0};
        case 3:
            return {-1, 1};
        default:
            return {-1, 0};
    }
}

// The distances of the pole ticks from the circle's centre, in drawing order.
struct Ticks {
    const double* k;
    int n;
};
Ticks poleTicks(std::int32_t poles) {
    static constexpr double kThree[] = {5, 6.5, 8};
    switch (poles) {
        case 3:
            return {kThree, 3};
        case 2:
            return {kThree + 1, 2};
        case 1:
            return {kThree + 2, 1};
        default:
            return {kThree, 0};
    }
}

// A tick 2 long at P across a stroke of direction (c, s): on the stroke's clockwise side for
// open installation, centred across it when concealed. `side` -1 mirrors it through the
// circle's centre for the 225-degree stroke of the changeover switch.
void tick(double px, double py, double c, double s, std::int32_t concealed, double side) {
    const double dx = side * s, dy = side * c;
    if (concealed)
        LineSeg(px - dx, py + dy, px + dx, py - dy, kMain);
    else
        LineSeg(px, py, px + 2 * dx, py - 2 * dy, kMain);
}

void switchHotPoints() {
    HP_AddHotPoint(0, 0, kHotNumbered, nullptr, 0, nullptr);
    HP_AddHotPoint(2, 0, kHotNumbered, nullptr, 0, nullptr);
    HP_AddHotPoint(1, 1, kHotNumbered, nullptr, 0, nullptr);
    HP_AddHotPoint(1, -1, kHotNumbered, nullptr, 0, nullptr);
}

void switchCircle(std::int32_t binding, std::int32_t isProtected) {
    const Offset o = bindingOffset(binding);
    Mtr(o.x, o.y, 0, 1);
    HP_SetMtrHotPoint(o.x, o.y);
    Circle(1, 0, 1, kMain);
    if (isProtected) fillCircle(1, 0, 1);
}

// ---- the socket outlet's fixed parts

// clang-format off
constexpr Stroke kHalfCircle[] = {arcByAngle(0, 0, 2.5, 0, 180, 1)};
constexpr Stroke kBase[] = {seg(-2.5, 0, 2.5, 0)};
constexpr Stroke kHalfDisc[] = {arcByAngle(0, 0, 2.5, 0, 180, 1), seg(-2.5, 0, 2.5, 0)};
// The switch strokes at 150, 120 and 60 degrees, from radius 2.5 to 5, with their ticks for open
// and for concealed installation.
struct SocketSwitch {
    Stroke stroke, open, concealed;
};
constexpr SocketSwitch kSocketSwitches[] = {
    {seg(-2.165, 1.25, -4.33, 2.5), seg(-4.33, 2.5, -3.33, 4.232), seg(-4.83, 1.634, -3.83, 3.366)},
    {seg(-1.25, 2.165, -2.5, 4.33), seg(-2.5, 4.33, -0.768, 5.33), seg(-3.366, 3.83, -1.634, 4.83)},
    {seg(1.25, 2.165, 2.5, 4.33),   seg(2.5, 4.33, 4.232, 3.33),   seg(1.634, 4.83, 3.366, 3.83)},
};

// ---- the electrical device

constexpr Stroke kDeviceBox[] = {seg(0, -5, 0, 5), seg(0, 5, 15, 5), seg(15, 5, 15, -5),
                                 seg(15, -5, 0, -5)};
void drawRightHalfFilled(const Stroke&, const DrawContext&) {
    lbColouring(GetSysLineColor(kMain));
    ArcByPoint(4, 0, 3, 4, 3, 4, -3, -1, kMain);
    LineSeg(4, 3, 4, -3, kMain);
    EndObj();
}
void drawDeviceText(const Stroke& s, const DrawContext&) {
    orvw::DrawTextLine(s.v[0], s.v[1], 0, 3.5, 1.0, s.text, 0);
}
constexpr Stroke deviceText(double x, double y, const char* text) {
    return callStroke(drawDeviceText, x, y, text);
}
constexpr Stroke kDevice2[] = {circle(4, 0, 3), deviceText(2.3, -1.8, "M")};
constexpr Stroke kDevice3[] = {circle(4, 0, 3), callStroke(drawRightHalfFilled)};
constexpr Stroke kDevice4[] = {circle(4, 0, 3), deviceText(2.3, -1.8, "G")};
constexpr Stroke kDevice5[] = {circle(11, 0, 3), deviceText(9.3, -1.8, "G"), seg(7, 0, 8, 0),
                               circle(4, 0, 3), deviceText(2.3, -1.8, "M")};
constexpr Stroke kDevice6[] = {circle(4, 1.25, 2), circle(4, -1.25, 2)};
constexpr Stroke kDevice7[] = {circle(9, 1.25, 2), circle(9, -1.25, 2), circle(4, 1.25, 2),
                               circle(4, -1.25, 2)};
constexpr Stroke kDevice8[] = {seg(7, -3, 7, 3), seg(9, -3, 9, 3), seg(2, 0, 7, 0), seg(9, 0, 13, 0)};
constexpr Stroke kDevice9[] = {seg(2, 0, 13, 0), seg(5, -3, 5, 3), seg(5, 3, 10, 0),
                               seg(10, 0, 5, -3), seg(10, -3, 10, 3)};
constexpr Stroke kDevice10[] = {seg(7, -4, 7, 4), seg(9, -2, 9, 2), seg(2, 0, 7, 0),
                                seg(9, 0, 13, 0)};
constexpr Stroke kDevice11[] = {seg(7.5, 5, 7.5, -5), seg(3.75, 5, 3.75, -5),
                                seg(11.25, 5, 11.25, -5)};
constexpr Strokes kDeviceSigns[] = {{}, kDevice2, kDevice3, kDevice4, kDevice5, kDevice6,
                                    kDevice7, kDevice8, kDevice9, kDevice10, kDevice11};
constexpr Stroke kDevicePoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(15, 0, kHotNumbered),
                                    hotPoint(7.5, 5, kHotNumbered), hotPoint(7.5, -5, kHotNumbered)};
// clang-format on

// ---- the dialogs

constexpr int kIdRadio1 = orvw::kIdFirstRadio;  // 9971
constexpr int kIdCheck1 = orvw::kIdFirstCheck;  // 9951
constexpr int kIdCountGroup = 9933, kIdInstallGroup = 9934;

bool isChecked(pw::HWND dialog, int id) {
    return pw::SendMessage(pw::GetDlgItem(dialog, id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void enable(pw::HWND dialog, int id, bool on) {
    if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::EnableWindow(h, on);
}

// The switch: the number of switches is a choice of the one-pole switch only, and the way of
// installation is not shown on the general symbol.
class TParWinPlanVkl : public orvw::TParWinOpc {
  public:
    explicit TParWinPlanVkl(orvw::ParWinOpcData* data) : TParWinOpc(kDlgPlanVkl, data) {
        auto& r = responses();
        for (int id = kIdRadio1 + 6; id <= kIdRadio1 + 8; ++id)  // 9977 to 9979
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                const bool on = isChecked(GetHandle(), kIdRadio1 + 1);
                ce.Enable(on);
                enable(GetHandle(), kIdCountGroup, on);
            });
        r.onEnable(kIdCheck1, [this](pw::CommandEnabler& ce) {
            const bool on = !isChecked(GetHandle(), kIdRadio1);
            ce.Enable(on);
            enable(GetHandle(), kIdInstallGroup, on);
        });
    }
};

// The socket outlet: the general symbol has no protection degree, and neither it nor a socket
// of IP44 to IP55 shows the way of installation.
class TParWinPlanRozetka : public orvw::TParWinOpc {
  public:
    explicit TParWinPlanRozetka(orvw::ParWinOpcData* data) : TParWinOpc(kDlgPlanRozetka, data) {
        auto& r = responses();
        for (int id = kIdRadio1 + 5; id <= kIdRadio1 + 6; ++id)  // 9976, 9977
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                const bool on = !isChecked(GetHandle(), kIdRadio1);
                ce.Enable(on);
                enable(GetHandle(), kIdCountGroup, on);
            });
        r.onEnable(kIdCheck1, [this](pw::CommandEnabler& ce) {
            const bool on =
                !isChecked(GetHandle(), kIdRadio1) && !isChecked(GetHandle(), kIdRadio1 + 6);
            ce.Enable(on);
            enable(GetHandle(), kIdInstallGroup, on);
        });
    }
};

template <class Dialog>
bool runDialog(orvw::ParWinOpcData* descriptor) {
    orvw::ModalDlgPtr<Dialog> dialog(new Dialog(descriptor));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

// ---- the records

std::uint32_t wordOf(const std::uint8_t* record, int i) {
    std::uint32_t w = 0;
    std::memcpy(&w, record + 4 * i, sizeof w);
    return w;
}
std::int32_t on(const std::uint8_t* record, int i) {
    return wordOf(record, i) ? 1 : 0;
}

}  // namespace

void DrawVyklPlan(std::int32_t poles, std::int32_t isProtected, std::int32_t count,
                  std::int32_t binding, std::int32_t concealed) {
    switchCircle(binding, isProtected);
    const Ticks t = poleTicks(poles);
    // Three strokes at the most: 60, 30 and 0 degrees.
    const std::int32_t strokes = count < 0 ? 0 : count > 3 ? 3 : count;
    for (std::int32_t i = 0; i < strokes; ++i) {
        const double a = 60.0 - 30.0 * i;
        const double c = CosD(a), s = SinD(a);
        LineSeg(1 + c, s, 1 + 8 * c, 8 * s, kMain);
        for (int j = 0; j < t.n; ++j) tick(1 + t.k[j] * c, t.k[j] * s, c, s, concealed, 1);
    }
    switchHotPoints();
    DeleteMtr();
}

void DrawPereklPlan(std::int32_t poles, std::int32_t isProtected, std::int32_t binding,
                    std::int32_t concealed) {
    switchCircle(binding, isProtected);
    const double c = CosD(45), s = SinD(45);
    LineSeg(1 + c, s, 1 + 8 * c, 8 * s, kMain);
    LineSeg(1 - c, -s, 1 - 8 * c, -8 * s, kMain);
    const Ticks t = poleTicks(poles);
    for (int j = 0; j < t.n; ++j) {
        const double k = t.k[j];
        tick(1 + k * c, k * s, c, s, concealed, 1);
        tick(1 - k * c, -k * s, c, s, concealed, -1);
    }
    switchHotPoints();
    DeleteMtr();
}

void DrawRozetkaPlan(std::int32_t kind, std::int32_t isProtected, std::int32_t concealed,
                     std::int32_t switches) {
    DrawStrokes(kHalfCircle);
    if (kind != 0) DrawStrokes(kBase);
    if (concealed) LineSeg(0, 2.5, 0, 0, kMain);
    if (kind != 2) LineSeg(0, 5, 0, 2.5, kMain);
    if (kind == 2) {
        LineSeg(-1, 5, -1, 2.291, kMain);
        LineSeg(1, 5, 1, 2.291, kMain);
    } else if (kind == 3) {
        LineSeg(-2.5, 2.5, 2.5, 2.5, kMain);
    } else if (kind == 4) {
        LineSeg(0, 2.5, -2, 5, kMain);
        LineSeg(0, 2.5, 2, 5, kMain);
        LineSeg(-2.5, 2.5, 2.5, 2.5, kMain);
    }
    if (isProtected) {
        lbColouring(GetSysLineColor(kMain));
        DrawStrokes(kHalfDisc);
        EndObj();
    }
    if (switches >= 1 && switches <= 3) {
        for (int i = 3 - switches; i < 3; ++i) {
            const SocketSwitch& w = kSocketSwitches[i];
            DrawStrokes(Strokes(&w.stroke, 1));
            DrawStrokes(Strokes(concealed ? &w.concealed : &w.open, 1));
        }
    }
    HP_AddHotPoint(0, 0, kHotNumbered, nullptr, 0, nullptr);
}

void DrawUstroistvoPlan(std::uint32_t variant) {
    DrawStrokes(kDeviceBox);
    if (variant >= 1 && variant <= std::size(kDeviceSigns)) DrawStrokes(kDeviceSigns[variant - 1]);
    DrawStrokes(kDevicePoints);
}

bool ExecuteParWinPlanVkl(orvw::ParWinOpcData* descriptor) {
    return runDialog<TParWinPlanVkl>(descriptor);
}

bool ExecuteParWinPlanRozetka(orvw::ParWinOpcData* descriptor) {
    return runDialog<TParWinPlanRozetka>(descriptor);
}

// 3704: general, one, two, three poles; IP20, IP44; single, double, triple; cursor left, right,
// below; concealed.
void DrawVyklRecord(const CreatorRow&, const std::uint8_t* r) {
    const std::int32_t poles = on(r, 1) + 2 * on(r, 2) + 3 * on(r, 3);
    const std::int32_t count = on(r, 1) ? on(r, 6) + 2 * on(r, 7) + 3 * on(r, 8) : 1;
    const std::int32_t binding = on(r, 9) + 2 * on(r, 10) + 3 * on(r, 11);
    DrawVyklPlan(poles, on(r, 5), count, binding, on(r, 0) ? 0 : on(r, 12));
}

// 3705: one, two, three poles; IP20, IP44; cursor left, right, below; concealed.
void DrawPereklRecord(const CreatorRow&, const std::uint8_t* r) {
    DrawPereklPlan(on(r, 0) + 2 * on(r, 1) + 3 * on(r, 2), on(r, 4),
                   on(r, 5) + 2 * on(r, 6) + 3 * on(r, 7), on(r, 8));
}

// 3706: general, one pole, two poles doubled, two and three poles with a protective contact;
// IP20, IP44; concealed.
void DrawRozetkaRecord(const CreatorRow&, const std::uint8_t* r) {
    const std::int32_t kind = on(r, 1) + 2 * on(r, 2) + 3 * on(r, 3) + 4 * on(r, 4);
    const std::int32_t general = on(r, 0), ip44 = on(r, 6);
    DrawRozetkaPlan(kind, general ? 0 : ip44, (ip44 || general) ? 0 : on(r, 7), 0);
}

// 3707: one, two, three switches and the socket; concealed.
void DrawBlokRozetkaRecord(const CreatorRow&, const std::uint8_t* r) {
    DrawRozetkaPlan(1, 0, on(r, 3), on(r, 0) + 2 * on(r, 1) + 3 * on(r, 2));
}

// 3704 and 3705: the cursor binding decides the direction the symbol is placed in. `first` is
// the word of the first binding radio.
void BindingSetpf(const std::uint8_t* record, int first) {
    std::uint32_t value = orvw::kFlagDirUp;
    if (on(record, first))
        value = 0;
    else if (on(record, first + 1))
        value = orvw::kFlagDirLeft;
    GR_Setpf(orvw::kFlagDirLeft | orvw::kFlagDirUp, value);
}

}  // namespace orvw2
