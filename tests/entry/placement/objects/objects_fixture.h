// A clean library with the attribute types in a system folder copy, the host's main window, and
// a helper that puts a placed symbol of the library into the document: a macro with its
// parameter block and its hot points stored as the placement stores them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "app/orvw_app.h"
#include "bases/baze_orvw_wnd.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "hotpoints/hot_point_set.h"
#include "placement/lib_obj_interface.h"
#include "records.h"
#include "tests/entry/library_test.h"
#include "tests/entry/placement/placement_support.h"
#include "win/window.h"

namespace objtest {

struct Pin {
    double x, y;
};

class ObjectsTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        librarytest::useSystemFolderCopy();
        ASSERT_NE(orvw::attrTypeNumber(orvw::kAttrHotPoint), 0u);
        orvw::theApp.m_bMqaFile = 1;
        overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(), nullptr);
        hostMain = placementtest::makeHostMainWindow();
        orvw::theApp.m_parData.parHotWnd.sizeButton = 23;
        orvw::theApp.m_parData.parHotWnd.dx = 10;
        orvw::theApp.m_parData.parHotWnd.dy = 20;
    }

    // A placed symbol of `elementId` with `flags`: a lead from the first pin 10 mm to the right
    // and a mark 4 mm up at its end; each pin a hot point of type 1.
    static std::uint32_t placeSymbol(std::uint32_t elementId, std::uint32_t flags,
                                     const std::vector<Pin>& pins) {
        const Pin at = pins.empty() ? Pin{0, 0} : pins.front();
        Macro(0);
        LineSeg(at.x, at.y, at.x + 10, at.y, 1);
        LineSeg(at.x + 10, at.y, at.x + 10, at.y + 4, 1);
        const std::uint32_t macro = EndObj();
        orvw::CHotPointSet set;
        for (const Pin& p : pins) set.Add(p.x, p.y, 1, "", 0, nullptr);
        EXPECT_TRUE(set.CreateHotPoints(macro, false));
        orvw::ObjGRMacroHead head{elementId, flags, orvw::kMacroTag};
        std::array<unsigned char, sizeof head + 4> block{};
        std::memcpy(block.data(), &head, sizeof head);
        EXPECT_NE(SetMacroParam(macro, block.data(), block.size(), "orvw", "ORV", elementId, 2),
                  0u);
        ResultNULL();
        return macro;
    }

    // The interface of `macro` with the one reference that the entry point gives the host,
    // made while the host names the macro.
    static orvw::LibObjInterfaceBase* interfaceOf(std::uint32_t macro, std::uint32_t elementId) {
        plat::host::session().settings.editObject = macro;
        const auto& make = orvw::appModules().newObjInterface;
        orvw::LibObjInterfaceBase* object = make ? make(elementId) : nullptr;
        plat::host::session().settings.editObject = 0;
        if (object) object->AddRef();
        return object;
    }

    // The library's window with `id`, 0 when none is open.
    static plat::win::HWND windowWithId(int id) {
        for (plat::win::HWND w : plat::win::allWindows())
            if (plat::win::GetDlgCtrlID(w) == id && plat::win::IsWindow(w)) return w;
        return 0;
    }

    plat::win::HWND hostMain = 0;
};

}  // namespace objtest
