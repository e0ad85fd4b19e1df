// The rows of a tree view: each shown item fills one row of the control's width, counted from
// the scroll place; items under a collapsed parent have no row.
#include <gtest/gtest.h>

#include "win/tree_items.h"

namespace {

using namespace plat::win;

TEST(TreeRows, ShownItemsFillRowsFromTheScrollPlace) {
    TreeItems t;
    t.rowHeight = 10;
    HTREEITEM a = t.insert(TVI_ROOT, TVI_LAST, "a");
    HTREEITEM a1 = t.insert(a, TVI_LAST, "a1");
    HTREEITEM b = t.insert(TVI_ROOT, TVI_LAST, "b");
    HTREEITEM b1 = t.insert(b, TVI_LAST, "b1");
    t.find(a)->expanded = true;
    const struct {
        int top;
        HTREEITEM item;
        Rect rect;
    } cases[] = {
        {0, a, {0, 0, 50, 10}},
        {0, a1, {0, 10, 50, 20}},
        {0, b, {0, 20, 50, 30}},
        {0, b1, {}},  // under a collapsed parent
        {1, a, {}},   // scrolled out above
        {1, a1, {0, 0, 50, 10}},
        {1, b, {0, 10, 50, 20}},
        {5, b, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " item " << c.item);
        t.topIndex = c.top;
        EXPECT_EQ(t.rowRect(c.item, 50), c.rect);
    }
    t.topIndex = 1;
    EXPECT_EQ(t.visibleFromTop(), (std::vector<HTREEITEM>{a1, b}));
    t.topIndex = 9;
    EXPECT_TRUE(t.visibleFromTop().empty());
}

}  // namespace
