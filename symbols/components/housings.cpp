// The housings of the semiconductors (3012, 3212, 3316): their drawings, their dialogs with the
// enabling rules of their own, the creators' rows with the flags rule that tells the placement
// window whether the housing is placed by hand or fitted by pointing, and the pointing routines
// that fit a housing round a placed diode, thyristor or transistor.
#include "components/housings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/creator_engine.h"
#include "common/host_records.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "support/fixed_text.h"
#include "support/program_error.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw2 {

namespace {

namespace pw = plat::win;

// ---- the drawings

constexpr std::int32_t kMain = 1;
constexpr std::int32_t kClockwise = -1, kCounterClockwise = 1;
// The length of the straight sides of the oblongs: 2.5 mm between the half circles of the
// horizontal one, 4 mm of the vertical one.
constexpr double kOblongLength = 2.5, kVerticalHalf = 2.0;

void verticalOblong(double x0, double r) {
    const double c = x0 + r;
    ArcByPoint(c, kVerticalHalf, r, x0, kVerticalHalf, x0 + 2 * r, kVerticalHalf, kClockwise,
               kMain);
    ArcByPoint(c, -kVerticalHalf, r, x0, -kVerticalHalf, x0 + 2 * r, -kVerticalHalf,
               kCounterClockwise, kMain);
    LineSeg(x0, -kVerticalHalf, x0, kVerticalHalf, kMain);
    LineSeg(x0 + 2 * r, -kVerticalHalf, x0 + 2 * r, kVerticalHalf, kMain);
}

// The outline of a diode housing without its reference point; false for an unknown shape.
bool diodOutline(std::uint32_t shape, double x0, double r) {
    const double c = x0 + r;
    switch (shape) {
        case 0:
            Circle(c, 0, r, kMain);
            return true;
        case 1:
            ArcByPoint(c, 0, r, c, -r, c, r, kClockwise, kMain);
            ArcByPoint(c + kOblongLength, 0, r, c + kOblongLength, -r, c + kOblongLength, r,
                       kCounterClockwise, kMain);
            LineSeg(c, r, c + kOblongLength, r, kMain);
            LineSeg(c, -r, c + kOblongLength, -r, kMain);
            return true;
        case 2:
            verticalOblong(x0, r);
            return true;
        default:
            return false;
    }
}

void tiristorOutline(std::uint32_t vertical, double x0, double r) {
    if (vertical == 0)
        Circle(x0 + r, 0, r, kMain);
    else
        verticalOblong(x0, r);
}

void addReferencePoint(double x, double y) {
    HP_AddHotPoint(x, y, orvw::kHotReference, nullptr, 0, nullptr);
}

// ---- the records

template <std::size_t N>
double decimalOf(const char (&field)[N]) {
    const std::string text(orvw::fieldText(field, N));
    return std::strtod(text.c_str(), nullptr);
}

template <std::size_t N>
long integerOf(const char (&field)[N]) {
    const std::string text(orvw::fieldText(field, N));
    return std::strtol(text.c_str(), nullptr, 10);
}

double radiusOf(std::uint32_t standard, double standardRadius, double typedDiameter) {
    return standard ? standardRadius : typedDiameter * 0.5;
}

ParKorpDiodTir diodTirRecord(const void* record) {
    ParKorpDiodTir r;
    std::memcpy(&r, record, sizeof r);
    return r;
}

ParKorpTrn trnRecord(const void* record) {
    ParKorpTrn r;
    std::memcpy(&r, record, sizeof r);
    return r;
}

std::uint32_t trnShape(const ParKorpTrn& r) {
    return r.shape[1] + 2 * r.shape[2] + 3 * r.shape[3] + 4 * r.shape[4] + 5 * r.shape[5];
}

// The emitters of housing shape 5 that its dialog takes.
constexpr long kHousingEmittersMin = 2, kHousingEmittersMax = 9;

// ---- the dialogs

constexpr int kIdManual = orvw::kIdFirstCheck;               // 9951
constexpr int kIdCycle = orvw::kIdFirstCheck + 2;            // 9953
constexpr int kIdStandard = orvw::kIdFirstCheck + 3;         // 9954
constexpr int kIdDiameter = orvw::kIdFirstEdit;              // 9920
constexpr int kIdEmitters = orvw::kIdFirstEdit + 1;          // 9921
constexpr int kIdDiameterUpDown = orvw::kIdFirstUpDown;      // 9965
constexpr int kIdEmittersUpDown = orvw::kIdFirstUpDown + 1;  // 9966
constexpr int kIdBindingLabel = 9941;
constexpr int kIdFirstShape = orvw::kIdFirstRadio;  // 9971

bool checked(pw::HWND dialog, int id) {
    return pw::SendMessage(pw::GetDlgItem(dialog, id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void enable(pw::HWND dialog, int id, bool on) {
    if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::EnableWindow(h, on);
}

// What the two housing dialogs share: the shape and placement radios and the binding label
// serve only a housing placed by hand; the diameter is typed only while the standard diameter
// is off; a placed housing that is edited cannot start a cycle.
class TParWinKorp : public orvw::TParWinOpc {
  public:
    TParWinKorp(std::int32_t resId, orvw::ParWinOpcData* data, int handRadios, int diameterLabel)
        : TParWinOpc(resId, data), handRadios_(handRadios) {
        auto& r = responses();
        r.onCommand(kIdManual, [this] { applyManual(); });
        for (int id : {kIdDiameter, diameterLabel, kIdDiameterUpDown})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                ce.Enable(!checked(GetHandle(), kIdStandard));
            });
    }

    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        applyManual();
        if (ORV_EditMacroMode()) {
            pw::SendMessage(GetDlgItem(kIdCycle), pw::BM_SETCHECK, pw::BST_UNCHECKED);
            enable(GetHandle(), kIdCycle, false);
        }
    }

  protected:
    void setDiameter(const char* text) {
        if (pw::HWND h = GetDlgItem(kIdDiameter)) pw::SetWindowText(h, text);
    }

  private:
    void applyManual() {
        const bool on = checked(GetHandle(), kIdManual);
        for (int i = 0; i < handRadios_; ++i) enable(GetHandle(), kIdFirstShape + i, on);
        enable(GetHandle(), kIdBindingLabel, on);
    }

    int handRadios_;
};

class TParWinKorpDiodTir : public TParWinKorp {
  public:
    TParWinKorpDiodTir(std::int32_t resId, orvw::ParWinOpcData* data)
        : TParWinKorp(resId, data, 5, 9942) {
        responses().onCommand(kIdStandard, [this] {
            if (checked(GetHandle(), kIdStandard)) setDiameter("9.00");
        });
    }
};

class TParWinKorpTrn : public TParWinKorp {
  public:
    explicit TParWinKorpTrn(orvw::ParWinOpcData* data)
        : TParWinKorp(kDlgKorpusTranzistor, data, 8, 9943) {
        auto& r = responses();
        r.onCommandRange(kIdFirstShape, kIdFirstShape + 5, [this](int id) {
            if (!checked(GetHandle(), kIdStandard)) return;
            char text[16];
            std::snprintf(text, sizeof text, "%.2f",
                          2 * StandardRadiusTrn(static_cast<std::uint32_t>(id - kIdFirstShape)));
            setDiameter(text);
        });
        // The emitters belong to the multi-emitter housing placed by hand.
        for (int id : {kIdEmitters, 9942, kIdEmittersUpDown})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                ce.Enable(checked(GetHandle(), kIdManual) &&
                          checked(GetHandle(), kIdFirstShape + 5));
            });
    }
};

// ---- the creators

// The flags that follow the dialog: by hand the inclusion and the cycle; fitted by pointing,
// also no base point, no turning, mirror, angle or snapping in the placement window, and the
// pointed symbol joined.
template <std::size_t DrawInPlaceAt>
void setpfHousing(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t w[3];
    std::memcpy(w, record + DrawInPlaceAt, sizeof w);
    const std::uint32_t drawInPlace = w[0], include = w[1], cycle = w[2];
    const std::uint32_t chosen =
        (include ? orvw::kFlagInMacro : 0u) | (cycle ? orvw::kFlagFinishAndDialog : 0u);
    if (drawInPlace) {
        GR_Setpf(orvw::kFlagInMacro | orvw::kFlagFinishAndDialog | orvw::kFlagJoin,
                 orvw::kFlagJoin | chosen);
    } else {
        constexpr std::uint32_t kWindow = orvw::kFlagNoBasePoint | orvw::kFlagNoRotate |
                                          orvw::kFlagNoMirror | orvw::kFlagNoSnap |
                                          orvw::kFlagNoAngle | orvw::kFlagJoin;
        GR_Setpf(kWindow | orvw::kFlagNoCycle | orvw::kFlagInMacro | orvw::kFlagFinishAndDialog,
                 kWindow | chosen);
    }
}

void drawDiodHousing(const CreatorRow&, const std::uint8_t* record) {
    const ParKorpDiodTir r = diodTirRecord(record);
    if (!r.drawInPlace) return;
    const double radius =
        radiusOf(r.standardDiameter, kStandardRadiusDiodTir, decimalOf(r.diameter));
    const std::uint32_t shape = r.circleShape ? 0 : r.oblongShape ? 1 : 2;
    const double x0 = r.onHousing ? 0 : (r.oblongShape ? 6.25 : 5.0) - radius;
    DrawKorpusDiod(shape, x0, radius);
}

void drawTiristorHousing(const CreatorRow&, const std::uint8_t* record) {
    const ParKorpDiodTir r = diodTirRecord(record);
    if (!r.drawInPlace) return;
    const double radius =
        radiusOf(r.standardDiameter, kStandardRadiusDiodTir, decimalOf(r.diameter));
    const double x0 = r.onHousing ? 0 : 5.0 - radius;
    DrawKorpusTiristor(r.circleShape ? 0 : 1, x0, radius);
}

void drawTranzistorHousing(const CreatorRow&, const std::uint8_t* record) {
    const ParKorpTrn r = trnRecord(record);
    if (!r.drawInPlace) return;
    const std::uint32_t shape = trnShape(r);
    const double radius =
        radiusOf(r.standardDiameter, StandardRadiusTrn(shape), decimalOf(r.diameter));
    // The emitters as they stand: a field of one character, and they only size the oblong.
    DrawKorpusTranzistor(shape, r.onHousing, radius,
                         static_cast<std::int32_t>(integerOf(r.emitterCount)));
}

// The slides: a circle of radius 5 round the symbol's place.
void slideDiod(std::int32_t, std::uint32_t, const char*) {
    DrawKorpusDiod(0, 0, 5);
}
void slideTiristor(std::int32_t, std::uint32_t, const char*) {
    DrawKorpusTiristor(0, 0, 5);
}
void slideTranzistor(std::int32_t, std::uint32_t, const char*) {
    DrawKorpusTranzistor(0, 0, 5, 1);
}

bool launchDiod(orvw::ParWinOpcData* descriptor) {
    return ExecuteParWinKorpDiodTir(kDlgKorpusDiod, descriptor);
}
bool launchTiristor(orvw::ParWinOpcData* descriptor) {
    return ExecuteParWinKorpDiodTir(kDlgKorpusTiristor, descriptor);
}

constexpr DialogSpec kDiodTirDialog = {
    .nRadio = 5,
    .nCheck = 4,
    .nEdit = 1,
    .radio = {0, 0, 1, 0, 1},
    .check = {0, 1, 0, 1},
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 5,
                        .max = 15,
                        .nameId = kStrHousingDiameter,
                        .extra = 1,
                        .text = "9.00"}}},
};

constexpr DialogSpec kTrnDialog = {
    .nRadio = 8,
    .nCheck = 4,
    .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 0, 1},
    .check = {0, 1, 0, 1},
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 5,
                        .max = 20,
                        .nameId = kStrHousingDiameter,
                        .extra = 1,
                        .text = "10.00"},
               EditSpec{.len = 1,
                        .valid = 1,
                        .min = kHousingEmittersMin,
                        .max = kHousingEmittersMax,
                        .nameId = kStrEmitterCount,
                        .extra = 1,
                        .text = "2"}}},
};

// No terminals, no list data, no additional parameters, and the dialog again on a change.
constexpr std::uint32_t kHousingFlags = orvw::kFlagNoAddParams | orvw::kFlagNoTerminals |
                                        orvw::kFlagNoListData | orvw::kFlagRedoWithDialog;
static_assert(kHousingFlags == 0x108012);

constexpr CreatorRow housing(std::int32_t id, std::uint32_t flags, std::int32_t dialogId,
                             std::uint32_t size, const DialogSpec* dialog, DrawFunction slide,
                             CustomDraw custom, SetpfRule setpf, DialogLauncher launch) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = flags,
            .dialogId = dialogId,
            .recordSize = size,
            .dialog = dialog,
            .draw = slide,
            .hasSlide = true,
            .custom = custom,
            .setpf = setpf,
            .launch = launch};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    housing(3012, kHousingFlags, kDlgKorpusDiod, sizeof(ParKorpDiodTir), &kDiodTirDialog,
            slideDiod, drawDiodHousing, setpfHousing<20>, launchDiod),
    housing(3212, kHousingFlags, kDlgKorpusTiristor, sizeof(ParKorpDiodTir), &kDiodTirDialog,
            slideTiristor, drawTiristorHousing, setpfHousing<20>, launchTiristor),
    // The transistor housing leaves the junction nodes alone as well.
    housing(3316, kHousingFlags | orvw::kFlagNoJunction, kDlgKorpusTranzistor,
            sizeof(ParKorpTrn), &kTrnDialog, slideTranzistor, drawTranzistorHousing,
            setpfHousing<32>, ExecuteParWinKorpTrn),
};
// clang-format on

// ---- the pointing routines

// Object number `n` (1 the first) of `type` inside `macro`, 0 when it has none.
std::uint32_t nthObject(std::uint32_t macro, std::int32_t type, int n) {
    const std::uint32_t it = CreateIterator(type, macro);
    if (!it) return 0;
    std::uint32_t object = MoveIterator(it, 'F');
    for (int i = 1; i < n && object; ++i) object = MoveIterator(it, 'N');
    DeleteIterator(it);
    return object;
}

template <class Record>
std::uint32_t readNth(std::uint32_t macro, std::int32_t type, int n, Record& record) {
    std::memset(&record, 0, sizeof record);
    const std::uint32_t object = nthObject(macro, type, n);
    if (!object || GetObjParam(object, &record, sizeof record, -1) != sizeof record) return 0;
    return object;
}

// A pointed symbol that lacks what the housing is fitted to: the program's error, and the
// entry library deletes the housing's macro.
bool housingFailed() {
    ResultNULL();
    FailCreator();
    return false;
}

bool usable(double v) {
    return std::isfinite(v) && v > 0;
}

bool mirroredBy(double d) {
    return Ravno(d, -90) || Ravno(d, 270);
}

bool ukazKorpusDiodTir(void* record, std::uint32_t object, std::int32_t pointedId, bool thyristor) {
    if (!record) return false;
    const ParKorpDiodTir r = diodTirRecord(record);
    if (object == 0) return r.drawInPlace == 0;

    // The first segment of every diode and thyristor is its lead, of a length fixed per symbol.
    SegmentRecord s;
    if (!readNth(object, LT_SEGMENT, 1, s)) return housingFailed();
    double divisor = 10;
    if (thyristor) {
        if (pointedId == 3207 || pointedId == 3210) divisor = 3;
    } else if (pointedId == 3004) {
        divisor = 15;
    } else if (pointedId == 3006) {
        divisor = 7;
    } else if (pointedId == 3007) {
        divisor = 3;
    }
    const double k = DistancePntPnt(s.x1, s.y1, s.x2, s.y2) / divisor;
    const double radius =
        radiusOf(r.standardDiameter, kStandardRadiusDiodTir, decimalOf(r.diameter));
    if (!usable(k) || !usable(radius)) return housingFailed();

    const double angle = Angle(s.x1, s.y1, s.x2, s.y2);
    double x0 = 5.0 - radius;
    Mtr(s.x1, s.y1, angle, k);
    HP_SetMtrHotPoint(s.x1, s.y1);
    if (thyristor) {
        tiristorOutline(pointedId == 3207 || pointedId == 3210 ? 1 : 0, x0, radius);
    } else {
        if (pointedId == 3004) x0 = 6.25 - radius;
        diodOutline(pointedId == 3004 ? 1 : pointedId == 3007 ? 2 : 0, x0, radius);
    }
    DeleteMtr();
    // Hot points are created moved to the origin only, so the reference point is added where
    // the local system puts it: on the symbol's axis.
    const double m = k * std::min(x0, 0.0);
    addReferencePoint(m * CosD(angle), m * SinD(angle));
    return true;
}

// The housing of a pointed transistor: its shape, scale and standard radius.
struct TrnFit {
    std::uint32_t shape;
    double scale;  // k per unit of the first segment's length
    double standardRadius;
    bool mayMirror;
};

TrnFit trnFitOf(std::int32_t id) {
    switch (id) {
        case 3303:
        case 3304:
            return {1, 1.0 / 6, 5.4, true};
        case 3305:
            return {3, 0.5, 5.4, true};
        case 3306:
            return {2, 1.0 / 6, 6.4, true};
        case 3307:
        case 3308:
            return {1, 1.0 / 6, 5.0, true};
        case 3309:
        case 3310:
            return {4, 1.0 / 6, 5.4, true};
        case 3314:
            return {5, 0.2, 5.0, true};
        default:
            return {0, 1.0 / 6, 5.0, false};
    }
}

}  // namespace

double StandardRadiusTrn(std::uint32_t shape) {
    constexpr double kRadii[] = {5.0, 5.4, 6.4, 5.4, 5.4, 5.0};
    return shape < std::size(kRadii) ? kRadii[shape] : kRadii[0];
}

void DrawKorpusDiod(std::uint32_t shape, double x0, double r) {
    if (diodOutline(shape, x0, r)) addReferencePoint(std::min(x0, 0.0), 0);
}

void DrawKorpusTiristor(std::uint32_t vertical, double x0, double r) {
    tiristorOutline(vertical, x0, r);
    addReferencePoint(std::min(x0, 0.0), 0);
}

void DrawKorpusTranzistor(std::uint32_t shape, std::uint32_t onHousing, double r, std::int32_t n) {
    if (shape > 5) return;  // past the table of centres: a shape of none draws nothing
    double cx = r, cy = 0;
    if (!onHousing) {
        constexpr double kCentreX[] = {7, 5, 5, 5, 7, 5}, kCentreY[] = {0, 2, 3, 2.5, 2, 0};
        cx = kCentreX[shape];
        cy = kCentreY[shape];
    }
    if (shape == 5) {
        cy = -4 - 2.5 * (n - 1);
        ArcByPoint(cx, 0, r, cx - r, 0, cx + r, 0, kClockwise, kMain);
        ArcByPoint(cx, cy, r, cx - r, cy, cx + r, cy, kCounterClockwise, kMain);
        LineSeg(cx - r, 0, cx - r, cy, kMain);
        LineSeg(cx + r, 0, cx + r, cy, kMain);
    } else {
        Circle(cx, cy, r, kMain);
    }
    addReferencePoint(0, 0);
}

bool ExecuteParWinKorpDiodTir(std::int32_t dialogId, orvw::ParWinOpcData* descriptor) {
    orvw::ModalDlgPtr<TParWinKorpDiodTir> dlg(new TParWinKorpDiodTir(dialogId, descriptor));
    const int result = dlg->Execute();
    dlg.reset();
    return result == pw::IDOK;
}

bool ExecuteParWinKorpTrn(orvw::ParWinOpcData* descriptor) {
    orvw::ModalDlgPtr<TParWinKorpTrn> dlg(new TParWinKorpTrn(descriptor));
    const int result = dlg->Execute();
    dlg.reset();
    return result == pw::IDOK;
}

bool UkazKorpusDiod(void* record, std::uint32_t object, std::int32_t pointedId) {
    return ukazKorpusDiodTir(record, object, pointedId, false);
}

bool UkazKorpusTiristor(void* record, std::uint32_t object, std::int32_t pointedId) {
    return ukazKorpusDiodTir(record, object, pointedId, true);
}

bool UkazKorpusTranzistor(void* record, std::uint32_t object, std::int32_t pointedId) {
    if (!record) return false;
    const ParKorpTrn r = trnRecord(record);
    if (object == 0) return r.drawInPlace == 0;

    // The first point is the symbol's insertion point, at the end of its base or gate lead.
    SegmentRecord s1;
    PointRecord p;
    const std::uint32_t first = readNth(object, LT_SEGMENT, 1, s1);
    if (!first || !readNth(object, LT_POINT, 1, p)) return housingFailed();
    double xp = 0, yp = 0;
    if (!lbGetCurvePointProjection(first, p.x, p.y, &xp, &yp)) return housingFailed();
    double a = Angle(p.x, p.y, xp, yp);
    const TrnFit fit = trnFitOf(pointedId);
    bool mirror = fit.mayMirror && mirroredBy(a - Angle(s1.x1, s1.y1, s1.x2, s1.y2));
    const double k = DistancePntPnt(s1.x1, s1.y1, s1.x2, s1.y2) * fit.scale;
    const double radius = radiusOf(r.standardDiameter, fit.standardRadius, decimalOf(r.diameter));
    if (!usable(k) || !usable(radius)) return housingFailed();

    std::int32_t emitters = 1;
    if (pointedId == 3314) {
        // The bar: its length counts the emitters; the side of the insertion point on it
        // tells whether they were drawn upwards, and with them the axis of the symbol.
        SegmentRecord s2;
        const std::uint32_t second = readNth(object, LT_SEGMENT, 2, s2);
        double x2 = 0, y2 = 0;
        if (!second || !lbGetCurvePointProjection(second, p.x, p.y, &x2, &y2))
            return housingFailed();
        const double a2 = Angle(p.x, p.y, x2, y2);
        const bool m2 = mirroredBy(a2 - Angle(s2.x1, s2.y1, s2.x2, s2.y2));
        const bool nearFirst =
            DistancePntPnt(x2, y2, s2.x1, s2.y1) <= DistancePntPnt(x2, y2, s2.x2, s2.y2);
        mirror = nearFirst ? m2 : !m2;
        // The base lead lies on the axis through the insertion point, so the axis is taken
        // from the bar.
        a = a2;
        double t = 0.4 * (DistancePntPnt(s2.x1, s2.y1, s2.x2, s2.y2) - 6 * k) / k;
        // Held within what a 32-bit count takes only so that its conversion is defined: the
        // emitters size the oblong and drive no loop.
        t = std::clamp(t, -1e9, 1e9);
        const double whole = std::floor(t);
        emitters = static_cast<std::int32_t>(t - whole > 0.5 ? whole + 1 : whole) + 1;
    }

    Mtr(p.x, p.y, a, k);
    HP_SetMtrHotPoint(p.x, p.y);
    DrawKorpusTranzistor(fit.shape, 0, radius, emitters);
    DeleteMtr();
    if (mirror) {
        // The transistor was drawn mirrored: the housing is mirrored about its axis too.
        const std::uint32_t macro = EndObj();
        lbSymmetryObj(macro, p.x, p.y, p.x + CosD(a), p.y + SinD(a), 0);
        lbOpenMacro(macro);
    }
    return true;
}

namespace {
const PointedEntry kPointed[] = {
    {3012, UkazKorpusDiod}, {3212, UkazKorpusTiristor}, {3316, UkazKorpusTranzistor}};
const CreatorRegistration kRegistered{kPointed};
}  // namespace

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
