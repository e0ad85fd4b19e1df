/*
 * Builds a symbol, its phantom and its placement window, then drives them through a scripted
 * cursor process. SetUp replaces the library's seams, so that a pass draws through the test
 * creator; make runs that pass and ties its group to the phantom and the window. In run, each
 * cursor question takes the next step, and fixed points come back through a plain callback that
 * reaches the current test by file-level pointers. The dump helpers turn the resulting model into
 * lines the tests can compare.
 */
#include "draw_commands_fixture.h"

#include <cstdint>

#include "app/orvw_app.h"
#include "bases/baze_orvw_wnd.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/process_hooks.h"
#include "host/recorder.h"
#include "host/session.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "user/actions.h"
#include "win/idle.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/window.h"

namespace drawcmd {

using namespace plat::win;
namespace act = plat::user::act;

TestSymbol& symbol() {
    static TestSymbol s;
    return s;
}

namespace {

// The creator and the point handler are plain functions without a fixture pointer, so make and
// SetUp publish the current window and counter here; both are null between tests.
COrvwGRDrawWnd* g_wnd = nullptr;
int* g_fixes = nullptr;

void testCreator(std::int32_t) {
    TestSymbol& s = symbol();
    // Counted before the early return below, so a pass whose data is refused still shows in calls
    // and modes.
    ++s.calls;
    s.modes.push_back(orvw::CurrentObjGR()->m_mode);
    std::uint8_t record[4] = {1, 2, 3, 4};
    if (!GR_SetDataToFantomGR(orvw::CurrentObjGR()->m_flags, record, sizeof record)) return;
    LineSeg(0, 0, s.width, 0, 1);
    LineSeg(s.width, 0, s.width, s.height, 2);
    HP_AddHotPoint(0, 0, orvw::kHotPin, "1", 0, nullptr);
    GR_InitDataOrvwObjGR(record, sizeof record);
}

// What a placement handler does with a fixed point before anything else: the end of a
// base-point move, then the point of the joining phase.
std::int32_t pointHandler(std::int32_t, double* x, double* y, lbRequestRecord*, lbFantomRecord*,
                          std::int32_t dynamic) {
    if (dynamic || !g_wnd) return 1;
    // The order matters: a point that ends a base-point move must not also join or count as a
    // placement. Without a running move NewBasePoint answers false and the point goes on.
    if (g_wnd->NewBasePoint(2, *x, *y)) return 1;
    if (g_wnd->JoinToMacro(true, *x, *y, true)) return g_wnd->IsCycle() ? 1 : 0;
    if (g_fixes) ++*g_fixes;
    return 1;
}

}  // namespace

FakeMainWindow::FakeMainWindow(bool visible) {
    CreateParams p;
    p.className = "FakeLibraryWindow";
    p.style = WS_POPUP | WS_CAPTION | (visible ? WS_VISIBLE : 0);
    p.rect = {600, 0, 800, 200};
    hwnd = CreateWindow(p);
}

Step press(int command, std::function<void()> before) {
    return {std::move(before), act::windowCommand(orvw::kDrawWindowId, command)};
}

Step fixAt(double x, double y, std::function<void()> before) {
    return {std::move(before), act::fix(x, y)};
}

Step finally(std::function<void()> before) {
    return {std::move(before), act::escape()};
}

void DrawCommandsTest::SetUp() {
    LibraryTest::SetUp();

    hostMain = placementtest::makeHostMainWindow();

    orvw::theApp.m_parData.parDrawWnd.sizeButton = 25;
    orvw::theApp.m_pOrvwWnd.reset();
    symbol() = {};
    overrides_.put(orvw::symbolLibrarySeams().createFantomAndData, testCreator);
    // With radius 1 the terminal at the pin (0, 0) is drawn around (-1, 0), which the tests expect
    // as "circle -1 0 1 s1".
    overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
    overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return true; });
    overrides_.put(orvw::symbolLibrarySeams().getSysLineColor,
                   [](std::uint16_t) { return 0x123456u; });

    hooks.emplace();
    startPrompt = res(20039);
    g_fixes = &fixes;
}

void DrawCommandsTest::TearDown() {
    hooks.reset();
    g_wnd = nullptr;
    g_fixes = nullptr;
    // The window goes before the symbol object it was built on, and before the main window, which
    // it shows again if a base-point move is still running.
    wnd.reset();
    obj.reset();
    orvw::theApp.m_pOrvwWnd.reset();
    LibraryTest::TearDown();
}

COrvwGRDrawWnd& DrawCommandsTest::make(std::uint32_t flags) {
    // The window of an earlier case goes before its symbol object.
    g_wnd = nullptr;
    wnd.reset();
    obj.reset();
    fixes = 0;
    obj = std::make_unique<orvw::COrvwObjGR>();
    obj->m_id = kTestId;
    // Set before the pass because the creator reads the flags, and again after it so the window
    // starts from exactly the given word.
    obj->m_flags = flags;
    EXPECT_TRUE(obj->Pass(orvw::kModeCreate));
    obj->m_flags = flags;
    obj->m_phantom = {};
    obj->m_phantom.type = 1;
    obj->m_phantom.scale = 1.0;
    obj->m_phantom.group = obj->m_refGroup;
    // The request keeps a pointer into startPrompt, so that string must stay unchanged while the
    // request is in use.
    obj->m_request.prompt = startPrompt.c_str();
    obj->m_request.callback = reinterpret_cast<void*>(&pointHandler);
    wnd = std::make_unique<COrvwGRDrawWnd>(obj.get());
    obj->m_pDrawWnd = wnd.get();
    EXPECT_TRUE(wnd->Create());
    g_wnd = wnd.get();
    return *wnd;
}

int DrawCommandsTest::run(std::vector<Step> steps, lbFantomRecord* phantom) {
    turns = 0;
    person_->onCursor = [this,
                         steps](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
        // The closing Escape counts too: with one step that leaves the process running, turns ends
        // at 2.
        const std::size_t i = static_cast<std::size_t>(turns++);
        if (i >= steps.size()) return act::escape();
        if (steps[i].before) steps[i].before();
        return steps[i].action;
    };
    double x = 0, y = 0;
    const int answer =
        lbCursorProcess(&obj->m_request, &x, &y, phantom ? phantom : &obj->m_phantom);
    // The closure holds this run's steps; dropping it keeps a later cursor question from being
    // answered by them.
    person_->onCursor = nullptr;
    return answer;
}

void DrawCommandsTest::command(int id) {
    // SendMessage returns only after the window has handled the command, so results can be checked
    // at once, without a cursor process.
    SendMessage(wnd->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

std::vector<std::string> DrawCommandsTest::drawn(std::uint32_t groupOrObject) {
    const auto& m = plat::host::model();
    const auto lines = GetObjType(groupOrObject) == LT_GROUP
                           ? plat::host::dumpGroup(m, groupOrObject)
                           : plat::host::dumpObject(m, groupOrObject);
    std::vector<std::string> out;
    for (const auto& l : lines) {
        const auto start = l.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        const std::string t = l.substr(start);
        if (t.rfind("seg ", 0) == 0 || t.rfind("circle ", 0) == 0) out.push_back(t);
    }
    return out;
}

std::vector<std::string> DrawCommandsTest::document() {
    std::vector<std::string> out;
    // Nested content is indented in the dump: "macro 1" is kept, the segments inside it are
    // dropped.
    for (const auto& l : plat::host::dumpDocument(plat::host::model()))
        if (l.rfind(' ', 0) != 0) out.push_back(l);
    return out;
}

bool DrawCommandsTest::highlighted(std::uint32_t object) {
    // Existence is tested first, so a deleted object answers false without being looked up in the
    // model.
    return ExistObj(object) && (plat::host::model().obj(object).flags & plat::host::Highlighted);
}

bool DrawCommandsTest::contains(std::uint32_t container, std::uint32_t object) {
    const std::uint32_t it = CreateIterator(LT_ALL, container);
    bool found = false;
    // A zero reference ends the walk, so object 0 is never found.
    for (std::uint32_t o = MoveIterator(it, 'F'); o && !found; o = MoveIterator(it, 'N'))
        found = o == object;
    DeleteIterator(it);
    return found;
}

std::vector<plat::user::MessageBoxQuestion> DrawCommandsTest::boxes() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>();
}

}  // namespace drawcmd
