/*
 * Draws a single capacitor subtype for the tests and hands back what the host recorded, as lines
 * of text that can be compared directly.
 */
#include "capacitor_fixture.h"

#include <filesystem>

#include "app/orvw_app.h"
#include "components/capacitors.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "tests/symbols/drawing_data.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace captest {

// Hot points are not in the result; callers read them afterwards through collected().
std::vector<std::string> CapacitorTest::drawnSubtype(std::uint32_t subtype) {
    return drawingdata::drawnInMacro([subtype] { orvw2::DrawKondensator(subtype); });
}

}  // namespace captest
