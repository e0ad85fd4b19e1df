// The services around placed contacts: the contact type of a placed contact and the name of a
// pusher kind (exports for the entry library), and the pusher drawn onto a contact the user
// points at (case 2622 of CreateFantomUkazaniem).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/host_records.h"
#include "dialogs/dialog_baza.h"
#include "dispatch/creator_table.h"
#include "export_guard.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "support/program_error.h"
#include "switching/kontakt_draw.h"
#include "switching/kontakt_segments.h"
#include "switching/switching_creators.h"
#include "switching/switching_records.h"

namespace {

using orvw2::SegmentRecord;

// A contact that cannot be read: the program's error, and the pass ends silently after it.
bool contactUnreadable() {
    orvw2::FailCreator();
    return false;
}

std::uint32_t typeKontaktReference(std::uint32_t hostObject) {
    const std::uint32_t size = GetMacroParamSize(hostObject);
    if (size < sizeof(std::uint32_t)) return 0;
    std::vector<std::uint8_t> block;
    try {
        block.resize(size);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (GetMacroParam(hostObject, block.data(), size) == 0) return 0;
    std::uint32_t last = 0;
    std::memcpy(&last, block.data() + size - sizeof last, sizeof last);
    return last;
}

}  // namespace

std::uint32_t GetTypeKontaktReference(std::uint32_t hostObject) {
    return orvw::guardExport(orvw2::ShowProgramError, 0,
                             [&] { return typeKontaktReference(hostObject); });
}

void GetStrNaimTolkKontAvtDraw(void* pusherRecord, char* text) {
    orvw::guardExport(orvw2::ShowProgramError, [&] {
        if (!pusherRecord || !text) return;
        orvw2::ParTolkatel r;
        std::memcpy(&r, pusherRecord, sizeof r);
        // A record without one chosen kind names none (the sum of its flags would name another).
        const int kind = orvw2::OneSetWord(r.flag, 10);
        if (kind < 0) return;
        const std::string name =
            plat::res::stringOr(orvw2::kModule, orvw2::kStrFirstPusherName + kind);
        std::strcat(text, name.c_str());
    });
}

namespace orvw2 {

bool UkazTolkatel(void* record, std::uint32_t object) {
    if (!record) return false;
    ParTolkatel r;
    std::memcpy(&r, record, sizeof r);
    // Probed without an object: pointing is wanted unless the pusher is drawn by hand.
    if (object == 0) return r.manualDrawing == 0;

    const std::int32_t kind = TolkatelKind(r);
    const std::uint32_t type = GetTypeKontaktReference(object);
    if (type < 1 || type > 6) return contactUnreadable();

    // The contact's lead, its fixed contact and its blade, in the order it drew them.
    std::uint32_t segments[3] = {};
    SegmentRecord s[3] = {};
    if (!ReadKontaktSegments(object, 3, segments, s)) return contactUnreadable();
    const KontaktPlace place = MeasureKontakt(static_cast<std::int32_t>(type), s);
    const double scale = place.scale, angle = place.angle;
    const bool mirrored = place.mirrored;

    // The lead end at local x = 0: the fixed contact's end for left types, the lead's for right.
    const bool left = type == 2 || type == 4 || type == 6;
    const double baseX = left ? s[1].x2 : s[0].x2;
    const double baseY = left ? s[1].y2 : s[0].y2;
    DrawTolkatel(kind, static_cast<std::int32_t>(type), 1, baseX, baseY, angle, scale);

    if (mirrored) {
        // Back across the contact line, as the contact itself was mirrored.
        const std::uint32_t macro = EndObj();
        lbSymmetryObj(macro, s[0].x2, s[0].y2, s[1].x2, s[1].y2, 0);
        lbOpenMacro(macro);
    }
    return true;
}

namespace {
const PointedEntry kPointed[] = {{2622, UkazTolkatel}};
const CreatorRegistration kRegistered{kPointed};
}  // namespace

}  // namespace orvw2
