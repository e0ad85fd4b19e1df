// The items of a list box, a combo box's list or a tab control: texts with item data and
// selection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::win {

class ItemList {
  public:
    struct Item {
        std::string text;  // Windows-1251
        std::intptr_t data = 0;
        bool selected = false;  // multiple-selection lists
        int check = 0;          // a check list's mark: BST_UNCHECKED, BST_CHECKED
    };

    explicit ItemList(bool sorted = false) : sorted_(sorted) {}
    void setSorted(bool s) { sorted_ = s; }

    // Answers the index the item got: at the end, or in order for a sorted list
    // (Windows-1251 order ignoring case, after equal texts).
    int add(std::string_view text, std::intptr_t data = 0);
    int insert(int index, std::string_view text, std::intptr_t data = 0);  // -1 = at the end
    bool remove(int index);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Item& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    Item& at(int index) { return items_.at(static_cast<std::size_t>(index)); }

    // The first item at or after `start + 1` (wrapping) whose text starts with / equals `text`,
    // ignoring case; -1 when none. start -1 searches from the first.
    int findPrefix(std::string_view text, int start = -1) const;
    int findExact(std::string_view text, int start = -1) const;

    int current() const { return current_; }
    bool setCurrent(int index);  // -1 clears; an invalid index clears and answers false

    std::vector<int> selectedItems() const;

  private:
    int find(std::string_view text, int start, bool exact) const;
    std::vector<Item> items_;
    int current_ = -1;
    bool sorted_ = false;
};

}  // namespace plat::win
