#include "win/tree_layout.h"

#include <algorithm>
#include <cmath>

#include "win/gdi.h"
#include "win/styles.h"

namespace plat::win {

int treeLevel(const TreeItems& tree, UINT style, HTREEITEM item) {
    int level = (style & TVS_LINESATROOT) ? 1 : 0;
    const TreeItems::Item* it = tree.find(item);
    for (HTREEITEM p = it ? it->parent : 0; p; p = tree.find(p)->parent) ++level;
    return level;
}

int treeLineX(int level) {
    return kTreeIndent * level - kTreeIndent / 2 + 2;
}

int treeImageLeft(int level) {
    return 2 + kTreeIndent * level;
}

int treeTextLeft(const TreeItems& tree, UINT style, HTREEITEM item) {
    int left = treeImageLeft(treeLevel(tree, style, item));
    if (tree.normalImages && tree.normalImages->imageWidth > 0)
        left += std::min(tree.normalImages->imageWidth, tree.rowHeight - 2) + 3;
    return left;
}

int treeTextWidth(const TreeItems& tree, HTREEITEM item) {
    const TreeItems::Item* it = tree.find(item);
    if (!it) return 0;
    // In the dialog font, bold for a bold item, as the tree draws its text.
    LOGFONT font = dialogLogFont();
    if (it->bold) font.lfWeight = FW_BOLD;
    return textExtent(font, it->text);
}

int treeWidestRow(const TreeItems& tree, UINT style) {
    int widest = 0;
    // The highlight of a row runs 2 pixels past its text.
    for (HTREEITEM item : tree.walk(true))
        widest = std::max(widest, treeTextLeft(tree, style, item) + treeTextWidth(tree, item) + 2);
    return widest;
}

}  // namespace plat::win
