/*
 * Holds the data behind tree and list views and computes where their rows lie. The tree keeps
 * items by handle and, separately, an ordered list of child handles per parent; insert and remove
 * keep the two in step, and walks over the child lists give the display order that searching and
 * row geometry use. The list view derives cell rectangles and hit tests from the same column
 * widths, so drawing and mouse positions agree.
 */
#include "win/tree_items.h"

#include <algorithm>

#include "text/collate.h"
#include "text/letter_case.h"

namespace plat::win {

HTREEITEM TreeItems::insert(HTREEITEM parent, HTREEITEM after, std::string_view text,
                            std::intptr_t data) {
    // The root has no item of its own, so it is let through before the look-up.
    if (parent != TVI_ROOT && !find(parent)) return 0;
    auto& sib = children_[parent];
    std::size_t pos = sib.size();
    if (after == TVI_FIRST) {
        pos = 0;
    } else if (after == TVI_SORT) {
        pos = 0;
        while (pos < sib.size() && plat::text::collate(items_.at(sib[pos]).text, text) <= 0) ++pos;
    } else if (after != TVI_LAST) {
        auto it = std::find(sib.begin(), sib.end(), after);
        // An `after` that is not among these siblings leaves `pos` at the end.
        if (it != sib.end()) pos = static_cast<std::size_t>(it - sib.begin()) + 1;
    }
    HTREEITEM h = next_++;
    items_[h] = Item{h, parent, std::string(text), data};
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(pos), h);
    return h;
}

bool TreeItems::remove(HTREEITEM item) {
    Item* it = find(item);
    if (!it) return false;
    // A copy, because each recursive call erases its handle from this item's own child list.
    std::vector<HTREEITEM> kids = children(item);
    for (HTREEITEM k : kids) remove(k);
    std::erase(children_[it->parent], item);
    children_.erase(item);
    items_.erase(item);
    if (selected == item) selected = 0;
    return true;
}

// The handle counter is left running, so handles from before the clear do not come back.
void TreeItems::clear() {
    items_.clear();
    children_.clear();
    selected = 0;
}

TreeItems::Item* TreeItems::find(HTREEITEM item) {
    auto it = items_.find(item);
    return it == items_.end() ? nullptr : &it->second;
}
const TreeItems::Item* TreeItems::find(HTREEITEM item) const {
    auto it = items_.find(item);
    return it == items_.end() ? nullptr : &it->second;
}

const std::vector<HTREEITEM>& TreeItems::children(HTREEITEM parent) const {
    // A shared empty list lets a leaf or an unknown handle return a reference without adding a map
    // entry.
    static const std::vector<HTREEITEM> none;
    auto it = children_.find(parent);
    return it == children_.end() ? none : it->second;
}

void TreeItems::walkFrom(HTREEITEM parent, bool visibleOnly, std::vector<HTREEITEM>& out) const {
    for (HTREEITEM k : children(parent)) {
        out.push_back(k);
        // A collapsed item is itself listed; only its descendants are left out.
        if (!visibleOnly || items_.at(k).expanded) walkFrom(k, visibleOnly, out);
    }
}

std::vector<HTREEITEM> TreeItems::walk(bool visibleOnly) const {
    std::vector<HTREEITEM> out;
    walkFrom(TVI_ROOT, visibleOnly, out);
    return out;
}

HTREEITEM TreeItems::findText(std::string_view text) const {
    for (HTREEITEM h : walk(false))
        if (plat::text::equalsNoCase(items_.at(h).text, text)) return h;
    return 0;
}

int ListViewItems::insert(int index, std::string_view text, std::intptr_t data) {
    // Any index outside 0 to the row count appends, and the result is the index really used.
    if (index < 0 || index > static_cast<int>(rows.size())) index = static_cast<int>(rows.size());
    rows.insert(rows.begin() + index, Row{{std::string(text)}, data, 0});
    return index;
}

bool ListViewItems::setText(int row, int column, std::string_view text) {
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0) return false;
    auto& t = rows[static_cast<std::size_t>(row)].texts;
    // Writing column 3 of a row with one text grows it to four, leaving columns 1 and 2 empty.
    if (t.size() <= static_cast<std::size_t>(column))
        t.resize(static_cast<std::size_t>(column) + 1);
    t[static_cast<std::size_t>(column)] = text;
    return true;
}

std::string ListViewItems::text(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0) return {};
    const auto& t = rows[static_cast<std::size_t>(row)].texts;
    return static_cast<std::size_t>(column) < t.size() ? t[static_cast<std::size_t>(column)]
                                                       : std::string{};
}

void ListViewItems::select(int row) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].state = static_cast<int>(i) == row ? (LVIS_SELECTED | LVIS_FOCUSED) : 0u;
}

int ListViewItems::selectedRow() const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].state & LVIS_SELECTED) return static_cast<int>(i);
    return -1;
}

// A list without columns counts as having one. With three columns, widths {50} and a control 200
// wide, columns 1 and 2 each get (200 - 50) / 2 = 75.
int ListViewItems::columnWidth(int column, int width) const {
    const int count = std::max<int>(1, static_cast<int>(columns.size()));
    if (column < 0 || column >= count) return 0;
    if (static_cast<std::size_t>(column) < widths.size())
        return std::max(0, widths[static_cast<std::size_t>(column)]);
    // The columns without a width of their own share the rest equally.
    int given = 0, shared = 0;
    for (int k = 0; k < count; ++k) {
        if (static_cast<std::size_t>(k) < widths.size())
            given += std::max(0, widths[static_cast<std::size_t>(k)]);
        else
            ++shared;
    }
    // `shared` is at least 1 here, since `column` itself has no width of its own.
    return std::max(0, width - given) / shared;
}

int ListViewItems::columnLeft(int column, int width) const {
    int left = 0;
    for (int k = 0; k < column; ++k) left += columnWidth(k, width);
    return left;
}

Rect ListViewItems::cellRect(int row, int column, int width) const {
    if (row < topIndex || row >= static_cast<int>(rows.size())) return Rect{};
    // With a header of 18, rows of 16 and topIndex 2, row 3 starts at 18 + 16 = 34.
    const int top = (columns.empty() ? 0 : headerHeight) + (row - topIndex) * rowHeight;
    if (column < 0)
        return Rect{0, top, columnLeft(std::max<int>(1, columns.size()), width), top + rowHeight};
    const int w = columnWidth(column, width);
    if (w <= 0) return Rect{};
    const int left = columnLeft(column, width);
    return Rect{left, top, left + w, top + rowHeight};
}

void ListViewItems::hitTest(Point p, int width, int* row, int* column) const {
    *row = *column = -1;
    const int top = columns.empty() ? 0 : headerHeight;
    if (p.y < top || p.x < 0 || rowHeight <= 0) return;
    // The inverse of cellRect: with the same sizes, y = 40 gives (40 - 18) / 16 = 1, so row 3.
    const int r = topIndex + (p.y - top) / rowHeight;
    if (r >= static_cast<int>(rows.size())) return;
    const int count = std::max<int>(1, static_cast<int>(columns.size()));
    for (int k = 0, left = 0; k < count; ++k) {
        const int w = columnWidth(k, width);
        // The right edge is exclusive, so a column of zero width is never hit.
        if (p.x >= left && p.x < left + w) {
            *row = r;
            *column = k;
            return;
        }
        left += w;
    }
}

std::vector<HTREEITEM> TreeItems::visibleFromTop() const {
    std::vector<HTREEITEM> shown = walk(true);
    std::size_t top = topIndex > 0 ? static_cast<std::size_t>(topIndex) : 0;
    if (top >= shown.size()) return {};
    shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(top));
    return shown;
}

// Rows are counted from the first visible one, so an item above it or under a collapsed parent is
// not found and gets an empty rectangle.
Rect TreeItems::rowRect(HTREEITEM item, int width) const {
    std::vector<HTREEITEM> shown = visibleFromTop();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == item) {
            int top = static_cast<int>(i) * rowHeight;
            return Rect{0, top, width, top + rowHeight};
        }
    return Rect{};
}

}  // namespace plat::win
