// What the tests of the component catalogues share: the element table of a catalogue checked
// against the creator rows and the string table, the slide and the placed symbol compared with
// the catalogue's expected drawings (tests/data/<catalogue>), the choosers pressed button by
// button, the parameter dialogs' defaults, and stored records refused with message 20033.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/creator_engine.h"
#include "tests/symbols/components/family_core.h"
#include "tests/symbols/drawing_data.h"
#include "user/actions.h"

namespace famtest {

namespace act = plat::user::act;
using componenttest::HotPointSeen;

// One element of a catalogue as its table gives it: the name (prompt, and the tool tip when it
// differs), the flags word, the creator's form with its dialog and record size, and the case
// file of its slide.
struct Element {
    std::int32_t id;
    const char* prompt;   // UTF-8
    const char* tooltip;  // UTF-8, null: the prompt
    std::uint32_t flags;
    orvw2::CreatorForm form;
    std::uint32_t recordSize = 0;
    std::int32_t dialogId = 0;
    std::int32_t buttons = 0;     // a chooser's
    const char* slide = nullptr;  // the case of the slide; null: the element id
};

// A chooser of a catalogue: caption, prompt (null when it has none), its buttons' texts and, per
// button, the case drawn (and for elements with a GR_Setpf rule the flags word after it).
struct ChooserButton {
    const char* text;         // UTF-8
    const char* drawing;      // the case file
    std::uint32_t flags = 0;  // 0: the element's flags word
};
struct Chooser {
    std::int32_t element;
    std::int32_t dialogId;
    const char* caption;
    const char* prompt;
    std::vector<ChooserButton> buttons;
};

using famcore::placedLines;

// Success when the macro holds the drawing of case `name` of `catalogue`.
::testing::AssertionResult placedAsCase(std::string_view catalogue, std::string_view name,
                                        std::uint32_t macro, bool withHotPoints = true);

// The parameter record as bytes: u32 words, then text fields of the given sizes.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint32_t>& words,
                                   const std::vector<std::pair<std::string, std::size_t>>& texts,
                                   std::size_t size);

// A value typed into the edit 9920 of element `id`'s parameter dialog that its range refuses,
// and the message (UTF-8) that says so.
struct RefusedValue {
    std::int32_t id;
    const char* value;
    const char* message;
};

class FamilyTest : public famcore::PassTest {
  protected:
    // One pass of element `id` in `mode` on a fresh document and symbol object (with `stored`
    // as the record read back from a placed symbol in modes 2 and 3).
    // The person of the pass is fresh too and gives `steps` to the dialogs it opens.
    bool pass(std::int32_t id, std::uint32_t mode,
              const std::vector<std::uint8_t>* stored = nullptr, std::uint32_t flags = 0,
              const std::vector<plat::user::DialogAction>& steps = {});
    // The same without a fresh document (to compare two passes of one symbol).
    bool passAgain(std::int32_t id, std::uint32_t mode) { return PassTest::pass(id, mode); }

    // The checks every catalogue runs over its tables.
    void expectRowsAndNames(std::int32_t catalogueId, const char* catalogueName,
                            const std::vector<Element>& elements);
    void expectSlides(std::string_view catalogue, const std::vector<Element>& elements);
    void expectPlainElements(std::string_view catalogue, const std::vector<Element>& elements);
    void expectChooserButtons(std::string_view catalogue, const std::vector<Element>& elements,
                              const std::vector<Chooser>& choosers);
    void expectChooserTemplates(const std::vector<Chooser>& choosers);
    void expectCancelPlacesNothing(const std::vector<Element>& elements);
    // Each value typed and OK pressed is refused with its message; the person gives up and
    // nothing is placed.
    void expectValuesRefused(const std::vector<RefusedValue>& cases);
    void expectWrongSizesRefused(const std::vector<Element>& elements);
    // A stored record redrawn: drawn as case `drawing` and kept as stored, or refused (20033)
    // when `drawing` is null.
    void expectStored(std::int32_t id, const std::vector<std::uint8_t>& stored, const char* drawing,
                      std::string_view catalogue);
};

// The text of control `id` in a dialog view ("" when it has none), and whether it is checked.
std::string controlText(const plat::user::DialogView& view, int id);
int controlChecked(const plat::user::DialogView& view, int id);

// Texts for the person and the expectations: Windows-1251 from UTF-8.
using famcore::cp;

}  // namespace famtest

namespace famtest {

// Plays `scenario` (the lines a person gives the host program) with the host program against
// the built libraries, in a home of its own with a copy of the data folder as drive L:. Success
// when it ends well, no question went unanswered, no message box was shown, and the saved
// drawing holds library symbols of exactly `ids`, in order. `dump`, when given, receives the
// saved drawing in the recorder's lines.
::testing::AssertionResult placesThroughTheHost(const std::string& name,
                                                const std::string& scenario,
                                                const std::vector<std::uint32_t>& ids,
                                                std::vector<std::string>* dump = nullptr);

}  // namespace famtest
