// What the tests of a component catalogue share: the element table a catalogue's tests list (the
// element's name, flags word, record, dialog and the expected drawing of its slide), a fixture
// that runs a creator on the real current symbol object and reads what it placed in the form of
// the expected drawings (tests/data/<catalogue>/), and the checks that every catalogue makes of
// its table: names and rows, slides, the elements without dialog in every mode, each chooser
// button, cancelled dialogs, stored records of another size or with an answer no button gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/creator_engine.h"
#include "tests/symbols/components/family_core.h"
#include "user/actions.h"

namespace famtest {

using Lines = std::vector<std::string>;

// One element of a catalogue as its tables give it. Texts are UTF-8.
struct Element {
    std::int32_t id;
    const char* prompt;
    const char* tooltip;  // null: the same as the prompt
    std::uint32_t flags;
    orvw2::CreatorForm form;
    std::uint32_t recordSize;
    const char* slide;  // the case of the slide; of the placed symbol too when it has no dialog
    std::int32_t dialogId = 0;
    std::int32_t buttons = 0;  // a chooser's
};

// A variant chooser's template: caption, prompt and each button's text and icon; and for each
// button (from 1) the case that the element draws when it is pressed.
struct Chooser {
    std::int32_t dialogId;
    const char* caption;
    const char* prompt;
    std::vector<std::pair<const char*, int>> buttons;
};

// A table-driven parameter dialog of one edit: its template, and the edit's text limit and the
// control behind it (the value-history button 9915 or the up-down control 9965).
struct ParameterDialog {
    std::int32_t dialogId;
    const char* caption;
    const char* prompt;
    int limit;
    bool history;  // else an up-down control
    int icon;
};

// A value given in a parameter dialog: what the person does there, the case then placed, the
// record kept and the message the dialog showed on the way (empty: none).
struct Typed {
    std::int32_t id;
    std::vector<plat::user::DialogAction> steps;
    const char* drawn;
    std::vector<std::uint8_t> record;
    std::string message = {};  // UTF-8
};

// A record of `size` bytes holding `text` (Windows-1251 or ASCII), zero behind it.
std::vector<std::uint8_t> textRecord(const std::string& text, std::size_t size);

using famcore::cp;

class FamilyTest : public famcore::PassTest {
  protected:
    explicit FamilyTest(const char* catalogue) : catalogue_(catalogue) {}

    // The symbol the last pass drew, in the form of an expected drawing: the macro's contents,
    // a "hot" line for each hot point stored in it, a "textstyle" line for each text style the
    // contents name.
    Lines placed() const;
    // The placed symbol against case `name` of the catalogue, text style numbers left out (a
    // pass may number its styles otherwise than a drawing of its own); a slide stores no hot
    // point, so `withHotPoints` false leaves the file's hot lines out.
    ::testing::AssertionResult placedAs(const std::string& name, bool withHotPoints = true) const;
    static std::vector<std::uint8_t> word(std::uint32_t w) { return famcore::word(w); }
    // Stores `bytes` as the record of a placed symbol, for a redraw or an edit.
    static void store(const std::vector<std::uint8_t>& bytes);

    // ---- the checks of a catalogue's table

    // The catalogue's string, and for every element its name, a sound row of its form, record
    // size, flags word and dialog.
    void expectNamesAndRows(std::int32_t catalogueId, const char* catalogueName,
                            std::span<const Element> elements);
    // Every slide is its case without hot points and stores nothing.
    void expectSlides(std::span<const Element> elements);
    // The elements without record place their slide's drawing with their flags word and an
    // empty record, and draw it again unchanged and without a question when redrawn or edited.
    void expectPlainElements(std::span<const Element> elements);
    // A chooser's template: caption, prompt, each button with its text and its icon, Cancel and
    // Help, no OK.
    void expectChooserTemplate(const Chooser& chooser);
    // Each button of `element`'s chooser: the case `caseOf(button)` is placed, the button is the
    // record and the redraw draws it again without asking. `flagsOf(button)` is the flags word
    // the pass leaves.
    template <class CaseOf, class FlagsOf>
    void expectChooserButtons(const Element& element, CaseOf caseOf, FlagsOf flagsOf);
    // A parameter dialog's template: caption, the label 9941 with the prompt, edit 9920 with its
    // limit and the control behind it, OK, Cancel and Help in this order, and the icon.
    void expectParameterTemplate(const ParameterDialog& dialog);
    // Each value given: the symbol placed with its record, the dialog's messages, and the same
    // symbol drawn again from the record without the dialog.
    void expectTyped(std::span<const Typed> cases);
    // Stored texts of element `id` (a record of `size` bytes) that its dialog's validator would
    // not have let through: each is drawn as the case paired with it (its number as it stands),
    // without a message, and the record is kept as stored.
    void expectTextsDrawnAs(std::int32_t id, std::size_t size,
                            std::initializer_list<std::pair<const char*, const char*>> texts);
    // Cancel and closing the dialog of each element place nothing and show no message.
    void expectCancelPlacesNothing(std::span<const Element> elements);
    // A stored record of another size is refused with message 20033 and draws nothing; a
    // chooser's answer outside its buttons is drawn as the number gives it, without a question,
    // and an edit opens the chooser, whose pressed button replaces the number.
    void expectStoredRecordsRead(std::span<const Element> elements);

  private:
    const char* catalogue_;
};

template <class CaseOf, class FlagsOf>
void FamilyTest::expectChooserButtons(const Element& e, CaseOf caseOf, FlagsOf flagsOf) {
    ASSERT_EQ(e.form, orvw2::CreatorForm::Chooser) << e.id;
    for (std::int32_t button = 1; button <= e.buttons; ++button) {
        SCOPED_TRACE(testing::Message() << e.id << " button " << button);
        nextRow();
        person_->dialog(plat::user::act::press(9900 + button));
        ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
        const std::string name = caseOf(button);
        EXPECT_TRUE(placedAs(name));
        EXPECT_EQ(obj_->m_flags, static_cast<std::uint32_t>(flagsOf(button)));
        EXPECT_EQ(record(), word(static_cast<std::uint32_t>(button)));
        const auto views = dialogsSeen();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].templateId, e.dialogId);

        // Drawn again from the stored button, without asking; the flags word stays.
        const std::uint32_t flags = obj_->m_flags;
        ASSERT_TRUE(pass(e.id, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(name));
        EXPECT_EQ(obj_->m_flags, flags);
        EXPECT_EQ(dialogsSeen().size(), 1u);
    }
}

}  // namespace famtest
