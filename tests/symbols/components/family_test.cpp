/*
 * Checks a catalogue's tables against the string and dialog resources and the creator rows, and
 * checks what the creators draw against the catalogue's case files. The checks that run a creator
 * share one order: nextRow, then the stored record or the person's steps, then pass, then the
 * symbol object, the dialogs seen and the message boxes are read. A second pass without nextRow
 * works on what the first one left, which is how redraws and edits are tested. Drawings are
 * compared through placedAs, which masks text style numbers on both sides.
 */
#include "tests/symbols/components/family_test.h"

#include <algorithm>
#include <cstring>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/drawing_data.h"
#include "text/text.h"
#include "user/actions.h"

namespace famtest {

namespace act = plat::user::act;

namespace {

// A line with the numbers of its text styles left out, "textstyle N ..." as "textstyle * ...".
std::string masked(const std::string& line) {
    // The prefix is ten characters long, so the search from 10 finds the blank behind the number:
    // "textstyle 3 abc" becomes "textstyle * abc". A line that ends with the number has no such
    // blank and becomes "textstyle *".
    if (line.rfind("textstyle ", 0) == 0) {
        const std::size_t end = line.find(' ', 10);
        return "textstyle *" + (end == std::string::npos ? std::string() : line.substr(end));
    }
    return componenttest::withoutTextStyle(line);
}

bool isHotLine(const std::string& line) {
    return line.rfind("hot ", 0) == 0;
}

}  // namespace

// Text longer than the record is cut at `size`, and text that fills it leaves no zero at the end.
// With size 4, "12" gives two characters and two zero bytes.
std::vector<std::uint8_t> textRecord(const std::string& text, std::size_t size) {
    std::vector<std::uint8_t> r(size, 0);
    std::memcpy(r.data(), text.data(), std::min(text.size(), size));
    return r;
}

// A symbol object without a macro gives an empty list, so a pass that drew nothing shows up as a
// difference from the case and not as a read of macro 0.
Lines FamilyTest::placed() const {
    return obj_->m_refMacro ? famcore::placedLines(obj_->m_refMacro) : Lines{};
}

::testing::AssertionResult FamilyTest::placedAs(const std::string& name, bool withHotPoints) const {
    drawingdata::ExpectedDrawing want = drawingdata::readCase(catalogue_, name);
    std::vector<std::pair<int, std::string>> lines;
    // Hot lines are dropped from the expected side alone; those of the placed symbol stay in
    // `got`. Each kept line keeps its number from the case file.
    for (auto& [number, line] : want.lines)
        if (withHotPoints || !isHotLine(line)) lines.emplace_back(number, masked(line));
    want.lines = lines;
    Lines got;
    for (const std::string& l : placed()) got.push_back(masked(l));
    return drawingdata::sameDrawing(want, got);
}

// Must come after nextRow and before the pass that is to read the record, the order every caller
// here keeps.
void FamilyTest::store(const std::vector<std::uint8_t>& bytes) {
    GR_InitDataOrvwObjGR(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void FamilyTest::expectNamesAndRows(std::int32_t catalogueId, const char* catalogueName,
                                    std::span<const Element> elements) {
    const std::string* catalogue = plat::res::loadString("orvw", catalogueId);
    ASSERT_NE(catalogue, nullptr) << catalogueId;
    EXPECT_EQ(*catalogue, cp(catalogueName));
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        // The string resource holds prompt and tool tip in one text, parted by a line feed.
        // Without a tool tip of its own, an element with prompt "A" is expected as "A\nA".
        EXPECT_EQ(*name, cp(std::string(e.prompt) + "\n" + (e.tooltip ? e.tooltip : e.prompt)));
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        EXPECT_EQ(row->form, e.form);
        EXPECT_EQ(row->flags, e.flags);
        EXPECT_EQ(row->recordSize, e.recordSize);
        EXPECT_EQ(row->dialogId, e.dialogId);
        EXPECT_EQ(row->buttons, e.buttons);
        EXPECT_FALSE(row->drawnElsewhere);
    }
}

void FamilyTest::expectSlides(std::span<const Element> elements) {
    for (const Element& e : elements) {
        SCOPED_TRACE(e.id);
        nextRow();
        ASSERT_TRUE(pass(e.id, orvw::kModeSlide));
        // The case file is shared with the placed symbol and may hold hot points, so they are left
        // out of the comparison here.
        EXPECT_TRUE(placedAs(e.slide, false));
        EXPECT_EQ(obj_->m_pBlock, nullptr) << "a slide stores no parameter block";
        EXPECT_TRUE(person_->asked().empty()) << "a slide asks nothing";
    }
}

void FamilyTest::expectPlainElements(std::span<const Element> elements) {
    for (const Element& e : elements) {
        if (e.form != orvw2::CreatorForm::NoRecord) continue;
        SCOPED_TRACE(e.id);
        nextRow();
        ASSERT_TRUE(pass(e.id, orvw::kModeCreate));
        EXPECT_TRUE(placedAs(e.slide));
        EXPECT_EQ(obj_->m_flags, e.flags);
        EXPECT_EQ(obj_->m_nDataSize, 0u);
        EXPECT_NE(obj_->m_pBlock, nullptr) << "the head of the block is handed over";
        // Both passes reuse the symbol object of the create pass, with no nextRow between. The
        // flags word is built from e.flags each time, so the two modes start from the same word,
        // one that differs from the row's; a pass that set the row's flags again would fail the
        // check.
        for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
            // A flags word that nobody sets again in these modes.
            obj_->m_flags = e.flags ^ orvw::kFlagInMacro;
            ASSERT_TRUE(pass(e.id, mode)) << mode;
            EXPECT_TRUE(placedAs(e.slide)) << mode;
            EXPECT_EQ(obj_->m_flags, e.flags ^ orvw::kFlagInMacro) << mode;
        }
        EXPECT_TRUE(person_->asked().empty()) << "no dialog, no message";
    }
}

void FamilyTest::expectChooserTemplate(const Chooser& c) {
    std::vector<famcore::TemplateButton> buttons;
    for (const auto& [text, icon] : c.buttons) buttons.push_back({text, icon});
    famcore::expectChooserTemplate(c.dialogId, c.caption, c.prompt, buttons);
}

void FamilyTest::expectParameterTemplate(const ParameterDialog& d) {
    SCOPED_TRACE(d.dialogId);
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", d.dialogId);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp(d.caption));
    using Kind = plat::res::ControlKind;
    const struct {
        int id;
        Kind kind;
        const char* text;
    } controls[] = {
        {9941, Kind::Static, d.prompt},
        {9920, Kind::Edit, ""},
        d.history ? decltype(controls[0]){9915, Kind::Button, "..."}
                  : decltype(controls[0]){9965, Kind::UpDown, ""},
        {1, Kind::Button, "ОК"},
        {2, Kind::Button, "Отмена"},
        {9997, Kind::Button, "С&правка"},
    };
    // A fatal failure inside the helper returns only from the helper. The macro ends this method
    // too, before the controls looked up by number below are dereferenced.
    ASSERT_NO_FATAL_FAILURE(famcore::expectControlsInOrder(*t, controls));
    EXPECT_EQ(t->control(9920)->limit, d.limit);
    EXPECT_TRUE(t->control(1)->hasStyle("default"));
    // The edit has one companion control, never both: with `history` set, 9915 is expected in the
    // list above and 9965 must be missing, and the other way round without it.
    EXPECT_EQ(t->control(d.history ? 9965 : 9915), nullptr);
    bool icon = false;
    for (const plat::res::ControlTemplate& ct : t->controls)
        icon = icon || (ct.kind == Kind::Static && ct.hasStyle("icon") && ct.picture == d.icon);
    EXPECT_TRUE(icon);
    EXPECT_TRUE(plat::res::hasIcon("orvw2", d.icon));
    // No other edit, radio or check box: the record is the one text.
    for (const plat::res::ControlTemplate& ct : t->controls) {
        EXPECT_NE(ct.kind, Kind::Radio);
        EXPECT_NE(ct.kind, Kind::Check);
        if (ct.kind == Kind::Edit) {
            EXPECT_EQ(ct.id, 9920);
        }
    }
}

void FamilyTest::expectTyped(std::span<const Typed> cases) {
    for (const Typed& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawn);
        nextRow();
        // The steps are queued before the pass, because the dialog opens and takes its answers
        // while the pass runs.
        for (const auto& s : c.steps) person_->dialog(s);
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        EXPECT_TRUE(placedAs(c.drawn));
        EXPECT_EQ(record(), c.record);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(obj_->m_flags, row->flags);
        ASSERT_FALSE(dialogsSeen().empty());
        EXPECT_EQ(dialogsSeen().front().templateId, row->dialogId);
        // Fatal on purpose: lastBox below is read only once a box is known to have been shown.
        ASSERT_EQ(boxes(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(lastBox(), cp(c.message));
        }
        EXPECT_EQ(person_->pending(), 0u) << "every step was taken";

        // The redraw follows without nextRow, so the views of the create pass are still in the
        // list; an unchanged count shows that no further dialog opened.
        const std::size_t seen = dialogsSeen().size();
        ASSERT_TRUE(pass(c.id, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(c.drawn));
        EXPECT_EQ(record(), c.record);
        EXPECT_EQ(dialogsSeen().size(), seen) << "drawn again without the dialog";
    }
}

void FamilyTest::expectTextsDrawnAs(
    std::int32_t id, std::size_t size,
    std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [text, as] : texts) {
        SCOPED_TRACE(testing::Message() << id << " \"" << text << "\" drawn as " << as);
        nextRow();
        const std::vector<std::uint8_t> stored = textRecord(text, size);
        // The record is stored directly, past the dialog and its validator, which is how texts
        // that could not be typed reach the creator.
        store(stored);
        ASSERT_TRUE(pass(id, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(as));
        EXPECT_EQ(record(), stored) << "the record is kept as stored";
        EXPECT_EQ(boxes(), 0u);
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

void FamilyTest::expectCancelPlacesNothing(std::span<const Element> elements) {
    for (const Element& e : elements) {
        // An element without a dialog has nothing to cancel, and its create pass would place the
        // symbol.
        if (e.dialogId == 0) continue;
        // Two ways out of the dialog are tried: the Cancel button, whose control number is 2, and
        // closing the dialog without a button.
        for (bool pressCancel : {true, false}) {
            SCOPED_TRACE(testing::Message() << e.id << (pressCancel ? " Cancel" : " closed"));
            nextRow();
            person_->dialog(pressCancel ? act::press(2) : act::cancel());
            EXPECT_FALSE(pass(e.id, orvw::kModeCreate));
            EXPECT_EQ(obj_->m_pData, nullptr);
            EXPECT_EQ(documentObjects(), 0);
            EXPECT_EQ(boxes(), 0u);
            EXPECT_EQ(dialogsSeen().size(), 1u);
        }
    }
}

void FamilyTest::expectStoredRecordsRead(std::span<const Element> elements) {
    for (const Element& e : elements) {
        // Sizes that differ from the row's: an element without a record gets 4 bytes, others one
        // byte too many. A record size of 4 is tried with 5 bytes only, a size of 8 with 9 and
        // with 4.
        std::vector<std::vector<std::uint8_t>> wrong = {
            std::vector<std::uint8_t>(e.recordSize == 0 ? 4 : e.recordSize + 1, 1)};
        if (e.recordSize > 4) wrong.emplace_back(4, 1);
        for (const auto& bytes : wrong) {
            for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
                SCOPED_TRACE(testing::Message() << e.id << " mode " << mode << " record of "
                                                << bytes.size() << " bytes");
                nextRow();
                store(bytes);
                EXPECT_FALSE(pass(e.id, mode));
                EXPECT_EQ(obj_->m_errorId, orvw::kErrorWrongRecord);
                EXPECT_EQ(obj_->m_refMacro, 0u);
                EXPECT_EQ(boxes(), 1u) << "message 20033";
                EXPECT_TRUE(dialogsSeen().empty());
            }
        }
        if (e.form != orvw2::CreatorForm::Chooser) continue;
        // Numbers just below and just above the buttons, and the largest word. A chooser with
        // three buttons is tried with 0, 4 and 0xFFFFFFFF.
        for (std::uint32_t answer : {0u, static_cast<std::uint32_t>(e.buttons) + 1, 0xFFFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << e.id << " answer " << answer);
            // Redrawn from the number as it stands, without a question.
            nextRow();
            store(word(answer));
            EXPECT_TRUE(pass(e.id, orvw::kModeRedraw));
            EXPECT_EQ(obj_->m_errorId, 0u);
            EXPECT_EQ(record(), word(answer));
            EXPECT_EQ(boxes(), 0u);
            EXPECT_TRUE(dialogsSeen().empty());
            // Edited: the chooser opens, and the button pressed replaces the number.
            nextRow();
            store(word(answer));
            // Buttons are numbered from 9901, so this presses the first one and the record must
            // become 1, which none of the stored answers is as long as the chooser has a button.
            person_->dialog(act::press(9901));
            EXPECT_TRUE(pass(e.id, orvw::kModeEdit));
            ASSERT_EQ(dialogsSeen().size(), 1u);
            EXPECT_EQ(dialogsSeen()[0].templateId, e.dialogId);
            EXPECT_EQ(record(), word(1));
            EXPECT_EQ(boxes(), 0u);
        }
    }
}

}  // namespace famtest
