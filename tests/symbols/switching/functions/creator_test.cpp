// The creators of catalogue 27 run through the real symbol object: their names, rows and
// records, the four modes, the flags bits that follow the dialog for every element, the
// function kind of element 2719, and the name of the chosen function in the pointing prompt.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "dispatch/creator_table.h"
#include "functions_fixture.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"
#include "switching/funkc_kontakt.h"
#include "switching/switching_records.h"
#include "tests/symbols/switching/placed_contact.h"
#include "text/text.h"
#include "user/actions.h"
#include "user/person.h"

namespace functest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;
using plat::text::cp;
using plat::user::DialogAction;

// Drives the symbol creators through whole passes: a test queues dialog answers on a scripted
// person, runs an element in one mode, then reads the error id, flags word, stored record and
// drawn lines back from the fixture's shared object. Creation uses up the queued answers and
// leaves a record; redraw and edit start from what the pass before left, so the order of passes
// inside a test matters. nextRow stands between independent rows, freshPerson between passes that
// share a record. The constant is the flags word a mark gets when its dialog is accepted
// unchanged, and other expected words are derived from it.
constexpr std::uint32_t kMarkFlags = 0x11A017;

// The drawing of the object's last pass, without hot-point objects and macro heads.
Lines passDrawing(const orvw::COrvwObjGR& obj) {
    Lines out;
    // A hot point is recognised anywhere in the line, a macro head only at its start. The lines
    // kept retain the dump's indentation, which is why expected lines begin with two spaces, and
    // text styles are masked, so those lines show "t*".
    for (const std::string& l : plat::host::dumpGroup(plat::host::model(), obj.m_refGroup))
        if (l.find(" hp ") == std::string::npos && l.rfind("macro", 0) != 0)
            out.push_back(componenttest::withoutTextStyle(l));
    return out;
}

// Returns a copy, so the bytes of one pass can be compared after a later pass has replaced the
// object's data. An object without data gives an empty vector, which lets an element without a
// record go through the same comparisons.
std::vector<std::uint8_t> storedRecord(const orvw::COrvwObjGR& obj) {
    if (!obj.m_pData || obj.m_nDataSize == 0) return {};
    const auto* p = static_cast<const std::uint8_t*>(obj.m_pData);
    return {p, p + obj.m_nDataSize};
}

using CreatorTest = FunctionsTest;

TEST_F(CreatorTest, TheCatalogueAndItsElementsAreNamedInTheEntryLibrary) {
    EXPECT_EQ(plat::res::stringOr("orvw", 2700),
              cp("Каталог  ФУНКЦИИ КОММУТАЦИОННЫХ УСТРОЙСТВ\nФУНКЦИИ КОММУТАЦИОННЫХ УСТРОЙСТВ"));
    const char* names[] = {"Автоматическое срабатывание",
                           "Выключатель",
                           "Выключатель - разъединитель",
                           "Контактор",
                           "Разъединитель",
                           "Концевой выключатель",
                           "Самовозврат",
                           "Без самовозврата",
                           "Опережение при срабатывании",
                           "Запаздывание при срабатывании",
                           "Импульсный при срабатывании",
                           "Импульсный при возврате",
                           "Импульсный при срабатывании и возврате",
                           "Дугогашение",
                           "Чувствительный к температуре",
                           "Термический",
                           "Инерционный",
                           "Ртутный",
                           "Автоматическая отрисовка функций"};
    // Each text is a name, a line break, then the rest. Without a line break, find gives npos and
    // substr returns the whole text, so the name check could still pass; the second check is the
    // one that demands the break.
    for (int i = 0; i < 19; ++i) {
        const std::string text = plat::res::stringOr("orvw", 2701 + i);
        EXPECT_EQ(text.substr(0, text.find('\n')), cp(names[i])) << 2701 + i;
        EXPECT_NE(text.find('\n'), std::string::npos) << 2701 + i << ": prompt and tooltip";
    }
    // The table of contents shows a catalogue by its picture, the catalogue window its
    // elements by theirs.
    const auto* module = plat::res::findModule("orvw");
    // Fatal, because the loop below reads through this pointer.
    ASSERT_NE(module, nullptr);
    // Twenty pictures: the catalogue's own under 2700 and one for each of its 19 elements.
    for (int id = 2700; id <= 2719; ++id) EXPECT_EQ(module->bitmaps.count(id), 1u) << id;
}

TEST_F(CreatorTest, EveryElementHasASoundRowOfItsRecordSize) {
    // clang-format off
    const std::uint32_t sizes[19] = {16, 16, 32, 16, 16, 28, 32, 32, 28, 28, 28, 28, 28, 16, 0,
                                     28, 28, 16, 92};
    // clang-format on
    for (int i = 0; i < 19; ++i) {
        // The index follows the element number, so sizes[14] = 0 belongs to 2715, which has no
        // record, and sizes[18] = 92 to 2719.
        const std::int32_t id = 2701 + i;
        EXPECT_FALSE(orvw2::creatorOf(id).empty()) << id;
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(id);
        ASSERT_NE(row, nullptr) << id;
        const char* problem = orvw2::CreatorRowProblem(*row);
        // The message is put together only when the check fails, and problem is not null then.
        EXPECT_EQ(problem, nullptr) << id << ": " << problem;
        EXPECT_EQ(row->recordSize, sizes[i]) << id;
        // 2719 has a row but lies past the last function id, so its size is checked through the
        // row alone.
        if (id <= orvw2::kLastFunkcId) {
            EXPECT_EQ(orvw2::FunkcRecordSize(id), static_cast<std::int32_t>(sizes[i])) << id;
        }
    }
    // -1 means that the id is no function element. It differs from 0, the answer for 2715, which
    // is a function element without a record.
    for (std::int32_t id : {0, 2700, 2719, 2601}) EXPECT_EQ(orvw2::FunkcRecordSize(id), -1) << id;
    EXPECT_FALSE(orvw2::pointedRoutineOf(2719).empty());
}

// A new mark with its defaults (OK), then redrawn and edited from its stored record.
TEST_F(CreatorTest, EachFormRunsItsFourModes) {
    // A size of 0 also stands for "no dialog" in the steps below. 2703 starts with the contact
    // correction switched on, hence the extra bit, and 2715 has a flags word of its own.
    const struct {
        std::int32_t id;
        std::uint32_t flags, size;
        const char* slide;  // the slide's first line
    } forms[] = {
        {2702, kMarkFlags, 16, "seg -1 1 1 -1 s1"},     // 16 bytes, own dialog
        {2706, kMarkFlags, 28, "seg 0 0 1.85 2.8 s1"},  // 28 bytes
        {2703, kMarkFlags | orvw::kFlagCorrectContact, 32, "seg 10.75 1 10.75 -1 s1"},  // 32
        {2718, kMarkFlags, 16, "seg -1.25 1.25 -1.25 -1.25 s1"},  // the plain dialog
        {2715, 0x19A095, 0, "paragraph 0 0 0 t*"},                // no record, no dialog
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.id);
        nextRow();
        // The slide needs no person: no answer is queued, and afterwards nothing has been asked
        // and no block is left on the object.
        obj_->CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(f.id));
        EXPECT_EQ(obj_->m_errorId, 0u);
        const Lines slide = passDrawing(*obj_);
        ASSERT_FALSE(slide.empty());
        EXPECT_EQ(slide[0], "  " + std::string(f.slide));  // inside the pass's macro
        EXPECT_EQ(obj_->m_pBlock, nullptr);
        EXPECT_TRUE(person_->asked().empty());

        nextRow();
        // An answer is queued only where a dialog will open; for 2715 it would stay pending and
        // fail the check further down.
        if (f.size) person_->dialog(act::ok());
        ASSERT_TRUE(pass(f.id, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_errorId, 0u);
        EXPECT_EQ(obj_->m_flags, f.flags) << std::hex << obj_->m_flags;
        EXPECT_EQ(GR_GetsizedataF(), static_cast<std::int32_t>(f.size));
        EXPECT_EQ(person_->pending(), 0u);
        const Lines created = passDrawing(*obj_);
        EXPECT_FALSE(created.empty());
        // The drawing and record of this pass are the reference for redraw and edit, which must
        // reproduce both.
        const std::vector<std::uint8_t> record = storedRecord(*obj_);

        for (std::uint32_t mode :
             {std::uint32_t{orvw::kModeRedraw}, std::uint32_t{orvw::kModeEdit}}) {
            SCOPED_TRACE(mode);
            // Only the person is renewed here, as the next pass has to find the record that
            // creation stored.
            freshPerson();
            if (mode == orvw::kModeEdit && f.size) person_->dialog(act::ok());
            ASSERT_TRUE(pass(f.id, mode));
            EXPECT_EQ(joinLines(passDrawing(*obj_)), joinLines(created));
            EXPECT_EQ(storedRecord(*obj_), record);
            EXPECT_EQ(person_->pending(), 0u);
            // A redraw works from the record alone, so a question asked during it is an error. An
            // edit opens the dialog unless the element has no record, and accepting it unchanged
            // must leave the record as it was.
            if (mode == orvw::kModeRedraw || f.size == 0) {
                EXPECT_TRUE(person_->asked().empty());
            }
        }
        // A cancelled dialog places nothing and says nothing.
        if (f.size) {
            nextRow();
            person_->dialog(act::cancel());
            EXPECT_FALSE(pass(f.id, orvw::kModeCreate));
            // A cancelled dialog is told apart from a failure by the error id -1, cast because the
            // field is compared as unsigned. The message count of 0 shows that the user is told
            // nothing.
            EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
            EXPECT_EQ(messages(), 0u);
        }
    }
}

// A stored record of another size is refused; a word other than 0 or 1 is taken as set, so it
// draws as the word 1 does.
TEST_F(CreatorTest, AStoredRecordOfAnotherSizeIsRefusedAndAnyWordIsTakenAsSet) {
    // The ids cover the record sizes 16, 32, 28 and 92, and 2718 adds the 16-byte record edited in
    // the plain dialog.
    for (std::int32_t id : {2701, 2703, 2709, 2718, 2719}) {
        SCOPED_TRACE(id);
        const std::uint32_t size = orvw2::CreatorRowOf(id)->recordSize;
        nextRow();
        // Two bytes are fewer than the smallest of these records, so the size check must stop the
        // pass before any word is read.
        const std::vector<std::uint8_t> shortRecord(2, 0);
        GR_InitDataOrvwObjGR(shortRecord.data(), 2);
        EXPECT_FALSE(pass(id, orvw::kModeRedraw));
        EXPECT_EQ(obj_->m_errorId, 20033u);

        // Words are 32 bits and little-endian, so byte 4 is the low byte of the second word: it
        // reads 1 in the first record and 2 in the other, and all else is zero.
        std::vector<std::uint8_t> one(size, 0), two(size, 0);
        one[4] = 1;  // the second radio word
        two[4] = 2;
        nextRow();
        GR_InitDataOrvwObjGR(one.data(), size);
        ASSERT_TRUE(pass(id, orvw::kModeRedraw));
        // Kept before the second record goes in, since the next pass replaces the group that
        // passDrawing reads.
        const Lines wanted = passDrawing(*obj_);
        nextRow();
        GR_InitDataOrvwObjGR(two.data(), size);
        ASSERT_TRUE(pass(id, orvw::kModeRedraw));
        EXPECT_EQ(passDrawing(*obj_), wanted);
        EXPECT_EQ(obj_->m_errorId, 0u);
    }
}

// ---- the flags bits after the dialog

struct SetpfCase {
    std::int32_t id;
    bool onFunction, left;
    char state;  // 'o', 'c', 'p'; ignored by 16-byte records
    bool correct;
    // mask names the bits that the answers may change and bits their expected values; outside the
    // mask the word must equal kMarkFlags. A mask of 0, as for 2704 and 2718, says that the
    // answers leave the word alone.
    std::uint32_t mask, bits;
};

// The answers that give the record: the direction and the check box before the base point and
// the state, since the base point on the function greys the direction and a closed contact the
// check box.
std::vector<DialogAction> answersFor(const SetpfCase& c, std::uint32_t size) {
    // The record size decides which controls exist: 16 bytes have direction and base point, 28 add
    // the state, 32 add the check box as well. The row {2703, true, false, 'c', true} gives radio
    // 9973, check 9951 set, radio 9976, radio 9972 and OK.
    std::vector<DialogAction> a;
    a.push_back(act::radio(c.left ? 9974 : 9973));
    if (size == 32) a.push_back(act::check(9951, c.correct ? 1 : 0));
    if (size >= 28) a.push_back(act::radio(c.state == 'o' ? 9975 : c.state == 'c' ? 9976 : 9977));
    a.push_back(act::radio(c.onFunction ? 9972 : 9971));
    a.push_back(act::ok());
    return a;
}

// Some bits depend on two answers at once. For 2709, bit 0x800 is set for left with open and for
// right with closed, and clear for the other two pairings; 2710 sets it for right with open and
// left with closed. For 2703 on the function, a closed contact gives 0x0400 without 0x1000 even
// when the correction was ticked, while an open one facing left gives 0x1800.
TEST_F(CreatorTest, TheFlagsBitsFollowTheBasePointTheDirectionAndTheContact) {
    // clang-format off
    const SetpfCase cases[] = {
        {2701, true,  true,  'o', false, 0x840, 0x840},
        {2701, true,  false, 'o', false, 0x840, 0x040},
        {2701, false, true,  'o', false, 0x840, 0x000},
        {2702, true,  false, 'o', false, 0x180, 0x180},
        {2702, false, false, 'o', false, 0x180, 0x000},
        {2703, false, false, 'o', true,  0x1C00, 0x1000},
        {2703, true,  false, 'c', true,  0x1C00, 0x0400},
        {2703, true,  true,  'o', true,  0x1C00, 0x1800},
        {2703, true,  false, 'p', false, 0x1C00, 0x0000},
        {2704, true,  true,  'o', false, 0, 0},
        {2705, true,  false, 'o', false, 0x80, 0x80},
        {2706, true,  true,  'c', false, 0x800, 0x800},
        {2706, true,  false, 'c', false, 0x800, 0x000},
        {2707, true,  false, 'c', true,  0x1600, 0x0400},
        {2707, true,  false, 'o', true,  0x1600, 0x1200},
        {2707, false, false, 'c', true,  0x1600, 0x0000},
        {2708, true,  false, 'o', true,  0x17A0, 0x13A0},
        {2708, true,  false, 'c', true,  0x17A0, 0x0400},
        {2708, true,  false, 'p', true,  0x17A0, 0x1200},
        {2708, false, true,  'o', false, 0x17A0, 0x0000},
        {2709, true,  true,  'o', false, 0x800, 0x800},
        {2709, true,  false, 'c', false, 0x800, 0x800},
        {2709, true,  false, 'o', false, 0x800, 0x000},
        {2709, true,  true,  'c', false, 0x800, 0x000},
        {2710, true,  false, 'o', false, 0x800, 0x800},
        {2710, true,  true,  'c', false, 0x800, 0x800},
        {2710, true,  true,  'o', false, 0x800, 0x000},
        {2711, true,  true,  'o', false, 0x800, 0x800},
        {2712, true,  true,  'c', false, 0x800, 0x800},
        {2713, false, true,  'o', false, 0x800, 0x000},
        {2714, true,  true,  'o', false, 0x800, 0x800},
        {2716, true,  false, 'c', false, 0x200, 0x200},
        {2717, true,  true,  'o', false, 0x200, 0x200},
        {2717, false, true,  'o', false, 0x200, 0x000},
        {2718, true,  false, 'o', false, 0, 0},
    };
    // clang-format on
    for (const SetpfCase& c : cases) {
        // The trace reads like "2703 B L o K": base point on the function, direction, state,
        // correction ticked.
        SCOPED_TRACE(testing::Message()
                     << c.id << (c.onFunction ? " B" : "") << (c.left ? " L" : " R") << " "
                     << c.state << (c.correct ? " K" : ""));
        nextRow();
        const std::uint32_t size = orvw2::CreatorRowOf(c.id)->recordSize;
        for (const DialogAction& a : answersFor(c, c.id == 2718 ? 16 : size)) person_->dialog(a);
        ASSERT_TRUE(pass(c.id, orvw::kModeCreate));
        EXPECT_EQ(person_->pending(), 0u);
        // For 2701 on the function and facing right, mask 0x840 and bits 0x040 turn 0x11A017 into
        // 0x11A057; facing left gives 0x11A857. Comparing the whole word also catches a change
        // outside the mask.
        EXPECT_EQ(obj_->m_flags, (kMarkFlags & ~c.mask) | c.bits) << std::hex << obj_->m_flags;
    }
}

// The contactor's mark draws its half circle counter-clockwise; one whose stored flags word says
// it stands clockwise (onto a contact, by element 2719) is redrawn and edited so where there is
// no placed mark to read the side from.
TEST_F(CreatorTest, AContactorsMarkIsRedrawnWithItsHalfCircleAsItsStoredFlagsWordSays) {
    // Gives the first arc line, or an empty string when there is none, so a missing arc fails the
    // comparison instead of passing unseen.
    const auto arcOf = [this] {
        for (const std::string& line : passDrawing(*obj_))
            if (line.find("arcp") != std::string::npos) return line;
        return std::string();
    };
    person_->dialog(act::ok());
    ASSERT_TRUE(pass(2704, orvw::kModeCreate));
    EXPECT_EQ(obj_->m_flags, kMarkFlags);
    // The number before the style is the arc's direction: 1 is counter-clockwise, -1 clockwise.
    EXPECT_EQ(arcOf(), "  arcp 11.5 0 1 10.5 0 12.5 0 1 s1");
    for (const bool clockwise : {true, false}) {
        // The bit is put straight into the object's flags word, in place of one read from storage;
        // the record from the creation above stays in use.
        obj_->m_flags = kMarkFlags | (clockwise ? orvw::kFlagArcClockwise : 0u);
        const std::string arc = clockwise ? "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1"
                                          : "  arcp 11.5 0 1 10.5 0 12.5 0 1 s1";
        // Edit follows redraw on the same object, so the bit has to survive the redraw for the
        // edit to draw the same side.
        for (std::uint32_t mode :
             {std::uint32_t{orvw::kModeRedraw}, std::uint32_t{orvw::kModeEdit}}) {
            SCOPED_TRACE(testing::Message()
                         << (clockwise ? "clockwise" : "counter-clockwise") << ", mode " << mode);
            freshPerson();
            if (mode == orvw::kModeEdit) person_->dialog(act::ok());
            ASSERT_TRUE(pass(2704, mode));
            EXPECT_EQ(arcOf(), arc);
            // The pass must also leave the bit as it found it, since the next pass reads the side
            // from there.
            EXPECT_EQ(obj_->m_flags & orvw::kFlagArcClockwise,
                      clockwise ? orvw::kFlagArcClockwise : 0u);
        }
    }
}

// A placed contactor's mark, edited, is drawn the way its arc stands in the document, whichever
// form its flags word was stored in: the edit draws it without a mirror, so a mark mirrored with
// its contact keeps its side. The flags word then says how it stands.
TEST_F(CreatorTest, AnEditedContactorsMarkIsDrawnAsItsArcStandsWhicheverFormItsFlagsWordHas) {
    const std::string clockwise = "  arcp 11.5 0 1 10.5 0 12.5 0 -1 s1";
    const std::string counter = "  arcp 11.5 0 1 10.5 0 12.5 0 1 s1";
    // The two mirrors cancel out: with neither or both the arc stands clockwise, with exactly one
    // it stands counter-clockwise. The member stands is a reference to one of the two strings
    // above, which outlive the table.
    const struct {
        const char* what;
        bool mirroredContact, contactorMirrored;
        const std::string& stands;  // the arc as the automatic drawing left it
    } pictures[] = {
        {"on a contact", false, false, clockwise},
        {"on a mirrored contact", true, false, counter},
        {"mirrored, on a contact", false, true, counter},
        {"mirrored, on a mirrored contact", true, true, clockwise},
    };
    Lines drawn;
    std::uint32_t flagsDrawn = 0;
    // The edit reaches this replacement with the symbol already drawn on the object, so the lines
    // and the flags word are copied out at that moment. Both variables are captured by reference
    // and must live as long as the replacement can be called.
    overrides_.put(orvw::placementSeams().runGeneric, [&](orvw::COrvwObjGR& o) {
        drawn = passDrawing(o);
        flagsDrawn = o.m_flags;
    });
    for (const auto& c : pictures)
        for (const bool withBit : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << c.what << (withBit ? ", stored with the bit" : ", without it"));
            nextRow();
            orvw2::ParAvtoFunkcKontakt r = avtoRecord(2704);
            r.contactorMirrored = c.contactorMirrored ? 1 : 0;
            // The automatic drawing of 2719 makes the mark here with function 2704 chosen, which
            // gives a real placed mark whose arc can be read from the document.
            const Pointed p =
                pointOnto(swtest::placeContact(1, 0, 0, 0, 1, c.mirroredContact), r, 2704);
            ASSERT_NE(p.mark, 0u);
            // Confirms the starting picture before the edit. These lines come without the dump's
            // indentation, so it is added for the comparison.
            ASSERT_EQ("  " + p.lines[0], c.stands);
            // The same picture stored in the other form.
            std::uint32_t flags = 0;
            // The present word is read first so that just the direction bit is changed below; the
            // other bits stay as the placement stored them.
            ASSERT_TRUE(GR_GetMacroParamOrvFunck(p.mark, &flags, nullptr));
            const std::uint32_t form = withBit ? flags | orvw::kFlagArcClockwise
                                               : flags & ~std::uint32_t{orvw::kFlagArcClockwise};
            // The four words make up the 16-byte record of 2704, one set word in each pair of
            // radio buttons. The record is the same in both forms, so only the flags word differs.
            const std::uint32_t words[4] = {1, 0, 1, 0};
            ASSERT_TRUE(GR_SaveDataOrvwObjGR(p.mark, 2704, form, words, sizeof words));
            // Emptied so that lines captured earlier cannot pass for those of this edit; if the
            // edit never reaches the seam, the check after it fails.
            drawn.clear();
            orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = 0;
            // Names the mark being edited for the length of the call and is set back to 0 right
            // after it, so the next row does not start with an edit in progress.
            orvw::theApp.m_refMacroEdit = p.mark;
            obj_->EditPlacedSymbol(p.mark);
            orvw::theApp.m_refMacroEdit = 0;
            ASSERT_FALSE(drawn.empty());
            // The same arc is expected for both stored forms: the document decides the side, and
            // the stored bit does not.
            EXPECT_EQ(drawn[0], c.stands);
            // The bit is expected from the arc and not from the stored form, so a word saved
            // without it gains it when the arc is clockwise, and one saved with it loses it when
            // the arc is counter-clockwise.
            EXPECT_EQ(flagsDrawn & orvw::kFlagArcClockwise,
                      c.stands == clockwise ? orvw::kFlagArcClockwise : 0u);
        }
}

// ---- element 2719

TEST_F(CreatorTest, TheFunctionKindIsChosenAndKeptForThePointingAndNothingIsDrawn) {
    obj_->CreateAndDraw(orvw::kModeSlide, 2719);
    const Lines slide = passDrawing(*obj_);
    ASSERT_EQ(slide.size(), 1u);
    EXPECT_EQ(slide[0], "  text 0 0 0 5 1 0 t* \"Автоматическая отрисовка функций\"");

    // The radio buttons run on from 9971 in the order of the functions, so 9986 stands for index
    // 15 and 9988 for index 17. Ticking the cycle box adds 0x4000 to the flags word.
    const struct {
        int radio;
        int cycle;
        std::uint32_t flags;
    } cases[] = {{9971, 1, 0x1981F2 | 0x4000}, {9986, 0, 0x1981F2}, {9988, 1, 0x1981F2 | 0x4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        nextRow();
        person_->dialog({act::radio(c.radio), act::check(9955, c.cycle), act::ok()});
        ASSERT_TRUE(pass(2719, orvw::kModeCreate));
        EXPECT_EQ(obj_->m_flags, c.flags) << std::hex << obj_->m_flags;
        const std::vector<std::uint8_t> record = storedRecord(*obj_);
        // Fatal, because the copy below reads sizeof r bytes from this vector. memcpy also avoids
        // reading the struct through a pointer to unaligned bytes.
        ASSERT_EQ(record.size(), 92u);
        orvw2::ParAvtoFunkcKontakt r;
        std::memcpy(&r, record.data(), sizeof r);
        EXPECT_EQ(orvw2::OneSetWord(r.flag, 18), c.radio - 9971);
        EXPECT_EQ(r.drawByCycle, static_cast<std::uint32_t>(c.cycle));
        // The answers do not touch these four words, so they show the defaults that a new record
        // carries.
        EXPECT_EQ(r.includeInContact, 1u);
        EXPECT_EQ(r.correctContact, 1u);
        EXPECT_EQ(r.contactorMirrored, 0u);
        EXPECT_EQ(r.selfReturnOnChangeover, 1u);
        EXPECT_TRUE(passDrawing(*obj_).empty()) << "the marks are drawn onto pointed contacts";
    }
    nextRow();
    person_->dialog(act::cancel());
    EXPECT_FALSE(pass(2719, orvw::kModeCreate));
    EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
}

// ---- the name of the chosen function for the pointing prompt

TEST_F(CreatorTest, ThePromptEndsWithTheChosenFunctionsNameAndItsElementIsAnswered) {
    // These texts are the prompt's own and not the element names: 2707 and 2715 are worded
    // differently, and 2716 and 2717 carry a prefix and lack the closing full stop.
    const char* names[18] = {"\"Автоматическое срабатывание\".",
                             "\"Выключатель\".",
                             "\"Выключатель разъединитель\".",
                             "\"Контактор\".",
                             "\"Разъединитель\".",
                             "\"Концевой выключатель\".",
                             "\"С самовозвратом\".",
                             "\"Без самовозврата\".",
                             "\"Опережение при срабатывании\".",
                             "\"Запаздывание при срабатывании\".",
                             "\"Импульсный при срабатывании\".",
                             "\"Импульсный при возврате\".",
                             "\"Импульсный при срабатывании и возврате\".",
                             "\"Дугогашение\".",
                             "\"Термоконтакт\".",
                             "Функция: \"Термический\"",
                             "Функция: \"Инерционный\"",
                             "\"Ртутный\"."};
    // The entry library's pointing process completes its prompt through this seam.
    const auto& complete = orvw::symbolLibrarySeams().contactFunctionPrompt;
    // Fatal, since calling an empty function object would throw inside the loop.
    ASSERT_TRUE(complete);
    for (int i = 0; i < 18; ++i) {
        orvw2::ParAvtoFunkcKontakt r = avtoRecord(2701 + i);
        // The name is appended to what the buffer already holds, so the prompt's beginning has to
        // be there first and the buffer needs room for both. The id starts at -5, a value no
        // element has, so a call that leaves it unwritten is noticed.
        char text[256] = "Prompt ";
        std::int32_t id = -5;
        GetStrNaimFunkcKontAvtDraw(&r, text, &id);
        EXPECT_EQ(id, 2701 + i);
        EXPECT_EQ(std::string(text), "Prompt " + cp(names[i])) << i;
        char bySeam[256] = "Prompt ";
        std::int32_t seamId = -5;
        // The seam must give the same text and id as the direct call, so it gets a buffer and an
        // id of its own.
        complete(&r, bySeam, &seamId);
        EXPECT_STREQ(bySeam, text);
        EXPECT_EQ(seamId, id);
    }
}

TEST_F(CreatorTest, ARecordWithoutExactlyOneKindNamesNoneAndAnswersElement0) {
    // Each change breaks the record that avtoRecord made for 2701. The last leaves a single
    // nonzero word, but its value is 2: here a word has to be exactly 1 to count, unlike in the
    // drawing of stored records, where 2 is taken as set.
    const std::function<void(orvw2::ParAvtoFunkcKontakt&)> records[] = {
        [](orvw2::ParAvtoFunkcKontakt& r) { r.flag[0] = 0; },                  // none
        [](orvw2::ParAvtoFunkcKontakt& r) { r.flag[1] = 1; },                  // 2701 and 2702
        [](orvw2::ParAvtoFunkcKontakt& r) { r.flag[0] = 0, r.flag[17] = 2; },  // a word of 2
    };
    for (const auto& make : records) {
        orvw2::ParAvtoFunkcKontakt r = avtoRecord(2701);
        make(r);
        char text[64] = "Prompt ";
        std::int32_t id = -5;
        GetStrNaimFunkcKontAvtDraw(&r, text, &id);
        EXPECT_EQ(id, 0);
        EXPECT_STREQ(text, "Prompt ");
    }
    // Without a record the text pointer may be null too, and the id is still written, so a caller
    // can rely on 0 instead of its old value.
    std::int32_t id = -5;
    GetStrNaimFunkcKontAvtDraw(nullptr, nullptr, &id);
    EXPECT_EQ(id, 0);
}

TEST_F(CreatorTest, APusherRecordWithoutExactlyOneKindNamesNone) {
    // The two words are cleared together or set together, giving no kind or two. This call has no
    // element number to answer, so the unchanged prompt is the sign that no name was found.
    for (int several : {0, 1}) {
        orvw2::ParTolkatel r;
        r.flag[0] = several ? 1 : 0;
        r.flag[3] = several ? 1 : 0;
        char text[64] = "Prompt ";
        GetStrNaimTolkKontAvtDraw(&r, text);
        EXPECT_STREQ(text, "Prompt ") << several;
    }
}

}  // namespace
}  // namespace functest
