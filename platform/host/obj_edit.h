// The host's editing of a selected library object by its hot points. When the person selects
// a placed symbol that a library made, the host asks that library for the symbol's object
// interface, queries it, shows its hot points and lets the person drag them; the library does
// what a drag means (move, turn, mirror, copy) and names it in a caption.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/lib_obj_interface.h"
#include "host/rigid_change.h"

namespace plat::host {

// The entry point that hands out object interfaces: (type 1, element id, out).
using ObjInterfaceEntry = void (*)(std::int32_t, std::uint32_t, void**);

class ObjectEdit {
  public:
    ObjectEdit() = default;
    ObjectEdit(const ObjectEdit&) = delete;
    ObjectEdit& operator=(const ObjectEdit&) = delete;
    // A selection left open is let go.
    ~ObjectEdit();

    // Selects the placed symbol `object` of element `elementId`: the library is asked for its
    // interface while the host names the object, the interface is queried and its hot points
    // read. False (nothing selected) when the library gives no interface or the query fails.
    bool select(ObjInterfaceEntry entry, std::uint32_t object, std::uint32_t elementId);
    bool selected() const { return object_ != nullptr; }
    std::uint32_t object() const { return ref_; }

    // The hot points as the interface gives them now.
    std::vector<HostHotPoint> points() const;
    // Starts dragging hot point `index`; false when there is no such point or a drag runs.
    bool grab(std::int32_t index);
    bool dragging() const { return grabbed_ >= 0; }
    // The caption the library gives for the grabbed point (or for `index`).
    std::string caption(std::int32_t index) const;
    // Moves the grabbed point to (x, y); false when nothing is grabbed.
    bool drag(double x, double y);
    // Ends the drag; `keep` keeps what the drag made (a copy). False when nothing is grabbed.
    // The journal says what the drag did to the symbol, as the host sees its drawing before the
    // grab and after the drop: moved, turned or mirrored, a copy made, or nothing changed.
    bool drop(bool keep);
    // Lets go of the symbol: the host's one reference is released. Answers the count left.
    std::uint32_t deselect();

  private:
    // What the host sees of the symbol when a hot point is grabbed.
    struct Before {
        Shape symbol;                              // its whole drawing
        std::vector<std::pair<Ref, Shape>> parts;  // each object inside it
        std::vector<Ref> document;                 // the document's top-level objects
    };
    Before seen() const;
    // What changed since `before`, in words.
    std::string changedSince(const Before& before) const;

    LibObjInterface* object_ = nullptr;
    std::uint32_t ref_ = 0;
    std::int32_t grabbed_ = -1;
    Before before_;
};

}  // namespace plat::host
