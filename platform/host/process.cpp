// The interactive processes, fed by the person.
#include <algorithm>
#include <optional>
#include <string>

#include "host/format.h"
#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "host/protocol.h"
#include "host/session.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/questions.h"

namespace plat::host {

namespace {

struct Running {
    ProcessState view;
    lbRequestRecord* request = nullptr;
    lbFantomRecord* fantom = nullptr;
    bool ended = false;
    Ref document = 0;  // current when the process started
};

Running g_process;
// A process ran and ended, and none has started since: a further end is a second one.
bool g_lastEnded = false;
ProcessCommandHook g_commandHook;
ProcessRightClickHook g_rightClickHook;
ProcessMenuHook g_menuHook;
ProcessIdleHook g_idleHook;
ProcessWaitingHook g_waitingHook;
ProcessTimeHook g_timeHook;

// Clears the running state however the process leaves (a callback may throw).
struct RunGuard {
    ~RunGuard() {
        g_process = Running{};
        g_lastEnded = true;
    }
};

// Ends the running process from `call`. A process that was ended already, by an earlier call
// while it ran or by its own end, is not ended again: a real host would end its next process or
// command instead, so it is a breach of the protocol.
uint32_t endRunning(const char* call) {
    if (g_process.view.running ? g_process.ended : g_lastEnded) {
        protocolBreach(std::string(call) + ": the process is ended twice");
        if (!g_process.view.running) return session().fail(LR_CANNOT, "Процесс не выполняется");
        return 1;
    }
    if (!g_process.view.running) return session().fail(LR_CANNOT, "Процесс не выполняется");
    g_process.ended = true;
    return 1;
}

std::string promptOf(const lbRequestRecord* r) {
    return r && r->prompt ? r->prompt : "";
}

void journalPoint(const char* what, double x, double y, const double* angle) {
    std::string line = what;
    line += ' ';
    appendNum(line, x);
    line += ' ';
    appendNum(line, y);
    if (angle) {
        line += " angle ";
        appendNum(line, *angle);
    }
    user::journal().write("process", line);
}

// A cursor move, with what the host draws at the cursor: the phantom group at its angle, or
// the line or rectangle rubber band from the phantom's base point.
void journalMove(double x, double y, const lbFantomRecord* fantom) {
    std::string line = "move ";
    appendNum(line, x);
    line += ' ';
    appendNum(line, y);
    if (fantom) {
        const double fx = fantom->x, fy = fantom->y, angle = fantom->angle;
        const std::uint32_t group = fantom->group;
        if (fantom->type == LB_FANTOM_GROUP && group) {
            line += ", phantom group " + std::to_string(group) + " at angle ";
            appendNum(line, angle);
        } else if (fantom->type == LB_FANTOM_LINE || fantom->type == LB_FANTOM_RECT) {
            line += fantom->type == LB_FANTOM_LINE ? ", line from " : ", rectangle from ";
            appendNum(line, fx);
            line += ' ';
            appendNum(line, fy);
        }
    }
    user::journal().write("process", line);
}

// What waits while the process runs: its prompt and the cursor's lines, and through the
// waiting hook the library windows the person may use meanwhile.
user::Waiting processWaiting(bool withAngle) {
    user::Waiting w;
    w.kind = user::WaitingKind::Process;
    const std::string prompt = promptOf(g_process.request);
    w.what = user::describe(user::CursorQuestion{prompt, withAngle});
    w.facts = {{"process", withAngle ? "placement with an angle" : "cursor"},
               {"prompt", text::toUtf8(prompt)}};
    w.lines = {"move <x> <y>", "fix <x> <y>"};
    if (withAngle) w.lines.push_back("fix <x> <y> <angle>");
    w.lines.push_back("escape");
    if (g_timeHook) w.lines.push_back("wait <milliseconds>");
    if (g_waitingHook) g_waitingHook(w);
    return w;
}

int32_t run(int kind, lbRequestRecord* request, double* x, double* y, double* angle,
            lbFantomRecord* fantom) {
    if (g_process.view.running)
        return static_cast<int32_t>(session().fail(LR_CANNOT, "Процесс уже выполняется"));
    if (!request)
        return static_cast<int32_t>(session().fail(LR_BAD_ARGUMENT, "Нет записи запроса процесса"));
    RunGuard guard;
    g_lastEnded = false;
    g_process.view.running = true;
    g_process.view.kind = kind;
    g_process.document = model().currentDocument();
    g_process.view.forEdit = session().nextProcessForEdit;
    session().nextProcessForEdit = false;
    g_process.request = request;
    g_process.fantom = fantom;
    const bool withAngle = kind == LB_PROCESS_PLACEMENT;
    user::journal().write("process", std::string(withAngle ? "placement" : "cursor") + " \"" +
                                         text::toUtf8(promptOf(request)) + "\"");
    // After each point fixed that does not end the process the cursor waits anew.
    std::optional<user::WaitingScope> waits;
    const auto waitAnew = [&waits, withAngle] {
        waits.reset();
        waits.emplace(user::WaitingKind::Process,
                      [withAngle] { return processWaiting(withAngle); });
    };
    waitAnew();
    double px = x ? *x : 0, py = y ? *y : 0;
    double pa = angle ? *angle : 0;
    int32_t result = 0;
    for (;;) {
        if (g_idleHook) g_idleHook();
        if (g_process.ended) break;
        user::CursorQuestion q;
        q.prompt = promptOf(g_process.request);
        q.wantsAngle = withAngle;
        const user::CursorAction a = user::current().nextCursorAction(q);
        if (a.kind == user::CursorAction::Kind::Escape) break;
        if (a.kind == user::CursorAction::Kind::Wait) {
            // The person lets time pass: the library's timers run as they do at the host.
            const auto ms = static_cast<std::uint64_t>(std::max(a.command, 0));
            if (g_timeHook)
                g_timeHook(ms);
            else
                user::journal().write("process", "wait " + std::to_string(ms) +
                                                     " ms: no clock runs while the process waits");
            if (g_process.ended) break;
            continue;
        }
        if (a.kind == user::CursorAction::Kind::Command ||
            a.kind == user::CursorAction::Kind::RightClick ||
            a.kind == user::CursorAction::Kind::WindowMenu) {
            // A press, a right click or a click on the menu bar of a library window: the
            // window's business, through the hook of whoever owns the windows; the process goes
            // on unless it was ended.
            using K = user::CursorAction::Kind;
            const std::string where = " of window " + std::to_string(a.window);
            const std::string what =
                a.kind == K::Command ? "command " + std::to_string(a.command)
                : a.kind == K::WindowMenu
                    ? "menu " + std::to_string(a.command)
                    : "right click on " + (a.command ? "button " + std::to_string(a.command)
                                                     : std::string("the caption"));
            user::journal().write("process", what + where);
            const auto& hook = a.kind == K::Command      ? g_commandHook
                               : a.kind == K::WindowMenu ? g_menuHook
                                                         : g_rightClickHook;
            if (hook)
                hook(a.window, a.command);
            else
                user::journal().write("process",
                                      "no window takes the " +
                                          (a.kind == K::Command      ? std::string("command")
                                           : a.kind == K::WindowMenu ? std::string("click")
                                                                     : std::string("right click")));
            if (g_process.ended) break;
            continue;
        }
        const bool fix = a.kind == user::CursorAction::Kind::Fix;
        // An angle is given only where the process asks for one (the placement with an angle):
        // elsewhere nothing takes it, and a point fixed without it would be a point the person
        // did not mean. The line is refused, and the cursor waits as it did.
        if (fix && a.hasAngle && !withAngle) {
            std::string line = "fix";
            for (const double v : {a.x, a.y, a.angle}) {
                line += ' ';
                appendNum(line, v);
            }
            user::refuse("process", line, "the process takes no angle");
            continue;
        }
        px = a.x;
        py = a.y;
        // The angle follows the phantom (the library may turn it between steps) unless the
        // person gives one with the fixed point.
        if (g_process.fantom) pa = g_process.fantom->angle;
        if (fix && withAngle && a.hasAngle) pa = a.angle;
        g_process.view.hasPoint = true;
        g_process.view.x = px;
        g_process.view.y = py;
        if (fix) journalPoint("fix", px, py, withAngle ? &pa : nullptr);
        void* cb = g_process.request ? g_process.request->callback : nullptr;
        if (!cb) {
            if (fix) {
                result = 1;
                break;
            }
            journalMove(px, py, g_process.fantom);
            continue;
        }
        const int32_t dynamic = fix ? 0 : 1;
        const int32_t answer =
            withAngle ? reinterpret_cast<lbPlacementCallback>(cb)(
                            kind, &px, &py, &pa, g_process.request, g_process.fantom, dynamic)
                      : reinterpret_cast<lbCursorCallback>(cb)(kind, &px, &py, g_process.request,
                                                               g_process.fantom, dynamic);
        if (fix && g_process.request) g_process.request->firstPointGiven = 1;
        if (!fix) journalMove(px, py, g_process.fantom);
        if (g_process.ended) break;
        if (fix && answer == 0) {
            result = 1;
            break;
        }
        if (fix) waitAnew();
    }
    if (x) *x = px;
    if (y) *y = py;
    if (angle) *angle = pa;
    user::journal().write("process", "ended, answer " + std::to_string(result));
    return result;
}

}  // namespace

ProcessCommandHook setProcessCommandHook(ProcessCommandHook hook) {
    std::swap(hook, g_commandHook);
    return hook;
}

ProcessRightClickHook setProcessRightClickHook(ProcessRightClickHook hook) {
    std::swap(hook, g_rightClickHook);
    return hook;
}

ProcessMenuHook setProcessMenuHook(ProcessMenuHook hook) {
    std::swap(hook, g_menuHook);
    return hook;
}

ProcessWaitingHook setProcessWaitingHook(ProcessWaitingHook hook) {
    std::swap(hook, g_waitingHook);
    return hook;
}

ProcessIdleHook setProcessIdleHook(ProcessIdleHook hook) {
    std::swap(hook, g_idleHook);
    return hook;
}

ProcessTimeHook setProcessTimeHook(ProcessTimeHook hook) {
    std::swap(hook, g_timeHook);
    return hook;
}

void forgetEndedProcess() {
    g_lastEnded = false;
}

ProcessState processState() {
    ProcessState s = g_process.view;
    s.ended = g_process.ended;
    s.request = g_process.request;
    s.fantom = g_process.fantom;
    s.cursor = g_process.request ? g_process.request->cursor : 0;
    return s;
}

}  // namespace plat::host

using plat::host::g_process;
using plat::host::session;

extern "C" {

int32_t lbCursorProcess(lbRequestRecord* request, double* x, double* y, lbFantomRecord* fantom) {
    return plat::host::run(LB_PROCESS_CURSOR, request, x, y, nullptr, fantom);
}

int32_t lbPlacementProcess(lbRequestRecord* request, double* x, double* y, double* angle,
                           lbFantomRecord* fantom) {
    return plat::host::run(LB_PROCESS_PLACEMENT, request, x, y, angle, fantom);
}

uint32_t lbChangeProcess(lbRequestRecord* request, lbFantomRecord* fantom) {
    if (!request && !fantom) return plat::host::endRunning("lbChangeProcess");
    if (!g_process.view.running) return session().fail(LR_CANNOT, "Процесс не выполняется");
    if (request) g_process.request = request;
    if (fantom) g_process.fantom = fantom;
    return 1;
}

uint32_t lbEndProcess(void) {
    return plat::host::endRunning("lbEndProcess");
}

uint32_t lbGetProcessPoint(double* x, double* y) {
    if (!g_process.view.running || !g_process.view.hasPoint) return 0;
    if (x) *x = g_process.view.x;
    if (y) *y = g_process.view.y;
    return 1;
}

uint32_t lbIsProcessRunning(void) {
    return g_process.view.running ? 1 : 0;
}

uint32_t lbIsDocumentProcess(void) {
    return g_process.view.running && g_process.document == plat::host::model().currentDocument()
               ? 1
               : 0;
}

uint32_t lbEndDocumentProcess(void) {
    if (!lbIsDocumentProcess() && !plat::host::g_lastEnded)
        return session().fail(LR_CANNOT, "В текущем документе процесс не выполняется");
    return plat::host::endRunning("lbEndDocumentProcess");
}

uint32_t lbFantomDrawing(int32_t on) {
    if (!g_process.view.running) return session().fail(LR_CANNOT, "Процесс не выполняется");
    g_process.view.fantomDrawn = on != 0;
    return 1;
}

}  // extern "C"
