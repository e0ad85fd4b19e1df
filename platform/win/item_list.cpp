/*
 * Keeps the items of a list control in a vector, with one current index beside it. Insertions and
 * removals shift that index so that it stays on the same item, and both searches share one
 * wrapping loop that answers an index or -1.
 */
#include "win/item_list.h"

#include "text/collate.h"
#include "text/letter_case.h"

namespace plat::win {

int ItemList::add(std::string_view text, std::intptr_t data) {
    if (!sorted_) return insert(-1, text, data);
    int i = 0;
    // Passing equal texts as well puts a newcomer behind them: "b" added to a, b, c gets index 2.
    while (i < count() && plat::text::collate(items_[static_cast<std::size_t>(i)].text, text) <= 0)
        ++i;
    return insert(i, text, data);
}

int ItemList::insert(int index, std::string_view text, std::intptr_t data) {
    if (index < 0 || index > count()) index = count();
    items_.insert(items_.begin() + index, Item{std::string(text), data, false});
    // With current 2, an insert at 2 makes it 3; no current item (-1) is below any index and
    // stays.
    if (current_ >= index) ++current_;
    return index;
}

bool ItemList::remove(int index) {
    if (!valid(index)) return false;
    items_.erase(items_.begin() + index);
    if (current_ == index)
        current_ = -1;
    else if (current_ > index)
        --current_;
    return true;
}

void ItemList::clear() {
    items_.clear();
    current_ = -1;
}

int ItemList::find(std::string_view text, int start, bool exact) const {
    int n = count();
    for (int k = 1; k <= n; ++k) {
        // The start item itself is tried last: with 3 items and start 2 the order is 0, 1, 2.
        int i = (start + k) % n;
        if (i < 0) i += n;
        const std::string& t = items_[static_cast<std::size_t>(i)].text;
        if (exact ? plat::text::equalsNoCase(t, text) : plat::text::startsWithNoCase(t, text))
            return i;
    }
    return -1;
}

int ItemList::findPrefix(std::string_view text, int start) const {
    return find(text, start, false);
}
int ItemList::findExact(std::string_view text, int start) const {
    return find(text, start, true);
}

bool ItemList::setCurrent(int index) {
    if (!valid(index)) {
        current_ = -1;
        return index == -1;
    }
    current_ = index;
    return true;
}

std::vector<int> ItemList::selectedItems() const {
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (items_[static_cast<std::size_t>(i)].selected) out.push_back(i);
    return out;
}

}  // namespace plat::win
