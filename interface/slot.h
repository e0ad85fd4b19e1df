// Late binding between the parts of the libraries. A part that a lower folder calls but does not
// include (a symbol's creator, a settings sheet, a library window, the placement process of a
// module above, the symbol library or the host behind the placement engine) is reached through a
// slot, declared where it is called, in a group of slots that stand in for the same piece:
//
//     struct PlacementSeams {
//         Slot<std::int32_t(COrvwObjGR&, double x, double y)> linkByParts;
//     };
//     PlacementSeams& placementSeams();    // a function-local static
//
// The piece binds its slot where it is built, at static initialisation, so that linking it in is
// all it takes:
//
//     const Binding kLinkByParts{placementSeams().linkByParts, LinkByParts};
//
// The first binding holds. A slot that nothing bound is empty: the caller tests it and ends its
// path the way the missing piece would. A test puts its own value in with a ScopedOverride (or
// several with ScopedOverrides), which puts the earlier value back when it goes.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvw {

namespace slot_detail {
template <class T>
struct Held {
    using type = T;
};
template <class R, class... A>
struct Held<R(A...)> {
    using type = std::function<R(A...)>;
};
}  // namespace slot_detail

template <class T>
class ScopedOverride;

// What every slot has: its value, whether it is bound, and binding.
template <class T>
class SlotBase {
  public:
    using Value = typename slot_detail::Held<T>::type;

    SlotBase() = default;
    explicit SlotBase(Value value) : value_(std::move(value)) {}
    SlotBase(const SlotBase&) = delete;
    SlotBase& operator=(const SlotBase&) = delete;

    explicit operator bool() const { return static_cast<bool>(value_); }
    const Value& get() const { return value_; }

    // Takes `value` unless the slot is bound already or `value` is empty; answers whether it did.
    bool bind(Value value) {
        if (static_cast<bool>(value_) || !static_cast<bool>(value)) return false;
        value_ = std::move(value);
        return true;
    }

  protected:
    template <class>
    friend class ScopedOverride;
    Value value_{};
};

// A slot of any other type (a function pointer, a small record of them) holds that value, empty
// while it converts to false; a callable one is called with the arguments given.
template <class T>
class Slot : public SlotBase<T> {
  public:
    using SlotBase<T>::SlotBase;

    template <class... A>
    decltype(auto) operator()(A&&... args) const {
        return std::invoke(this->value_, std::forward<A>(args)...);
    }
};

// A slot of a call signature holds a std::function and is called as the signature says: by
// value where it takes values, so that a field of a packed record can be handed over as it is.
template <class R, class... A>
class Slot<R(A...)> : public SlotBase<R(A...)> {
  public:
    using SlotBase<R(A...)>::SlotBase;

    R operator()(A... args) const { return this->value_(std::forward<A>(args)...); }
};

// Binds a slot at static initialisation (a namespace-scope constant of the binding file).
struct Binding {
    template <class T, class V>
    Binding(Slot<T>& slot, V&& value) {
        slot.bind(typename Slot<T>::Value(std::forward<V>(value)));
    }
};

// Puts `value` (which may be empty) into a slot for its own lifetime, whatever the slot held,
// and the earlier value back when it ends.
template <class T>
class ScopedOverride {
  public:
    template <class V>
    ScopedOverride(Slot<T>& slot, V&& value)
        : slot_(slot),
          saved_(std::exchange(slot.value_, typename Slot<T>::Value(std::forward<V>(value)))) {}
    ~ScopedOverride() { slot_.value_ = std::move(saved_); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

  private:
    Slot<T>& slot_;
    typename Slot<T>::Value saved_;
};

template <class T, class V>
ScopedOverride(Slot<T>&, V&&) -> ScopedOverride<T>;

// Any number of overrides, undone in the reverse order of their making: what a test fixture
// keeps as a member, so that each test starts from the bound slots.
class ScopedOverrides {
  public:
    ScopedOverrides() = default;
    ScopedOverrides(const ScopedOverrides&) = delete;
    ScopedOverrides& operator=(const ScopedOverrides&) = delete;
    ~ScopedOverrides() { clear(); }

    template <class T, class V>
    void put(Slot<T>& slot, V&& value) {
        overrides_.push_back(std::make_unique<Held<T>>(slot, std::forward<V>(value)));
    }
    // Undoes every override now.
    void clear() {
        while (!overrides_.empty()) overrides_.pop_back();
    }

  private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Held : Base {
        template <class V>
        Held(Slot<T>& slot, V&& value) : guard(slot, std::forward<V>(value)) {}
        ScopedOverride<T> guard;
    };
    std::vector<std::unique_ptr<Base>> overrides_;
};

}  // namespace orvw
