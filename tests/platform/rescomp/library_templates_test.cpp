// The dialog templates of both libraries fit: every control lies inside its dialog, and no two
// controls cover each other but where one is meant to hold or to ride on the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvw2_ids.h"
#include "orvw_ids.h"
#include "res/resources.h"
#include "text/text.h"

namespace {

using plat::res::ControlKind;
using plat::res::ControlTemplate;
using plat::res::DialogTemplate;

// A rectangle in dialog units.
struct Box {
    int left, top, right, bottom;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool holds(const Box& o) const {
        return left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom;
    }
};

// The height of a drop-down combo's field: its template height includes the list it drops,
// which opens over what lies below it and is no part of the dialog's layout.
constexpr int kComboFieldUnits = 13;

// Where a control stands in its dialog.
Box footprint(const ControlTemplate& c) {
    int cy = c.cy;
    if (c.kind == ControlKind::Combo && !c.hasStyle("simple")) cy = std::min(cy, kComboFieldUnits);
    return {c.x, c.y, c.x + c.cx, c.y + cy};
}

std::string named(const ControlTemplate& c) {
    return "control " + std::to_string(c.id) + " \"" + plat::text::u8(c.text) + "\" at " +
           std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.cx) + "x" +
           std::to_string(c.cy);
}

// Whether two controls may cover each other, each case for its reason:
// - a group box frames the controls it groups, and a tab control shows the controls of its
//   pages on its body: a container holds the other whole;
// - the platform fastens an up-down to the edit just before it in the template (its buddy),
//   at that edit's right edge;
// - two controls of one place, one of them hidden in the template, are alternatives that the
//   dialog shows one at a time (a catalogue's list, or its tree).
bool mayCover(const DialogTemplate& t, std::size_t a, std::size_t b) {
    const ControlTemplate &ca = t.controls[a], &cb = t.controls[b];
    const auto holds = [](const ControlTemplate& outer, const ControlTemplate& inner) {
        return (outer.kind == ControlKind::Group || outer.kind == ControlKind::Tab) &&
               footprint(outer).holds(footprint(inner));
    };
    if (holds(ca, cb) || holds(cb, ca)) return true;
    const auto buddies = [&](std::size_t edit, std::size_t updown) {
        return updown == edit + 1 && t.controls[edit].kind == ControlKind::Edit &&
               t.controls[updown].kind == ControlKind::UpDown;
    };
    if (buddies(a, b) || buddies(b, a)) return true;
    const Box fa = footprint(ca), fb = footprint(cb);
    return fa.holds(fb) && fb.holds(fa) && (ca.hasStyle("hidden") || cb.hasStyle("hidden"));
}

// What does not fit in `t`, a line a fault.
std::vector<std::string> misfits(const DialogTemplate& t) {
    std::vector<std::string> out;
    const Box dialog{0, 0, t.cx, t.cy};
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        if (c.cx <= 0 || c.cy <= 0) out.push_back(named(c) + " has no size");
        if (!dialog.holds(footprint(c)))
            out.push_back(named(c) + " lies outside the dialog of " + std::to_string(t.cx) + "x" +
                          std::to_string(t.cy));
        for (std::size_t k = i + 1; k < t.controls.size(); ++k)
            if (footprint(c).overlaps(footprint(t.controls[k])) && !mayCover(t, i, k))
                out.push_back(named(c) + " overlaps " + named(t.controls[k]));
    }
    return out;
}

ControlTemplate control(ControlKind kind, int x, int y, int cx, int cy,
                        std::vector<std::string> styles = {}) {
    ControlTemplate c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.styles = std::move(styles);
    return c;
}

TEST(LibraryTemplates, TheRulesFindWhatDoesNotFitAndLetGenuineCoversPass) {
    using K = ControlKind;
    const struct {
        const char* name;
        std::vector<ControlTemplate> controls;
        std::size_t faults;
    } cases[] = {
        {"side by side, edges touching",
         {control(K::Button, 0, 0, 50, 14), control(K::Button, 50, 0, 50, 14)},
         0},
        {"past the right edge", {control(K::Edit, 60, 10, 41, 12)}, 1},
        {"below the bottom", {control(K::Button, 10, 50, 40, 11)}, 1},
        {"left of the dialog", {control(K::Static, -1, 10, 40, 10)}, 1},
        {"no size", {control(K::Static, 10, 10, 0, 10)}, 1},
        {"a drop-down combo's list below the bottom",
         {control(K::Combo, 10, 40, 60, 80, {"dropdownlist"})},
         0},
        {"a simple combo below the bottom", {control(K::Combo, 10, 40, 60, 80, {"simple"})}, 1},
        {"below a drop-down combo's field",
         {control(K::Combo, 10, 10, 60, 80, {"dropdown"}), control(K::Edit, 10, 24, 60, 12)},
         0},
        {"two buttons on each other",
         {control(K::Button, 10, 10, 40, 14), control(K::Button, 30, 20, 40, 14)},
         1},
        {"a group box around its radios",
         {control(K::Group, 5, 5, 90, 40), control(K::Radio, 10, 15, 80, 10),
          control(K::Radio, 10, 27, 80, 10)},
         0},
        {"a check across a group box's frame",
         {control(K::Group, 5, 5, 50, 40), control(K::Check, 10, 15, 80, 10)},
         1},
        {"a tab control's body holding an edit",
         {control(K::Tab, 0, 0, 100, 60), control(K::Edit, 10, 20, 40, 12)},
         0},
        {"an up-down on its edit",
         {control(K::Edit, 10, 10, 30, 12), control(K::UpDown, 35, 10, 10, 12)},
         0},
        {"an up-down on an edit that is not its buddy",
         {control(K::Edit, 10, 10, 30, 12), control(K::Static, 60, 10, 20, 10),
          control(K::UpDown, 35, 10, 10, 12)},
         1},
        {"an edit on an up-down before it",
         {control(K::UpDown, 35, 10, 10, 12), control(K::Edit, 10, 10, 30, 12)},
         1},
        {"a list and a hidden tree in one place",
         {control(K::List, 5, 5, 80, 50), control(K::Tree, 5, 5, 80, 50, {"hidden"})},
         0},
        {"a list and a tree in one place, both shown",
         {control(K::List, 5, 5, 80, 50), control(K::Tree, 5, 5, 80, 50)},
         1},
        {"a hidden tree on part of a list",
         {control(K::List, 5, 5, 80, 50), control(K::Tree, 5, 5, 80, 40, {"hidden"})},
         1},
    };
    for (const auto& c : cases) {
        DialogTemplate t;
        t.cx = 100;
        t.cy = 60;
        t.controls = c.controls;
        const std::vector<std::string> found = misfits(t);
        EXPECT_EQ(found.size(), c.faults) << c.name << (found.empty() ? "" : ": " + found.front());
    }
}

TEST(LibraryTemplates, EveryControlLiesInsideItsDialogAndCoversNoOther) {
    int templates = 0;
    for (const std::string_view module : {orvw::kModule, orvw2::kModule}) {
        const plat::res::Module* m = plat::res::findModule(module);
        ASSERT_NE(m, nullptr) << module;
        for (const auto& [id, t] : m->dialogs) {
            ++templates;
            for (const std::string& fault : misfits(t))
                ADD_FAILURE() << module << " dialog " << id << ": " << fault;
        }
    }
    EXPECT_GT(templates, 200);
}

}  // namespace
