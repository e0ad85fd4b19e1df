// The host's searches by place find through its spatial index exactly what a scan of the whole
// document finds, in the same order, however the document was made and changed since.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "host/geometry.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/select_geometry.h"
#include "host/session.h"

namespace {

using plat::host::Ref;

class SpatialIndex : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::host::resetHost();
        ASSERT_NE(lbNewDocument(1, ""), 0u);
    }
    void TearDown() override { plat::host::resetHost(); }

    double coord() { return std::uniform_real_distribution<double>(-200, 200)(random_); }
    double size() { return std::uniform_real_distribution<double>(0.1, 30)(random_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // One drawn object or a macro of a few, some far larger than the cells.
    Ref drawSomething() {
        const double x = coord(), y = coord();
        switch (pick(6)) {
            case 0:
                return LineSeg(x, y, x + size(), y - size(), 1);
            case 1:
                return Circle(x, y, size(), 1);
            case 2:
                return ArcByAngle(x, y, size(), pick(360), pick(360), 1, 1);
            case 3:
                return PointObj(x, y, 1);
            case 4:
                return LineSeg(x, y, x + 5000, y + 3000, 1);  // spans many cells
            default: {
                const Ref m = Macro(0);
                for (int k = pick(4); k >= 0; --k) LineSeg(coord(), coord(), coord(), coord(), 1);
                Circle(x, y, size(), 1);
                EndObj();
                return m;
            }
        }
    }

    // The same searches as scans of the document's list, as the host made them before it had
    // an index.
    static std::vector<Ref> scanSelect(int mode, double x1, double y1, double x2, double y2) {
        const plat::host::Model& m = plat::host::model();
        const plat::host::Document* d = m.document(0);
        const auto rect = plat::host::SelectRect::of(x1, y1, x2, y2);
        std::vector<Ref> out;
        for (Ref r : d->objects) {
            const plat::host::Object& o = m.obj(r);
            if (!m.exists(r) || o.parent != 0 ||
                (o.flags & (plat::host::Temporary | plat::host::Open)))
                continue;
            if (mode == 1 ? plat::host::liesInside(m, r, {}, rect)
                          : plat::host::meets(m, r, {}, rect))
                out.push_back(r);
        }
        return out;
    }
    static Ref scanNear(double x, double y, double radius) {
        const plat::host::Model& m = plat::host::model();
        Ref best = 0;
        double bestDist = std::numeric_limits<double>::infinity();
        for (Ref r : m.document(0)->objects) {
            const double dist = plat::host::distanceTo(m, r, x, y);
            if (dist <= radius && dist <= bestDist) {
                best = r;
                bestDist = dist;
            }
        }
        return best;
    }

    void compareSearches() {
        for (int q = 0; q < 60; ++q) {
            const double x = coord(), y = coord(), w = pick(4) == 0 ? 400 : size();
            const int mode = pick(2) ? 1 : 3;
            const Ref group = NewGroup(0);
            SelectByRect(group, mode, x, y, x + w, y + w);
            EndGroup();
            std::vector<Ref> selected;
            for (Ref r : plat::host::model().children(group)) selected.push_back(r);
            EXPECT_EQ(selected, scanSelect(mode, x, y, x + w, y + w)) << x << ' ' << y << ' ' << w;
            ClearGroup(group);
            EXPECT_EQ(lbGetObjNearPoint(x, y, w / 4), scanNear(x, y, w / 4)) << x << ' ' << y;
        }
    }

    std::mt19937 random_{30};
};

TEST_F(SpatialIndex, SearchesFindWhatAScanFindsThroughEveryKindOfChange) {
    std::vector<Ref> placed;
    for (int round = 0; round < 6; ++round) {
        for (int k = 0; k < 150; ++k) placed.push_back(drawSomething());
        compareSearches();
        // Changes of every kind the host knows: moved, turned, mirrored and deleted objects,
        // two joined into one, one taken into a macro, a temporary group stored.
        for (int k = 0; k < 40 && placed.size() > 2; ++k) {
            const Ref r = placed[static_cast<std::size_t>(pick(static_cast<int>(placed.size())))];
            switch (pick(6)) {
                case 0:
                    MoveObj(r, coord(), coord());
                    break;
                case 1:
                    RotateObj(r, coord(), coord(), pick(360));
                    break;
                case 2:
                    lbSymmetryObj(r, 0, 0, coord(), coord(), 0);
                    break;
                case 3:
                    DeleteObj(r);
                    break;
                case 4:
                    if (const Ref joined = lbJoinObjects(r, placed.front()))
                        placed.push_back(joined);
                    break;
                default: {
                    const Ref m = Macro(0);
                    EndObj();
                    AddObjToMacro(m, r);
                    placed.push_back(m);
                }
            }
        }
        const Ref temporary = NewGroup(1);
        drawSomething();
        EndGroup();
        StoreTempGroup(temporary);
        compareSearches();
    }
}

// Thousands of small objects in a few cells: long runs of one cell's objects in the index, filed
// anew and taken out again as they move, go and come back with a restored document.
TEST_F(SpatialIndex, SearchesFindWhatAScanFindsWhereManyObjectsCrowdFewCells) {
    auto nearby = [&] { return std::uniform_real_distribution<double>(-20, 20)(random_); };
    auto compareCrowd = [&] {
        for (int q = 0; q < 40; ++q) {
            const double x = nearby(), y = nearby(), w = pick(3) == 0 ? 12 : 1.5;
            const Ref group = NewGroup(0);
            SelectByRect(group, 3, x, y, x + w, y + w);
            EndGroup();
            std::vector<Ref> selected;
            for (Ref r : plat::host::model().children(group)) selected.push_back(r);
            EXPECT_EQ(selected, scanSelect(3, x, y, x + w, y + w)) << x << ' ' << y << ' ' << w;
            ClearGroup(group);
            EXPECT_EQ(lbGetObjNearPoint(x, y, w / 3), scanNear(x, y, w / 3)) << x << ' ' << y;
        }
    };
    std::vector<Ref> placed;
    for (int k = 0; k < 3000; ++k) {
        const double x = nearby(), y = nearby();
        placed.push_back(pick(2) ? LineSeg(x, y, x + 1, y + 0.5, 1) : PointObj(x, y, 1));
    }
    compareCrowd();
    ASSERT_NE(lbPrepareEdit(0, 1), 0u);
    const uint32_t state = lbGetEditState();
    for (int round = 0; round < 4; ++round) {
        for (int k = 0; k < 600; ++k) {
            const Ref r = placed[static_cast<std::size_t>(pick(static_cast<int>(placed.size())))];
            if (pick(5) == 0) {
                DeleteObj(r);
            } else {
                MoveObj(r, nearby() / 8, nearby() / 8);
            }
        }
        compareCrowd();
    }
    ASSERT_NE(lbRestoreEditState(state), 0u);
    compareCrowd();
    for (int k = 0; k < 1500; ++k) DeleteObj(placed[static_cast<std::size_t>(k)]);
    compareCrowd();
}

// Macros stacked on one spot, as a person fixes one symbol after another at the same point: all
// share their cells, and are read, taken out from the first, the last and between, moved away,
// brought back and drawn again among the others.
TEST_F(SpatialIndex, SearchesFindWhatAScanFindsWhereObjectsAreStackedOnOneSpot) {
    const auto stackedMacro = [] {
        const Ref m = Macro(0);
        LineSeg(-3, 0, 3, 0, 1);
        Circle(0, 0, 2, 1);
        EndObj();
        return m;
    };
    const auto compareAtTheSpot = [&] {
        for (const double w : {0.5, 4.0, 30.0}) {
            const Ref group = NewGroup(0);
            SelectByRect(group, 3, -w, -w, w, w);
            EndGroup();
            // What only reads the stacked symbols changes nothing the searches find.
            const uint32_t it = CreateIterator(LT_MACRO, group);
            for (uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N'))
                GetMacroParamSize(m);
            DeleteIterator(it);
            std::vector<Ref> selected;
            for (Ref r : plat::host::model().children(group)) selected.push_back(r);
            EXPECT_EQ(selected, scanSelect(3, -w, -w, w, w)) << w;
            ClearGroup(group);
        }
    };
    std::vector<Ref> stacked;
    for (int k = 0; k < 2000; ++k) stacked.push_back(stackedMacro());
    compareAtTheSpot();
    // The two placed first and the two placed last, one after the other, then every third.
    for (const std::size_t k :
         {std::size_t{0}, std::size_t{1}, stacked.size() - 1, stacked.size() - 2})
        DeleteObj(stacked[k]);
    for (std::size_t k = 3; k + 2 < stacked.size(); k += 3) DeleteObj(stacked[k]);
    compareAtTheSpot();
    for (std::size_t k = 2; k + 2 < stacked.size(); k += 3) MoveObj(stacked[k], 500, 500);
    compareAtTheSpot();
    for (std::size_t k = 2; k + 2 < stacked.size(); k += 6) MoveObj(stacked[k], -500, -500);
    for (int k = 0; k < 300; ++k) stackedMacro();
    compareAtTheSpot();
}

TEST_F(SpatialIndex, SearchesInATurnedLocalSystemFindWhatAScanFinds) {
    for (int k = 0; k < 300; ++k) drawSomething();
    ASSERT_EQ(Mtr(12, -7, 33, 1.5), 1u);
    std::size_t found = 0;
    for (int q = 0; q < 40; ++q) {
        const double x = coord(), y = coord(), w = size();
        const Ref group = NewGroup(0);
        SelectByRect(group, 3, x, y, x + w, y + w);
        EndGroup();
        const std::size_t viaIndex = plat::host::model().children(group).size();
        ClearGroup(group);
        // The same rectangle as a scan sees it: the mapping into the local system is the
        // searches' own, so only the count is compared against a scan through the inverse.
        const plat::host::Model& m = plat::host::model();
        const auto rect = plat::host::SelectRect::of(x, y, x + w, y + w);
        const plat::host::Affine toLocal = plat::host::session().frame().inverse();
        std::size_t scanned = 0;
        for (Ref r : m.document(0)->objects)
            if (m.exists(r) && m.obj(r).parent == 0 && plat::host::meets(m, r, toLocal, rect))
                ++scanned;
        EXPECT_EQ(viaIndex, scanned) << x << ' ' << y << ' ' << w;
        found += viaIndex;
    }
    EXPECT_GT(found, 40u);  // the searches found something to compare
    DeleteMtr();
}

}  // namespace
