// TArrayAsVector: the growable vector of the class library that the library keeps its column
// sets in, over std::vector. Elements are added by copy (with the element's own copy rule) and
// shifted by move when one is inserted or removed before others.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

namespace orvw {

template <class T>
class TArrayAsVector {
  public:
    // Bounds and growth step as the class library takes them; the vector grows as needed.
    explicit TArrayAsVector(int upper = 10, int lower = 0, int delta = 10) {
        (void)lower;
        (void)delta;
        items_.reserve(upper > 0 ? static_cast<std::size_t>(upper) : 0);
    }

    // Appends a copy of `item`.
    void Add(const T& item) { items_.push_back(item); }
    // Inserts a copy of `item` before position `index` (at the end when past it).
    void AddAt(const T& item, int index) {
        const std::size_t at = index < 0 ? 0 : std::min<std::size_t>(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
    // Removes the element at `index`; false when there is none.
    bool Detach(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return false;
        items_.erase(items_.begin() + index);
        return true;
    }
    // Removes every element.
    void Flush() { items_.clear(); }
    // Index of the first element equal to `item`, INT_MAX when none is.
    int Find(const T& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == item) return static_cast<int>(i);
        return INT_MAX;
    }

    int GetItemsInContainer() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    T& operator[](int index) { return items_.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<T> items_;
};

}  // namespace orvw
