/*
 * Records what a drawing callback puts into one host macro as text lines, and copies the current
 * object's hot points into values compared with a tolerance.
 */
#include "draw_fixture.h"

#include <cmath>

#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "placement/obj_gr_seams.h"
#include "app/orvw_app.h"
#include "records.h"
#include "tests/entry/library_test.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace swdraw {

// Coordinates must differ by less than 5e-5, so 3.46 matches 3.46004 but not 3.4601, while the
// type must be equal.
bool operator==(const Point& a, const Point& b) {
    return std::fabs(a.x - b.x) < 5e-5 && std::fabs(a.y - b.y) < 5e-5 && a.type == b.type;
}

Lines DrawTest::drawn(const std::function<void()>& draw, const plat::host::DumpFrame& frame) {
    Macro(1);
    draw();
    const std::uint32_t macro = EndObj();
    EXPECT_NE(macro, 0u);
    const Lines all = plat::host::dumpObject(plat::host::model(), macro, frame);
    Lines out;
    // Entry 0 is skipped, and substr(2) needs each later line to hold two characters.
    for (std::size_t i = 1; i < all.size(); ++i) out.push_back(all[i].substr(2));
    return out;
}

std::vector<Point> DrawTest::collected() const {
    std::vector<Point> out;
    for (const orvw::CHotPoint& p : obj_->m_hp.points) out.push_back({p.x, p.y, p.type});
    return out;
}

}  // namespace swdraw
