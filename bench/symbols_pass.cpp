// One full pass of each element that has a creator, as a new symbol (its creator draws it, its
// hot points and block are made, the drawing is stored into the document); the passes of a few
// elements beside a replay of the host calls they make; the placement window opened and closed;
// and the whole gallery as orvw_gallery draws it.
// A symbol should take well under a millisecond, and a pass at most three times the host's own
// work for its calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "common/creators_taking_id.h"
#include "fs/drives.h"
#include "gallery.h"
#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "host/replay.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "records.h"
#include "tools/common/headless_library.h"
#include "user/journal.h"
#include "user/programmable_person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace {

using plat::user::DialogAction;

// The dialog of the multi-contact button (2609): OK stays disabled until a contact group is
// added, with one of the group buttons.
constexpr int kKnMgkDialog = 11202;
constexpr int kOpenRightGroup = 9901;

// The microchip editor (1402): OK stays disabled until a row is added; a symbol is an upper
// boundary, a pin row and a lower boundary, placed once (the editor's cycle off).
constexpr int kMikrosDialog = 11302;
constexpr int kMikrosId = 1402;

// The logic gate dialogs (of several inputs, and of the one-input gate): their first buttons
// are a keypad, and OK takes the gate as it opens.
constexpr int kLogElemDialog = 11300, kLogElemNotDialog = 11301;

DialogAction press(int control) {
    return DialogAction{DialogAction::Kind::Press, control, 0, {}};
}

DialogAction mikrosStep(bool empty) {
    static int step = 0;
    if (empty) step = 0;
    switch (step++) {
        case 0:
            return press(9901);
        case 1:
            return press(9908);
        case 2:
            return press(9902);
        case 3:
            return DialogAction{DialogAction::Kind::SetCheck, 9953, 0, {}};
        default:
            return press(1);
    }
}

// What a person presses in `view` to take the defaults: the first picture button of a chooser,
// else OK; in the multi-contact button's dialog one contact group first, then OK; in the
// microchip editor its three rows; OK in a logic gate's dialog.
DialogAction takeDefaults(const plat::user::DialogView& view) {
    const auto control = [&view](int id) -> const plat::user::ControlView* {
        for (const auto& c : view.controls)
            if (c.id == id) return &c;
        return nullptr;
    };
    if (view.templateId == kKnMgkDialog) {
        const plat::user::ControlView* ok = control(1);
        return press(ok && ok->enabled ? 1 : kOpenRightGroup);
    }
    if (view.templateId == kMikrosDialog) {
        const plat::user::ControlView* ok = control(1);
        return mikrosStep(!ok || !ok->enabled);
    }
    if (view.templateId == kLogElemDialog || view.templateId == kLogElemNotDialog) return press(1);
    return press(control(9901) ? 9901 : 1);
}

std::shared_ptr<plat::user::ProgrammablePerson>& thePerson() {
    static std::shared_ptr<plat::user::ProgrammablePerson> person;
    return person;
}

// A clean host and a person who answers every dialog with its defaults.
void setUp() {
    std::shared_ptr<plat::user::ProgrammablePerson>& person = thePerson();
    plat::win::resetModel();
    plat::win::setResourceModule("orvw");
    plat::host::resetHost();
    plat::user::journal().clear();
    SetEnableTaskAccess(1);
    person = std::make_shared<plat::user::ProgrammablePerson>();
    person->onDialog = [](const plat::user::DialogView& view) -> std::optional<DialogAction> {
        return takeDefaults(view);
    };
    plat::user::setCurrent(person);
    plat::fs::setDrive('S', ORVW_SHIPPED_DATA);
    orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
    orvw::theApp.m_bSysWritable = 0;  // the shipped data stay as they are
    orvw::forgetAttrTypes();
    orvw::theApp.m_parData = {};
    orvw::theApp.m_parData.parDrawObozn.scale = 1.0;
}

// Creates, draws and stores one symbol of element `id` at (x, y).
void placeOnce(std::int32_t id, double x, double y) {
    // A microchip runs its own placement, part by part: the person fixes it at (x, y).
    if (id == kMikrosId) {
        orvw::COrvwObjGR obj;
        plat::user::CursorAction fix;
        fix.kind = plat::user::CursorAction::Kind::Fix;
        fix.x = x;
        fix.y = y;
        thePerson()->cursor(fix);
        obj.CreateAndDraw(orvw::kModeCreate, static_cast<std::uint32_t>(id));
        return;
    }
    orvw::COrvwObjGR obj;
    obj.m_id = static_cast<std::uint32_t>(id);
    obj.m_mode = orvw::kModeCreate;
    if (!obj.Pass(orvw::kModeCreate)) return;
    Mtr(x, y, 0, 1.0);
    StoreTempGroup(obj.m_refGroup);
    DeleteMtr();
    obj.m_refGroup = 0;
    obj.WriteBlock();
    obj.Reset();
}

void BM_OnePass(benchmark::State& state) {
    const auto rows = orvw2::CreatorRows();
    const orvw2::CreatorRow& row = *rows[static_cast<std::size_t>(state.range(0))];
    setUp();
    int placed = 0;
    for (auto _ : state) {
        placeOnce(row.id, placed % 100 * 40.0, placed / 100 * 30.0);
        // A fresh document now and then, so that the document's growth is not measured.
        if (++placed == 10000) {
            state.PauseTiming();
            setUp();
            placed = 0;
            state.ResumeTiming();
        }
    }
}

// --- a pass beside the replay of its host calls

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The elements whose passes are timed beside their replay: the capacitor (no dialog), the two
// parameter dialogs 2503 and 3803, the variant chooser 2601, the microchip editor with its three
// rows (1402); and the first row of each creator form whose pass draws its symbol (1113 no
// record, 1102 a chooser, 1511 a parameter dialog, 2609 a dialog of its own, the multi-contact
// button; 1101, the first chooser, is drawn by the entry library between two points, after its
// pass), and a logic gate, whose creator takes its id (1403).
constexpr std::int32_t kReplayed[] = {1301, 2503, 2601, 3803, 1402, 1113, 1102, 1511, 2609, 1403};

// The passes of a batch: symbols placed one after another into one document.
constexpr int kBatch = 50;

// A clean host, then one pass untimed: the first pass of a run opens the document and reads
// the attribute types, which no later one does.
void startBatch(std::int32_t id) {
    setUp();
    placeOnce(id, 0, 0);
}

void placeBatch(std::int32_t id) {
    for (int k = 1; k <= kBatch; ++k) placeOnce(id, k % 10 * 40.0, k / 10 * 30.0);
}

std::string currentDocumentText() {
    return plat::host::documentText(lbGetCurrentDocument(0));
}

// Each iteration places a batch of symbols of the element and plays the host calls that the
// same batch made when it was recorded, each from the same start, timed one beside the other;
// both must leave the document the recorded batch left, byte for byte. The iteration's time is
// the passes'; the counters give both times a pass and their ratio, taken pair by pair in the
// same run.
void BM_PassBesideReplay(benchmark::State& state, std::int32_t id) {
    auto& log = plat::host::callLog();
    startBatch(id);
    log.setExact(true);
    log.enable(true);
    placeBatch(id);
    log.enable(false);
    const std::vector<std::string> calls = log.lines();
    log.clear();
    const std::string recorded = currentDocumentText();
    plat::host::CallReplay replay;
    if (!replay.read(calls)) {
        state.SkipWithError(replay.error().c_str());
        return;
    }
    double passSeconds = 0, replaySeconds = 0;
    for (auto _ : state) {
        startBatch(id);
        const auto passStart = Clock::now();
        placeBatch(id);
        const double pass = secondsSince(passStart);
        if (currentDocumentText() != recorded) state.SkipWithError("the passes drew otherwise");
        startBatch(id);
        const auto replayStart = Clock::now();
        replay.play();
        replaySeconds += secondsSince(replayStart);
        if (currentDocumentText() != recorded)
            state.SkipWithError("the replay made another document");
        passSeconds += pass;
        state.SetIterationTime(pass);
    }
    const double passes = static_cast<double>(state.iterations()) * kBatch;
    state.counters["pass_us"] = passSeconds / passes * 1e6;
    state.counters["replay_us"] = replaySeconds / passes * 1e6;
    state.counters["pass_per_replay"] = passSeconds / replaySeconds;
    state.counters["calls_per_pass"] = static_cast<double>(calls.size()) / kBatch;
}

// --- the gallery

// Every element of the gallery as orvw_gallery draws it (the creator rows, the creators that
// take their id, the slides, the labels and the catalogue names), `range(0)` times into one
// document from a fresh start: drawn in linear time, a gallery takes as long however many were
// drawn before it ("ms_per_gallery").
void BM_Gallery(benchmark::State& state) {
    const auto galleries = state.range(0);
    std::size_t elements = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto person = orvw::tools::startHeadlessLibrary(ORVW_SHIPPED_DATA);
        orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
        orvw::gallery::answerWithDefaults(*person);
        elements = orvw::gallery::elements().size();
        const auto start = Clock::now();
        for (std::int64_t g = 0; g < galleries; ++g)
            if (!orvw::gallery::drawAll(*person).empty())
                state.SkipWithError("an element drew nothing");
        const double drawn = secondsSince(start);
        seconds += drawn;
        state.SetIterationTime(drawn);
        plat::user::setCurrent(nullptr);
    }
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["ms_per_gallery"] =
        seconds / static_cast<double>(state.iterations() * galleries) * 1e3;
}

// --- the placement window

// The placement window of the capacitor (1301) opened and closed again, as every placement
// opens it: its button bar with the pictures of its buttons stretched to their size, its status
// bar and its place beside the drawing.
void BM_PlacementWindow(benchmark::State& state) {
    auto person = orvw::tools::startHeadlessLibrary(ORVW_SHIPPED_DATA);
    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    orvw::COrvwObjGR obj;
    obj.m_id = 1301;
    obj.m_mode = orvw::kModeCreate;
    for (auto _ : state) {
        obj.m_pDrawWnd = new orvw::COrvwGRDrawWnd(&obj);
        if (!obj.m_pDrawWnd->Create()) state.SkipWithError("the placement window did not open");
        delete obj.m_pDrawWnd;
        obj.m_pDrawWnd = nullptr;
    }
    plat::user::setCurrent(nullptr);
}

}  // namespace

// The families register their rows while the program starts, so the benchmarks of the rows are
// registered here, after that.
int main(int argc, char** argv) {
    const auto rows = orvw2::CreatorRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        benchmark::RegisterBenchmark(("BM_OnePass/" + std::to_string(rows[i]->id)).c_str(),
                                     BM_OnePass)
            ->Arg(static_cast<std::int64_t>(i));
    for (const std::int32_t id : kReplayed)
        benchmark::RegisterBenchmark(("BM_PassBesideReplay/" + std::to_string(id)).c_str(),
                                     BM_PassBesideReplay, id)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlacementWindow", BM_PlacementWindow)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Gallery", BM_Gallery)
        ->Arg(1)
        ->Arg(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
