// The fixture of the switching-device creator tests: a clean host, window model and person, the
// library's attribute-type library (placed hot points need it), settings with scale 1 and no
// terminals, and one current symbol object.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "placement/obj_gr.h"
#include "tests/symbols/symbol_object_test.h"
#include "user/person.h"
#include "user/programmable_person.h"

namespace swtest {

using Lines = std::vector<std::string>;

class SwitchingTest : public componenttest::SymbolObjectTest {
  protected:
    // The library's own terminal style answers the terminal radius.
    SwitchingTest() : SymbolObjectTest(false) {}

    // One pass of element `id` in `mode` on the fixture's symbol object.
    bool pass(std::int32_t id, std::uint32_t mode);

    // The drawing of a group as the host holds it: its objects and their contents, without the
    // hot-point objects, the macro heads and the numbers of text styles (every designation text
    // adds a style of its own, so two drawings of one document name different ones).
    static Lines drawingOf(const Lines& dump);
    // The drawing of the object's last pass (its temporary group).
    Lines passDrawing() const;
    // The drawing of element `id` redrawn (mode 2) on a fresh row from the stored `record`;
    // empty, the test failed, when the pass fails.
    Lines redrawnFrom(std::int32_t id, const std::vector<std::uint8_t>& record);
    // What `draw` draws into a macro of its own inside a temporary group, as passDrawing gives
    // it; `inMacro` false draws straight into the group.
    static Lines expectedDrawing(const std::function<void()>& draw, bool inMacro = true);

    // The record the object holds.
    std::vector<std::uint8_t> storedRecord() const;

    // Messages shown so far.
    std::size_t messages() const;
};

// ---- a catalogue's creators run from a table of cases

inline plat::user::DialogAction press(int control) {
    return {plat::user::DialogAction::Kind::Press, control, 0, {}};
}
inline plat::user::DialogAction radio(int control) {
    return {plat::user::DialogAction::Kind::SetRadio, control, 0, {}};
}
inline plat::user::DialogAction check(int control, int on) {
    return {plat::user::DialogAction::Kind::SetCheck, control, on, {}};
}
inline plat::user::DialogAction setText(int control, const char* text) {
    return {plat::user::DialogAction::Kind::SetText, control, 0, text};
}
inline constexpr int kOk = 1;

// One element of a catalogue's table of creators.
struct CreatorCase {
    std::int32_t id;
    std::uint32_t flags;                            // after a new symbol with the answers below
    std::uint32_t size;                             // of the stored record
    std::vector<plat::user::DialogAction> answers;  // for a new symbol and for an edit
    std::function<void()> drawing;                  // what the new symbol draws
    std::function<void()> slide = {};               // what its slide draws (empty: not asked)
    bool inMacro = true;                            // drawn into the pass's macro (a table is not)
};

// An element's long name, the text of its string in the entry library before the line break.
struct ElementName {
    int id;
    const char* name;  // UTF-8
};

class CreatorTableTest : public SwitchingTest {
  protected:
    void answer(const std::vector<plat::user::DialogAction>& steps);

    // The entry library's string of catalogue `catalogue` is `text`, and each element's string
    // its long name, a line break, and its prompt and tool tip.
    static void expectNames(int catalogue, const char* text, const std::vector<ElementName>& names);

    // Element `first` to `last` but `skipped` (0: none) each have a creator and a sound row of
    // the dispatcher.
    static void expectSoundRows(std::int32_t first, std::int32_t last, std::int32_t skipped = 0);
    // The cases' edit answers: what the edit's dialog of a placed symbol is answered with.
    using EditAnswers = std::function<std::vector<plat::user::DialogAction>(const CreatorCase&)>;

    // The slide of each case: drawn without an error, a dialog or a message, storing nothing
    // and setting no flag; drawn as the case's slide draws, where it has one, and as
    // `drawnAsExpected` checks, where given.
    void checkSlides(const std::vector<CreatorCase>& cases,
                     const std::function<void(const CreatorCase&)>& drawnAsExpected = {});
    // A new symbol of each case, its dialog answered: it stores its flags word and a record of
    // its size, draws the case's drawing, takes every answer and shows no message.
    void checkNewSymbols(const std::vector<CreatorCase>& cases);
    // Each case's new symbol, then the placed one drawn again, redrawn and edited (the edit's
    // dialog answered by `edit`) with its stored flags word: the same drawing from the same
    // record, the flags as stored, no question in a redraw, no message.
    void checkDrawnAgain(const std::vector<CreatorCase>& cases, const EditAnswers& edit);
    // The dialog of each case that has one cancelled: nothing placed, the error id of a
    // cancel, no message.
    void checkCancelled(const std::vector<CreatorCase>& cases);
    // A stored record of two bytes redrawn and edited for each case that stores a record:
    // refused with its message.
    void checkRecordsOfAnotherSizeRefused(const std::vector<CreatorCase>& cases);

  private:
    void checkNewSymbol(const CreatorCase& c);
    void checkDrawnAgain(const CreatorCase& c, std::uint32_t mode,
                         const std::vector<plat::user::DialogAction>& editAnswers);
    void checkCancelled(const CreatorCase& c);
    void checkRecordOfAnotherSizeRefused(const CreatorCase& c, std::uint32_t mode);
};

}  // namespace swtest
