/*
 * Runs one creator row at a time through a real symbol object and exposes what came of it. SetUp
 * installs the merged resources and the seam replacements before it creates the object; the
 * helpers then store the row under test in row_, which the creator seam reads when the object
 * calls back. The drawing function both logs its arguments and draws, so a test can compare the
 * call with the resulting macro. The remaining helpers read the object, the document and the
 * simulated person without changing them.
 */
#include "engine_fixture.h"

#include <cstring>
#include <filesystem>
#include <ostream>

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
#include "win/msgbox.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace enginetest {

namespace fs = std::filesystem;

// GoogleTest prints calls through this when an expected list differs from the log.
std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << c.what << "(" << c.subtype << ", " << c.variant << ", \"" << c.text << "\")";
}

// One log serves the whole process, so SetUp empties it, and a test with several passes clears it
// between them.
std::vector<Call>& calls() {
    static std::vector<Call> log;
    return log;
}

// The call is logged before anything is drawn, and a null text is logged as an empty one.
void testDraw(std::int32_t subtype, std::uint32_t variant, const char* text) {
    calls().push_back({"draw", subtype, variant, text ? text : ""});
    LineSeg(0, 0, 10, 0, 1);
    LineSeg(10, 0, 10, static_cast<double>(variant), 2);
    // At most 20 strokes are drawn, and none for a zero or negative subtype.
    for (std::int32_t i = 0; i < subtype && i < 20; ++i) LineSeg(i, -1, i, -2, 4);
    HP_AddHotPoint(0, 0, 1, nullptr, 0, nullptr);
    HP_AddHotPoint(10, 0, 1, nullptr, 0, nullptr);
}

// Words are written low byte first whatever the machine's byte order: 0x18002 becomes 02 80 01 00.
// The text "abc" with length 6 takes 7 bytes, three letters and four zeros.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint32_t>& words,
                                   const std::vector<std::pair<std::string, int>>& texts,
                                   std::size_t tail) {
    std::vector<std::uint8_t> r;
    for (std::uint32_t w : words)
        for (int i = 0; i < 4; ++i) r.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    for (const auto& [text, len] : texts) {
        std::vector<std::uint8_t> field(static_cast<std::size_t>(len) + 1, 0);
        std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
        r.insert(r.end(), field.begin(), field.end());
    }
    r.insert(r.end(), tail, 0);
    return r;
}

void EngineTest::SetUp() {
    LibraryTest::SetUp();
    plat::win::clearBeeps();
    librarytest::useSystemFolderCopy();
    ASSERT_NE(orvw::attrTypeNumber(orvw::kAttrHotPoint), 0u);

    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    calls().clear();

    // The test dialogs and strings join a copy of the symbol library's resources.
    original_ = plat::res::findModule("orvw2");
    const plat::res::Module* tests = plat::res::findModule("engine_test");
    ASSERT_NE(original_, nullptr);
    ASSERT_NE(tests, nullptr);
    merged_ = std::make_unique<plat::res::Module>(*original_);
    for (const auto& [id, text] : tests->strings) merged_->strings[id] = text;
    for (const auto& [id, dialog] : tests->dialogs) merged_->dialogs[id] = dialog;
    plat::res::registerModule(merged_.get());
    // The row is looked up at call time, so one test can run several rows; until a helper sets
    // one, the callback does nothing.
    overrides_.put(orvw::symbolLibrarySeams().createFantomAndData, [this](std::int32_t) {
        if (row_) orvw2::RunCreator(*row_);
    });
    overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
    overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return false; });
    overrides_.put(orvw::symbolLibrarySeams().getSysLineColor,
                   [](std::uint16_t) { return 0x123456u; });

    obj_ = std::make_unique<orvw::COrvwObjGR>();
    ASSERT_TRUE(obj_->IsCurrent());
}

// This also runs after a failed assertion in SetUp, when original_ may still be null. The original
// module is registered again before the fixture's members, the merged copy among them, are
// destroyed.
void EngineTest::TearDown() {
    obj_.reset();
    if (original_) plat::res::registerModule(original_);
    LibraryTest::TearDown();
}

// Only the row's address is kept, so the row must outlive the pass.
bool EngineTest::pass(const orvw2::CreatorRow& row, std::uint32_t mode) {
    row_ = &row;
    // As the create-and-draw cycle starts a pass: the object's mode is the pass's.
    obj_->m_id = static_cast<std::uint32_t>(row.id);
    obj_->m_mode = mode;
    return obj_->Pass(mode);
}

void EngineTest::slide(const orvw2::CreatorRow& row) {
    row_ = &row;
    obj_->CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(row.id));
}

// The one-line macro gives the block an object to belong to. A failed assertion here leaves only
// this helper, and the calling test continues.
void EngineTest::readStored(const orvw2::CreatorRow& row, std::uint32_t flags,
                            const std::vector<std::uint8_t>& record) {
    Macro(1);
    LineSeg(0, 0, 1, 1, 1);
    const std::uint32_t macro = EndObj();
    ASSERT_NE(macro, 0u);
    ASSERT_TRUE(GR_SaveDataOrvwObjGR(macro, static_cast<std::uint32_t>(row.id), flags,
                                     record.empty() ? nullptr : record.data(),
                                     static_cast<std::uint32_t>(record.size())));
    ASSERT_TRUE(obj_->ReadBlock(macro));
}

std::vector<std::uint8_t> EngineTest::heldRecord() const {
    if (!obj_->m_pData) return {};
    return {obj_->m_pData, obj_->m_pData + obj_->m_nDataSize};
}

std::vector<std::string> EngineTest::drawing() const {
    if (!obj_->m_refMacro) return {};
    return plat::host::dumpObject(plat::host::model(), obj_->m_refMacro);
}

int EngineTest::documentObjects() {
    const std::uint32_t it = CreateIterator(LT_ALL, lbGetCurrentDocument(0));
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

// Two openings of the same template in a row also merge into one entry; counting openings needs
// the raw list of views.
std::vector<int> EngineTest::dialogsSeen() const {
    std::vector<int> ids;
    for (const auto& v : person_->askedOf<plat::user::DialogView>())
        if (ids.empty() || ids.back() != v.templateId) ids.push_back(v.templateId);
    return ids;
}

std::vector<std::string> EngineTest::boxesSeen() const {
    std::vector<std::string> texts;
    for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
        texts.push_back(q.text);
    return texts;
}

// The index counts every view, including repeats that dialogsSeen merges. A missing view and a
// missing control both give -1.
int EngineTest::checkedIn(std::size_t n, int id) const {
    const auto views = person_->askedOf<plat::user::DialogView>();
    if (n >= views.size()) return -1;
    for (const auto& c : views[n].controls)
        if (c.id == id) return c.checked;
    return -1;
}

std::string EngineTest::textIn(std::size_t n, int id) const {
    const auto views = person_->askedOf<plat::user::DialogView>();
    if (n >= views.size()) return "<no dialog>";
    for (const auto& c : views[n].controls)
        if (c.id == id) return c.text;
    return "<no control>";
}

std::string EngineTest::res(int id) {
    return plat::res::stringOr("orvw", id);
}
// The merged copy is registered during a test, so the test strings are found here too.
std::string EngineTest::res2(int id) {
    return plat::res::stringOr("orvw2", id);
}

}  // namespace enginetest
