// One full pass of each element that has a creator, as a new symbol (its creator draws it, its
// hot points and block are made, the drawing is stored into the document), and the whole
// gallery of them.
// A symbol should take well under a millisecond.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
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
// microchip editor its three rows.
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

void BM_Gallery(benchmark::State& state) {
    const auto rows = orvw2::CreatorRows();
    setUp();
    for (auto _ : state) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            placeOnce(rows[i]->id, i % 8 * 45.0, i / 8 * 35.0);
        state.PauseTiming();
        setUp();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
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
    benchmark::RegisterBenchmark("BM_Gallery", BM_Gallery);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
