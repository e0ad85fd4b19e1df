// Every piece that the entry library's folders bind late is bound once the whole library is
// linked: a binding lost in a move would otherwise end its path silently, as a missing piece.
#include <gtest/gtest.h>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "placement/obj_gr_seams.h"

namespace {

// The four tables are fetched through their accessors, and each listed member is only converted to
// bool, which is true when a function is bound. No seam is called, so the test needs no fixture,
// document or window, and it does not tell whether a bound function works.
TEST(Bindings, TheSeamsAndModulesOfTheLinkedLibraryAreBound) {
    const auto& lib = orvw::symbolLibrarySeams();
    const auto& placement = orvw::placementSeams();
    const auto& host = orvw::hostEditSeams();
    const auto& modules = orvw::appModules();
    // The rows are kept by hand, since nothing here enumerates the members of the tables: a seam
    // without a row is not checked. The flags are taken once, while the array is built.
    const struct {
        const char* name;
        bool bound;
    } cases[] = {
        {"createFantomAndData", bool(lib.createFantomAndData)},
        {"createFantomUkazaniem", bool(lib.createFantomUkazaniem)},
        {"getRadiusKlemma", bool(lib.getRadiusKlemma)},
        {"isScaleKlemma", bool(lib.isScaleKlemma)},
        {"getSysLineColor", bool(lib.getSysLineColor)},
        {"getTypeKontaktReference", bool(lib.getTypeKontaktReference)},
        {"setDopParamDrawObozn", bool(lib.setDopParamDrawObozn)},
        {"pusherPrompt", bool(lib.pusherPrompt)},
        {"contactFunctionPrompt", bool(lib.contactFunctionPrompt)},
        {"fantomMikros", bool(lib.fantomMikros)},
        {"saveLoadStrToDataCBox", bool(lib.saveLoadStrToDataCBox)},
        {"runGeneric", bool(placement.runGeneric)},
        {"runTwoCorners", bool(placement.runTwoCorners)},
        {"runPointing", bool(placement.runPointing)},
        {"windowTerminalKind", bool(placement.windowTerminalKind)},
        {"fixFantomMqh", bool(placement.fixFantomMqh)},
        {"fixFantomMikros", bool(placement.fixFantomMikros)},
        {"nextFantomMikros", bool(placement.nextFantomMikros)},
        {"linkByParts", bool(placement.linkByParts)},
        {"linkByPoints", bool(placement.linkByPoints)},
        {"beforeEdit", bool(host.beforeEdit)},
        {"currentState", bool(host.currentState)},
        {"restoreState", bool(host.restoreState)},
        {"newMainWindow", bool(modules.newMainWindow)},
        {"createAndDrawSymbol", bool(modules.createAndDrawSymbol)},
        {"editPlacedSymbol", bool(modules.editPlacedSymbol)},
    };
    // An expectation, not an assertion, so the loop goes on past an unbound seam and one run
    // reports each of them. The name is streamed because the failed expression reads the same for
    // every row.
    for (const auto& c : cases) EXPECT_TRUE(c.bound) << c.name;
}

}  // namespace
