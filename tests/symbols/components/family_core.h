// What the table-driven helpers of the component catalogues' tests (family_check, family_test,
// family_support) and the catalogue tests of their own build on: one pass of an element on the
// fixture's symbol object, what it placed in the form of the expected drawings
// (tests/data/<catalogue>/), the record it kept, the questions it asked, and the check of a
// variant chooser's template.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "res/resources.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "text/cp1251.h"
#include "user/programmable_person.h"

namespace famcore {

// Windows-1251 from UTF-8.
inline std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

// A record of one u32 word (a chooser's answer).
inline std::vector<std::uint8_t> word(std::uint32_t w) {
    std::vector<std::uint8_t> r(4);
    std::memcpy(r.data(), &w, 4);
    return r;
}

// "point X Y sS [lL] hp NUMBER TYPE ..." gives the hot point at (X, Y) of TYPE; false for any
// other line.
inline bool hotPointOf(const std::string& line, orvw::CHotPoint* p) {
    if (line.rfind("point ", 0) != 0) return false;
    std::istringstream in(line);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i] != "hp") continue;
        p->x = std::stod(t[1]);
        p->y = std::stod(t[2]);
        p->type = std::stoi(t[i + 2]);
        return true;
    }
    return false;
}

// The lines of a placed macro in the form of the case files: its drawing, a "hot" line for each
// hot point stored in it (left out with `withHotPoints` false) and the text styles it names.
inline std::vector<std::string> placedLines(std::uint32_t macro, bool withHotPoints = true) {
    const std::vector<std::string> all = plat::host::dumpObject(plat::host::model(), macro);
    std::vector<std::string> drawing;
    std::vector<orvw::CHotPoint> points;
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string l = all[i].rfind("  ", 0) == 0 ? all[i].substr(2) : all[i];
        orvw::CHotPoint p{};
        if (hotPointOf(l, &p)) {
            if (withHotPoints) points.push_back(p);
            continue;
        }
        drawing.push_back(l);
    }
    return drawingdata::caseLines(drawing, points);
}

// The drawing lines of case `name` of `catalogue` as a placed macro shows them: without the
// case's hot points and text styles (a placed symbol keeps its hot points as point objects, and a
// document names its own styles), text style numbers masked; with `nothingIsEmpty` a "nothing"
// line is left out too.
inline std::vector<std::string> expectedDrawingLines(std::string_view catalogue,
                                                     const std::string& name,
                                                     bool nothingIsEmpty = false) {
    const drawingdata::ExpectedDrawing d = drawingdata::readCase(catalogue, name);
    EXPECT_EQ(d.problem, "") << name;
    std::vector<std::string> out;
    for (const auto& [number, line] : d.lines) {
        if (line.rfind("hot ", 0) == 0 || line.rfind("textstyle ", 0) == 0) continue;
        if (nothingIsEmpty && line == "nothing") continue;
        out.push_back(componenttest::withoutTextStyle(line));
    }
    return out;
}

// Objects in the current document.
inline int documentObjects() {
    const std::uint32_t it = CreateIterator(LT_ALL, lbGetCurrentDocument(0));
    int n = 0;
    for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
    DeleteIterator(it);
    return n;
}

// One button of a variant chooser's template: its text (UTF-8) and the icon before it.
struct TemplateButton {
    const char* text;
    int icon;
};

// A variant chooser's template `dialogId`: its caption, no OK button, Cancel and Help, the
// prompt among its statics (not looked for when null), the picture buttons 9901... with their
// texts and, `withIcons`, each with its icon in the static just before it; no button after the
// last.
inline void expectChooserTemplate(std::int32_t dialogId, const char* caption, const char* prompt,
                                  const std::vector<TemplateButton>& buttons,
                                  bool withIcons = true) {
    SCOPED_TRACE(dialogId);
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", dialogId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp(caption));
    EXPECT_EQ(t->control(1), nullptr) << "no OK button";
    ASSERT_NE(t->control(2), nullptr);
    EXPECT_EQ(t->control(2)->text, cp("Отмена"));
    ASSERT_NE(t->control(9997), nullptr);
    EXPECT_EQ(t->control(9997)->text, cp("С&правка"));
    EXPECT_EQ(t->control(9901 + static_cast<int>(buttons.size())), nullptr);
    if (prompt) {
        bool found = false;
        for (const plat::res::ControlTemplate& ct : t->controls)
            if (ct.kind == plat::res::ControlKind::Static && ct.text == cp(prompt)) found = true;
        EXPECT_TRUE(found) << "the prompt";
    }
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        const int id = 9901 + static_cast<int>(b);
        const plat::res::ControlTemplate* button = t->control(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->kind, plat::res::ControlKind::PictureButton);
        EXPECT_EQ(button->text, cp(buttons[b].text));
        if (!withIcons) continue;
        // The icon is the static just before its button.
        const auto at = static_cast<std::size_t>(button - t->controls.data());
        ASSERT_GT(at, 0u);
        const plat::res::ControlTemplate& icon = t->controls[at - 1];
        EXPECT_EQ(icon.kind, plat::res::ControlKind::Static);
        EXPECT_TRUE(icon.hasStyle("icon"));
        EXPECT_EQ(icon.picture, buttons[b].icon);
        EXPECT_TRUE(plat::res::hasIcon("orvw2", buttons[b].icon));
    }
}

// A dialog template as a catalogue's table gives it: its id, caption and controls (id, text) in
// the order they stand in it.
struct DialogControls {
    int id;
    const char* caption;                                // UTF-8
    std::vector<std::pair<int, const char*>> controls;  // UTF-8
};

// Each template of `dialogs` has its caption and its controls with their texts, in that order.
inline void expectDialogControls(const std::vector<DialogControls>& dialogs) {
    for (const DialogControls& d : dialogs) {
        SCOPED_TRACE(d.id);
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", d.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(d.caption));
        int previous = -1;
        for (const auto& [id, text] : d.controls) {
            const plat::res::ControlTemplate* c = t->control(id);
            ASSERT_NE(c, nullptr) << id;
            EXPECT_EQ(c->text, cp(text)) << id;
            const int at = static_cast<int>(c - t->controls.data());
            EXPECT_GT(at, previous) << id << " in control order";
            previous = at;
        }
    }
}

// The controls of template `t`, each ({id, kind, text (UTF-8)}) with its kind and text, in the
// order given.
template <class Controls>
void expectControlsInOrder(const plat::res::DialogTemplate& t, const Controls& controls) {
    int previous = -1;
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        const plat::res::ControlTemplate* ct = t.control(c.id);
        ASSERT_NE(ct, nullptr);
        EXPECT_EQ(ct->kind, c.kind);
        EXPECT_EQ(ct->text, cp(c.text));
        const int at = static_cast<int>(ct - t.controls.data());
        EXPECT_GT(at, previous) << "in this order";
        previous = at;
    }
}

// The fixture: passes of an element on the current symbol object and what they left.
class PassTest : public componenttest::SymbolObjectTest {
  protected:
    using componenttest::SymbolObjectTest::SymbolObjectTest;

    // One pass of element `id` in `mode` on the fixture's symbol object; true when it succeeded.
    bool pass(std::int32_t id, std::uint32_t mode) {
        obj_->m_id = static_cast<std::uint32_t>(id);
        obj_->m_mode = mode;
        return obj_->Pass(mode);
    }
    // The record the symbol object holds.
    std::vector<std::uint8_t> record() const {
        if (!obj_->m_pData) return {};
        return {obj_->m_pData, obj_->m_pData + obj_->m_nDataSize};
    }
    // Message boxes shown so far, the text of the last one (Windows-1251, empty when none was),
    // and the dialogs opened.
    std::size_t boxes() const { return person_->askedOf<plat::user::MessageBoxQuestion>().size(); }
    std::string lastBox() const {
        const auto shown = person_->askedOf<plat::user::MessageBoxQuestion>();
        return shown.empty() ? std::string() : shown.back().text;
    }
    std::vector<plat::user::DialogView> dialogsSeen() const {
        return person_->askedOf<plat::user::DialogView>();
    }
    static int documentObjects() { return famcore::documentObjects(); }
};

// A record read back from a document for element `id`, and whether it is sound (drawn) or not
// (refused).
struct StoredRecord {
    std::int32_t id;
    std::vector<std::uint8_t> record;
    bool sound;
};

// The fixture of the catalogue tests that compare the drawing of a pass line by line.
class DrawnPassTest : public PassTest {
  protected:
    using PassTest::PassTest;

    // One pass of `id` in `mode` on the current object: the drawing lines of the macro it made
    // (its hot point objects left out, text style numbers masked), empty when the pass failed.
    std::vector<std::string> pass(std::int32_t id, std::uint32_t mode, bool* ok = nullptr) {
        const bool passed = PassTest::pass(id, mode);
        if (ok) *ok = passed;
        if (!passed || !obj_->m_refMacro) return {};
        std::vector<std::string> out;
        const auto lines = plat::host::dumpObject(plat::host::model(), obj_->m_refMacro);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::string l = lines[i].substr(2);
            if (l.rfind("point ", 0) == 0 && l.find(" hp ") != std::string::npos) continue;
            out.push_back(componenttest::withoutTextStyle(l));
        }
        return out;
    }
    static std::vector<std::uint8_t> word(std::uint32_t w) { return famcore::word(w); }

    // `stored` redrawn as element `id`'s record: the pass draws `want` (drawing lines as `pass`
    // gives them; empty: nothing), keeps the record as stored and shows no message.
    void expectRedrawnAs(std::int32_t id, const std::vector<std::uint8_t>& stored,
                         const std::vector<std::string>& want) {
        nextRow();
        GR_InitDataOrvwObjGR(stored.data(), static_cast<std::uint32_t>(stored.size()));
        bool ok = false;
        const auto lines = pass(id, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok) << obj_->m_errorId;
        EXPECT_EQ(plat::host::joinLines(lines), plat::host::joinLines(want));
        EXPECT_EQ(record(), stored) << "the record is kept as stored";
        EXPECT_EQ(boxes(), 0u);
    }

    // Each record redrawn: a sound one draws, any other is refused with message 20033.
    void expectStoredRecords(const std::vector<StoredRecord>& cases) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const StoredRecord& c = cases[i];
            SCOPED_TRACE(testing::Message() << c.id << " case " << i);
            nextRow();
            GR_InitDataOrvwObjGR(c.record.data(), static_cast<std::uint32_t>(c.record.size()));
            const std::size_t before = boxes();
            bool ok = !c.sound;
            const auto lines = pass(c.id, orvw::kModeRedraw, &ok);
            EXPECT_EQ(ok, c.sound);
            if (c.sound) {
                EXPECT_FALSE(lines.empty());
            } else {
                EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
                EXPECT_EQ(boxes(), before + 1);
            }
        }
    }
};

}  // namespace famcore
