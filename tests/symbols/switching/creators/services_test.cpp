// The services around placed contacts: the contact type of a placed object, the names of the
// pusher kinds for the pointing prompt, and the pusher pointed onto a placed contact, which must
// land on the blade's side however the contact was turned, scaled or mirrored.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "creator_fixture.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "res/resources.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_creators.h"
#include "switching/switching_records.h"
#include "tests/symbols/switching/placed_contact.h"
#include "text/text.h"
#include "user/person.h"

namespace swtest {
namespace {

using plat::host::joinLines;

// The dump holds a line for the object itself besides those of its contents, which is why the
// tests below read one line as an empty macro and more than one as a drawing.
Lines dumpOf(std::uint32_t object) {
    return plat::host::dumpObject(plat::host::model(), object);
}

// `kind` is the zero-based index of the flag to set, so it must stay within 0 to 9 as the callers
// keep it. The flags are cleared first because a flag that a fresh record starts with would
// otherwise leave two kinds marked at once.
orvw2::ParTolkatel pusherOfKind(int kind) {
    orvw2::ParTolkatel r;
    for (std::uint32_t& f : r.flag) f = 0;
    r.flag[kind] = 1;
    return r;
}

using ContactTypeTest = SwitchingTest;

// The number given to `placeContact` has to come back unchanged through the exported query. The
// loop covers both ends of the range, 1 and 6, which the pointing process also relies on when it
// picks the blade.
TEST_F(ContactTypeTest, APlacedContactAnswersTheLastWordOfItsBlock) {
    for (std::int32_t type = 1; type <= 6; ++type) {
        const std::uint32_t contact = placeContact(type, 10, 20, 0, 1, false);
        EXPECT_EQ(GetTypeKontaktReference(contact), static_cast<std::uint32_t>(type));
    }
}

TEST_F(ContactTypeTest, ObjectsWithoutAReadableBlockOfFourBytesAnswer0) {
    const std::uint32_t segment = LineSeg(0, 0, 1, 1, 1);
    EXPECT_EQ(GetTypeKontaktReference(segment), 0u);
    EXPECT_EQ(GetTypeKontaktReference(0), 0u);
    EXPECT_EQ(GetTypeKontaktReference(0xDEAD), 0u);
    // A macro without a stored block: the object is a proper macro, yet there is no last word to
    // read.
    Macro(1);
    LineSeg(0, 0, 1, 1, 1);
    const std::uint32_t bare = EndObj();
    EXPECT_EQ(GetTypeKontaktReference(bare), 0u);
    // The first byte is 5, a valid contact type, so a reader that accepted a block shorter than
    // its four-byte word could answer 5 instead of 0.
    const std::uint8_t three[3] = {5, 0, 0};
    // The short block must really be stored. If this call failed, the next check would only repeat
    // the one for a macro without a block.
    ASSERT_NE(SetMacroParam(bare, three, sizeof three, "ORVW\\orvw.mqx", "ORV", 2601, 2), 0u);
    EXPECT_EQ(GetTypeKontaktReference(bare), 0u);
    ResultNULL();
}

// The position in `names` is the flag index, so the order of the table matters: kind 3 must give
// the fourth name. The expected text is converted to Windows-1251 before it is compared, because
// the export writes in that code page.
TEST_F(ContactTypeTest, EveryPusherKindIsNamedInQuotesWithAFullStop) {
    // clang-format off
    const char* names[] = {"Задержка возврата",         "Задержка срабатывания",
                           "Задержка срабатывания и возврата", "Механическое воздействие",
                           "Без фиксации",               "Независимая фиксация",
                           "Зависимая фиксация",         "Ручное переключение",
                           "Посредством вытягивания",    "Термореле"};
    // clang-format on
    for (int kind = 0; kind < 10; ++kind) {
        orvw2::ParTolkatel r = pusherOfKind(kind);
        // The buffer already holds text, so the comparison also shows that the name is appended to
        // the prompt and does not replace it.
        char text[256] = "Prompt ";
        GetStrNaimTolkKontAvtDraw(&r, text);
        EXPECT_EQ(std::string(text),
                  "Prompt " + plat::text::cp(std::string("\"") + names[kind] + "\"."))
            << kind;
    }
}

TEST_F(SwitchingTest, ThePointingPromptOfAPusherEndsWithItsKindsName) {
    // The entry library's pointing process completes its prompt through this seam.
    const auto& complete = orvw::symbolLibrarySeams().pusherPrompt;
    ASSERT_TRUE(complete);
    // The first, a middle and the last kind are enough here, since the test above checks the names
    // themselves and this one only compares the seam with the export.
    for (int kind : {0, 4, 9}) {
        orvw2::ParTolkatel r = pusherOfKind(kind);
        char byExport[256] = "Prompt ";
        char bySeam[256] = "Prompt ";
        GetStrNaimTolkKontAvtDraw(&r, byExport);
        complete(&r, bySeam);
        EXPECT_STREQ(bySeam, byExport) << kind;
        // Two calls that both left the prompt untouched would compare equal, so the text must also
        // have grown.
        EXPECT_GT(std::strlen(bySeam), std::strlen("Prompt ")) << kind;
    }
}

class PusherPointingTest : public SwitchingTest {
  protected:
    // The pusher that the pointing process draws onto `contact`, in the macro the entry library
    // opens around it.
    Lines pointedOnto(std::uint32_t contact, orvw2::ParTolkatel r, bool* answer) {
        // The macro collects whatever the call draws, so the dump holds the pusher alone and not
        // the contact. `EndObj` must run even when the call answers false, or the next drawing
        // would land in this macro.
        Macro(1);
        *answer = CreateFantomUkazaniem(2622, &r, contact, 2601);
        const std::uint32_t macro = EndObj();
        return dumpOf(macro);
    }
    // The pusher of `kind` as drawn onto an unturned, unmirrored contact at scale 1, taken to
    // where the contact stands: under the same local system and mirrored about the same line.
    static Lines expectedPusher(int kind, std::int32_t type, double x, double y, double angle,
                                double scale, bool mirrored) {
        Macro(1);
        // Position, angle and scale come from the local system alone. The drawing call therefore
        // gets zeros and scale 1; passing the real values there as well would apply them twice.
        Mtr(x, y, angle, scale);
        orvw2::DrawTolkatel(kind, type, 1, 0.0, 0.0, 0.0, 1.0);
        DeleteMtr();
        const std::uint32_t macro = EndObj();
        // Mirroring comes after `DeleteMtr`, so the two points of the line are in the sheet's
        // coordinates. The line runs through the contact's origin along its angle: at (30, -20)
        // and 90 degrees it goes from (30, -20) to (30, -19).
        if (mirrored) lbSymmetryObj(macro, x, y, x + CosD(angle), y + SinD(angle), 0);
        Lines out = dumpOf(macro);
        // The lines are already copied into `out`, and the macro is removed so that the expected
        // pusher does not stay in the document beside the one under test.
        DeleteObj(macro);
        return out;
    }
};

// Coordinates within 0.001 mm alike: the pointed pusher is computed from the contact's
// segments, the expected one from the local system.
::testing::AssertionResult sameDrawing(const Lines& a, const Lines& b) {
    // The space added to the end flushes the last word, and runs of spaces give no empty words.
    const auto numbers = [](const std::string& l) {
        std::vector<std::string> words;
        std::string w;
        for (char c : l + " ") {
            if (c == ' ') {
                if (!w.empty()) words.push_back(w);
                w.clear();
            } else {
                w += c;
            }
        }
        return words;
    };
    // A missing or surplus line is reported before the loop, which indexes both dumps with one
    // counter.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "\n" << joinLines(a) << "\n---\n" << joinLines(b);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto wa = numbers(a[i]), wb = numbers(b[i]);
        bool same = wa.size() == wb.size();
        for (std::size_t j = 0; same && j < wa.size(); ++j) {
            char* ea = nullptr;
            char* eb = nullptr;
            const double da = std::strtod(wa[j].c_str(), &ea);
            const double db = std::strtod(wb[j].c_str(), &eb);
            // Two words count as numbers only if `strtod` consumed both of them completely and
            // read something. So 4.5000 and 4.5004 are alike and 4.500 and 4.502 are not, while a
            // word such as a name must match exactly.
            if (*ea == 0 && *eb == 0 && ea != wa[j].c_str() && eb != wb[j].c_str())
                same = std::fabs(da - db) < 1e-3;
            else
                same = wa[j] == wb[j];
        }
        if (!same)
            return ::testing::AssertionFailure()
                   << "line " << i << ": " << a[i] << " / " << b[i] << "\n"
                   << joinLines(a) << "\n---\n"
                   << joinLines(b);
    }
    return ::testing::AssertionSuccess();
}

TEST_F(PusherPointingTest, ThePusherLandsOnTheBladesSideHoweverTheContactWasTurnedOrMirrored) {
    // 345 degrees: the contact line points to 345, the blade of a right open contact to 15, so
    // only one of the two directions has passed 360.
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (double angle : {0.0, 90.0, 180.0, 270.0, 345.0, 15.0, 330.0}) {
            for (double scale : {1.0, 2.0}) {
                for (bool mirrored : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "type " << type << " angle " << angle << " scale " << scale
                                 << (mirrored ? " mirrored" : ""));
                    nextRow();
                    // The angles ending in 0 give the type itself as the kind, and 345 and 15 give
                    // the type plus 5, modulo 10. Type 2 at 345 gives 347 % 10 = 7. Over the six
                    // types this reaches all ten kinds without another loop.
                    const int kind = (type + static_cast<int>(angle)) % 10;
                    const std::uint32_t contact =
                        placeContact(type, 30, -20, angle, scale, mirrored);
                    const Lines expected =
                        expectedPusher(kind, type, 30, -20, angle, scale, mirrored);
                    bool answer = false;
                    const Lines drawn = pointedOnto(contact, pusherOfKind(kind), &answer);
                    EXPECT_TRUE(answer);
                    EXPECT_EQ(obj_->m_errorId, 0u);
                    // More than the macro's own line is required, since two empty drawings would
                    // also compare as the same.
                    EXPECT_GT(drawn.size(), 1u);
                    EXPECT_TRUE(sameDrawing(drawn, expected));
                    EXPECT_EQ(messages(), 0u);
                }
            }
        }
    }
}

// With object 0 the call only answers a question: true for a fresh record and false once
// `manualDrawing` is set. It asks the person nothing and leaves the error number at 0.
TEST_F(PusherPointingTest, WithoutAnObjectItAnswersWhetherThePusherIsPointed) {
    orvw2::ParTolkatel r;
    EXPECT_TRUE(CreateFantomUkazaniem(2622, &r, 0, 0));
    r.manualDrawing = 1;
    EXPECT_FALSE(CreateFantomUkazaniem(2622, &r, 0, 0));
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_TRUE(person_->asked().empty());
}

TEST_F(PusherPointingTest, AContactThatCannotBeReadIsAProgramErrorAndEndsSilently) {
    // Stores the contact type as the whole record of the block, which makes a plain macro pass for
    // a placed contact as far as its data goes.
    const auto withBlock = [](std::uint32_t macro, std::uint32_t type) {
        EXPECT_TRUE(GR_SaveDataOrvwObjGR(macro, 2601, 0x40003, &type, sizeof type));
        return macro;
    };
    // The segments are horizontal, 4.5 long and one unit apart. The point keeps the macro from
    // being empty when `segments` is 0, so that row tests a missing segment and not a missing
    // content.
    const auto macroOf = [](int segments) {
        Macro(1);
        for (int i = 0; i < segments; ++i) LineSeg(0, i, 4.5, i, 1);
        PointObj(0, 0, 1);
        return EndObj();
    };
    const struct {
        const char* what;
        std::function<std::uint32_t()> object;
    } rows[] = {
        {"type 0", [&] { return withBlock(macroOf(3), 0); }},
        {"type 7", [&] { return withBlock(macroOf(3), 7); }},
        // A symbol without record: the last word of its block is its tag.
        {"no record",
         [&] {
             const std::uint32_t m = macroOf(3);
             EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, 2614, 0, nullptr, 0));
             return m;
         }},
        {"no block", [&] { return macroOf(3); }},
        {"no segment", [&] { return withBlock(macroOf(0), 3); }},
        {"one segment", [&] { return withBlock(macroOf(1), 3); }},
        {"two segments", [&] { return withBlock(macroOf(2), 1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        nextRow();
        // The object is built here and not in the table, so that it is created after `nextRow` has
        // prepared the row.
        const std::uint32_t object = row.object();
        // The answer starts as true, so the false expected below must come from the call.
        bool answer = true;
        const Lines drawn = pointedOnto(object, orvw2::ParTolkatel{}, &answer);
        EXPECT_FALSE(answer);
        EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
        EXPECT_EQ(drawn.size(), 1u) << joinLines(drawn) << ": nothing is drawn";
        const auto boxes = person_->askedOf<plat::user::MessageBoxQuestion>();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, plat::res::stringOr("orvw2", 20014));
        // The literal pins the wording itself, because the line above would also hold if both
        // sides had fallen back on the same substitute text.
        EXPECT_EQ(boxes[0].text, plat::text::cp("ОШИБКА ПРОГРАММЫ ORV!"));
    }
}

}  // namespace
}  // namespace swtest
