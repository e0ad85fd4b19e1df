/*
 * Gives each test a clean host document, person and drawing object, and turns what a drawing
 * callback emits into text lines or hot points to compare. Much of the state is global, so SetUp
 * clears it before constructing the object, and TearDown destroys the object before it resets the
 * host. nextRow lets the rows of a table share one object.
 */
#include "draw_fixture.h"

#include <cmath>

#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"
#include "hot_point_attr_types.h"
#include "obj_gr_seams.h"
#include "orvw_app.h"
#include "records.h"
#include "tests/components/components_support.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace swdraw {

bool operator==(const Point& a, const Point& b) {
    // Coordinates match when they differ by less than 0.00005, so 1.00004 equals 1 but 1.0001 does
    // not; the type must match exactly.
    return std::fabs(a.x - b.x) < 5e-5 && std::fabs(a.y - b.y) < 5e-5 && a.type == b.type;
}

namespace {
void freshDocument() {
    plat::host::resetHost();
    SetEnableTaskAccess(1);
    ASSERT_NE(lbNewDocument(1, ""), 0u);
    plat::host::model().document()->lineStyles[1].colour = kMainColour;
}
}  // namespace

void DrawTest::SetUp() {
    plat::win::resetModel();
    plat::win::setResourceModule("orvw");
    freshDocument();
    person_ = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person_);

    componenttest::useSystemFolderCopy();
    ASSERT_NE(orvw::attrTypeNumber(orvw::kAttrHotPoint), 0u);

    orvw::theApp.m_pObjGR = nullptr;
    orvw::theApp.m_refMacroEdit = 0;
    orvw::theApp.m_parData = {};
    orvw::theApp.m_parData.parDrawObozn.scale = 1.0;
    auto& seams = orvw::objGRSeams();
    seams = orvw::defaultObjGRSeams();
    seams.getRadiusKlemma = [](bool) { return 1.0; };
    seams.isScaleKlemma = [] { return false; };
    seams.runGeneric = nullptr;

    obj_ = std::make_unique<orvw::COrvwObjGR>();
    ASSERT_TRUE(obj_->IsCurrent());
}

void DrawTest::TearDown() {
    obj_.reset();
    orvw::objGRSeams() = orvw::defaultObjGRSeams();
    orvw::theApp.m_pObjGR = nullptr;
    plat::user::setCurrent(nullptr);
    plat::fs::resetDrives();
    plat::host::resetHost();
}

void DrawTest::nextRow() {
    // The object lives on between rows, so its points, flags and mode are put back by hand before
    // the new document comes.
    obj_->Reset();
    obj_->m_hp.Clear();
    obj_->ReleaseBlock();
    obj_->m_flags = 0;
    obj_->m_mode = orvw::kModeCreate;
    freshDocument();
    person_ = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person_);
}

Lines DrawTest::drawn(const std::function<void()>& draw, const plat::host::DumpFrame& frame) {
    Macro(1);
    draw();
    const std::uint32_t macro = EndObj();
    EXPECT_NE(macro, 0u);
    const Lines all = plat::host::dumpObject(plat::host::model(), macro, frame);
    Lines out;
    // Index 0 is the macro's own line and is skipped; the others lose their first two characters.
    for (std::size_t i = 1; i < all.size(); ++i) out.push_back(all[i].substr(2));
    return out;
}

std::vector<Point> DrawTest::collected() const {
    std::vector<Point> out;
    for (const orvw::CHotPoint& p : obj_->m_hp.points) out.push_back({p.x, p.y, p.type});
    return out;
}

}  // namespace swdraw
