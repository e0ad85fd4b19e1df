/*
 * Lets a placement process run to its end inside a test by putting test creators behind the symbol
 * library's seams and scripting the person's answers at the cursor. SetUp calls reset, which
 * clears the shared creator state, the recorded questions and the queued actions, then binds the
 * overrides. While a process runs, the creators take their tuning from symbol() and log their
 * calls there, and the cursor handler records the host's process state before it answers. Tuning
 * therefore belongs after a reset and before the process starts.
 */
#include "processes_fixture.h"

#include <cstring>
#include <stdexcept>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "res/resources.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace proctest {

TestSymbol& symbol() {
    static TestSymbol s;
    return s;
}

namespace {

#pragma pack(push, 1)
// Packed to exactly 8 bytes, as its size goes to the host with it; testPointed reads back only the
// first word.
struct TestRecord {
    std::uint32_t variant;
    std::uint32_t other;
};
#pragma pack(pop)

// A small symbol: a segment and a reference point; its record carries the variant.
void testCreator(std::int32_t) {
    TestSymbol& s = symbol();
    // Logged before any early return, so slide calls and refused ones count too.
    s.modes.push_back(orvw::CurrentObjGR()->m_mode);
    if (GR_IsCreateSlide()) {
        LineSeg(0, 0, 5, 0, 1);
        return;
    }
    TestRecord r{s.variant, 7};
    // On false nothing is drawn and no record is handed over.
    if (!GR_SetDataToFantomGR(s.flags, &r, sizeof r)) return;
    LineSeg(0, 0, 5, 0, 1);
    HP_AddHotPoint(0, 0, 3, "R", 0, nullptr);
    GR_InitDataOrvwObjGR(&r, sizeof r);
}

// Drawing onto a pointed symbol: a segment and a reference point in the open macro.
bool testPointed(std::int32_t id, void* record, std::uint32_t object, std::int32_t extra) {
    TestSymbol& s = symbol();
    // A call without an object only asks whether the element wants pointing, so it is answered
    // before anything is logged or drawn.
    if (!object) return s.wantsPointing;
    std::uint32_t variant = 0;
    if (record) std::memcpy(&variant, record, sizeof variant);
    s.pointCalls.push_back({id, object, extra, variant});
    // Thrown after the call is logged and before any drawing, so a test still finds the call in
    // pointCalls.
    if (s.pointThrows) throw std::runtime_error("drawing failed");
    LineSeg(0, 0, 3, 3, 1);
    HP_AddHotPoint(0, 0, 3, "R", 0, nullptr);
    if (s.pointError) GR_SeterrorID(s.pointError);
    if (s.closesMacro) EndObj();
    return s.drawnAnswer;
}

}  // namespace

void ProcessTest::SetUp() {
    reset();
}

void ProcessTest::reset() {
    freshLibrary();
    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    // The state is a function static that outlives a test, so every field goes back to its default
    // here, such as variant 1.
    symbol() = {};
    seen_.clear();
    actions_.clear();
    step = nullptr;
    overrides_.put(orvw::symbolLibrarySeams().createFantomAndData, testCreator);
    overrides_.put(orvw::symbolLibrarySeams().createFantomUkazaniem, testPointed);
    // The test creators stand in for the symbol library, so its completions of the pointing
    // prompts, which read the records of its own creators, stay out; a test gives its own.
    overrides_.put(orvw::symbolLibrarySeams().pusherPrompt, nullptr);
    overrides_.put(orvw::symbolLibrarySeams().contactFunctionPrompt, nullptr);
    overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
    overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return false; });
    overrides_.put(orvw::symbolLibrarySeams().getSysLineColor, [](std::uint16_t) { return 0u; });
    person_->onCursor =
        [this](const plat::user::CursorQuestion&) -> std::optional<plat::user::CursorAction> {
        Seen s;
        s.state = plat::host::processState();
        // The prompt text is copied into a string because the process clears its prompt pointer
        // when it ends.
        if (s.state.request) {
            s.request = *s.state.request;
            s.prompt = s.request.prompt ? s.request.prompt : "";
        }
        if (s.state.fantom) {
            s.fantom = *s.state.fantom;
            s.hasFantom = true;
        }
        // Recorded before step runs, so step can look at seen_.back(); the first question has
        // index 0.
        seen_.push_back(s);
        if (step)
            if (auto a = step(seen_.size() - 1)) return a;
        // An empty queue answers Escape, so a test that queues nothing sees its process end at the
        // first question.
        if (actions_.empty()) return escape();
        const plat::user::CursorAction a = actions_.front();
        actions_.pop_front();
        return a;
    };
}

std::uint32_t ProcessTest::placeSymbol(std::uint32_t id, double x, double y) {
    Macro(1);
    Circle(x, y, 2, 1);
    const std::uint32_t m = EndObj();
    EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, id, 0, nullptr, 0));
    return m;
}

int ProcessTest::count(std::int32_t type, std::uint32_t container) {
    const std::uint32_t it = CreateIterator(type, container ? container : lbGetCurrentDocument(0));
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

std::string ProcessTest::res(int id) {
    return plat::res::stringOr("orvw", id);
}

std::size_t ProcessTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

std::string ProcessTest::boxText(std::size_t i) const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().at(i).text;
}

bool ProcessTest::isErrorBox(std::size_t i) const {
    // An error box is told by its caption, string 20001, not by its icon or text.
    return person_->askedOf<plat::user::MessageBoxQuestion>().at(i).caption == res(20001);
}

plat::user::CursorAction ProcessTest::fix(double x, double y) {
    plat::user::CursorAction a;
    a.kind = plat::user::CursorAction::Kind::Fix;
    a.x = x;
    a.y = y;
    return a;
}

plat::user::CursorAction ProcessTest::move(double x, double y) {
    plat::user::CursorAction a = fix(x, y);
    a.kind = plat::user::CursorAction::Kind::Move;
    return a;
}

plat::user::CursorAction ProcessTest::escape() {
    return {};
}

}  // namespace proctest
