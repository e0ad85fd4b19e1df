// The checks that every catalogue of component symbols without a family of its own rules runs
// over its element table: names in the entry library, rows of the creator engine, each
// element through its creator on the real symbol object in its four modes against the
// expected drawing of its case file, each chooser button, the chooser templates, cancelled
// dialogs and stored records that no dialog could have written. A catalogue's test names its
// elements and choosers in tables and calls the checks from its own tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "tests/symbols/components/family_core.h"
#include "user/programmable_person.h"

namespace familycheck {

// One picture button of a chooser: its text, its icon and the case file of the drawing it
// gives.
struct Button {
    const char* text;  // UTF-8
    int icon;
    const char* caseName;
};

// A variant chooser: template id, caption, prompt and its buttons in order (9901 ...).
struct Chooser {
    int dialogId;
    const char* caption;  // UTF-8
    const char* prompt;   // UTF-8
    std::vector<Button> buttons;
};

// One element of a catalogue as its table gives it. `caseName` is the file of its slide and,
// for an element without dialog, of its symbol; a chooser element's symbol is its button's.
struct Element {
    std::int32_t id;
    const char* prompt;   // UTF-8
    const char* tooltip;  // UTF-8; null: the prompt
    std::uint32_t flags;
    const char* caseName;
    const Chooser* chooser = nullptr;
    std::uint32_t recordSize = 0;  // an element with a parameter dialog: its record size
};

using famcore::cp;

class FamilyTest : public famcore::PassTest {
  protected:
    // What the last pass drew in the form of a case file: the macro's drawing lines, a "hot"
    // line for each hot point it stores, a "textstyle" line for each text style it names.
    std::vector<std::string> placedLines() const;
    // The same without hot points and text styles: what a slide shows.
    std::vector<std::string> placedDrawing() const;

    // Whether the last pass placed what case `caseName` of `catalogue` holds.
    ::testing::AssertionResult placedAs(const char* catalogue, const char* caseName) const;
    // Whether the last pass drew what case `caseName` holds, without its hot points and styles.
    ::testing::AssertionResult slideAs(const char* catalogue, const char* caseName) const;

    // The checks over a catalogue's table.
    void checkNames(int catalogueId, const char* catalogueName,
                    const std::vector<Element>& elements);
    void checkRows(const std::vector<Element>& elements);
    // Slide, new symbol (a chooser answered with its first button, a parameter dialog with
    // OK), redraw and edit of every element; `catalogue` names the folder of the case files.
    void checkFourModes(const char* catalogue, const std::vector<Element>& elements);
    // Every button of every chooser: the drawing, the stored answer, the redraw from it.
    void checkChooserButtons(const char* catalogue, const std::vector<Element>& elements);
    void checkChooserTemplate(const Chooser& chooser);
    // Cancel (the button, and a dialog closed) places nothing and shows no message.
    void checkCancelled(const std::vector<Element>& elements);
    // A stored record of another size is refused with message 20033 and nothing is drawn; a
    // chooser answer no button gives is drawn as the number gives it, without a question, and
    // an edit opens the chooser, whose pressed button (the first, case file of `catalogue`)
    // replaces the number.
    void checkStoredRecords(const char* catalogue, const std::vector<Element>& elements);
};

}  // namespace familycheck
