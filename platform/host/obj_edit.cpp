/*
 * Drives a library's object interface through one selection: select, then grab, drag as often as
 * wanted, drop, and at last deselect. object_ is set while something is selected and grabbed_ is
 * -1 unless a drag runs; grab, drag and drop called out of that order answer false without calling
 * the library. grab keeps what the model shows of the symbol in before_, and drop compares the
 * model with it afterwards to put into the journal what the library did.
 */
#include "host/obj_edit.h"

#include <algorithm>
#include <sstream>

#include "host/model.h"
#include "host/protocol.h"
#include "host/session.h"
#include "text/text.h"
#include "user/journal.h"

namespace plat::host {

namespace {

constexpr std::int32_t kInterfaceOfSymbol = 1;

struct DragPoint {
    double x;
    double y;
};

// Ten significant digits hide rounding noise in the journal: 0.1 + 0.2 reads 0.3, and a third
// reads 0.3333333333.
std::string number(double v) {
    std::ostringstream s;
    s.precision(10);
    s << v;
    return s.str();
}

void say(const std::string& text) {
    plat::user::journal().write("host", text);
}

// The host lets go of its one reference; a count left that went below zero (seen unsigned)
// means the interface was released more often than it was referenced.
std::uint32_t releaseOnce(LibObjInterface* object, std::uint32_t ref) {
    // The object may be gone after this call, so the messages use the number in ref and not the
    // pointer. A count of 0 lowered once more wraps to 4294967295, which the test below catches.
    const std::uint32_t left = object->Release();
    if (left >= 0x80000000u)
        protocolBreach("the object interface of object " + std::to_string(ref) +
                       " is released more often than it was referenced (count left " +
                       std::to_string(left) + ")");
    return left;
}

}  // namespace

ObjectEdit::~ObjectEdit() {
    if (object_) deselect();
}

bool ObjectEdit::select(ObjInterfaceEntry entry, std::uint32_t object, std::uint32_t elementId) {
    // The old selection goes first, so a select that fails leaves nothing selected rather than the
    // old symbol.
    if (object_) deselect();
    if (!entry) return false;
    void* given = nullptr;
    // The library reads which object is meant from the host while it builds the interface.
    const std::uint32_t named = session().settings.editObject;
    session().settings.editObject = object;
    entry(kInterfaceOfSymbol, elementId, &given);
    // Put back before the result is looked at, so the failure returns below leave the setting as
    // it was too.
    session().settings.editObject = named;
    if (!given) {
        say("object " + std::to_string(object) + " has no object interface");
        return false;
    }
    auto* offered = static_cast<LibObjInterface*>(given);
    void* queried = nullptr;
    // The query adds no reference: the one the entry point gave is the host's only one.
    if (offered->QueryInterface(kLibObjInterfaceId.data(), &queried) != 0 || !queried) {
        say("object " + std::to_string(object) + " answers no hot points");
        // object_ is not set yet, so deselect would not release this reference later; it has to go
        // here.
        releaseOnce(offered, object);
        return false;
    }
    object_ = static_cast<LibObjInterface*>(queried);
    ref_ = object;
    grabbed_ = -1;
    // points() reads through object_, which must be set by now.
    const std::vector<HostHotPoint> shown = points();
    say("selected object " + std::to_string(object) + " of element " + std::to_string(elementId) +
        ", " + std::to_string(shown.size()) + " hot points");
    for (std::size_t i = 0; i < shown.size(); ++i)
        say("hot point " + std::to_string(i) + " at " + number(shown[i].x) + " " +
            number(shown[i].y) + ", cursor " + std::to_string(shown[i].cursor));
    return true;
}

std::vector<HostHotPoint> ObjectEdit::points() const {
    std::vector<HostHotPoint> out;
    if (!object_) return out;
    // No count is asked for: the index runs up from 0 and the first one refused ends the list.
    for (std::int32_t i = 0;; ++i) {
        HostHotPoint p;
        if (!object_->GetPoint(&p, i)) break;
        out.push_back(p);
    }
    return out;
}

std::string ObjectEdit::caption(std::int32_t index) const {
    if (!object_) return {};
    const char* text = nullptr;
    object_->GetCaption(index, &text);
    return text ? std::string(text) : std::string();
}

bool ObjectEdit::grab(std::int32_t index) {
    if (!object_ || grabbed_ >= 0) return false;
    HostHotPoint p;
    // The point itself is not used; the call only tests that the library knows the index.
    if (index < 0 || !object_->GetPoint(&p, index)) return false;
    // Taken before BeginDrag, so that anything the library alters there already counts as a
    // change.
    before_ = seen();
    object_->BeginDrag(index);
    grabbed_ = index;
    say("grabbed hot point " + std::to_string(index) + ": " + plat::text::u8(caption(index)));
    return true;
}

bool ObjectEdit::drag(double x, double y) {
    if (!object_ || grabbed_ < 0) return false;
    const DragPoint p{x, y};
    object_->Drag(&p, grabbed_);
    say("dragged hot point " + std::to_string(grabbed_) + " to " + number(x) + " " + number(y));
    return true;
}

bool ObjectEdit::drop(bool keep) {
    if (!object_ || grabbed_ < 0) return false;
    const std::int32_t index = grabbed_;
    // Cleared before EndDrag, so dragging() already answers false while the library finishes; the
    // index lives on in the local.
    grabbed_ = -1;
    object_->EndDrag(index, keep ? 1 : 0);
    say("dropped hot point " + std::to_string(index) + (keep ? "" : ", nothing kept") + ": " +
        changedSince(before_));
    before_ = {};
    return true;
}

ObjectEdit::Before ObjectEdit::seen() const {
    const Model& m = model();
    Before b;
    if (!m.exists(ref_)) return b;
    b.symbol = shapeOf(m, ref_);
    for (Ref part : m.children(ref_)) b.parts.push_back({part, shapeOf(m, part)});
    if (const Document* doc = m.document(m.obj(ref_).doc)) b.document = doc->objects;
    return b;
}

// Tries the symbol as a whole first and goes through its parts only when no single rigid map
// explains the new drawing.
std::string ObjectEdit::changedSince(const Before& before) const {
    const Model& m = model();
    std::vector<std::string> said;
    if (!m.exists(ref_)) {
        said.push_back("object " + std::to_string(ref_) + " is gone");
    } else if (const auto map = rigidMap(before.symbol, shapeOf(m, ref_))) {
        said.push_back(describeMove(*map));
    } else {
        // Not the symbol as a whole: a part of it (a text hot point) moved on its own.
        for (const auto& [part, shape] : before.parts) {
            const std::string name =
                std::string(objTypeName(m.obj(part).type)) + " " + std::to_string(part);
            if (!m.exists(part)) {
                said.push_back(name + " is gone");
                continue;
            }
            const auto map = rigidMap(shape, shapeOf(m, part));
            const std::string what = map ? describeMove(*map) : "changed";
            // An exact match with the words of describeMove, here and where copies are added
            // below; a change of that wording must be made in all these places.
            if (what != "nothing changed") said.push_back(name + " " + what);
        }
        if (said.empty()) said.push_back("its drawing changed");
    }
    // What the drag made beside it: a copy kept.
    std::vector<std::string> made;
    if (const Document* doc = m.exists(ref_) ? m.document(m.obj(ref_).doc) : nullptr)
        for (Ref r : doc->objects) {
            if (!m.exists(r) || std::find(before.document.begin(), before.document.end(), r) !=
                                    before.document.end())
                continue;
            // A copy is measured from the symbol as it stands after the drag, not as it was at the
            // grab.
            const auto map = rigidMap(shapeOf(m, ref_), shapeOf(m, r));
            made.push_back(map ? "a copy " + describeMove(*map)
                               : "object " + std::to_string(r) + " made");
        }
    if (!made.empty() && said == std::vector<std::string>{"nothing changed"}) said.clear();
    said.insert(said.end(), made.begin(), made.end());
    std::string out;
    for (const std::string& s : said) out += (out.empty() ? "" : "; ") + s;
    return out;
}

std::uint32_t ObjectEdit::deselect() {
    if (!object_) return 0;
    // The drag must end while object_ is still set, since drop does nothing without it.
    if (grabbed_ >= 0) drop(false);
    LibObjInterface* object = object_;
    object_ = nullptr;
    const std::uint32_t left = releaseOnce(object, ref_);
    say("let go of object " + std::to_string(ref_) + ", references left " + std::to_string(left));
    ref_ = 0;
    return left;
}

}  // namespace plat::host
