/*
 * Puts a scripted creator in place of the symbol library's, so that a pass can be driven to its
 * different endings. SetUp resets the state behind symbol() and binds the creator; a test then
 * sets the switches there, runs a pass and reads the recorded calls, modes and cursors from the
 * same state. The creator reads the current symbol object, so one must exist before it runs.
 */
#include "objgr_fixture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "user/person.h"
#include "win/reset.h"

namespace objgrtest {

TestSymbol& symbol() {
    static TestSymbol s;
    return s;
}

namespace {
// A symbol with a horizontal lead from the pin (pinX, 0) to the right, a numbered point and a
// reference point; its first hot point is of `firstType`.
void testCreator(std::int32_t) {
    TestSymbol& s = symbol();
    ++s.calls;
    s.modes.push_back(orvw::CurrentObjGR()->m_mode);
    s.cursors.push_back(plat::win::GetCursor());
    // Slide mode leaves before any record is exchanged, so this branch creates no parameter block.
    if (GR_IsCreateSlide()) {
        LineSeg(s.pinX, 0, s.pinX + 10, 0, 1);
        HP_AddHotPoint(s.pinX, 0, 1, "1", 0, nullptr);
        return;
    }
    // The buffer follows recordSize, not TestRecord: at 8 bytes the defaults are cut short, at 20
    // the last 8 bytes stay zero.
    std::vector<std::uint8_t> record(s.recordSize, 0);
    TestRecord defaults{3, 12.5};
    std::memcpy(record.data(), &defaults, std::min<std::size_t>(sizeof defaults, record.size()));
    if (!GR_SetDataToFantomGR(s.flags, record.data(), s.recordSize)) return;
    if (GR_IsEditParam() && s.cancel) {
        GR_SeterrorID(static_cast<std::uint32_t>(-1));
        return;
    }
    if (s.during) s.during();
    if (s.throws) {
        Macro(1);
        LineSeg(0, 0, 1, 0, 1);
        throw std::runtime_error("the drawing failed");
    }
    if (s.oneCycle) {
        GR_SetIDnfNullOneCikl();
        LineSeg(0, 0, 1, 0, 1);
        GR_InitDataOrvwObjGR(record.data(), s.recordSize);
        return;
    }
    LineSeg(s.pinX + s.leadGap, 0, s.pinX + 10, 0, 1);
    HP_SetMtrHotPoint(0, 0);
    // Added ahead of the pin, so that a type other than 1 comes first in the list.
    if (s.firstType != 1) HP_AddHotPoint(4, 6, s.firstType, "H", 0, nullptr);
    HP_AddHotPoint(s.pinX, 0, 1, "1", 0, nullptr);
    HP_AddHotPoint(s.pinX + 10, 0, 2, "2", 0, nullptr);
    HP_AddHotPoint(5, 5, 3, "R", 0, nullptr);
    GR_InitDataOrvwObjGR(record.data(), s.recordSize);
}
}  // namespace

void ObjGRTest::SetUp() {
    LibraryTest::SetUp();
    // The state is static and outlives a test, so switches left set would otherwise reach the next
    // one.
    symbol() = {};
    auto& lib = orvw::symbolLibrarySeams();
    overrides_.put(lib.createFantomAndData, testCreator);
    overrides_.put(lib.getRadiusKlemma, [](bool) { return kTerminalRadius; });
    overrides_.put(lib.isScaleKlemma, [] { return false; });
    overrides_.put(lib.getSysLineColor, [](std::uint16_t) { return 0x123456u; });
}

int ObjGRTest::count(std::int32_t type, std::uint32_t container) {
    const std::uint32_t it = CreateIterator(type, container ? container : lbGetCurrentDocument(0));
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

std::size_t ObjGRTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::string ObjGRTest::boxText(std::size_t i) const {
    // An index past the last box throws instead of reading beyond the list.
    return person_->askedOf<plat::user::MessageBoxQuestion>().at(i).text;
}

}  // namespace objgrtest
