// A clean host with the library's attribute-type library in the system folder, and helpers that
// draw a symbol macro and list the point objects in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "hotpoints/hot_point_set.h"
#include "res/resources.h"
#include "shipped_data.h"

namespace hptest {

struct StoredPoint {
    std::uint32_t ref = 0;
    double x = 0, y = 0;
    std::uint16_t layerNumber = 0;
};

class HotPointTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::host::resetHost();
        plat::fs::setDrive('S', testsupport::copyShippedData(plat::fs::limborHome() / "s"));
        orvw::theApp.m_strSysPath = "S:\\orvw\\sys\\";
        ASSERT_NE(orvw::attrTypeNumber(orvw::kAttrHotPoint), 0u);
        // Tests that take a type away give it back afterwards.
        savedTypes_ = std::vector<double>(std::begin(orvw::theApp.m_attrType),
                                          std::end(orvw::theApp.m_attrType));
    }
    void TearDown() override {
        std::copy(savedTypes_.begin(), savedTypes_.end(), orvw::theApp.m_attrType);
        plat::host::resetHost();
    }

    // A symbol macro: a segment from (x, y) to (x + 10, y) and one up to (x, y + 4).
    static std::uint32_t drawSymbol(double x = 0, double y = 0) {
        Macro(0);
        LineSeg(x, y, x + 10, y, 1);
        LineSeg(x, y, x, y + 4, 1);
        return EndObj();
    }

    static std::vector<StoredPoint> pointsIn(std::uint32_t macro) {
        std::vector<StoredPoint> out;
        const std::uint32_t it = CreateIterator(LT_POINT, macro);
        for (std::uint32_t p = MoveIterator(it, 'F'); p; p = MoveIterator(it, 'N')) {
            unsigned char rec[18] = {};
            StoredPoint sp;
            sp.ref = p;
            GetObjParam(p, rec, sizeof rec, -1);
            std::memcpy(&sp.x, rec, 8);
            std::memcpy(&sp.y, rec + 8, 8);
            unsigned char layer[134] = {};
            GetObjParam(GetObjLayer(p), layer, sizeof layer, -1);
            std::memcpy(&sp.layerNumber, layer + 2, 2);
            out.push_back(sp);
        }
        DeleteIterator(it);
        return out;
    }

    // The layer of the current document with `number`, 0 when none; its state in `state`.
    static std::uint32_t layerNumbered(std::uint16_t number, std::uint16_t* state = nullptr,
                                       std::string* name = nullptr) {
        const std::uint32_t it = CreateIterator(LT_LAYER, 0);
        std::uint32_t found = 0;
        for (std::uint32_t l = MoveIterator(it, 'F'); l && !found; l = MoveIterator(it, 'N')) {
            unsigned char rec[134] = {};
            GetObjParam(l, rec, sizeof rec, -1);
            std::uint16_t n = 0;
            std::memcpy(&n, rec + 2, 2);
            if (n != number) continue;
            found = l;
            if (state) std::memcpy(state, rec, 2);
            if (name) *name = reinterpret_cast<const char*>(rec + 6);
        }
        DeleteIterator(it);
        return found;
    }

    static void setLayerState(std::uint32_t layer, std::uint16_t state) {
        unsigned char rec[134] = {};
        GetObjParam(layer, rec, sizeof rec, -1);
        std::memcpy(rec, &state, 2);
        SetObjParam(layer, rec, sizeof rec, -1);
    }

    static std::string systemLayerName() { return plat::res::stringOr("orvw", 20034); }

  private:
    std::vector<double> savedTypes_;
};

}  // namespace hptest
