// The base of the symbol family tests that run the library's creators and drawings on a current
// symbol object: a clean host document with a known colour of the main line style, window model
// and person, the library's system folder on a copy (placed hot points need its attribute
// types), settings with scale 1, and one current symbol object that collects hot points.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/format.h"
#include "host/model.h"
#include "placement/obj_gr.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"

namespace componenttest {

// The colour of line style 1 in the test document: junction dots and filled areas take it.
inline constexpr std::uint32_t kMainColour = 0x123456;

// A hot point as a symbol reported it or as a placed macro stores it. Two are equal when the
// recorder writes them alike (four decimals), as drawings are compared.
struct HotPointSeen {
    double x = 0, y = 0;
    std::int32_t type = 0;
    friend bool operator==(const HotPointSeen& a, const HotPointSeen& b) {
        return plat::host::num(a.x) == plat::host::num(b.x) &&
               plat::host::num(a.y) == plat::host::num(b.y) && a.type == b.type;
    }
    friend std::ostream& operator<<(std::ostream& o, const HotPointSeen& p) {
        return o << "(" << plat::host::num(p.x) << ", " << plat::host::num(p.y) << ") type "
                 << p.type;
    }
};

// A recorder line with the numbers of its text styles left out (" t12" reads " t*"): every
// designation text adds a text style of its own to the document, so that two drawings of one
// document name different styles.
inline std::string withoutTextStyle(std::string line) {
    for (std::size_t at = line.find(" t"); at != std::string::npos; at = line.find(" t", at + 2)) {
        std::size_t end = at + 2;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        if (end == at + 2 || (end < line.size() && line[end] != ' ')) continue;
        line.replace(at + 2, end - at - 2, "*");
    }
    return line;
}

// The hot points `obj` has collected so far, in order.
inline std::vector<HotPointSeen> hotPointsOf(const orvw::COrvwObjGR& obj) {
    std::vector<HotPointSeen> out;
    for (const orvw::CHotPoint& p : obj.m_hp.points) out.push_back({p.x, p.y, p.type});
    return out;
}

using librarytest::freshHostAndPerson;
using librarytest::useSystemFolderCopy;

class SymbolObjectTest : public librarytest::LibraryTest {
  protected:
    // `fixedTerminals`: the terminal radius is fixed so that terminal counts do not hang on the
    // terminal style library; false keeps the library's own.
    explicit SymbolObjectTest(bool fixedTerminals = true) : fixedTerminals_(fixedTerminals) {}

    void SetUp() override {
        LibraryTest::SetUp();
        freshDocument();

        useSystemFolderCopy();
        ASSERT_NE(orvw::attrTypeNumber(orvw::kAttrHotPoint), 0u);

        // The symbol library's own creators run; the placement itself is no part of these tests.
        if (fixedTerminals_) {
            overrides_.put(orvw::symbolLibrarySeams().getRadiusKlemma, [](bool) { return 1.0; });
            overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, [] { return false; });
        }
        overrides_.put(orvw::placementSeams().runGeneric, nullptr);

        obj_ = std::make_unique<orvw::COrvwObjGR>();
        ASSERT_TRUE(obj_->IsCurrent());
    }

    void TearDown() override {
        obj_.reset();
        LibraryTest::TearDown();
        plat::host::resetHost();
    }

    // Empties the host document, the symbol object and the person between the rows of a table.
    void nextRow() {
        obj_->Reset();
        obj_->m_hp.Clear();
        obj_->ReleaseBlock();
        obj_->m_flags = 0;
        obj_->m_errorId = 0;
        obj_->m_mode = orvw::kModeCreate;
        freshDocument();
        freshPerson();
    }

    // The hot points collected so far by the current symbol object, in order.
    std::vector<HotPointSeen> collected() const { return hotPointsOf(*obj_); }

    static void freshDocument() {
        plat::host::resetHost();
        SetEnableTaskAccess(1);
        ASSERT_NE(lbNewDocument(1, ""), 0u);
        plat::host::model().document()->lineStyles[1].colour = kMainColour;
    }

    std::unique_ptr<orvw::COrvwObjGR> obj_;

  private:
    bool fixedTerminals_;
};

}  // namespace componenttest
