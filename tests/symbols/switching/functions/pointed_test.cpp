// The marks drawn onto pointed contacts: on the blade's side however the contact was turned,
// scaled or mirrored; the block each mark keeps; the contact corrected into its short form
// once, however often it is marked; the refusals on closed contacts and what is no contact;
// and the whole road through the entry library's pointing process and its placement of a mark
// onto a contact.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "functions_fixture.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"
#include "switching/funkc_kontakt.h"
#include "tests/symbols/switching/placed_contact.h"
#include "text/text.h"
#include "user/actions.h"
#include "user/person.h"

namespace functest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;
using plat::text::cp;
using plat::user::CursorAction;
using swtest::placeContact;

bool refusedOn(std::int32_t kind, std::int32_t type) {
    return (type == 3 || type == 4) && (kind == 2702 || kind == 2703 || kind == 2705);
}

// Coordinates within 0.001 mm alike: the pointed mark is computed from the contact's
// segments, the expected one by the host's copy of the mark on an unturned contact.
::testing::AssertionResult sameDrawing(const Lines& a, const Lines& b) {
    const auto words = [](const std::string& l) {
        std::vector<std::string> out;
        std::string w;
        for (char c : l + " ") {
            if (c != ' ') {
                w += c;
            } else if (!w.empty()) {
                out.push_back(w);
                w.clear();
            }
        }
        return out;
    };
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "\n" << joinLines(a) << "---\n" << joinLines(b);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto wa = words(a[i]), wb = words(b[i]);
        bool same = wa.size() == wb.size();
        for (std::size_t j = 0; same && j < wa.size(); ++j) {
            char* ea = nullptr;
            char* eb = nullptr;
            const double da = std::strtod(wa[j].c_str(), &ea);
            const double db = std::strtod(wb[j].c_str(), &eb);
            if (*ea == 0 && *eb == 0 && ea != wa[j].c_str() && eb != wb[j].c_str())
                same = std::fabs(da - db) < 1e-3;
            else
                same = wa[j] == wb[j];
        }
        if (!same)
            return ::testing::AssertionFailure()
                   << "line " << i << ": " << a[i] << " / " << b[i] << "\n"
                   << joinLines(a) << "---\n"
                   << joinLines(b);
    }
    return ::testing::AssertionSuccess();
}

using PointedTest = FunctionsTest;

TEST_F(PointedTest, EveryMarkLandsOnTheBladesSideHoweverTheContactIsTurnedScaledOrMirrored) {
    // 345 degrees: the contact line points to 345, the blade of a right open contact to 15, so
    // only one of the two directions has passed 360; 15 and 330 the other way round.
    for (std::int32_t kind = 2701; kind <= 2718; ++kind) {
        if (kind == 2715) continue;  // the letter stands beside the contact, upright (below)
        for (std::int32_t type = 1; type <= 6; ++type) {
            if (refusedOn(kind, type)) continue;
            // The mark on an unturned contact at the origin: its drawing is the expected one.
            nextRow();
            orvw2::ParAvtoFunkcKontakt r = avtoRecord(kind);
            r.correctContact = 0;
            const Pointed nominal = pointOnto(placeContact(type, 0, 0, 0, 1, false), r, kind);
            ASSERT_NE(nominal.mark, 0u) << kind << " type " << type;
            const Lines nominalLines = nominal.lines;
            for (double angle : {0.0, 15.0, 90.0, 180.0, 270.0, 330.0, 345.0}) {
                for (double scale : {1.0, 2.0}) {
                    for (bool mirrored : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << kind << " type " << type << " angle " << angle << " scale "
                                     << scale << (mirrored ? " mirrored" : ""));
                        nextRow();
                        const Pointed first =
                            pointOnto(placeContact(type, 0, 0, 0, 1, false), r, kind);
                        ASSERT_NE(first.mark, 0u);
                        ASSERT_EQ(joinLines(first.lines), joinLines(nominalLines));
                        // Taken where the contact stands by the host itself: turned and scaled
                        // about the base point, mirrored about the contact line.
                        const double x = 30, y = -20;
                        const std::uint32_t expected =
                            CopyObj(first.mark, 0, 0, x, y, scale, angle);
                        ASSERT_NE(expected, 0u);
                        const bool flips = mirrored && kind != 2702 && kind != 2703 &&
                                           kind != 2705 && kind != 2714;
                        if (flips)
                            lbSymmetryObj(expected, x, y, x + CosD(angle), y + SinD(angle), 0);
                        const Lines want = contentsOf(expected);

                        const std::uint32_t contact =
                            placeContact(type, x, y, angle, scale, mirrored);
                        const Pointed p = pointOnto(contact, r, kind);
                        EXPECT_TRUE(p.answer);
                        EXPECT_EQ(obj_->m_errorId, 0u);
                        EXPECT_TRUE(sameDrawing(p.lines, want));
                        EXPECT_EQ(messages(), 0u);
                        // The reference point is the contact's base point, in the sheet.
                        ASSERT_FALSE(obj_->m_hp.points.empty());
                        EXPECT_NEAR(obj_->m_hp.points.back().x, x, 1e-9);
                        EXPECT_NEAR(obj_->m_hp.points.back().y, y, 1e-9);
                    }
                }
            }
        }
    }
}

TEST_F(PointedTest, TheLetterTStandsBesideTheContactByItsBoundsUprightOrLying) {
    // Lying (type 1 at 180 degrees, scale 2): from (-30, -6.92) to (0, 0); 7 along and 1 above,
    // both scaled.
    // Upright (type 1 at 90 degrees): from (-3.46, 0) to (0, 15); left of it by 2 and the text's
    // length (0.7 x 3.5 for one character), halfway up less half the height.
    const struct {
        double angle, scale;
        std::uint32_t scaleTexts;
        const char* paragraph;
        double height;
    } cases[] = {
        {180, 2, 0, "paragraph -16 2 0 t1", 3.5},
        {180, 2, 1, "paragraph -16 2 0 t1", 7},
        {90, 1, 0, "paragraph -7.91 5.75 0 t1", 3.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.scale << " " << c.scaleTexts);
        nextRow();
        ORV_GetParDataOrvw()->parDrawObozn.scaleTexts = c.scaleTexts;
        const std::uint32_t contact = placeContact(1, 0, 0, c.angle, c.scale, false);
        const Pointed p = pointOnto(contact, avtoRecord(2715), 2715);
        ASSERT_TRUE(p.answer);
        ASSERT_EQ(p.lines.size(), 3u) << joinLines(p.lines);
        EXPECT_EQ(p.lines[0], c.paragraph);
        EXPECT_EQ(ORV_GetParDataOrvw()->parDrawObozn.scaleTexts, c.scaleTexts) << "restored";
        const auto& styles = plat::host::model().document()->textStyles;
        ASSERT_FALSE(styles.empty());
        EXPECT_DOUBLE_EQ(styles.back().height(), c.height);
        ORV_GetParDataOrvw()->parDrawObozn.scaleTexts = 0;
    }
}

// The mark's block: its element, the flags word and the record as a mark of its own kind on
// that contact would hold it.
TEST_F(PointedTest, TheMarkKeepsTheRecordOfItsKindOnThatContact) {
    const struct {
        std::int32_t kind, type;
        bool include;
        std::uint32_t flags;
        std::vector<std::uint32_t> words;
        bool contactorMirrored = false;  // "Функцию "Контактор" - зеркально"
        bool mirroredContact = false;    // the contact mirrored about its own line
    } cases[] = {
        {2701, 1, true, 0x11A017, {1, 0, 1, 0}},
        {2701, 6, false, 0x118017, {1, 0, 0, 1}},
        {2706, 3, true, 0x11A017, {1, 0, 1, 0, 0, 1, 0}},
        {2703, 5, true, 0x11A017, {1, 0, 1, 0, 0, 0, 1, 0}},
        {2708, 2, true, 0x11A017, {1, 0, 0, 1, 1, 0, 0, 0}},
        {2718, 4, true, 0x11A017, {1, 0, 0, 1}},
        {2718, 5, true, 0x11A017, {1, 0, 1, 0}},
        {2715, 1, true, 0x19A015, {}},
        {2715, 2, false, 0x198015, {}},
        // The contactor's half circle drawn clockwise, the other way than its creator draws it,
        // is kept in the flags word; drawn "mirrored" it is the creator's way.
        {2704, 1, true, 0x51A017, {1, 0, 1, 0}},
        {2704, 4, false, 0x518017, {1, 0, 0, 1}},
        {2704, 1, true, 0x11A017, {1, 0, 1, 0}, true},
        // A mirrored contact mirrors the mark with it, which turns the half circle round once
        // more: the bit says how it stands.
        {2704, 1, true, 0x11A017, {1, 0, 1, 0}, false, true},
        {2704, 4, false, 0x518017, {1, 0, 0, 1}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " type " << c.type << (c.mirroredContact ? " mirrored" : ""));
        nextRow();
        orvw2::ParAvtoFunkcKontakt r = avtoRecord(c.kind);
        r.includeInContact = c.include ? 1 : 0;
        r.contactorMirrored = c.contactorMirrored ? 1 : 0;
        const Pointed p = pointOnto(placeContact(c.type, 0, 0, 0, 1, c.mirroredContact), r, c.kind);
        ASSERT_NE(p.mark, 0u);
        std::uint32_t flags = 0, id = 0;
        ASSERT_TRUE(GR_GetMacroParamOrvFunck(p.mark, &flags, &id));
        EXPECT_EQ(id, static_cast<std::uint32_t>(c.kind));
        EXPECT_EQ(flags, c.flags) << std::hex << flags;
        const std::uint32_t size = GetMacroParamSize(p.mark);
        ASSERT_EQ(size, 12 + 4 * c.words.size());
        std::vector<std::uint32_t> block(size / 4);
        ASSERT_NE(GetMacroParam(p.mark, block.data(), size), 0u);
        EXPECT_EQ(std::vector<std::uint32_t>(block.begin() + 3, block.end()), c.words);
    }
}

// ---- the correction of the contact under the mark

struct Correction {
    const char* what;
    std::int32_t type, kind;
    double angle, scale;
    bool withRecord;  // pointed (drawn) or placed by hand (no record)
    bool correct;     // the record's "Корректировать контакт"
    Lines segments;   // the contact's segments after the first and after the second time
};

TEST_F(PointedTest, TheContactIsCorrectedIntoItsShortFormOnceHoweverOftenItIsMarked) {
    // The segments of a contact at the origin: the hinge side's fixed segment, the far one,
    // the blade and the changeover's stub and its arm.
    // clang-format off
    const Correction cases[] = {
        {"open right", 1, 2703, 0, 1, true, true,
         {"4.5 0 0 0", "15 0 11.25 0", "4.5 0 10.5 3.46"}},
        {"open right, twice as large", 1, 2703, 0, 2, true, true,
         {"9 0 0 0", "30 0 22.5 0", "9 0 21 6.92"}},
        {"open right, upright, twice as large", 1, 2703, 90, 2, true, true,
         {"0 9 0 0", "0 30 0 22.5", "0 9 -6.92 21"}},
        {"open left", 2, 2703, 0, 1, true, true,
         {"15 0 10.5 0", "3.75 0 0 0", "4.5 3.46 10.5 0"}},
        {"self-return, open right", 1, 2707, 0, 1, true, true,
         {"4.5 0 0 0", "15 0 11.5 0", "4.5 0 10.5 3.46"}},
        {"self-return placed by hand, open left", 2, 2707, 0, 1, false, true,
         {"15 0 10.5 0", "3.5 0 0 0", "4.5 3.46 10.5 0"}},
        {"self-return, changeover right: the stub only", 5, 2707, 0, 1, true, true,
         {"4.5 0 0 0", "15 0 10.5 0", "4.5 0 11.5 4.04", "10.5 3 10.5 6", "10.5 6 15 6"}},
        {"self-return, changeover left: the stub only", 6, 2707, 0, 1, true, true,
         {"15 0 10.5 0", "4.5 0 0 0", "3.5 4.04 10.5 0", "4.5 3 4.5 6", "4.5 6 0 6"}},
        {"no self-return, changeover right: the stub and the fixed segment", 5, 2708, 0, 1,
         true, true,
         {"4.5 0 0 0", "15 0 11.25 0", "4.5 0 11.5 4.04", "10.5 3.25 10.5 6", "10.5 6 15 6"}},
        {"no self-return placed by hand, changeover right: the stub only", 5, 2708, 0, 1,
         false, true,
         {"4.5 0 0 0", "15 0 10.5 0", "4.5 0 11.5 4.04", "10.5 3.25 10.5 6", "10.5 6 15 6"}},
        {"switch-disconnector, changeover right", 5, 2703, 0, 1, true, true,
         {"4.5 0 0 0", "15 0 11.25 0", "4.5 0 11.5 4.04", "10.5 2 10.5 6", "10.5 6 15 6"}},
        {"no self-return, closed: never", 3, 2708, 0, 1, true, true,
         {"4.5 0 0 0", "15 0 10.5 0", "4.5 0 11.5 -4.04", "10.5 -4 10.5 0"}},
        {"self-return placed by hand, closed left: never", 4, 2707, 0, 1, false, true,
         {"15 0 10.5 0", "4.5 0 0 0", "3.5 -4.04 10.5 0", "4.5 -4 4.5 0"}},
        {"a switch asks for none", 1, 2702, 0, 1, true, true,
         {"4.5 0 0 0", "15 0 10.5 0", "4.5 0 10.5 3.46"}},
        {"correction off", 1, 2703, 0, 1, true, false,
         {"4.5 0 0 0", "15 0 10.5 0", "4.5 0 10.5 3.46"}},
    };
    // clang-format on
    for (const Correction& c : cases) {
        SCOPED_TRACE(c.what);
        nextRow();
        const std::uint32_t contact = placeContact(c.type, 0, 0, c.angle, c.scale, false);
        orvw2::ParAvtoFunkcKontakt r = avtoRecord(c.kind);
        r.correctContact = c.correct ? 1 : 0;
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            if (c.withRecord) {
                const Pointed p = pointOnto(contact, r, c.kind);
                EXPECT_TRUE(p.answer) << "a mark is drawn every time";
            } else {
                EXPECT_FALSE(CreateFantomUkazaniem(2719, nullptr, contact, c.kind));
            }
            EXPECT_EQ(joinLines(segmentsOf(contact)), joinLines(c.segments));
        }
        EXPECT_EQ(messages(), 0u);
    }
}

TEST_F(PointedTest, AMirroredChangeoverContactHasItsStubMovedTowardsItsLine) {
    const std::uint32_t mirrored = placeContact(5, 0, 0, 0, 1, true);
    EXPECT_TRUE(pointOnto(mirrored, avtoRecord(2707), 2707).answer);
    EXPECT_TRUE(pointOnto(mirrored, avtoRecord(2707), 2707).answer);
    const Lines segments = segmentsOf(mirrored);
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[3], "10.5 -3 10.5 -6");
}

// ---- refusals and what cannot be drawn onto

TEST_F(PointedTest, ASwitchOrDisconnectorIsRefusedOnAClosedContactWithItsMessage) {
    const struct {
        std::int32_t kind;
        const char* text;
    } refusals[] = {
        {2702, "Извините! Функция \"Выключатель\" \nна замкнутом контакте не ставится!"},
        {2705, "Извините! Функция \"Разъеденитель\" \nна замкнутом контакте не ставится!"},
        {2703,
         "Извините! Функция \"Выключатель - разъеденитель\" \nна замкнутом контакте не ставится!"},
    };
    for (const auto& f : refusals)
        for (std::int32_t type : {3, 4}) {
            SCOPED_TRACE(testing::Message() << f.kind << " type " << type);
            nextRow();
            const std::uint32_t contact = placeContact(type, 0, 0, 0, 1, true);
            const Lines before = segmentsOf(contact);
            const Pointed p = pointOnto(contact, avtoRecord(f.kind), f.kind);
            EXPECT_FALSE(p.answer);
            EXPECT_EQ(obj_->m_errorId, 0u);
            EXPECT_EQ(ReturnResult(), LR_OK);
            ASSERT_EQ(messages(), 1u);
            EXPECT_EQ(messageText(0), cp(f.text));
            const auto boxes = person_->askedOf<plat::user::MessageBoxQuestion>();
            EXPECT_EQ(boxes[0].flags & 0xF0, 0x30u) << "a notice, not an error";
            EXPECT_EQ(joinLines(segmentsOf(contact)), joinLines(before));
            EXPECT_TRUE(obj_->m_hp.points.empty());
        }
}

TEST_F(PointedTest, WhatIsNoReadableContactIsTheProgramsErrorAndAnUnknownKindDrawsNothing) {
    const auto withBlock = [](std::uint32_t macro, std::uint32_t type) {
        EXPECT_TRUE(GR_SaveDataOrvwObjGR(macro, 2601, 0x40003, &type, sizeof type));
        return macro;
    };
    const auto macroOf = [](int segments) {
        Macro(1);
        for (int i = 0; i < segments; ++i) LineSeg(0, i, 4.5, i, 1);
        return EndObj();
    };
    const struct {
        const char* what;
        std::function<std::uint32_t()> object;
    } rows[] = {
        {"type 0", [&] { return withBlock(macroOf(4), 0); }},
        {"type 7", [&] { return withBlock(macroOf(4), 7); }},
        {"a changeover contact of three segments", [&] { return withBlock(macroOf(3), 5); }},
        {"an open contact of two segments", [&] { return withBlock(macroOf(2), 1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        nextRow();
        const Pointed p = pointOnto(row.object(), avtoRecord(2701), 2701);
        EXPECT_FALSE(p.answer);
        EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
        ASSERT_EQ(messages(), 1u);
        EXPECT_EQ(messageText(0), cp("ОШИБКА ПРОГРАММЫ ORV!"));
    }
    for (std::int32_t kind : {0, 2700, 2719, 2601}) {
        SCOPED_TRACE(kind);
        nextRow();
        const std::uint32_t contact = placeContact(1, 0, 0, 0, 1, false);
        const Pointed p = pointOnto(contact, avtoRecord(2701), kind);
        EXPECT_FALSE(p.answer);
        EXPECT_EQ(obj_->m_errorId, 0u);
        EXPECT_EQ(messages(), 0u);
        EXPECT_EQ(joinLines(segmentsOf(contact)), "4.5 0 0 0\n15 0 10.5 0\n4.5 0 10.5 3.46\n");
    }
}

// ---- through the entry library

std::vector<std::uint32_t> macrosOf(std::uint32_t elementId) {
    std::vector<std::uint32_t> out;
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
        std::uint32_t id = 0;
        if (GR_GetMacroParamOrvFunck(m, nullptr, &id) && id == elementId) out.push_back(m);
    }
    DeleteIterator(it);
    ResultNULL();
    return out;
}

TEST_F(PointedTest, ThePointingProcessNamesTheFunctionAndMarksOnlyContacts) {
    const std::uint32_t contact = placeContact(1, 0, 0, 0, 1, false);
    LineSeg(0, 40, 10, 40, 1);  // no library symbol
    const std::uint32_t other = placeContact(2, 0, 80, 0, 1, false);
    GR_SaveDataOrvwObjGR(other, 2614, 0, nullptr, 0);  // a library symbol, no contact
    // "Выключатель", and no cycle back to the dialog after the mark.
    person_->dialog({act::radio(9972), act::check(9955, 0), act::ok()});
    std::vector<std::string> prompts;
    const std::vector<CursorAction> cursor = {act::fix(5, 40), act::fix(5, 80), act::fix(5, 0)};
    person_->onCursor = [&](const plat::user::CursorQuestion& q) -> std::optional<CursorAction> {
        prompts.push_back(q.prompt);
        if (prompts.size() <= cursor.size()) return cursor[prompts.size() - 1];
        return CursorAction{};
    };
    obj_->CreateAndDraw(orvw::kModeCreate, 2719);

    ASSERT_FALSE(prompts.empty());
    EXPECT_NE(prompts[0].find(cp("\"Выключатель\".")), std::string::npos) << prompts[0];
    ASSERT_EQ(messages(), 2u);
    EXPECT_EQ(messageText(0), plat::res::stringOr("orvw2", 20429));  // not a library symbol
    EXPECT_EQ(messageText(1), plat::res::stringOr("orvw", 20122));   // a symbol, not a contact
    const auto marks = macrosOf(2702);
    ASSERT_EQ(marks.size(), 1u) << "one mark, on the contact";
    const Lines lines = contentsOf(marks[0]);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "seg 9.5 1 11.5 -1 s1");
    EXPECT_NE(ExistObj(contact), 0u);
}

TEST_F(PointedTest, AMarkPlacedByHandOnAContactCorrectsItOnce) {
    // The placement process of a symbol of its own, which the fixture leaves out.
    overrides_.put(orvw::placementSeams().runGeneric,
                   [](orvw::COrvwObjGR& obj) { obj.RunGeneric(); });
    const std::uint32_t contact = placeContact(5, 0, 0, 0, 1, false);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        freshPerson();
        // 2708 with its defaults: base point on the contact, right, open, corrected.
        person_->dialog(act::ok());
        int fixes = 0;
        person_->onCursor = [&](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
            return fixes++ == 0 ? std::optional<CursorAction>(act::fix(0, 0)) : CursorAction{};
        };
        obj_->ReleaseBlock();
        obj_->CreateAndDraw(orvw::kModeCreate, 2708);
        EXPECT_EQ(macrosOf(2708).size(), static_cast<std::size_t>(time));
        const Lines segments = segmentsOf(contact);
        ASSERT_EQ(segments.size(), 5u);
        EXPECT_EQ(segments[1], "15 0 10.5 0") << "a placed mark moves the stub alone";
        EXPECT_EQ(segments[3], "10.5 3.25 10.5 6");
    }
}

}  // namespace
}  // namespace functest

namespace functest {
namespace {

// Every mark on every contact type, one row a function, written into the build folder to be
// looked at; the lower half turned by 330 degrees and mirrored.
TEST_F(PointedTest, WritesAPictureOfEveryMarkOnEveryContact) {
    plat::host::model().document()->lineStyles[1].colour = 0;  // printed black
    for (std::int32_t kind = 2701; kind <= 2718; ++kind)
        for (std::int32_t type = 1; type <= 6; ++type)
            for (int turned = 0; turned < 2; ++turned) {
                const double x = (type - 1) * 25.0 + turned * 160.0;
                const double y = -(kind - 2701) * 20.0;
                const std::uint32_t contact =
                    placeContact(type, x, y, turned ? 330 : 0, 1, turned != 0);
                const Pointed p = pointOnto(contact, avtoRecord(kind), kind);
                EXPECT_EQ(p.answer, !refusedOn(kind, type)) << kind << " type " << type;
            }
    for (std::int32_t kind = 2701; kind <= 2718; ++kind)
        Text(-20, -(kind - 2701) * 20.0, 0, 2.5, 1.0, 0, std::to_string(kind).c_str());
    const std::string path = std::string(ORVW_BINARY_DIR) + "/pictures/contact-functions.svg";
    // The folder of the pictures is made by whichever test writes one first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(plat::host::writeSvg(0, path)) << path;
}

}  // namespace
}  // namespace functest
