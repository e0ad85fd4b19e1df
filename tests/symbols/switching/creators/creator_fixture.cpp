/*
 * Runs symbol creators on the fixture's one symbol object and checks what a pass leaves behind:
 * the drawing in the host model, the stored record, the flags word, the error id and the questions
 * put to the person. A check starts a fresh row, queues the dialog answers before the pass that
 * takes them, then reads the results from obj_ and person_. Expected drawings are drawn directly
 * into a temporary group and go through the same filter as the real ones, so the two compare as
 * text.
 */
#include "creator_fixture.h"

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "dispatch/creator_table.h"
#include "fs/drives.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/session.h"
#include "hotpoints/hot_point_attr_types.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "text/text.h"
#include "user/person.h"
#include "win/reset.h"
#include "win/resource_module.h"

namespace swtest {

// Clears the error id first, so the value read afterwards comes from this pass. The flags and the
// record are left alone, which lets checkDrawnAgain carry them from one pass into the next.
bool SwitchingTest::pass(std::int32_t id, std::uint32_t mode) {
    obj_->m_id = static_cast<std::uint32_t>(id);
    obj_->m_mode = mode;
    obj_->m_errorId = 0;
    return obj_->Pass(mode);
}

Lines SwitchingTest::drawingOf(const Lines& dump) {
    Lines out;
    // The hot-point mark is dropped wherever it stands in a line, a macro head only at the start;
    // the macro's contents stay.
    for (const std::string& l : dump)
        if (l.find(" hp ") == std::string::npos && l.rfind("macro", 0) != 0)
            out.push_back(componenttest::withoutTextStyle(l));
    return out;
}

Lines SwitchingTest::passDrawing() const {
    return drawingOf(plat::host::dumpGroup(plat::host::model(), obj_->m_refGroup));
}

Lines SwitchingTest::redrawnFrom(std::int32_t id, const std::vector<std::uint8_t>& record) {
    nextRow();
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
    const bool ok = pass(id, orvw::kModeRedraw);
    // EXPECT, since ASSERT cannot be used in a function that returns a value. An empty result may
    // also come from a pass that drew nothing; only this line tells a failure.
    EXPECT_TRUE(ok) << id << ": error " << obj_->m_errorId;
    return ok ? passDrawing() : Lines{};
}

// Collection is switched on at the end whatever it was before. The macro must close before its
// group, and the dump must be taken before ClearGroup empties it.
Lines SwitchingTest::expectedDrawing(const std::function<void()>& draw, bool inMacro) {
    // The hot points that the drawing adds go nowhere: collection is off meanwhile.
    HP_SetYesNoAddHotPoint(false);
    const std::uint32_t group = NewGroup(1);
    if (inMacro) Macro(1);
    draw();
    if (inMacro) {
        EXPECT_NE(EndObj(), 0u);
    }
    EndGroup();
    HP_SetYesNoAddHotPoint(true);
    Lines out = drawingOf(plat::host::dumpGroup(plat::host::model(), group));
    ClearGroup(group);
    return out;
}

// Returns a copy, so a record taken before a second pass can be compared with the one after it.
std::vector<std::uint8_t> SwitchingTest::storedRecord() const {
    if (!obj_->m_pData || obj_->m_nDataSize == 0) return {};
    const auto* p = static_cast<const std::uint8_t*>(obj_->m_pData);
    return {p, p + obj_->m_nDataSize};
}

std::size_t SwitchingTest::messages() const {
    return person_->askedOf<plat::user::MessageBoxQuestion>().size();
}

// Only queues the steps, in order; a later pass takes them, and those left over show in pending().
void CreatorTableTest::answer(const std::vector<plat::user::DialogAction>& steps) {
    for (const plat::user::DialogAction& a : steps) person_->dialog(a);
}

void CreatorTableTest::expectNames(int catalogue, const char* text,
                                   const std::vector<ElementName>& names) {
    EXPECT_EQ(plat::res::stringOr("orvw", catalogue), plat::text::cp(text));
    for (const ElementName& n : names) {
        const std::string own = plat::res::stringOr("orvw", n.id);
        // Without a line break, find gives npos and the whole string is compared, so the name
        // could still match; the next check catches that.
        EXPECT_EQ(own.substr(0, own.find('\n')), plat::text::cp(n.name)) << n.id;
        EXPECT_NE(own.find('\n'), std::string::npos) << n.id << ": prompt and tooltip";
    }
}

void CreatorTableTest::expectSoundRows(std::int32_t first, std::int32_t last,
                                       std::int32_t skipped) {
    for (std::int32_t id = first; id <= last; ++id) {
        if (id == skipped) continue;
        EXPECT_FALSE(orvw2::creatorOf(id).empty()) << id;
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(id);
        // The row is dereferenced next, so a missing one ends the check for the rest of the range.
        ASSERT_NE(row, nullptr) << id;
        const char* problem = orvw2::CreatorRowProblem(*row);
        // The text is streamed only on failure, when problem is not null.
        EXPECT_EQ(problem, nullptr) << id << ": " << problem;
    }
}

namespace {
constexpr std::uint32_t kAgainModes[] = {orvw::kModeRedraw, orvw::kModeEdit};
}  // namespace

void CreatorTableTest::checkSlides(const std::vector<CreatorCase>& cases,
                                   const std::function<void(const CreatorCase&)>& drawnAsExpected) {
    for (const CreatorCase& c : cases) {
        SCOPED_TRACE(c.id);
        nextRow();
        // The case's inMacro does not reach slides: even the table's slide is expected inside a
        // macro.
        const Lines expected = c.slide ? expectedDrawing(c.slide) : Lines{};
        obj_->CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(c.id));
        EXPECT_EQ(obj_->m_errorId, 0u);
        if (c.slide) {
            EXPECT_EQ(plat::host::joinLines(passDrawing()), plat::host::joinLines(expected));
        }
        if (drawnAsExpected) drawnAsExpected(c);
        // Keeps two empty drawings from passing as equal.
        EXPECT_FALSE(passDrawing().empty());
        EXPECT_EQ(obj_->m_pBlock, nullptr);
        EXPECT_EQ(obj_->m_flags, 0u);
        EXPECT_TRUE(person_->asked().empty()) << "no dialog, no message";
    }
}

void CreatorTableTest::checkNewSymbols(const std::vector<CreatorCase>& cases) {
    for (const CreatorCase& c : cases) checkNewSymbol(c);
}

void CreatorTableTest::checkDrawnAgain(const std::vector<CreatorCase>& cases,
                                       const EditAnswers& edit) {
    for (const CreatorCase& c : cases) {
        const std::vector<plat::user::DialogAction> answers = edit(c);
        for (std::uint32_t mode : kAgainModes) checkDrawnAgain(c, mode, answers);
    }
}

void CreatorTableTest::checkCancelled(const std::vector<CreatorCase>& cases) {
    // A case without answers, such as 2614, has no dialog that could take the Cancel.
    for (const CreatorCase& c : cases)
        if (!c.answers.empty()) checkCancelled(c);
}

void CreatorTableTest::checkRecordsOfAnotherSizeRefused(const std::vector<CreatorCase>& cases) {
    for (const CreatorCase& c : cases)
        if (c.size != 0)
            for (std::uint32_t mode : kAgainModes) checkRecordOfAnotherSizeRefused(c, mode);
}

void CreatorTableTest::checkNewSymbol(const CreatorCase& c) {
    SCOPED_TRACE(c.id);
    nextRow();
    const Lines expected = expectedDrawing(c.drawing, c.inMacro);
    answer(c.answers);
    // A failed pass leaves only this case; the calling loop goes on with the next.
    ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_EQ(obj_->m_flags, c.flags) << std::hex << obj_->m_flags;
    EXPECT_EQ(GR_GetsizedataF(), static_cast<std::int32_t>(c.size));
    EXPECT_NE(obj_->m_pBlock, nullptr);
    // For 2622 the expected drawing is empty, so the pass must draw nothing either.
    EXPECT_EQ(plat::host::joinLines(passDrawing()), plat::host::joinLines(expected));
    EXPECT_EQ(person_->pending(), 0u) << "every answer was taken";
    EXPECT_EQ(messages(), 0u);
}

void CreatorTableTest::checkDrawnAgain(const CreatorCase& c, std::uint32_t mode,
                                       const std::vector<plat::user::DialogAction>& editAnswers) {
    SCOPED_TRACE(testing::Message() << c.id << " mode " << mode);
    nextRow();
    answer(c.answers);
    ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
    const Lines created = passDrawing();
    const std::vector<std::uint8_t> record = storedRecord();
    // The stored flags stay in these modes; a changed bit shows that nobody set it again.
    const std::uint32_t stored = c.flags ^ 0x20000u;
    obj_->m_flags = stored;

    // A new person forgets the questions of the creation, so asked() and messages() count the
    // second pass alone. It must be current before the edit answers are queued.
    person_ = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person_);
    if (mode == orvw::kModeEdit) answer(editAnswers);
    // No nextRow before this pass: it has to find the record and flags of the symbol just created.
    ASSERT_TRUE(pass(c.id, mode));
    EXPECT_EQ(plat::host::joinLines(passDrawing()), plat::host::joinLines(created));
    EXPECT_EQ(storedRecord(), record);
    EXPECT_EQ(obj_->m_flags, stored) << std::hex << obj_->m_flags;
    EXPECT_EQ(person_->pending(), 0u);
    if (mode == orvw::kModeRedraw) {
        EXPECT_TRUE(person_->asked().empty());
    }
    EXPECT_EQ(messages(), 0u);
}

void CreatorTableTest::checkCancelled(const CreatorCase& c) {
    SCOPED_TRACE(c.id);
    nextRow();
    person_->dialog(plat::user::DialogAction{plat::user::DialogAction::Kind::Cancel, 0, 0, {}});
    EXPECT_FALSE(pass(c.id, orvw::kModeCreate));
    // The error id is unsigned, so the cancel's -1 reads as 0xFFFFFFFF.
    EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(GR_GetsizedataF(), 0);
    EXPECT_EQ(messages(), 0u);
}

void CreatorTableTest::checkRecordOfAnotherSizeRefused(const CreatorCase& c, std::uint32_t mode) {
    SCOPED_TRACE(testing::Message() << c.id << " mode " << mode);
    nextRow();
    // Two bytes are no record of any element (the multi-contact button's included).
    const std::uint8_t record[2] = {1, 0};
    GR_InitDataOrvwObjGR(record, sizeof record);
    EXPECT_FALSE(pass(c.id, mode));
    EXPECT_EQ(obj_->m_errorId, 20033u);
    // The refused record stays as it was given, two bytes long.
    EXPECT_EQ(GR_GetsizedataF(), 2);
    EXPECT_EQ(messages(), 1u);
}

}  // namespace swtest
