/*
 * Runs table-driven checks of component symbols. The checks that draw walk a table of elements,
 * play scripted dialog answers into a pass on the fixture's shared symbol object, and compare the
 * outcome with a case file and the table. Answers and stored records must be in place before
 * pass() runs, because the pass takes them up while it works. Results are then read from obj_
 * (macro, flags, record, block) and from person_ (dialogs and message boxes). Slides are compared
 * without hot points and text styles, placed symbols with them.
 */
#include "family_check.h"

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/drawing_data.h"
#include "user/actions.h"

namespace familycheck {

namespace act = plat::user::act;
using Lines = std::vector<std::string>;

namespace {

// The message of a record that no dialog could have written, or of another size.
constexpr const char* kWrongRecordText = "ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ!";

// Filters by line prefix and keeps the order of the rest. The file's line numbers are dropped, so
// sameLines() has to number the result again.
Lines withoutPointsAndStyles(const drawingdata::ExpectedDrawing& file) {
    Lines out;
    for (const auto& [number, line] : file.lines)
        if (line.rfind("hot ", 0) != 0 && line.rfind("textstyle ", 0) != 0) out.push_back(line);
    return out;
}

::testing::AssertionResult sameLines(const drawingdata::ExpectedDrawing& file, const Lines& got) {
    // Copying the whole expected drawing keeps its problem text for the comparison; its lines
    // alone are replaced. They are numbered anew from 1: if the file holds a hot point, a line, a
    // text style and an arc, the line becomes 1 and the arc 2.
    drawingdata::ExpectedDrawing want = file;
    want.lines.clear();
    int n = 0;
    for (const std::string& l : withoutPointsAndStyles(file)) want.lines.push_back({++n, l});
    return drawingdata::sameDrawing(want, got);
}

using famcore::word;

}  // namespace

Lines FamilyTest::placedLines() const {
    // A zero reference means there is no macro to dump, and gives an empty list.
    return obj_->m_refMacro ? famcore::placedLines(obj_->m_refMacro) : Lines{};
}

Lines FamilyTest::placedDrawing() const {
    Lines out;
    for (const std::string& l : placedLines())
        if (l.rfind("hot ", 0) != 0 && l.rfind("textstyle ", 0) != 0) out.push_back(l);
    return out;
}

::testing::AssertionResult FamilyTest::placedAs(const char* catalogue, const char* caseName) const {
    return drawingdata::sameDrawing(drawingdata::readCase(catalogue, caseName), placedLines());
}

::testing::AssertionResult FamilyTest::slideAs(const char* catalogue, const char* caseName) const {
    return sameLines(drawingdata::readCase(catalogue, caseName), placedDrawing());
}

void FamilyTest::checkNames(int catalogueId, const char* catalogueName,
                            const std::vector<Element>& elements) {
    EXPECT_EQ(plat::res::stringOr("orvw", catalogueId), cp(catalogueName));
    // One resource string holds both texts, the prompt first and the tooltip after a line break.
    // Without a tooltip, prompt "A" expects "A", a line break and "A" again.
    for (const Element& e : elements)
        EXPECT_EQ(plat::res::stringOr("orvw", e.id),
                  cp(std::string(e.prompt) + "\n" + (e.tooltip ? e.tooltip : e.prompt)))
            << e.id;
}

void FamilyTest::checkRows(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        // A missing row ends the whole check, since the lines below read through the pointer;
        // later elements are then not looked at.
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        // Null means that the row has no problem. The text is streamed just when the expectation
        // fails, so a null pointer is not printed.
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->flags, e.flags);
        EXPECT_FALSE(row->drawnElsewhere);
        // A chooser takes precedence over the table's record size: its record is one 4-byte word
        // for the answer. For an element with a parameter dialog the record size is compared, but
        // not the form.
        if (e.chooser) {
            EXPECT_EQ(row->form, orvw2::CreatorForm::Chooser);
            EXPECT_EQ(row->dialogId, e.chooser->dialogId);
            EXPECT_EQ(row->buttons, static_cast<int>(e.chooser->buttons.size()));
            EXPECT_EQ(row->recordSize, 4u);
        } else if (e.recordSize == 0) {
            EXPECT_EQ(row->form, orvw2::CreatorForm::NoRecord);
            EXPECT_EQ(row->recordSize, 0u);
        } else {
            EXPECT_EQ(row->recordSize, e.recordSize);
        }
    }
}

void FamilyTest::checkFourModes(const char* catalogue, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        nextRow();
        // The slide: the first variant with the defaults, nothing stored, nothing asked.
        ASSERT_TRUE(pass(e.id, orvw::kModeSlide));
        EXPECT_TRUE(slideAs(catalogue, e.caseName));
        EXPECT_EQ(obj_->m_pBlock, nullptr);
        EXPECT_TRUE(dialogsSeen().empty());

        nextRow();
        // Answers are queued before the pass because the dialog opens inside it. An element
        // without a dialog gets none, so that nothing is left over for a later mode.
        if (e.chooser) person_->dialog(act::press(9901));
        if (e.recordSize != 0 && !e.chooser) person_->dialog(act::ok());
        ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
        const char* symbol = e.chooser ? e.chooser->buttons.front().caseName : e.caseName;
        EXPECT_TRUE(placedAs(catalogue, symbol));
        EXPECT_EQ(obj_->m_flags, e.flags);
        const std::vector<std::uint8_t> stored = record();
        EXPECT_EQ(stored.size(), e.chooser ? 4u : e.recordSize);
        if (e.chooser) {
            // The record counts buttons from 1, so pressing 9901 stores 1, not 0.
            EXPECT_EQ(stored, word(1));
        }
        ASSERT_NE(obj_->m_pBlock, nullptr) << "the block is handed over";

        // Drawn again from the stored record: the same symbol, nothing asked.
        const std::size_t asked = dialogsSeen().size();
        // There is no nextRow() before the redraw and the edit: both work on the object and record
        // that the create pass left. Dialogs are therefore counted against `asked` and not against
        // zero.
        ASSERT_TRUE(pass(e.id, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(catalogue, symbol));
        EXPECT_EQ(obj_->m_flags, e.flags);
        EXPECT_EQ(record(), stored);
        EXPECT_EQ(dialogsSeen().size(), asked);

        // Edited: an element without dialog is drawn unchanged and asks nothing; a chooser asks
        // again and draws its last button; a parameter dialog opens with the stored values.
        const Button* last = e.chooser ? &e.chooser->buttons.back() : nullptr;
        // Button ids start at 9901, so 9900 plus the count gives the last one: 9903 for three
        // buttons.
        if (last)
            person_->dialog(act::press(9900 + static_cast<int>(e.chooser->buttons.size())));
        else if (e.recordSize != 0)
            person_->dialog(act::ok());
        ASSERT_TRUE(pass(e.id, orvw::kModeEdit));
        EXPECT_TRUE(placedAs(catalogue, last ? last->caseName : symbol));
        EXPECT_EQ(obj_->m_flags, e.flags);
        EXPECT_EQ(dialogsSeen().size(), asked + (e.chooser || e.recordSize != 0 ? 1 : 0));
        EXPECT_EQ(boxes(), 0u);
        // An answer still in the queue would mean that an expected dialog did not open.
        EXPECT_EQ(person_->pending(), 0u);
    }
}

void FamilyTest::checkChooserButtons(const char* catalogue, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        if (!e.chooser) continue;
        for (std::size_t b = 0; b < e.chooser->buttons.size(); ++b) {
            SCOPED_TRACE(testing::Message() << e.id << " button " << b + 1);
            nextRow();
            // The index counts from 0, the button id from 9901 and the stored answer from 1: b = 2
            // presses 9903 and must store 3.
            person_->dialog(act::press(9901 + static_cast<int>(b)));
            ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
            EXPECT_TRUE(placedAs(catalogue, e.chooser->buttons[b].caseName));
            EXPECT_EQ(record(), word(static_cast<std::uint32_t>(b + 1)));
            const auto views = dialogsSeen();
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0].templateId, e.chooser->dialogId);
            EXPECT_EQ(views[0].caption, cp(e.chooser->caption));

            ASSERT_TRUE(pass(e.id, orvw::kModeRedraw));
            EXPECT_TRUE(placedAs(catalogue, e.chooser->buttons[b].caseName));
            // Still the one dialog of the create pass; a question asked by the redraw would raise
            // the count to 2.
            EXPECT_EQ(dialogsSeen().size(), 1u);
        }
    }
}

void FamilyTest::checkChooserTemplate(const Chooser& c) {
    std::vector<famcore::TemplateButton> buttons;
    for (const Button& b : c.buttons) buttons.push_back({b.text, b.icon});
    famcore::expectChooserTemplate(c.dialogId, c.caption, c.prompt, buttons);
}

void FamilyTest::checkCancelled(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        // Without a dialog there is nothing to cancel.
        if (!e.chooser && e.recordSize == 0) continue;
        for (bool pressCancel : {true, false}) {
            SCOPED_TRACE(testing::Message() << e.id << (pressCancel ? " Cancel" : " closed"));
            nextRow();
            person_->dialog(pressCancel ? act::press(2) : act::cancel());
            EXPECT_FALSE(pass(e.id, orvw::kModeCreate));
            EXPECT_EQ(obj_->m_pData, nullptr);
            EXPECT_EQ(documentObjects(), 0);
            EXPECT_EQ(boxes(), 0u);
        }
    }
}

void FamilyTest::checkStoredRecords(const char* catalogue, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        const std::uint32_t size = e.chooser ? 4u : e.recordSize;
        struct Stored {
            std::vector<std::uint8_t> bytes;
            const char* what;
        };
        std::vector<Stored> wrong = {{std::vector<std::uint8_t>(size + 4, 0), "longer"}};
        // The size is unsigned, so size - 1 would wrap round for an element without a record; that
        // one is tried with 4 bytes alone. A chooser's 4 bytes give 8 and 3.
        if (size != 0) wrong.push_back({std::vector<std::uint8_t>(size - 1, 0), "shorter"});
        for (const Stored& s : wrong) {
            SCOPED_TRACE(testing::Message() << e.id << " " << s.what);
            nextRow();
            GR_InitDataOrvwObjGR(s.bytes.empty() ? nullptr : s.bytes.data(),
                                 static_cast<std::uint32_t>(s.bytes.size()));
            EXPECT_FALSE(pass(e.id, orvw::kModeRedraw));
            const auto asked = person_->askedOf<plat::user::MessageBoxQuestion>();
            // back() below needs an element, so the check stops here unless exactly one message
            // was shown.
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_NE(asked.back().text.find(cp(kWrongRecordText)), std::string::npos);
            // A symbol with a record draws nothing; one without has drawn its picture first,
            // and the failed pass throws it away with its group.
            EXPECT_EQ(documentObjects(), 0);
        }
        if (!e.chooser) continue;
        const auto buttons = static_cast<std::uint32_t>(e.chooser->buttons.size());
        // Values on both sides of the valid range: with three buttons 0, 4 and the largest 32-bit
        // number. Their size is right, so what is tested is the value and not the length.
        for (std::uint32_t answer : {0u, buttons + 1, 0xFFFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << e.id << " answer " << answer);
            // Drawn from the number as it stands, without a question.
            nextRow();
            const std::vector<std::uint8_t> stored = word(answer);
            GR_InitDataOrvwObjGR(stored.data(), 4);
            EXPECT_TRUE(pass(e.id, orvw::kModeRedraw));
            EXPECT_EQ(record(), stored);
            EXPECT_EQ(boxes(), 0u);
            EXPECT_TRUE(dialogsSeen().empty());
            // Edited: the chooser opens, and the button pressed replaces the number and draws.
            nextRow();
            GR_InitDataOrvwObjGR(stored.data(), 4);
            person_->dialog(act::press(9901));
            EXPECT_TRUE(pass(e.id, orvw::kModeEdit));
            ASSERT_EQ(dialogsSeen().size(), 1u);
            EXPECT_EQ(dialogsSeen()[0].templateId, e.chooser->dialogId);
            EXPECT_EQ(record(), word(1));
            EXPECT_TRUE(placedAs(catalogue, e.chooser->buttons[0].caseName));
        }
    }
}

}  // namespace familycheck
