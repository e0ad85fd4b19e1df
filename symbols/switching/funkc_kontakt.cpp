// Catalogue 27, the functions of switching devices: the mark drawer, the creators of elements
// 2701 to 2719 as rows of the creator engine, the marks' parameter dialog with its enabling rules
// and the name of the chosen function for the pointing prompt.
//
// Every mark has a rule of its own from its record to its drawing (where the base point lies,
// which way the contact turns, whether it is open, closed or changeover) and to the flags bits
// that steer its placement, so the rows carry a drawing rule and a GR_Setpf rule that look the
// element up; the slides are fixed calls of the drawer.
#include "switching/funkc_kontakt.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "common/creator_engine.h"
#include "common/host_records.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "draw/designation_text.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "support/program_error.h"
#include "switching/switching_creators.h"
#include "switching/switching_records.h"
#include "win/enabler.h"
#include "win/messages.h"

namespace orvw2 {

namespace {

constexpr std::int32_t kMain = 1;

void seg(double x1, double y1, double x2, double y2) {
    LineSeg(x1, y1, x2, y2, kMain);
}

// The base of a flag on a stem: on the axis when the mark stands at the origin, else under
// a closed blade.
double stemBase(double x) {
    return std::trunc(x) == 0.0 ? 0.0 : -4.04;
}

// The thermal loop: up from (x, s) by d, across by `across`, up by 2, back, and up by 2.
void thermalLoop(double x, double s, double d, double across) {
    const double xa = x + across;
    seg(x, s, x, s + d);
    seg(x, s + d, xa, s + d);
    seg(xa, s + d, xa, s + d + 2);
    seg(xa, s + d + 2, x, s + d + 2);
    seg(x, s + d + 2, x, s + d + 4);
}

// The inertial lever: up to the knee at (x + knee, s + 1.73), then to the weight at
// (x + wx, s + wy) with its dot.
void inertialLever(double x, double s, double knee, double wx, double wy) {
    seg(x, s, x + knee, s + 1.73);
    seg(x + knee, s + 1.73, x + wx, s + wy);
    UzelOrv(x + wx, s + wy);
}

void letterT() {
    const std::int32_t style = orvw::CreateTextStyleObozn(3.5, 1.0);
    if (style != 0) DrawBukvaT(0, 0, style);
}

}  // namespace

void DrawBukvaT(double x, double y, std::int32_t style) {
    // The host's paragraph record: u16 text style @0, f64 x @2, y @10, angle @18, the rest zero.
    unsigned char record[50] = {};
    const auto st = static_cast<std::uint16_t>(style);
    std::memcpy(record, &st, sizeof st);
    std::memcpy(record + 2, &x, sizeof x);
    std::memcpy(record + 10, &y, sizeof y);
    Paragraph(record);
    TextLine(0x1000, 0, nullptr, "t");
    const std::int32_t one = 1;
    TextLine(17, 5, &one, "");
    EndObj();
}

void DrawFunkcKontaktShape(std::int32_t code, double x, double s, std::int32_t arcDirection) {
    switch (code) {
        case 0:  // cross
            seg(x - 1, 1, x + 1, -1);
            seg(x + 1, 1, x - 1, -1);
            break;
        case 1:  // half circle
            ArcByPoint(x + 1, 0, 1, x, 0, x + 2, 0, arcDirection, kMain);
            break;
        case 3:  // bar across
            seg(x, -1, x, 1);
            break;
        case 4:  // tripping mark, x the side sign
            seg(0, 0, -x, 1.73);
            seg(2 * x, 1.16, x, 2.89);
            seg(-x, 1.73, x, 2.89);
            break;
        case 5:  // tripping mark on a left blade
            seg(8.5, 1.15, 9.5, 2.88);
            seg(6.5, 2.31, 7.5, 4.04);
            seg(9.5, 2.88, 7.5, 4.04);
            break;
        case 6:  // tripping mark on a right blade
            seg(6.5, 1.15, 5.5, 2.88);
            seg(8.5, 2.31, 7.5, 4.04);
            seg(5.5, 2.88, 7.5, 4.04);
            break;
        case 7:  // arc-quenching wedge
            seg(x * s, 0, (x + 1.75) * s, -1.5);
            seg((x + 1.75) * s, -1.5, (x + 1.75) * s, 1.5);
            seg((x + 1.75) * s, 1.5, (x + 3.5) * s, 0);
            break;
        case 8:  // limit-switch hook up
            seg(x, 0, x + 1.85 * s, 2.8);
            seg(x + 1.85 * s, 2.8, x + 2.6 * s, 1.5);
            break;
        case 9:  // limit-switch hook down
            seg(x, 0, x + 3.35 * s, -0.2);
            seg(x + 3.35 * s, -0.2, x + 2.6 * s, -1.5);
            break;
        case 11:
        case -12:
            seg(x, s, x + 0.75, s - 1.3);
            break;
        case 12:
        case -11:
            seg(x, s, x - 0.75, s - 1.3);
            break;
        case 13:
            seg(0.75 * x * s, -1.3, 0, 0);
            break;
        case 14:
        case -15:
            seg(x, s, x - 0.75, s + 1.3);
            break;
        case 15:
        case -14:
            seg(x, s, x + 0.75, s + 1.3);
            break;
        case 16:
            seg(0.75 * x * s, 1.3, 0, 0);
            break;
        case 17:  // impulse flag up
            seg(x, 0, x + 2 * s, 1.155);
            break;
        case 18: {  // impulse flag on a stem
            const double b = stemBase(x);
            seg(x, b, x, b - 1);
            seg(x, b - 1, x + 2 * s, b - 2.155);
            seg(x + 2 * s, b - 2.155, x, b - 2.155);
            break;
        }
        case 19:  // impulse flag down
            seg(x, 0, x + 2 * s, -1.155);
            break;
        case 20: {  // return flag on a stem
            const double b = stemBase(x);
            seg(x, b, x, b - 1);
            seg(x, b - 1, x + 2 * s, b - 1);
            seg(x + 2 * s, b - 1, x, b - 2.155);
            break;
        }
        case 21:  // double flag
            seg(x, 0, x + 2 * s, 1.155);
            seg(x, 0, x + 2 * s, -1.155);
            break;
        case 22: {  // double flag on a stem
            const double b = stemBase(x);
            seg(x, b, x, b - 1);
            seg(x, b - 1, x + 2 * s, b - 2.155);
            seg(x + 2 * s, b - 2.155, x, b - 3.31);
            break;
        }
        case 23:
            Circle(x, s, 0.75, kMain);
            break;
        case 24:
            Circle(0, s, 0.75, kMain);
            break;
        case 25:
            seg(x + 0.75 * s, 1, x + 0.75 * s, -1);
            Circle(x, 0, 0.75, kMain);
            break;
        case 26:
            seg(x + 1, -4.04, x - 1, -4.04);
            Circle(x, -4.79, 0.75, kMain);
            break;
        case 27:
            if (std::trunc(10 * s) != 0.0)
                seg(-1, 0, 1, 0);
            else
                seg(x, 1, x, -1);
            Circle(0, s, 0.75, kMain);
            break;
        case 28:  // triangle on the line
            seg(x - 1, 0, x + 1, 0);
            seg(x + 1, 0, x, 1.73);
            seg(x, 1.73, x - 1, 0);
            break;
        case 29:  // triangle under a closed blade
            seg(x, -4.04, x + 1, -5.77);
            seg(x + 1, -5.77, x - 1, -5.77);
            seg(x - 1, -5.77, x, -4.04);
            break;
        case 30:  // triangle above
            seg(x, 3, x + 1, 1.27);
            seg(x + 1, 1.27, x - 1, 1.27);
            seg(x - 1, 1.27, x, 3);
            break;
        case 31:  // triangle at the origin, x the height of its base
            seg(-1, x, 1, x);
            seg(1, x, 0, x + 1.73);
            seg(-1, x, 0, x + 1.73);
            break;
        case 32:
            letterT();
            break;
        case 33:
        case 35:
            thermalLoop(x, s, s < 0 || code == 35 ? 3 : 2, -2);
            break;
        case 34:
        case 36:
            thermalLoop(x, s, s < 0 || code == 36 ? 3 : 2, 2);
            break;
        case 37:
            inertialLever(x, s, -1, -3.6, 0.24);
            break;
        case 38:
            inertialLever(x, s, 1, 3.6, 0.24);
            break;
        case 39:
            inertialLever(x, s, 1, -2.38, 3.68);
            break;
        case 40:
            inertialLever(x, s, -1, 2.38, 3.68);
            break;
        case 41:  // mercury bulb
            seg(x - 1.25, s + 1.25, x - 1.25, s - 1.25);
            seg(x + 1.25, s + 1.25, x + 1.25, s - 1.25);
            ArcByPoint(x, s + 1.25, 1.25, x - 1.25, s + 1.25, x + 1.25, s + 1.25, -1, kMain);
            ArcByPoint(x, s - 1.25, 1.25, x - 1.25, s - 1.25, x + 1.25, s - 1.25, 1, kMain);
            break;
        default:
            break;
    }
}

void DrawFunkcKontakt(std::int32_t code, double x, double s, std::int32_t arcDirection) {
    DrawFunkcKontaktShape(code, x, s, arcDirection);
    HP_AddHotPoint(0, 0, orvw::kHotReference, nullptr, 0, nullptr);
}

// ---- the parameter dialog of the marks

namespace {

namespace pw = plat::win;

constexpr int kIdBaseOnFunction = orvw::kIdFirstRadio + 1;  // 9972
constexpr int kIdRight = orvw::kIdFirstRadio + 2;           // 9973
constexpr int kIdLeft = orvw::kIdFirstRadio + 3;            // 9974
constexpr int kIdDirectionGroup = 9934;
constexpr int kIdClosed = orvw::kIdFirstRadio + 5;  // 9976

bool isChecked(pw::HWND dialog, int id) {
    return pw::SendMessage(pw::GetDlgItem(dialog, id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

class TParWinOpcKomf : public orvw::TParWinOpc {
  public:
    TParWinOpcKomf(std::int32_t dialogId, orvw::ParWinOpcData* descriptor,
                   std::int32_t captionStringId, std::int32_t mode)
        : TParWinOpc(dialogId, descriptor),
          caption_(plat::res::stringOr(kModule, captionStringId)),
          mode_(mode) {
        auto& r = responses();
        // The direction of the contact matters only while the base point is on the contact.
        for (int id : {kIdRight, kIdLeft, kIdDirectionGroup})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                if (mode_ == 0) ce.Enable(!isChecked(GetHandle(), kIdBaseOnFunction));
            });
        // A closed contact is never corrected.
        r.onEnable(orvw::kIdFirstCheck, [this](pw::CommandEnabler& ce) {
            if (mode_ != 2) ce.Enable(!isChecked(GetHandle(), kIdClosed));
        });
        // The options of the function kinds of element 2719 that have them.
        enabledWhileAny(orvw::kIdFirstCheck + 1, {kIdRight, orvw::kIdFirstRadio + 6, 9978});
        enabledWhileAny(orvw::kIdFirstCheck + 2, {kIdLeft});
        enabledWhileAny(orvw::kIdFirstCheck + 3, {orvw::kIdFirstRadio + 6});
    }

    // The template's caption gives way to the element's.
    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        SetCaption(caption_);
    }

  private:
    void enabledWhileAny(int id, std::initializer_list<int> radios) {
        responses().onEnable(id, [this, ids = std::vector<int>(radios)](pw::CommandEnabler& ce) {
            bool on = false;
            for (int radio : ids) on = on || isChecked(GetHandle(), radio);
            ce.Enable(on);
        });
    }

    std::string caption_;
    std::int32_t mode_;
};

}  // namespace

bool RunParWinOpcKomf(std::int32_t dialogId, orvw::ParWinOpcData* descriptor,
                      std::int32_t captionStringId, std::int32_t mode) {
    orvw::ModalDlgPtr<TParWinOpcKomf> dialog(
        new TParWinOpcKomf(dialogId, descriptor, captionStringId, mode));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

// ---- the creators

namespace {

// The flags word the marks are placed with (2715 has its own).
constexpr std::uint32_t kMarkFlags =
    orvw::kFlagNoAddParams | orvw::kFlagNoJunction | orvw::kFlagNoTerminals | orvw::kFlagInMacro |
    orvw::kFlagNoListData | orvw::kFlagJoin | orvw::kFlagRedoWithDialog | orvw::kFlagCycleOn;
constexpr std::uint32_t kLetterFlags = orvw::kFlagNoAddParams | orvw::kFlagNoBasePoint |
                                       orvw::kFlagNoJunction | orvw::kFlagNoTerminals |
                                       orvw::kFlagInMacro | orvw::kFlagNoMirror |
                                       orvw::kFlagNoListData | orvw::kFlagJoin | orvw::kFlagCycleOn;
constexpr std::uint32_t kAvtoFlags =
    orvw::kFlagNoAddParams | orvw::kFlagNoBasePoint | orvw::kFlagNoJunction |
    orvw::kFlagNoTerminals | orvw::kFlagNoRotate | orvw::kFlagNoMirror | orvw::kFlagNoSnap |
    orvw::kFlagNoAngle | orvw::kFlagNoListData | orvw::kFlagRedoWithDialog;
static_assert(kMarkFlags == 0x11A017 && kLetterFlags == 0x19A095 && kAvtoFlags == 0x1981F2);

// A mark element's record taken apart; the fields beyond its length are 0.
struct Fields {
    bool B, R, L, O, C, P, K;
    int g;  // +1 right, -1 left
    int k;  // 0 base point on the function, 1 .. 3 right and -1 .. -3 left (open, closed,
            // changeover)
};

Fields fieldsOf(const CreatorRow& row, const std::uint8_t* record) {
    ParFunkcKontakt r{0, 0, 0, 0, 0, 0, 0, 0};
    if (record) std::memcpy(&r, record, row.recordSize < sizeof r ? row.recordSize : sizeof r);
    Fields f{};
    f.B = r.baseOnFunction != 0;
    f.R = r.rightContact != 0;
    f.L = r.leftContact != 0;
    f.O = r.open != 0;
    f.C = r.closed != 0;
    f.P = r.changeover != 0;
    f.K = r.correctContact != 0;
    f.g = f.R ? 1 : -1;
    f.k = f.B ? 0 : (2 * f.C + f.O + 3 * f.P) * f.g;
    return f;
}

struct Mark {
    std::int32_t code = -1;  // -1: no mark, only the hot point
    double x = 0, s = 0;
};

// The tick of 2709 (`late` false) and 2710 (true) on the blade of a contact with the base
// point on the contact.
Mark tickOf(bool late, int k) {
    const std::int32_t up = late ? 14 : 11, down = late ? 15 : 12;
    switch (k) {
        case 1:
            return {up, 10.5, 3.46};
        case 2:
            return {down, 11.5, -4.04};
        case 3:
            return {up, 11.5, 4.04};
        case -1:
            return {-up, 4.5, 3.46};
        case -2:
            return {-down, 3.5, -4.04};
        case -3:
            return {-up, 3.5, 4.04};
        default:
            return {};
    }
}

// The mark a placed element draws from its record.
Mark markOf(const CreatorRow& row, const std::uint8_t* record) {
    if (row.id == 2718) {
        ParFunkcKontaktRtut r{0, 0, 0, 0};
        if (record) std::memcpy(&r, record, sizeof r);
        const bool B = r.baseOnFunction != 0;
        return {41, B ? 0 : 7.5, B ? 0 : (r.openOrChangeover ? 1.73 : -1.73)};
    }
    const Fields f = fieldsOf(row, record);
    const double onBlade = f.B ? 0 : (f.R ? 10.5 : 4.5);  // the switch marks' place
    const double side = f.k > 0 ? 10.5 : 4.5;             // the blade's free end
    switch (row.id) {
        case 2701:
            return {f.B ? 4 : (f.R ? 6 : 5), static_cast<double>(f.g), 0};
        case 2702:
            return {0, onBlade, 0};
        case 2703:
            switch (f.k) {
                case 0:
                    return {27, f.R ? 0.75 : -0.75, f.C ? -0.75 : 0};
                case 1:
                case 3:
                    return {25, 10.5, 1};
                case 2:
                    return {26, 10.5, 0};
                case -1:
                case -3:
                    return {25, 4.5, -1};
                case -2:
                    return {26, 4.5, 0};
                default:
                    return {};
            }
        case 2704:
            return {1, f.B ? 0 : (f.R ? 10.5 : 2.5), 0};
        case 2705:
            return {3, onBlade, 0};
        case 2706:
            return {f.C ? 9 : 8, f.B ? 0 : (f.R ? 4.5 : 10.5), static_cast<double>(f.g)};
        case 2707: {
            if (f.k == 0) return {31, f.O ? 0 : (f.C ? -1.73 : -0.865), 0};
            const int a = f.k < 0 ? -f.k : f.k;
            if (a > 3) return {};
            return {a == 1 ? 28 : a == 2 ? 29 : 30, side, 0};
        }
        case 2708: {
            const std::int32_t code = f.B ? 24 : 23;
            if (f.k == 0) return {code, 0, f.O ? 0 : (f.C ? -0.75 : 0.5)};
            const int a = f.k < 0 ? -f.k : f.k;
            if (a > 3) return {};
            return {code, side, a == 1 ? 0 : a == 2 ? -4.79 : 2.5};
        }
        case 2709:
        case 2710: {
            const bool late = row.id == 2710;
            if (f.k == 0)
                return {late ? 16 : 13, static_cast<double>(late ? -f.g : f.g), f.C ? -1.0 : 1.0};
            return tickOf(late, f.k);
        }
        case 2711:
        case 2712:
        case 2713: {
            const std::int32_t plain = 17 + 2 * (row.id - 2711);
            return {f.C ? plain + 1 : plain, onBlade, static_cast<double>(f.g)};
        }
        case 2714:
            return {7, f.B ? 0 : (f.R ? 10.5 : 1), f.B && f.L ? -1.0 : 1.0};
        case 2716:
            return {(f.R ? 33 : 34) + (f.B && f.C ? 2 : 0), f.B ? 0 : 7.5,
                    f.B ? 0 : (f.C ? -1.73 : 1.73)};
        case 2717:
            return {(f.R ? 37 : 38) + (f.C ? 2 : 0), f.B ? 0 : (f.R ? 8.5 : 6.5),
                    f.B ? 0 : (f.C ? -2.3 : 2.3)};
        default:
            return {};
    }
}

// Whether the first arc of the placed symbol under edit stands clockwise in the document, its
// mirror included; none when no symbol is under edit or it has no arc.
std::optional<bool> storedArcClockwise() {
    const std::uint32_t symbol = GR_GetEditedSymbol();
    const std::uint32_t it = symbol ? CreateIterator(LT_ARC, symbol) : 0;
    if (!it) return std::nullopt;
    const std::uint32_t arc = MoveIterator(it, 'F');
    DeleteIterator(it);
    ArcRecord r{};
    if (!arc || GetObjParam(arc, &r, sizeof r, -1) != sizeof r) return std::nullopt;
    return r.direction == -1;
}

// The direction of the contactor's half circle: counter-clockwise as the creator draws it, or
// clockwise as the automatic drawing of functions draws it onto a contact that is not mirrored.
// A mark that is redrawn or edited keeps the side its half circle shows where it stands, read
// from its arc: the edit draws it again without a mirror, so the arc's direction as it stands,
// mirror included, is the one to draw, whichever form its flags word was stored in (with the bit
// or, as documents written before it and every other writer of these records store it,
// without). The stored flags word takes that direction from then on, and says it where there is
// no placed mark to read (the next copy of a cycle).
std::int32_t contactorArcDirection() {
    if (const std::optional<bool> clockwise = storedArcClockwise()) {
        GR_Setpf(orvw::kFlagArcClockwise, *clockwise ? orvw::kFlagArcClockwise : 0u);
        return *clockwise ? -1 : 1;
    }
    return (GR_Getpf() & orvw::kFlagArcClockwise) != 0 ? -1 : 1;
}

void drawMark(const CreatorRow& row, const std::uint8_t* record) {
    const Mark m = markOf(row, record);
    DrawFunkcKontakt(m.code, m.x, m.s, row.id == 2704 ? contactorArcDirection() : 1);
}

// The flags bits that follow the dialog: where the base point lets the mark be snapped,
// turned and mirrored, which way it faces, and whether the contact under it is corrected.
void setpfMark(const CreatorRow& row, const std::uint8_t* record) {
    using namespace orvw;
    const Fields f = fieldsOf(row, record);
    const std::uint32_t correct = f.K && !f.C ? kFlagCorrectContact : 0u;
    const std::uint32_t leftward = f.B && f.L ? kFlagDirLeft : 0u;
    const std::uint32_t upOrDown = f.B ? (f.C ? kFlagDirDown : kFlagDirUp) : 0u;
    switch (row.id) {
        case 2701:
            GR_Setpf(kFlagDirLeft | kFlagNoSnap, leftward | (f.B ? kFlagNoSnap : 0u));
            break;
        case 2702:
            GR_Setpf(kFlagNoRotate | kFlagNoMirror, f.B ? kFlagNoRotate | kFlagNoMirror : 0u);
            break;
        case 2703:
            GR_Setpf(kFlagCorrectContact | kFlagDirDown | kFlagDirLeft,
                     correct | (f.B ? (f.C ? kFlagDirDown : leftward) : 0u));
            break;
        case 2705:
            GR_Setpf(kFlagNoMirror, f.B ? kFlagNoMirror : 0u);
            break;
        case 2706:
        case 2711:
        case 2712:
        case 2713:
        case 2714:
            GR_Setpf(kFlagDirLeft, leftward);
            break;
        case 2707:
            GR_Setpf(kFlagCorrectContact | kFlagDirDown | kFlagDirUp, correct | upOrDown);
            break;
        case 2708: {
            const std::uint32_t fixed =
                f.B && f.O ? kFlagNoRotate | kFlagNoMirror | kFlagNoAngle : 0u;
            GR_Setpf(kFlagCorrectContact | kFlagDirDown | kFlagDirUp | kFlagNoRotate |
                         kFlagNoMirror | kFlagNoAngle,
                     correct | fixed | upOrDown);
            break;
        }
        case 2709:
            GR_Setpf(kFlagDirLeft, f.B && ((f.L && !f.C) || (f.R && f.C)) ? kFlagDirLeft : 0u);
            break;
        case 2710:
            GR_Setpf(kFlagDirLeft, f.B && ((f.R && !f.C) || (f.L && f.C)) ? kFlagDirLeft : 0u);
            break;
        case 2716:
        case 2717:
            GR_Setpf(kFlagDirUp, f.B ? kFlagDirUp : 0u);
            break;
        default:
            break;
    }
}

// The slides: one fixed call of the drawer per element.
struct SlideCall {
    std::int32_t id, code;
    double x, s;
};
// clang-format off
constexpr SlideCall kSlides[] = {
    {2701,  4, 1,    0},   {2702,  0, 0,    0},    {2703, 25, 10, 1},  {2704,  1, 0,   0},
    {2705,  3, 0,    0},   {2706,  8, 0,    1},    {2707, 28, 4.5, 0}, {2708, 24, 4.5, 0},
    {2709, 11, 10.5, 3.46}, {2710, 14, 10.5, 3.46}, {2711, 17, 0, -1},  {2712, 19, 0,  -1},
    {2713, 21, 0,   -1},   {2714,  7, 0,   -1},    {2715, 32, 0,  0},  {2716, 33, 0,   0},
    {2717, 37, 0,    0},   {2718, 41, 0,    0},
};
// clang-format on

void drawSlideMark(std::int32_t id, std::uint32_t, const char*) {
    for (const SlideCall& c : kSlides)
        if (c.id == id) {
            DrawFunkcKontakt(c.code, c.x, c.s);
            return;
        }
}

void drawAvtoSlide(std::int32_t stringId, std::uint32_t, const char*) {
    DrawSlideText(stringId);
}

// 2719 chooses the function, the check boxes its options; the pointing process repeats while
// "Отрисовка функций по циклу с возвратом в окно параметров" is on.
void setpfAvto(const CreatorRow&, const std::uint8_t* record) {
    ParAvtoFunkcKontakt r;
    std::memcpy(&r, record, sizeof r);
    GR_Setpf(orvw::kFlagFinishAndDialog, r.drawByCycle ? orvw::kFlagFinishAndDialog : 0u);
}

template <std::int32_t Dialog, std::int32_t Caption>
bool launchKomf(orvw::ParWinOpcData* descriptor) {
    return RunParWinOpcKomf(Dialog, descriptor, Caption, 0);
}

// The function kinds of 2719 are radios of one group: the rules of the marks' own templates,
// which would grey two kinds while "Выключатель" is chosen and "Функцию включать в контакт"
// while "Концевой выключатель" is, are left out.
bool launchAvto(orvw::ParWinOpcData* descriptor) {
    return RunParWinOpcKomf(kDlgAvtoFunkc, descriptor, kStrAvtoFunkcCaption, 2);
}

// clang-format off
constexpr DialogSpec kShort = {.nRadio = 4, .radio = {1, 0, 1, 0}};
constexpr DialogSpec kTyped = {.nRadio = 7, .radio = {1, 0, 1, 0, 1, 0, 0}};
constexpr DialogSpec kFull = {.nRadio = 7, .nCheck = 1, .radio = {1, 0, 1, 0, 1, 0, 0},
                              .check = {1}};
constexpr DialogSpec kRtut = {.nRadio = 4, .radio = {1, 0, 1, 0}};
constexpr DialogSpec kAvto = {.nRadio = 18, .nCheck = 5, .radio = {1}, .check = {1, 1, 0, 1, 1}};
// clang-format on

constexpr CreatorRow mark(std::int32_t id, const DialogSpec& dialog, std::int32_t dialogId,
                          DialogLauncher launch, bool withSetpf = true) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = kMarkFlags,
            .dialogId = dialogId,
            .recordSize = static_cast<std::uint32_t>(TransferSize(dialog)),
            .dialog = &dialog,
            .draw = drawSlideMark,
            .slide = {.subtype = id},
            .hasSlide = true,
            .custom = drawMark,
            .setpf = withSetpf ? setpfMark : nullptr,
            .launch = launch};
}

constexpr std::int32_t kS = kDlgFunkcShort, kT = kDlgFunkcTyped, kF = kDlgFunkcFull;

constexpr CreatorRow kRows[] = {
    mark(2701, kShort, kS, launchKomf<kS, kStrFunkcAvtomat>),
    mark(2702, kShort, kS, launchKomf<kS, kStrFunkcVykl>),
    mark(2703, kFull, kF, launchKomf<kF, kStrFunkcVyklRazed>),
    mark(2704, kShort, kS, launchKomf<kS, kStrFunkcKontaktor>, false),
    mark(2705, kShort, kS, launchKomf<kS, kStrFunkcRazed>),
    mark(2706, kTyped, kT, launchKomf<kT, kStrFunkcKoncevoi>),
    mark(2707, kFull, kF, launchKomf<kF, kStrFunkcSamovozvrat>),
    mark(2708, kFull, kF, launchKomf<kF, kStrFunkcBezSamovozvrata>),
    mark(2709, kTyped, kT, launchKomf<kT, kStrFunkcOperezhenie>),
    mark(2710, kTyped, kT, launchKomf<kT, kStrFunkcZapazdyvanie>),
    mark(2711, kTyped, kT, launchKomf<kT, kStrFunkcImpulsSrab>),
    mark(2712, kTyped, kT, launchKomf<kT, kStrFunkcImpulsVozvr>),
    mark(2713, kTyped, kT, launchKomf<kT, kStrFunkcImpulsSrabVozvr>),
    mark(2714, kShort, kS, launchKomf<kS, kStrFunkcDugogashenie>),
    {.id = 2715,  // thermal contact: the letter t, no record and no dialog
     .form = CreatorForm::NoRecord,
     .flags = kLetterFlags,
     .draw = drawSlideMark,
     .call = {.subtype = 2715}},
    mark(2716, kTyped, kT, launchKomf<kT, kStrFunkcTermicheskii>),
    mark(2717, kTyped, kT, launchKomf<kT, kStrFunkcInercionnyi>),
    // The mercury mark's dialog is the plain table-driven one, captioned by its template.
    mark(2718, kRtut, kDlgFunkcRtut, nullptr, false),
    {.id = kAvtoFunkcId,  // the marks drawn onto pointed contacts
     .form = CreatorForm::Parameter,
     .flags = kAvtoFlags,
     .dialogId = kDlgAvtoFunkc,
     .recordSize = sizeof(ParAvtoFunkcKontakt),
     .dialog = &kAvto,
     .draw = drawAvtoSlide,
     .slide = {.subtype = kStrAvtoFunkc},
     .hasSlide = true,
     .setpf = setpfAvto,
     .drawnElsewhere = true,
     .launch = launchAvto},
};

static_assert(TransferSize(kShort) == 16 && TransferSize(kTyped) == 28);
static_assert(TransferSize(kFull) == sizeof(ParFunkcKontakt));
static_assert(TransferSize(kRtut) == sizeof(ParFunkcKontaktRtut));
static_assert(TransferSize(kAvto) == sizeof(ParAvtoFunkcKontakt));

// The names of the function kinds in the pointing prompt, by the index of the kind's word.
constexpr std::int32_t kKindNames[18] = {
    kStrFirstFunkcName,      kStrFirstFunkcName + 1,  kStrFirstFunkcName + 2,
    kStrFirstFunkcName + 3,  kStrFirstFunkcName + 4,  kStrFirstFunkcName + 5,
    kStrFirstFunkcName + 6,  kStrFirstFunkcName + 7,  kStrFirstFunkcName + 8,
    kStrFirstFunkcName + 9,  kStrFirstFunkcName + 10, kStrFirstFunkcName + 11,
    kStrFirstFunkcName + 12, kStrFirstFunkcName + 13, kStrFunkcTermokontakt,
    kStrFunkcTermicheskii,   kStrFunkcInercionnyi,    kStrFunkcRtutName,
};

}  // namespace

std::int32_t FunkcRecordSize(std::int32_t elementId) {
    if (elementId < kFirstFunkcId || elementId > kLastFunkcId) return -1;
    for (const CreatorRow& row : kRows)
        if (row.id == elementId) return static_cast<std::int32_t>(row.recordSize);
    return -1;
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;

void GetStrNaimFunkcKontAvtDraw(void* functionRecord, char* text, std::int32_t* elementId) {
    orvw::guardExport(orvw2::ShowProgramError, [&] {
        if (elementId) *elementId = 0;
        if (!functionRecord) return;
        orvw2::ParAvtoFunkcKontakt r;
        std::memcpy(&r, functionRecord, sizeof r);
        // Only a record with exactly one kind chosen names one; no kind, or several, name none
        // (the sum of their numbers would name an unrelated one).
        const int kind = orvw2::OneSetWord(r.flag, 18);
        if (kind < 0) return;
        if (elementId) *elementId = orvw2::kFirstFunkcId + kind;
        if (!text) return;
        const std::string name = plat::res::stringOr(orvw2::kModule, orvw2::kKindNames[kind]);
        std::strcat(text, name.c_str());
    });
}
