// Where a tree view's rows stand in its client area, as the mouse finds its items and the window
// pictures draw them: each level of items indented by `kTreeIndent` pixels (one level more for
// every item with TVS_LINESATROOT), the button of an item with children and the lines centred
// in the indent before the item, then the item's image, then its text in the tree's font (a
// bold item's in the bold one). An item's row runs to the end of its text.
#pragma once

#include <string_view>

#include "win/tree_items.h"
#include "win/types.h"

namespace plat::win {

inline constexpr int kTreeIndent = 16;

// The item's level: its depth below the root, one more with lines at the root.
int treeLevel(const TreeItems& tree, UINT style, HTREEITEM item);
// The middle of the indent before an item of `level` (>= 1), where its button and its line
// stand.
int treeLineX(int level);
// The left edge of the item's image (of its text, when the tree has no images).
int treeImageLeft(int level);
// The left edge of the item's text, and the pixels its text takes in the tree's font.
int treeTextLeft(const TreeItems& tree, UINT style, HTREEITEM item);
int treeTextWidth(const TreeItems& tree, HTREEITEM item);
// The right end of the widest row among the items that are not under a closed parent (those
// scrolled out of view too), 0 for an empty tree.
int treeWidestRow(const TreeItems& tree, UINT style);

}  // namespace plat::win
