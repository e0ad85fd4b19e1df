#include "creator_fixture.h"

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "tests/entry/library_test.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace swtest {

bool SwitchingTest::pass(std::int32_t id, std::uint32_t mode) {
    obj_->m_id = static_cast<std::uint32_t>(id);
    obj_->m_mode = mode;
    obj_->m_errorId = 0;
    return obj_->Pass(mode);
}

Lines SwitchingTest::drawingOf(const Lines& dump) {
    Lines out;
    for (const std::string& l : dump)
        if (l.find(" hp ") == std::string::npos && l.rfind("macro", 0) != 0)
            out.push_back(componenttest::withoutTextStyle(l));
    return out;
}

Lines SwitchingTest::passDrawing() const {
    return drawingOf(plat::host::dumpGroup(plat::host::model(), obj_->m_refGroup));
}

Lines SwitchingTest::redrawnFrom(std::int32_t id, const std::vector<std::uint8_t>& record) {
    nextRow();
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
    const bool ok = pass(id, orvw::kModeRedraw);
    EXPECT_TRUE(ok) << id << ": error " << obj_->m_errorId;
    return ok ? passDrawing() : Lines{};
}

Lines SwitchingTest::expectedDrawing(const std::function<void()>& draw, bool inMacro) {
    // The hot points that the drawing adds go nowhere: collection is off meanwhile.
    HP_SetYesNoAddHotPoint(false);
    const std::uint32_t group = NewGroup(1);
    if (inMacro) Macro(1);
    draw();
    if (inMacro) {
        EXPECT_NE(EndObj(), 0u);
    }
    EndGroup();
    HP_SetYesNoAddHotPoint(true);
    Lines out = drawingOf(plat::host::dumpGroup(plat::host::model(), group));
    ClearGroup(group);
    return out;
}

std::vector<std::uint8_t> SwitchingTest::storedRecord() const {
    if (!obj_->m_pData || obj_->m_nDataSize == 0) return {};
    const auto* p = static_cast<const std::uint8_t*>(obj_->m_pData);
    return {p, p + obj_->m_nDataSize};
}

std::size_t SwitchingTest::messages() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

}  // namespace swtest
