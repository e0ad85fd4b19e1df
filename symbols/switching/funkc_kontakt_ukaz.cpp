// The contact-function marks drawn onto a contact the user points at (case 2719 of
// CreateFantomUkazaniem): the mark of the chosen function is made an object of its own, at the
// contact's base point, turned, scaled and mirrored as the contact is, and the contact may be
// corrected into its short form to leave room for the mark. The same correction runs, without
// drawing, under a mark that the user placed by hand.
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "dispatch/creator_table.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "res/resources.h"
#include "support/program_error.h"
#include "switching/funkc_kontakt.h"
#include "switching/kontakt_segments.h"

namespace orvw2 {

namespace {

constexpr std::int32_t kMain = 1;
constexpr std::int32_t kMessageNotice = 1;

// The flags word of a mark drawn onto a contact.
constexpr std::uint32_t kOnContactFlags =
    orvw::kFlagNoAddParams | orvw::kFlagNoJunction | orvw::kFlagNoTerminals |
    orvw::kFlagNoListData | orvw::kFlagJoin | orvw::kFlagRedoWithDialog | orvw::kFlagCycleOn;
static_assert(kOnContactFlags == 0x118017);

bool isRight(std::int32_t type) {
    return type == 1 || type == 3 || type == 5;
}
bool isClosed(std::int32_t type) {
    return type == 3 || type == 4;
}
bool isChangeover(std::int32_t type) {
    return type == 5 || type == 6;
}

// The record a mark drawn onto a contact of `type` keeps: base point on the contact, the
// contact's direction and state, no correction of its own.
std::vector<std::uint8_t> recordFor(std::int32_t functionId, std::int32_t type, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, 0);
    if (functionId == 2718) {
        ParFunkcKontaktRtut r;
        r.baseOnContact = 1;
        r.baseOnFunction = 0;
        r.closed = isClosed(type) ? 1 : 0;
        r.openOrChangeover = isClosed(type) ? 0 : 1;
        std::memcpy(bytes.data(), &r, size < sizeof r ? size : sizeof r);
        return bytes;
    }
    ParFunkcKontakt r{0, 0, 0, 0, 0, 0, 0, 0};
    r.baseOnContact = 1;
    r.rightContact = isRight(type) ? 1 : 0;
    r.leftContact = isRight(type) ? 0 : 1;
    r.open = type == 1 || type == 2 ? 1 : 0;
    r.closed = isClosed(type) ? 1 : 0;
    r.changeover = isChangeover(type) ? 1 : 0;
    r.correctContact = 0;
    std::memcpy(bytes.data(), &r, size < sizeof r ? size : sizeof r);
    return bytes;
}

// A mark refused on a closed contact: its message, and no object.
std::int32_t refused(std::int32_t stringId) {
    const std::string text = plat::res::stringOr(kModule, stringId);
    ORV_MessageOrv(text.c_str(), kMessageNotice);
    return 0;
}

// The letter t of the thermal contact beside the contact, upright or lying as the contact
// stands; it is drawn in the document's own coordinates, without a local system.
void letterBeside(std::uint32_t contact, double scale) {
    orvw::ParDataOrvw& par = *ORV_GetParDataOrvw();
    const bool scaleTexts = par.parDrawObozn.scaleTexts != 0;
    const double h = scaleTexts ? 3.5 * scale : 3.5;
    // The height already holds the contact's scale: the style must not scale it again.
    const std::uint32_t kept = par.parDrawObozn.scaleTexts;
    par.parDrawObozn.scaleTexts = 0;
    const std::int32_t style = orvw::CreateTextStyleObozn(h, 1.0);
    par.parDrawObozn.scaleTexts = kept;
    if (style == 0) return;
    // The host gives the bounds in the coordinates objects are drawn in, which is where the
    // paragraph goes; they need no conversion into window units.
    double rect[4] = {};
    if (!GetObjGabaritRect(contact, rect)) return;
    const double x1 = rect[0], y1 = rect[1], x2 = rect[2], y2 = rect[3];
    if (x2 - x1 <= y2 - y1)
        DrawBukvaT(x1 - 2 * scale - GetTextLength("t", static_cast<std::uint32_t>(style)),
                   y1 + 7.5 * scale - h / 2, style);
    else
        DrawBukvaT(x1 + 7.0 * scale, y2 + 1.0 * scale, style);
}

// One tick of 2709 (`late` false) or 2710 on the blade of a contact of `type`.
void tickOnBlade(bool late, std::int32_t type) {
    struct Tick {
        double x1, y1, x2, y2;
    };
    // clang-format off
    static constexpr Tick kEarly[6] = {
        {10.5, 3.43, 11.25, 2.13}, {4.5, 3.43, 3.75, 2.13}, {11.5, -4.04, 10.75, -5.34},
        {3.5, -4.04, 4.25, -5.34}, {11.5, 4.04, 12.25, 2.74}, {3.5, 4.04, 2.75, 2.74}};
    static constexpr Tick kLate[6] = {
        {10.5, 3.43, 9.75, 4.73}, {4.5, 3.43, 5.25, 4.73}, {11.5, -4.04, 12.25, -2.74},
        {3.5, -4.04, 2.75, -2.74}, {11.5, 4.04, 10.75, 5.34}, {3.5, 4.04, 4.25, 5.34}};
    // clang-format on
    const Tick& t = (late ? kLate : kEarly)[type - 1];
    LineSeg(t.x1, t.y1, t.x2, t.y2, kMain);
}

// Draws the mark of `functionId` onto a contact of `type` in the contact's nominal frame:
// 0 when it is refused, 2 when the contact is to be corrected for it, else 1.
std::int32_t markOnContact(std::int32_t functionId, std::int32_t type, bool option,
                           std::uint32_t contact, double scale) {
    const bool right = isRight(type), closed = isClosed(type);
    const double x0 = right ? 10.5 : 4.5;  // the blade's free end, or near it
    const double side = right ? 1 : -1;
    switch (functionId) {
        case 2701:
            if (type == 3) {
                LineSeg(6.5, -1.17, 7.5, 0.58, kMain);
                LineSeg(7.5, 0.58, 9.5, -0.45, kMain);
                LineSeg(9.5, -0.45, 8.5, -2.31, kMain);
            } else if (type == 4) {
                LineSeg(6.5, -2.31, 5.5, -0.58, kMain);
                LineSeg(5.5, -0.58, 7.5, 0.45, kMain);
                LineSeg(7.5, 0.45, 8.5, -1.17, kMain);
            } else {
                DrawFunkcKontaktShape(right ? 6 : 5, 0, 0);
            }
            return 1;
        case 2702:
            if (closed) return refused(kErrFunkcVykl);
            DrawFunkcKontaktShape(0, x0, 0);
            return 1;
        case 2703:
            if (closed) return refused(kErrFunkcVyklRazed);
            DrawFunkcKontaktShape(25, x0, side);
            return 2;
        case 2704:
            DrawFunkcKontaktShape(1, right ? 10.5 : 2.5, 0, option ? 1 : -1);
            return 1;
        case 2705:
            if (closed) return refused(kErrFunkcRazed);
            DrawFunkcKontaktShape(3, x0, 0);
            return 1;
        case 2706:
            DrawFunkcKontaktShape(closed ? 9 : 8, right ? 4.5 : 10.5, side);
            return 1;
        case 2707:
            if (type == 1 || type == 2) {
                DrawFunkcKontaktShape(28, x0, 0);
            } else if (closed) {
                DrawFunkcKontaktShape(29, x0, 0);
            } else if (option) {
                DrawFunkcKontaktShape(30, x0, 0);
            } else {
                // The triangle on the changeover's fixed segment, its base on the line.
                LineSeg(x0, 0, x0 + (type == 5 ? -1 : 1), 0, kMain);
                LineSeg(x0 - 1, 0, x0, 1.73, kMain);
                LineSeg(x0, 1.73, x0 + 1, 0, kMain);
            }
            return closed ? 1 : 2;
        case 2708:
            if (closed) {
                Circle(x0, -4.79, 0.75, kMain);
            } else {
                Circle(x0, 0, 0.75, kMain);
                if (isChangeover(type)) Circle(x0, 2.5, 0.75, kMain);
            }
            return closed ? 1 : 2;
        case 2709:
        case 2710:
            tickOnBlade(functionId == 2710, type);
            return 1;
        case 2711:
        case 2712:
        case 2713: {
            const std::int32_t plain = 17 + 2 * (functionId - 2711);
            DrawFunkcKontaktShape(closed ? plain + 1 : plain, x0, side);
            return 1;
        }
        case 2714:
            DrawFunkcKontaktShape(7, right ? 10.5 : 1.0, 1);
            return 1;
        case 2715:
            letterBeside(contact, scale);
            return 1;
        case 2716:
            DrawFunkcKontaktShape(right ? 33 : 34, 7.5, closed ? -1.73 : 1.73);
            return 1;
        case 2717: {
            const std::int32_t code = type == 3 ? 39 : type == 4 ? 40 : right ? 37 : 38;
            DrawFunkcKontaktShape(code, right ? 8.5 : 6.5, closed ? -2.3 : 2.3);
            return 1;
        }
        case 2718:
            DrawFunkcKontaktShape(41, 7.5, closed ? -1.73 : 1.73);
            return 1;
        default:
            return 1;
    }
}

// The kinds whose marks read alike either side of the contact line.
bool neverMirrored(std::int32_t functionId) {
    return functionId == 2702 || functionId == 2703 || functionId == 2705 || functionId == 2714 ||
           functionId == 2715;
}

// Moves one end of a segment by (dx, dy) and writes it back.
void moveEnd(std::uint32_t segment, SegmentRecord s, bool start, double dx, double dy) {
    if (start) {
        s.x1 += dx;
        s.y1 += dy;
    } else {
        s.x2 += dx;
        s.y2 += dy;
    }
    SetObjParam(segment, &s, sizeof s, -1);
}

double lengthOf(const SegmentRecord& s) {
    return DistancePntPnt(s.x1, s.y1, s.x2, s.y2);
}

}  // namespace

bool DrawFunkcKontaktNaKontakte(std::int32_t functionId, std::int32_t contactType, double x,
                                double y, double angle, std::uint32_t* newObject, bool option,
                                double scale, std::uint32_t contact, bool include,
                                bool mirroredAfter) {
    const bool letter = functionId == 2715;
    std::uint32_t flags = kOnContactFlags | (include ? orvw::kFlagInMacro : 0u);
    // A contactor's half circle that stands clockwise, the other way than its creator draws it:
    // the stored mark says so. It is drawn clockwise unless the record asks for it mirrored, and
    // a mirror across the contact line turns it round once more.
    if (functionId == 2704 && option == mirroredAfter) flags |= orvw::kFlagArcClockwise;
    if (letter) flags = (flags & ~orvw::kFlagRedoWithDialog) | orvw::kFlagNoBasePoint;
    if (newObject) *newObject = 0;
    std::int32_t status = 1;

    if (!letter) Mtr(x, y, angle, scale);
    const std::int32_t size = FunkcRecordSize(functionId);
    std::vector<std::uint8_t> record;
    bool haveRecord = false;
    if (size > 0) {
        try {
            record = recordFor(functionId, contactType, static_cast<std::size_t>(size));
            haveRecord = true;
        } catch (const std::bad_alloc&) {
            haveRecord = false;
        }
    }
    const bool keeps = haveRecord || letter;
    if (keeps) status = markOnContact(functionId, contactType, option, contact, scale);
    // The mark's reference point is the contact's base point. The hot points are made once the
    // mark is closed, outside this local system, so it is given where it lies on the sheet.
    if (status != 0 && keeps) HP_AddHotPoint(x, y, orvw::kHotReference, nullptr, 0, nullptr);
    if (!letter) DeleteMtr();

    std::uint32_t made = 0;
    if (status == 0 || !keeps || ReturnResult() != LR_OK) {
        ResultNULL();
        status = 0;
    } else {
        made = EndObj();
        if (made == 0) {
            ResultNULL();
            status = 0;
        }
    }
    if (status != 0 &&
        !GR_SaveDataOrvwObjGR(made, static_cast<std::uint32_t>(functionId), flags,
                              haveRecord ? record.data() : nullptr,
                              haveRecord ? static_cast<std::uint32_t>(record.size()) : 0u)) {
        // A mark without its block would not be known as a library symbol again; it is left
        // as drawn all the same, as the pass keeps a symbol whose block could not be written.
        ResultNULL();
    }
    if (newObject) *newObject = made;
    return status == 2;
}

bool AvtoDrawFunkcKontakt(std::uint32_t contact, std::int32_t functionId, bool draw, bool correct,
                          bool include, bool option) {
    const auto type = static_cast<std::int32_t>(GetTypeKontaktReference(contact));
    if (type < 1 || type > 6) {
        FailCreator();
        return false;
    }
    std::uint32_t refs[4] = {};
    SegmentRecord s[4] = {};
    if (!ReadKontaktSegments(contact, isChangeover(type) ? 4 : 3, refs, s)) {
        FailCreator();
        return false;
    }
    const KontaktPlace place = MeasureKontakt(type, s);
    const double scale = place.scale, a = place.angle;
    const bool uncorrected = Ravno(lengthOf(s[1]), 4.5 * scale);
    // The stub of a changeover contact is corrected on its own (2707, and 2708 placed by hand,
    // move only the stub), so it is tested on its own nominal length: a corrected contact is
    // never corrected twice.
    const bool stubUncorrected = isChangeover(type) && Ravno(lengthOf(s[3]), 4.0 * scale);

    std::uint32_t made = 0;
    if (draw) {
        const bool left = !isRight(type);
        const double baseX = left ? s[1].x2 : s[0].x2, baseY = left ? s[1].y2 : s[0].y2;
        const bool mirror = place.mirrored && !neverMirrored(functionId);
        const bool wantsCorrection = DrawFunkcKontaktNaKontakte(
            functionId, type, baseX, baseY, a, &made, option, scale, contact, include, mirror);
        if (made && mirror) lbSymmetryObj(made, s[0].x2, s[0].y2, s[1].x2, s[1].y2, 0);
        correct = correct && wantsCorrection;
    }

    if (correct && !isClosed(type)) {
        const double ux = CosD(a), uy = SinD(a);
        const double nx = -uy, ny = ux;
        const double sigma = place.mirrored ? -1.0 : 1.0;
        // The fixed segment on the far side of the blade: its end (right contacts) or start
        // (left) moves out along the contact line.
        const auto shortenFixed = [&](double t) {
            if (!uncorrected) return;
            const bool right = isRight(type);
            moveEnd(refs[1], s[1], !right, (right ? t : -t) * ux, (right ? t : -t) * uy);
        };
        const auto raiseStub = [&](double by) {
            if (!stubUncorrected) return;
            moveEnd(refs[3], s[3], true, sigma * by * scale * nx, sigma * by * scale * ny);
        };
        if (!isChangeover(type)) {
            shortenFixed((functionId == 2707 ? 1.0 : 0.75) * scale);
        } else if (functionId == 2707) {
            raiseStub(1.0);
        } else if (functionId == 2708) {
            raiseStub(1.25);
            if (draw) shortenFixed(0.75 * scale);
        } else if (functionId == 2703) {
            shortenFixed(0.75 * scale);
        }
    }

    if (made) lbOpenMacro(made);
    return made != 0;
}

bool UkazFunkcKontakt(void* record, std::uint32_t contact, std::int32_t functionId) {
    if (!record) {
        AvtoDrawFunkcKontakt(contact, functionId, false, true, true, true);
        return false;
    }
    ParAvtoFunkcKontakt r;
    std::memcpy(&r, record, sizeof r);
    std::uint32_t option = 1;
    if (r.flag[3])  // the contactor's half circle may open to the other side
        option = r.contactorMirrored;
    else if (r.flag[6])  // self-return on a changeover contact, on its closed side or not
        option = r.selfReturnOnChangeover;
    return AvtoDrawFunkcKontakt(contact, functionId, true, r.correctContact != 0,
                                r.includeInContact != 0, option != 0);
}

namespace {
const PointedEntry kPointed[] = {{kAvtoFunkcId, UkazFunkcKontakt}};
const CreatorRegistration kRegistered{kPointed};
}  // namespace

}  // namespace orvw2
