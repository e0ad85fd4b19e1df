/*
 * Gives catalogue tests a one-call pass and checks built on it, and at the end a check that plays
 * a scenario through the whole program. FamilyTest::pass() prepares a row, queues the dialog
 * steps, installs a stored record if there is one and runs the element; the expect methods then
 * read the macro, flags, record, error and questions from the fixture. Drawings go through
 * placedAsCase(), which brings the case file and the macro into the same form. The last function
 * works on files instead: it writes a script, runs it and reads the saved document back.
 */
#include "family_support.h"

#include <cstring>
#include <sstream>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "res/resources.h"
#include "text/cp1251.h"
#include "user/person.h"

namespace famtest {

::testing::AssertionResult placedAsCase(std::string_view catalogue, std::string_view name,
                                        std::uint32_t macro, bool withHotPoints) {
    drawingdata::ExpectedDrawing expected = drawingdata::readCase(catalogue, name);
    // Hot lines must leave the expected side when the drawn side is read without them, or a slide
    // could not match a case that lists hot points.
    if (!withHotPoints)
        std::erase_if(expected.lines, [](const auto& l) { return l.second.rfind("hot ", 0) == 0; });
    // An empty drawing is written as "nothing" on both sides, so two empty ones match. This comes
    // after the filter because a case of hot points alone becomes empty there. A case with a
    // problem gets no such line, which leaves the problem for sameDrawing() to deal with.
    if (expected.lines.empty() && expected.problem.empty())
        expected.lines.emplace_back(0, "nothing");
    std::vector<std::string> drawn = placedLines(macro, withHotPoints);
    if (drawn.empty()) drawn.push_back("nothing");
    return drawingdata::sameDrawing(expected, drawn);
}

// Lays out the words first, 4 bytes each, then the texts in fields of the given widths, over a
// zeroed buffer. Word 1 and text "AB" in a field of 8 with size 12 give the word in bytes 0 to 3,
// "AB" in 4 and 5, and zeros in 6 to 11. The size must cover the words and fields.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint32_t>& words,
                                   const std::vector<std::pair<std::string, std::size_t>>& texts,
                                   std::size_t size) {
    std::vector<std::uint8_t> r(size, 0);
    std::size_t at = 0;
    for (std::uint32_t w : words) {
        std::memcpy(r.data() + at, &w, 4);
        at += 4;
    }
    for (const auto& [text, field] : texts) {
        // The copy is limited by the end of the record, not by the field, so a caller keeps each
        // text within its own width. A text that fills its field has no zero after it.
        std::memcpy(r.data() + at, text.data(), std::min(text.size(), size - at));
        at += field;
    }
    return r;
}

std::string controlText(const plat::user::DialogView& view, int id) {
    for (const auto& c : view.controls)
        if (c.id == id) return c.text;
    // A missing control reads the same as one with an empty text.
    return {};
}

int controlChecked(const plat::user::DialogView& view, int id) {
    for (const auto& c : view.controls)
        if (c.id == id) return c.checked;
    // -1 sets a missing control apart from the checked states of an existing one.
    return -1;
}

// A null `stored` starts without a record, and `flags` is then ignored. A pointer to an empty
// vector is different: it installs a stored record of zero bytes together with the flags.
bool FamilyTest::pass(std::int32_t id, std::uint32_t mode, const std::vector<std::uint8_t>* stored,
                      std::uint32_t flags, const std::vector<plat::user::DialogAction>& steps) {
    // The new row comes first, so that the steps and the record belong to it; passAgain() comes
    // last, when both are ready.
    nextRow();
    for (const plat::user::DialogAction& step : steps) person_->dialog(step);
    if (stored) {
        obj_->m_flags = flags;
        GR_InitDataOrvwObjGR(stored->empty() ? nullptr : stored->data(),
                             static_cast<std::uint32_t>(stored->size()));
    }
    return passAgain(id, mode);
}

void FamilyTest::expectRowsAndNames(std::int32_t catalogueId, const char* catalogueName,
                                    const std::vector<Element>& elements) {
    EXPECT_EQ(plat::res::stringOr("orvw", catalogueId), cp(catalogueName));
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->form, e.form);
        EXPECT_EQ(row->flags, e.flags);
        EXPECT_EQ(row->recordSize, e.recordSize);
        EXPECT_EQ(row->dialogId, e.dialogId);
        // The button count has a meaning for choosers alone, so other forms are not compared on
        // it.
        if (e.form == orvw2::CreatorForm::Chooser) {
            EXPECT_EQ(row->buttons, e.buttons);
        }
        EXPECT_EQ(plat::res::stringOr("orvw", e.id),
                  cp(std::string(e.prompt) + "\n" + (e.tooltip ? e.tooltip : e.prompt)));
    }
}

void FamilyTest::expectSlides(std::string_view catalogue, const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        ASSERT_TRUE(pass(e.id, orvw::kModeSlide));
        EXPECT_EQ(obj_->m_errorId, 0u);
        // A slide stores no hot point objects and no block, and asks nothing.
        EXPECT_TRUE(placedAsCase(catalogue, e.slide ? e.slide : std::to_string(e.id),
                                 obj_->m_refMacro, false));
        EXPECT_EQ(obj_->m_pBlock, nullptr);
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

void FamilyTest::expectPlainElements(std::string_view catalogue,
                                     const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        if (e.form != orvw2::CreatorForm::NoRecord) continue;
        SCOPED_TRACE(e.id);
        // Held in a variable because the name is used again after each of the three modes.
        const std::string name = e.slide ? e.slide : std::to_string(e.id);
        ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
        EXPECT_TRUE(placedAsCase(catalogue, name, obj_->m_refMacro));
        EXPECT_EQ(obj_->m_flags, e.flags);
        EXPECT_EQ(obj_->m_nDataSize, 0u);
        ASSERT_NE(obj_->m_pBlock, nullptr) << "the head of the block is handed over";
        for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
            const std::vector<std::uint8_t> none;
            // The empty vector is passed by address so that the pass sees a stored record of no
            // bytes, with the flags a placed symbol would carry.
            ASSERT_TRUE(pass(e.id, mode, &none, e.flags)) << mode;
            EXPECT_TRUE(placedAsCase(catalogue, name, obj_->m_refMacro)) << mode;
            EXPECT_EQ(obj_->m_flags, e.flags);
        }
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

void FamilyTest::expectChooserButtons(std::string_view catalogue,
                                      const std::vector<Element>& elements,
                                      const std::vector<Chooser>& choosers) {
    for (const Chooser& c : choosers) {
        const Element* e = nullptr;
        // A chooser names its element by id. The table supplies the flags, button count and record
        // size that the loop below compares with.
        for (const Element& x : elements)
            if (x.id == c.element) e = &x;
        ASSERT_NE(e, nullptr) << c.element;
        // The counts are matched before any button is pressed, so a chooser table that is too
        // short or too long stops the check here.
        ASSERT_EQ(static_cast<int>(c.buttons.size()), e->buttons) << c.element;
        for (std::uint32_t button = 1; button <= c.buttons.size(); ++button) {
            SCOPED_TRACE(testing::Message() << c.element << " button " << button);
            const ChooserButton& b = c.buttons[button - 1];
            // Zero flags on a button mean that it has none of its own and the element's flags
            // hold.
            const std::uint32_t flags = b.flags ? b.flags : e->flags;
            // Button 1 is control 9901 and button 3 is 9903; the same number, counted from 1, is
            // the answer expected in the record.
            ASSERT_TRUE(pass(c.element, orvw::kModeCreate, nullptr, 0,
                             {act::press(9900 + static_cast<int>(button))}));
            EXPECT_TRUE(placedAsCase(catalogue, b.drawing, obj_->m_refMacro));
            EXPECT_EQ(obj_->m_flags, flags);
            std::vector<std::uint8_t> stored = record();
            // The size is settled before the answer is read, because the copy below takes the
            // first 4 bytes of the record.
            ASSERT_EQ(stored.size(), e->recordSize);
            std::uint32_t answer = 0;
            std::memcpy(&answer, stored.data(), 4);
            EXPECT_EQ(answer, button);
            const auto views = dialogsSeen();
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views.back().templateId, c.dialogId);

            // Drawn again from the stored answer: the same drawing and flags, and no question.
            ASSERT_TRUE(pass(c.element, orvw::kModeRedraw, &stored, flags));
            EXPECT_TRUE(placedAsCase(catalogue, b.drawing, obj_->m_refMacro));
            EXPECT_EQ(obj_->m_flags, flags);
            EXPECT_TRUE(dialogsSeen().empty());
        }
    }
}

void FamilyTest::expectChooserTemplates(const std::vector<Chooser>& choosers) {
    for (const Chooser& c : choosers) {
        std::vector<famcore::TemplateButton> buttons;
        // The icon number 0 is a filler: with `withIcons` false the icons are not compared.
        for (const ChooserButton& b : c.buttons) buttons.push_back({b.text, 0});
        famcore::expectChooserTemplate(c.dialogId, c.caption, c.prompt, buttons, false);
    }
}

void FamilyTest::expectValuesRefused(const std::vector<RefusedValue>& cases) {
    for (const RefusedValue& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.value);
        // Types the value into control 9920 and presses OK. A refusal shows one message with the
        // expected text, and the pass ends with the cancelled error, not the wrong-record one.
        EXPECT_FALSE(pass(c.id, orvw::kModeCreate, nullptr, 0,
                          {plat::user::act::edit(9920, c.value), plat::user::act::ok()}));
        EXPECT_EQ(obj_->m_errorId, orvw::kErrorCancelled);
        ASSERT_EQ(boxes(), 1u);
        EXPECT_EQ(lastBox(), cp(c.message));
    }
}

void FamilyTest::expectCancelPlacesNothing(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        // An element without a dialog id asks nothing and so cannot be cancelled.
        if (e.dialogId == 0) continue;
        for (bool pressCancel : {true, false}) {
            SCOPED_TRACE(testing::Message() << e.id << (pressCancel ? " Cancel" : " closed"));
            EXPECT_FALSE(pass(e.id, orvw::kModeCreate, nullptr, 0,
                              {pressCancel ? act::press(2) : act::cancel()}));
            EXPECT_EQ(obj_->m_errorId, orvw::kErrorCancelled);
            EXPECT_EQ(obj_->m_pData, nullptr);
            EXPECT_EQ(dialogsSeen().size(), 1u);
            EXPECT_EQ(boxes(), 0u);
        }
    }
}

void FamilyTest::expectWrongSizesRefused(const std::vector<Element>& elements) {
    for (const Element& e : elements) {
        if (e.form == orvw2::CreatorForm::NoRecord) continue;
        // A 4-byte record is tried with 0, 3 and 8 bytes. Elements that reach this line need a
        // record size of at least 1, since the subtraction is unsigned.
        for (std::size_t size :
             {std::size_t{0}, std::size_t{e.recordSize - 1}, std::size_t{e.recordSize + 4}}) {
            SCOPED_TRACE(testing::Message() << e.id << " stored " << size << " bytes");
            const std::vector<std::uint8_t> stored(size, 0);
            for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
                EXPECT_FALSE(pass(e.id, mode, &stored, e.flags));
                EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
                // An edit must fail on the size before its dialog opens, so both modes end with a
                // message and no dialog.
                EXPECT_TRUE(dialogsSeen().empty());
                ASSERT_EQ(boxes(), 1u);
                EXPECT_NE(lastBox().find(cp("ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ!")), std::string::npos);
            }
        }
    }
}

void FamilyTest::expectStored(std::int32_t id, const std::vector<std::uint8_t>& stored,
                              const char* drawing, std::string_view catalogue) {
    // The flags are read straight from the creator row, so `id` must have one. A null `drawing`
    // asks for a refusal, any other for that case.
    const bool ok = pass(id, orvw::kModeRedraw, &stored, orvw2::CreatorRowOf(id)->flags);
    if (drawing) {
        ASSERT_TRUE(ok) << obj_->m_errorId;
        EXPECT_TRUE(placedAsCase(catalogue, drawing, obj_->m_refMacro));
        EXPECT_EQ(record(), stored) << "the record is kept as stored";
        EXPECT_EQ(boxes(), 0u);
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
        ASSERT_EQ(boxes(), 1u);
        EXPECT_NE(lastBox().find(cp("ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ!")), std::string::npos);
    }
}

}  // namespace famtest

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fs/fs.h"
#include "host/persist.h"
#include "run_program.h"

namespace famtest {

::testing::AssertionResult placesThroughTheHost(const std::string& name,
                                                const std::string& scenario,
                                                const std::vector<std::uint32_t>& ids,
                                                std::vector<std::string>* dump) {
    namespace fs = std::filesystem;
    const fs::path home = plat::fs::limborHome() / name, out = home / "out";
    const fs::path script = plat::fs::limborHome() / (name + ".scn");
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely written before the program starts.
    std::ofstream(script) << scenario;
    const testsupport::ProgramRun r = testsupport::playInHome(home, script);
    if (r.exitCode != 0)
        return ::testing::AssertionFailure() << "exit " << r.exitCode << "\n" << r.output;
    // An exit code of 0 is not enough: a run that met an open question or a message box also
    // fails, recognised by these words in its output.
    if (r.output.find("unanswered") != std::string::npos ||
        r.output.find("msgbox") != std::string::npos)
        return ::testing::AssertionFailure() << "a question or message:\n" << r.output;
    const auto loaded = plat::host::loadDocument((out / (name + ".lim")).string());
    if (!loaded) return ::testing::AssertionFailure() << loaded.error;
    std::vector<std::uint32_t> placed;
    const plat::host::Model& m = plat::host::model();
    // Filled before the ids are compared, so a caller has the dump even when they differ; after an
    // earlier failure it stays untouched.
    if (dump) *dump = plat::host::dumpDocument(m, loaded.doc);
    for (plat::host::Ref obj : m.document(loaded.doc)->objects)
        if (const plat::host::Extra* e = m.findExtra(obj); e && e->macroParams)
            placed.push_back(e->macroParams->elementId);
    // Order and repeats count: {5, 5, 7} matches neither {5, 7} nor {5, 7, 5}.
    if (placed == ids) return ::testing::AssertionSuccess();
    std::ostringstream got;
    for (std::uint32_t id : placed) got << " " << id;
    return ::testing::AssertionFailure() << "placed:" << got.str() << "\n" << r.output;
}

}  // namespace famtest
