// The items of a tree view as data: a forest of texts with item data, images, expanded and
// bold states, and the selected item. Item handles are never reused within a tree.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "win/types.h"

namespace plat::win {

using HTREEITEM = std::intptr_t;  // 0 = none (as a parent: the root)
inline constexpr HTREEITEM TVI_ROOT = 0;
inline constexpr HTREEITEM TVI_FIRST = -0x0FFFF, TVI_LAST = -0x0FFFE, TVI_SORT = -0x0FFFD;

// An image list as data: the resource bitmap it was made from, the width of one image and the
// mask colour (0x00BBGGRR).
struct ImageList {
    std::string module;
    int bitmap = 0;
    int imageWidth = 0;
    std::uint32_t maskColour = 0;
};

class TreeItems {
  public:
    struct Item {
        HTREEITEM handle = 0;
        HTREEITEM parent = 0;
        std::string text;  // Windows-1251
        std::intptr_t data = 0;
        int image = 0, selectedImage = 0;
        bool expanded = false;
        bool bold = false;
    };

    // `after` is an item among the parent's children, or TVI_FIRST, TVI_LAST, TVI_SORT
    // (Windows-1251 order ignoring case). Answers 0 when the parent does not exist.
    HTREEITEM insert(HTREEITEM parent, HTREEITEM after, std::string_view text,
                     std::intptr_t data = 0);
    bool remove(HTREEITEM item);  // with everything below it
    void clear();

    Item* find(HTREEITEM item);
    const Item* find(HTREEITEM item) const;
    const std::vector<HTREEITEM>& children(HTREEITEM parent) const;
    std::size_t count() const { return items_.size(); }

    // Every item in display order (parents before children); `visibleOnly` skips the items
    // under a collapsed parent.
    std::vector<HTREEITEM> walk(bool visibleOnly) const;
    HTREEITEM findText(std::string_view text) const;  // first in display order, ignoring case

    HTREEITEM selected = 0;
    // The normal image list (TVSIL_NORMAL) given by the control's owner, which keeps it alive.
    const ImageList* normalImages = nullptr;

    // Rows as drawn: every shown item fills one row of the control's whole width, `rowHeight`
    // pixels high, the first row holding the shown item number `topIndex` (the scroll place).
    int rowHeight = 16;
    int topIndex = 0;
    // The shown items from the first visible row downwards.
    std::vector<HTREEITEM> visibleFromTop() const;
    // The full row rectangle of `item` in a control `width` pixels wide (client coordinates);
    // empty when the item is under a collapsed parent or scrolled out above.
    Rect rowRect(HTREEITEM item, int width) const;

  private:
    void walkFrom(HTREEITEM parent, bool visibleOnly, std::vector<HTREEITEM>& out) const;
    std::map<HTREEITEM, Item> items_;
    std::map<HTREEITEM, std::vector<HTREEITEM>> children_;
    HTREEITEM next_ = 1;
};

// The rows of a list view as data: sub-item texts, item data and states.
class ListViewItems {
  public:
    static constexpr unsigned LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2;
    struct Row {
        std::vector<std::string> texts;  // column 0 first; Windows-1251
        std::intptr_t data = 0;
        unsigned state = 0;
    };
    std::vector<std::string> columns;
    std::vector<Row> rows;

    // Rows as drawn in a report list: the column header `headerHeight` pixels high on top
    // (while there are columns), then one row `rowHeight` pixels high per row, the first row
    // holding row number `topIndex` (the scroll place). Column k is `widths[k]` pixels wide;
    // columns without a width share what the others leave of the control's width.
    std::vector<int> widths;
    // How the header shows the title of column k: LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
    // (left for a column without one).
    static constexpr int LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2;
    std::vector<int> formats;
    int rowHeight = 16;
    int headerHeight = 18;
    int topIndex = 0;
    // The left edge and the width of `column` in a control `width` pixels wide.
    int columnLeft(int column, int width) const;
    int columnWidth(int column, int width) const;
    // The rectangle of a row (`column` -1) or of one cell, in client coordinates; empty when
    // there is no such row or column, or the row is scrolled out above.
    Rect cellRect(int row, int column, int width) const;
    // The row and column under a point of the client area; -1 for none.
    void hitTest(Point p, int width, int* row, int* column) const;

    int insert(int index, std::string_view text, std::intptr_t data = 0);  // -1 = at the end
    bool setText(int row, int column, std::string_view text);
    std::string text(int row, int column) const;
    // Selects and focuses one row (-1 none), clearing the others.
    void select(int row);
    int selectedRow() const;
};

}  // namespace plat::win
