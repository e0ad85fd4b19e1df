/*
 * Gives each test a placement object and window to work with, plus helpers that put small known
 * drawings into the host document. SetUp replaces entries of the symbol library's seams:
 * testCreator draws a fixed symbol as directed by the shared state in symbol(), and a lambda logs
 * its calls in pointed_. drawPhantom runs a creation pass and hands the resulting group to the
 * phantom, while the static helpers build finished symbols without that object. The state in
 * symbol() outlives a test, so SetUp and nextRow both clear it.
 */
#include "fixing_fixture.h"

#include <cstring>
#include <filesystem>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"
#include "shipped_data.h"
#include "user/person.h"
#include "win/cursor.h"
#include "win/msgbox.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace fixtest {

// The creator seam takes a plain function with no access to the fixture, so both sides meet in
// this static. It is returned by reference: a test changes it in place before the pass that should
// see it.
TestSymbol& symbol() {
    static TestSymbol s;
    return s;
}

Phantom unpack(const lbFantomRecord& r) {
    Phantom p;
    p.type = r.type;
    p.x = r.x;
    p.y = r.y;
    p.angle = r.angle;
    p.scale = r.scale;
    p.group = r.group;
    return p;
}

namespace {

#pragma pack(push, 1)
struct TestRecord {
    std::uint32_t variant;
    std::uint32_t other;
};
#pragma pack(pop)

void testCreator(std::int32_t) {
    TestSymbol& s = symbol();
    const std::uint32_t mode = orvw::CurrentObjGR()->m_mode;
    // Logged before the early returns, so calls that are refused or end in an error are counted
    // too.
    s.modes.push_back(mode);
    TestRecord r{s.variant, 7};
    if (!GR_SetDataToFantomGR(s.flags, &r, sizeof r)) return;
    // Only the redraw pass fails, and it does so before the first segment. A creation pass with
    // the same settings still draws the whole symbol.
    if (mode == orvw::kModeRedraw && s.errorInRedraw) {
        GR_SeterrorID(s.errorInRedraw);
        return;
    }
    // The arms have unequal lengths, 10 and 4, so a turned or mirrored copy shows different
    // coordinates.
    LineSeg(0, 0, 10, 0, 1);
    LineSeg(10, 0, 10, 4, 1);
    HP_AddHotPoint(0, 0, 1, "1", 0, nullptr);
    GR_InitDataOrvwObjGR(&r, sizeof r);
}

}  // namespace

void FixingTest::SetUp() {
    LibraryTest::SetUp();
    plat::win::clearBeeps();

    // The hot points of a symbol live in attributes of the library's attribute types.
    plat::fs::setDrive('S', testsupport::copyShippedData(plat::fs::limborHome() / "s"));
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    // A fatal failure in SetUp skips the test body, so no test runs without the hot point
    // attribute type.
    ASSERT_NE(orvw::attrTypeNumber(orvw::kAttrHotPoint), 0u);

    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    symbol() = {};
    pointed_.clear();
    overrides_.put(orvw::symbolLibrarySeams().createFantomAndData, testCreator);
    overrides_.put(orvw::symbolLibrarySeams().createFantomUkazaniem,
                   [this](std::int32_t id, void* record, std::uint32_t object, std::int32_t extra) {
                       // The cursor is read during the call because it may differ afterwards. Of
                       // the record only its presence is kept, not the pointer.
                       pointed_.push_back({id, record != nullptr, object, extra,
                                           static_cast<std::uint32_t>(plat::win::GetCursor())});
                       return true;
                   });
    overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
    overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return false; });
    overrides_.put(orvw::symbolLibrarySeams().getSysLineColor,
                   [](std::uint16_t) { return 0x123456u; });

    obj_ = std::make_unique<orvw::COrvwObjGR>();
    // testCreator reaches its object through CurrentObjGR, so the new object has to be the current
    // one.
    ASSERT_TRUE(obj_->IsCurrent());
    wnd_ = std::make_unique<orvw::COrvwGRDrawWnd>(obj_.get());
    obj_->m_pDrawWnd = wnd_.get();
}

void FixingTest::TearDown() {
    // The window was built on a raw pointer to obj_, so it goes first, and both go before the base
    // class tears down.
    wnd_.reset();
    obj_.reset();
    LibraryTest::TearDown();
}

// A failed ASSERT here leaves only this helper; the calling test runs on unless it checks for
// fatal failures.
void FixingTest::drawPhantom(std::uint32_t id) {
    obj_->m_id = id;
    ASSERT_TRUE(obj_->Pass(orvw::kModeCreate));
    ASSERT_NE(obj_->m_refGroup, 0u);
    obj_->m_phantom.group = obj_->m_refGroup;
}

void FixingTest::createWindow() {
    ASSERT_TRUE(wnd_->Create());
}

void FixingTest::nextRow() {
    obj_->Reset();
    plat::host::resetHost();
    SetEnableTaskAccess(1);
    plat::win::clearBeeps();
    // A new person has no recorded questions, so boxes() counts from 0 again. The seam overrides,
    // obj_ and wnd_ stay in use.
    person_ = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person_);
    symbol() = {};
    pointed_.clear();
}

std::uint32_t FixingTest::placeSymbol(std::uint32_t id, std::uint32_t flags,
                                      const std::function<void()>& draw,
                                      const std::vector<std::pair<double, double>>& pins) {
    // Whatever draw creates before EndObj lands inside this macro. Hot points, id and flags follow
    // afterwards because they need the handle that EndObj returns.
    Macro(1);
    draw();
    const std::uint32_t macro = EndObj();
    orvw::CHotPointSet set;
    for (const auto& [x, y] : pins) set.Add(x, y, 1, "1", 0, nullptr);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(set.CreateHotPoints(macro, false));
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(macro, id, flags, nullptr, 0));
    return macro;
}

std::uint32_t FixingTest::placeSymbolAt(std::uint32_t id, std::uint32_t flags, double x, double y,
                                        // clang-format off
                                        const std::vector<std::pair<double, double>>& pins) {
    // The pins need not touch the segment. For (100, 7) it runs to (100, -1).
    return placeSymbol(id, flags, [x, y] { LineSeg(x, y, x, y - 8, 1); }, pins);
}
// clang-format on

std::uint32_t FixingTest::placeNode(double x, double y) {
    return placeSymbol(1519, 0x1B81B1, [&] { Circle(x, y, 0.75, 1); });
}

std::vector<std::string> FixingTest::dump(const plat::host::DumpFrame& frame) {
    return plat::host::dumpDocument(plat::host::model(), 0, frame);
}

std::vector<std::string> FixingTest::dumpOf(std::uint32_t object,
                                            const plat::host::DumpFrame& frame) {
    return plat::host::dumpObject(plat::host::model(), object, frame);
}

int FixingTest::count(std::int32_t type) {
    const std::uint32_t it = CreateIterator(type, lbGetCurrentDocument(0));
    int n = 0;
    // 'F' fetches the first object and 'N' the next; handle 0 ends the walk, so an empty document
    // gives 0.
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

std::uint32_t FixingTest::lastMacro() {
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    const std::uint32_t last = MoveIterator(it, 'L');
    DeleteIterator(it);
    return last;
}

bool FixingTest::highlighted(std::uint32_t object) {
    return (plat::host::model().obj(object).flags & plat::host::Highlighted) != 0;
}

std::string FixingTest::res(int id) {
    return plat::res::stringOr("orvw", id);
}
std::string FixingTest::res2(int id) {
    return plat::res::stringOr("orvw2", id);
}

std::size_t FixingTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::string FixingTest::boxText(std::size_t i) const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().at(i).text;
}

}  // namespace fixtest
