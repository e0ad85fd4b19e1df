#include "capacitor_fixture.h"

#include "tests/entry/library_test.h"

#include <filesystem>

#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "placement/obj_gr_seams.h"
#include "app/orvw_app.h"
#include "records.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace captest {

std::vector<std::string> CapacitorTest::drawnInMacro(void (*draw)(std::uint32_t),
                                                     std::uint32_t arg) {
    Macro(1);
    draw(arg);
    const std::uint32_t macro = EndObj();
    EXPECT_NE(macro, 0u);
    return plat::host::dumpObject(plat::host::model(), macro);
}

std::vector<Point> CapacitorTest::collected() const {
    std::vector<Point> out;
    for (const orvw::CHotPoint& p : obj_->m_hp.points) out.push_back({p.x, p.y, p.type});
    return out;
}

}  // namespace captest
