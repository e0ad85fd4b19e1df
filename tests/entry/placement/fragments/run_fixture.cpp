/*
 * Builds a clean host, library and symbol object for each placement test and plays the person who
 * answers the cursor questions. Setup prepares a folder of the test's own and then calls the
 * reset, which tests also call between table rows. During a run the cursor handler records the
 * process state in `seen_`, calls the optional hook and takes the next answer from `actions_`. The
 * remaining helpers write fragment files, place symbols, and read back the document and the
 * message boxes.
 */
#include "run_fixture.h"

#include <cstring>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/process.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_placement.h"
#include "placement/microchip_placement.h"
#include "placement/obj_gr_seams.h"
#include "res/resources.h"
#include "shipped_data.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace runtest {

void RunTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder carries the suite and test name, so tests do not share fragment files. It is
    // emptied here and not in reset(), so files written for one table row are still there in the
    // next.
    folder_ = std::filesystem::path(ORVW_BINARY_DIR) / "test-files" / "placement-runs" /
              (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    reset();
}

void RunTest::reset() {
    // The old symbol object goes before the library state is renewed, and its successor is made at
    // the very end, when host, settings and overrides are in place.
    obj_.reset();
    freshLibrary();
    // The host starts with its empty sheet.
    lbNewDocument(1, "");
    // The library's attribute types live in the shipped system folder.
    plat::fs::setDrive('S', testsupport::copyShippedData(plat::fs::limborHome() / "s"));
    plat::fs::setDrive('F', folder_);
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    // This follows the change of the system path, so attribute types are looked up again under the
    // new folder and not kept from an earlier one.
    orvw::forgetAttrTypes();
    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    overrides_.put(orvw::symbolLibrarySeams().createFantomAndData, nullptr);
    // Fixed answers for radius, scaling and colour keep the dumped drawings independent of the
    // symbol library.
    overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
    overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return false; });
    overrides_.put(orvw::symbolLibrarySeams().getSysLineColor, [](std::uint16_t) { return 0u; });
    actions_.clear();
    seen_.clear();
    beforeAnswer = nullptr;
    person_->onCursor =
        [this](const plat::user::CursorQuestion&) -> std::optional<plat::user::CursorAction> {
        const plat::host::ProcessState state = plat::host::processState();
        Seen s;
        s.kind = state.kind;
        s.cursor = state.cursor;
        // Both the request and its prompt can be absent, and a std::string must not be assigned
        // from a null pointer.
        if (state.request && state.request->prompt) s.prompt = state.request->prompt;
        if (state.fantom) {
            // The record is packed: its fields are copied out one by one.
            const lbFantomRecord f = *state.fantom;
            s.hasFantom = true;
            s.fantomType = f.type;
            s.fantomScale = f.scale;
            s.fantomGroup = f.group;
        }
        orvw::COrvwObjGR* current = orvw::CurrentObjGR();
        s.withWindow = current && current->m_pDrawWnd;
        // The record is stored before the hook runs, so the question's index is the size minus 1
        // and starts at 0. The hook runs before the queue is read, so it can still change the
        // answer.
        seen_.push_back(s);
        if (beforeAnswer) beforeAnswer(seen_.size() - 1);
        if (actions_.empty()) return escape();
        const plat::user::CursorAction a = actions_.front();
        actions_.pop_front();
        return a;
    };
    obj_ = std::make_unique<orvw::COrvwObjGR>();
    // The GR_ entry functions take no object argument, so the tests depend on this one being the
    // current object.
    ASSERT_TRUE(obj_->IsCurrent());
}

void RunTest::TearDown() {
    obj_.reset();
    LibraryTest::TearDown();
}

std::string RunTest::writeFragment(const std::string& name, const std::function<void()>& draw) {
    // The drawing functions work on the current document. The sheet is remembered, the new
    // fragment document receives the drawing, and the sheet is made current again after the close;
    // 0 means there was none to return to.
    const std::uint32_t sheet = lbGetCurrentDocument(0);
    const std::uint32_t doc = lbNewDocument(3, "");
    draw();
    EXPECT_TRUE(plat::host::saveDocument(doc, (folder_ / name).string()));
    CloseDocument(doc);
    if (sheet) plat::host::model().setCurrentDocument(sheet);
    return "F:\\" + name;
}

std::uint32_t RunTest::placeSymbol(std::uint32_t id, std::uint32_t flags,
                                   const std::function<void()>& draw,
                                   const std::vector<std::uint8_t>& record) {
    // What `draw` creates between these two calls becomes the content of the macro, and EndObj()
    // gives the reference that the data is then attached to. An empty record is passed as null
    // with size 0.
    Macro(1);
    draw();
    const std::uint32_t macro = EndObj();
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(macro, id, flags, record.empty() ? nullptr : record.data(),
                                     static_cast<std::uint32_t>(record.size())));
    return macro;
}

std::vector<std::string> RunTest::dump(const plat::host::DumpFrame& frame) {
    return plat::host::dumpDocument(plat::host::model(), 0, frame);
}

int RunTest::count(std::int32_t type) {
    const std::uint32_t it = CreateIterator(type, lbGetCurrentDocument(0));
    int n = 0;
    // The walk ends at reference 0, so an empty document gives 0. The iterator belongs to this
    // function and is deleted before the return.
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

std::string RunTest::res(int id) {
    return plat::res::stringOr("orvw", id);
}

std::size_t RunTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::string RunTest::boxText(std::size_t i) const {
    // An index beyond the boxes shown throws, so tests assert the number of boxes before they read
    // a text.
    return person_->askedOf<plat::user::MessageBoxQuestion>().at(i).text;
}

bool RunTest::isErrorBox(std::size_t i) const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().at(i).caption == res(20001);
}

plat::user::CursorAction RunTest::fix(double x, double y) {
    plat::user::CursorAction a;
    a.kind = plat::user::CursorAction::Kind::Fix;
    a.x = x;
    a.y = y;
    return a;
}

plat::user::CursorAction RunTest::fixAngle(double x, double y, double angle) {
    plat::user::CursorAction a = fix(x, y);
    a.angle = angle;
    // The angle counts as given through this flag, so even an angle of 0 can be told from a plain
    // fix.
    a.hasAngle = true;
    return a;
}

plat::user::CursorAction RunTest::command(int id) {
    plat::user::CursorAction a;
    a.kind = plat::user::CursorAction::Kind::Command;
    a.window = 2;
    a.command = id;
    return a;
}

plat::user::CursorAction RunTest::escape() {
    return {};
}

}  // namespace runtest
