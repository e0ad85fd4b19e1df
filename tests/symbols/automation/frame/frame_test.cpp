// The protective-execution frame (4514): its row, creator and flags, its dialog's rules, the
// frame drawn around a placed symbol by pointing and by two corners through the entry library's
// processes, and a bounding rectangle that the host cannot give.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "automation/zashit_ispoln.h"
#include "common/creator_engine.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace frametest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;
using plat::user::CursorAction;
using plat::user::DialogAction;
using plat::user::DialogView;
using Lines = std::vector<std::string>;

std::string cp(const std::string& utf8) {
    // Expected texts are typed in UTF-8 here, while the resources they are compared with hold the
    // single-byte code page, so each literal has to pass through this first.
    return plat::text::cp(utf8);
}

#pragma pack(push, 1)
// Byte image of the 24-byte record kept with a frame: four 32-bit flags (16 bytes), six bytes of
// distance and two of filler. The packing and the size check matter because the tests copy and
// compare it as raw memory. The distance is text, so "2.00" takes five bytes with its terminator.
// The initial values are those the dialog leaves when it is accepted unchanged.
struct Record {
    std::uint32_t byPointing = 1, byCorners = 0, include = 1, cycle = 0;
    char distance[6] = "2.00";
    std::uint8_t unused[2] = {};
};
#pragma pack(pop)
static_assert(sizeof(Record) == 24);

std::vector<std::uint8_t> bytes(const Record& r) {
    std::vector<std::uint8_t> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

// The top-level macros of element `id` in the current document.
std::vector<std::uint32_t> macrosOf(std::uint32_t id) {
    std::vector<std::uint32_t> out;
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
        std::uint32_t got = 0;
        // A macro for which the call fails is passed over, and so is one that carries another
        // element's number.
        if (GR_GetMacroParamOrvFunck(m, nullptr, &got) && got == id) out.push_back(m);
    }
    DeleteIterator(it);
    ResultNULL();
    return out;
}

// The contents of a macro as the recorder writes them, its own line left out.
Lines contentsOf(std::uint32_t macro) {
    Lines lines = plat::host::dumpObject(plat::host::model(), macro);
    if (!lines.empty()) lines.erase(lines.begin());
    for (std::string& l : lines) l.erase(0, 2);
    return lines;
}

// A reference hot point as a placed macro keeps it.
std::string ref(const std::string& xy, int number = 0) {
    // With the default number, "12.5 6.5" becomes point 12.5 6.5 s0 l250 hp 0 3 followed by three
    // empty quoted strings.
    return "point " + xy + " s0 l250 hp " + std::to_string(number) + " 3 \"\" \"\" \"\"";
}

// Adds a symbol to point at, a scripted cursor and shortcuts for running the creator. prompts_ is
// both the record of what was asked and the position in the cursor script, and cursorFixes does
// not empty it, so a test scripts the cursor once.
class FrameTest : public componenttest::SymbolObjectTest {
  protected:
    // A library symbol (a capacitor's block) whose drawing spans (0, -4)-(10, 4).
    static std::uint32_t placeSymbol() {
        Macro(1);
        LineSeg(0, 0, 10, 0, 1);
        LineSeg(5, -4, 5, 4, 1);
        const std::uint32_t m = EndObj();
        // Saving the number 1301 with the macro is what makes it a library symbol rather than a
        // loose group of lines; it has no record, hence the null pointer and zero size.
        EXPECT_TRUE(GR_SaveDataOrvwObjGR(m, 1301, 0, nullptr, 0));
        return m;
    }
    // The cursor answers: the fixes in order, then Escape.
    void cursorFixes(std::vector<CursorAction> fixes) {
        person_->onCursor =
            [this, fixes = std::move(fixes)](
                const plat::user::CursorQuestion& q) -> std::optional<CursorAction> {
            prompts_.push_back(q.prompt);
            // The prompt is already recorded at this point, so the first question sees a size of 1
            // and takes fix 0. With two fixes, the third question falls through to the default
            // action, which ends the pointing.
            if (prompts_.size() <= fixes.size()) return fixes[prompts_.size() - 1];
            return CursorAction{};
        };
    }
    std::size_t messages() const {
        return person_->askedOf<plat::user::MessageBoxQuestion>().size();
    }
    // Runs the creator alone on the fixture's object, to look at its record, flags and slide. The
    // tests that need a frame in the document call CreateAndDraw instead, which goes on to the
    // placement.
    bool pass(std::uint32_t mode) {
        obj_->m_id = 4514;
        obj_->m_mode = mode;
        return obj_->Pass(mode);
    }
    std::vector<std::string> prompts_;
};

TEST_F(FrameTest, TheRowNameAndDialogAreTheFramesAndTheSlideIsADashedSquare) {
    const orvw2::CreatorRow* row = orvw2::CreatorRowOf(4514);
    ASSERT_NE(row, nullptr);
    const char* problem = orvw2::CreatorRowProblem(*row);
    EXPECT_EQ(problem, nullptr) << problem;
    EXPECT_EQ(row->flags, 0x1981B6u);
    EXPECT_EQ(row->recordSize, 24u);
    EXPECT_TRUE(row->drawnElsewhere);
    const std::string* name = plat::res::loadString("orvw", 4514);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, cp("Защитное исполнение\nЗащитное исполнение"));

    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", 12313);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Защитное исполнение"));
    const struct {
        int id;
        plat::res::ControlKind kind;
        const char* text;
    } controls[] = {
        {9933, plat::res::ControlKind::Group, "Способ отрисовки "},
        {9971, plat::res::ControlKind::Radio, "Указанием устройства"},
        {9972, plat::res::ControlKind::Radio, "Указанием точек"},
        {9934, plat::res::ControlKind::Group, "Параметры отрисовки "},
        {9941, plat::res::ControlKind::Static, "Расстояние до устройства, мм"},
        {9920, plat::res::ControlKind::Edit, ""},
        {9951, plat::res::ControlKind::Check, "Включать в макроэлемент"},
        {9952, plat::res::ControlKind::Check, "Отрисовка по циклу"},
    };
    // Controls are looked up by id, so their order in the template is free, but a changed id, kind
    // or caption fails.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        const plat::res::ControlTemplate* ct = t->control(c.id);
        ASSERT_NE(ct, nullptr);
        EXPECT_EQ(ct->kind, c.kind);
        EXPECT_EQ(ct->text, cp(c.text));
    }
    // Five characters, as in "10.00", are the most that the six-byte distance holds together with
    // its terminator.
    EXPECT_EQ(t->control(9920)->limit, 5);
    EXPECT_NE(t->control(9965), nullptr);

    // The slide: a dashed square with its corners as reference points; nothing is asked.
    const Lines square = {"seg 0 0 0 20 s4", "seg 0 20 20 20 s4", "seg 20 20 20 0 s4",
                          "seg 20 0 0 0 s4"};
    ASSERT_NE(row->custom, nullptr);
    // The square is checked twice: here by calling the row's own drawing routine inside a macro,
    // and below through a whole pass in slide mode, which must come to the same segments.
    EXPECT_EQ(joinLines(drawingdata::drawnInMacro([row] { row->custom(*row, nullptr); })),
              joinLines(square));
    EXPECT_EQ(
        componenttest::hotPointsOf(*obj_),
        (std::vector<componenttest::HotPointSeen>{{0, 0, 3}, {0, 20, 3}, {20, 20, 3}, {20, 0, 3}}));
    nextRow();
    ASSERT_TRUE(pass(orvw::kModeSlide));
    ASSERT_NE(obj_->m_refMacro, 0u);
    // The slide's macro holds the four segments alone, while a placed frame's macro has its
    // reference points after them.
    EXPECT_EQ(joinLines(contentsOf(obj_->m_refMacro)), joinLines(square));
    EXPECT_TRUE(person_->askedOf<DialogView>().empty());
}

// The record the dialog leaves and the placement bits that follow from it; the creator itself
// draws nothing outside its slide.
TEST_F(FrameTest, TheDialogsAnswersAreStoredAndSetThePlacementBits) {
    // The flags start from the row's 0x1981B6. Pointing adds 0x40, joining the macro adds 0x2000
    // and drawing by cycle adds 0x4000. The defaults point and join, so they add 0x2040 and give
    // 0x19A1F6; by corners with the cycle on and joining off, only 0x4000 is added.
    const struct {
        const char* name;
        std::vector<DialogAction> actions;
        Record stored;
        std::uint32_t flags;
    } cases[] = {
        {"defaults: by pointing, joined", {act::ok()}, Record{}, 0x1981B6u | 0x2040u},
        {"by pointing, alone, by cycle, 5 mm",
         {act::check(9951, 0), act::check(9952, 1), act::edit(9920, "5"), act::ok()},
         Record{1, 0, 0, 1, "5"},
         0x1981B6u | 0x4040u},
        {"by corners, joined",
         {act::radio(9972), act::ok()},
         Record{0, 1, 1, 0},
         0x1981B6u | 0x2000u},
        {"by corners, by cycle",
         {act::radio(9972), act::check(9951, 0), act::check(9952, 1), act::ok()},
         Record{0, 1, 0, 1},
         0x1981B6u | 0x4000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nextRow();
        for (const DialogAction& a : c.actions) person_->dialog(a);
        ASSERT_TRUE(pass(orvw::kModeCreate));
        ASSERT_EQ(obj_->m_nDataSize, 24u);
        // Comparing bytes asks more than comparing values: after a typed "5" the rest of the
        // distance and the two filler bytes must be zero as well.
        EXPECT_EQ(std::vector<std::uint8_t>(obj_->m_pData, obj_->m_pData + 24), bytes(c.stored));
        EXPECT_EQ(obj_->m_flags, c.flags) << std::hex << obj_->m_flags;
        // The entry library draws the frame: the creator's own macro stays empty.
        if (obj_->m_refMacro) {
            EXPECT_TRUE(contentsOf(obj_->m_refMacro).empty());
        }
    }
}

TEST_F(FrameTest, ADistanceOutsideHalfAMillimetreToTenIsRefused) {
    // The values lie on both sides of the range, two of them close to its ends: 0.4 below 0.5, and
    // 10.01 above 10.
    for (const char* typed : {"0.4", "0", "10.01", "99"}) {
        SCOPED_TRACE(typed);
        nextRow();
        // A refused distance leaves the dialog open, so the script needs a cancel after the OK to
        // get out of it; that cancel is why the pass answers false.
        person_->dialog({act::edit(9920, typed), act::ok(), act::cancel()});
        EXPECT_FALSE(pass(orvw::kModeCreate));
        EXPECT_GE(messages(), 1u) << "the range is told";
    }
    // The bounds themselves are taken.
    for (const char* typed : {"0.5", "10"}) {
        nextRow();
        person_->dialog({act::edit(9920, typed), act::ok()});
        EXPECT_TRUE(pass(orvw::kModeCreate)) << typed;
    }
}

// What the person sees: the distance and its label greyed while the frame is drawn by corners;
// "Отрисовка по циклу" cleared and greyed while a placed frame is edited.
TEST_F(FrameTest, TheDistanceGoesWithPointingAndAnEditedFrameDoesNotCycle) {
    const struct {
        bool editing;
        bool corners;
        bool distanceOn;
        bool cycleOn;
    } cases[] = {{false, false, true, true},
                 {false, true, false, true},
                 {true, false, true, false},
                 {true, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "editing " << c.editing << " corners " << c.corners);
        nextRow();
        // A non-zero reference here, together with the edit mode passed below, is what makes the
        // row an edit. It is set back to 0 at the end of the row.
        orvw::theApp.m_refMacroEdit = c.editing ? 77 : 0;
        Record r;
        r.cycle = 1;
        // Changing the first character turns the default "2.00" into "3.00", a value that can be
        // told from the default when the stored record is read back.
        r.distance[0] = '3';
        GR_InitDataOrvwObjGR(&r, sizeof r);
        std::vector<DialogView> seen;
        int step = 0;
        // When the row draws by corners, the first question is answered with the radio button and
        // its view is not kept. The view recorded is then the next one, which shows the controls
        // as they stand after the switch. Otherwise the first view is recorded and accepted at
        // once.
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            if (v.templateId != 12313) return DialogAction{};
            if (step++ == 0 && c.corners) return act::radio(9972);
            seen.push_back(v);
            return act::ok();
        };
        ASSERT_TRUE(pass(c.editing ? orvw::kModeEdit : orvw::kModeCreate));
        ASSERT_FALSE(seen.empty());
        // These stay empty, and cycleChecked stays -1, when the dialog has no such control, so a
        // missing control fails the comparison instead of passing for a disabled or cleared one.
        std::optional<bool> edit, label, cycle;
        int cycleChecked = -1;
        for (const auto& cv : seen.back().controls) {
            if (cv.id == 9920) edit = cv.enabled;
            if (cv.id == 9941) label = cv.enabled;
            if (cv.id == 9952) {
                cycle = cv.enabled;
                cycleChecked = cv.checked;
            }
        }
        EXPECT_EQ(edit, c.distanceOn);
        EXPECT_EQ(label, c.distanceOn);
        EXPECT_EQ(cycle, c.cycleOn);
        // A new frame takes the defaults (cycle off); an edited one has its cycle cleared.
        EXPECT_EQ(cycleChecked, 0);
        Record stored;
        std::memcpy(&stored, obj_->m_pData, sizeof stored);
        EXPECT_EQ(stored.cycle, 0u);
        // The distance stays in the record whichever way the frame is drawn.
        if (c.editing) {
            EXPECT_STREQ(stored.distance, "3.00");
        }
        orvw::theApp.m_refMacroEdit = 0;
    }
}

TEST_F(FrameTest, PointedOntoAPlacedSymbolTheFrameLiesTheDistanceAroundIt) {
    const std::uint32_t symbol = placeSymbol();
    // With joining switched off the frame is a macro of its own, which macrosOf can find by its
    // number, and the symbol must still exist afterwards.
    person_->dialog({act::check(9951, 0), act::edit(9920, "2.5"), act::ok()});
    cursorFixes({act::fix(10, 0)});
    obj_->CreateAndDraw(orvw::kModeCreate, 4514);

    ASSERT_FALSE(prompts_.empty());
    EXPECT_EQ(prompts_[0], plat::res::stringOr("orvw", 20109));
    const auto frames = macrosOf(4514);
    ASSERT_EQ(frames.size(), 1u);
    // The symbol spans (0, -4)-(10, 4), so 2.5 on every side gives x from 0 - 2.5 = -2.5 to 10 +
    // 2.5 = 12.5, and y from -6.5 to 6.5. The segments start at the lower left corner and go up,
    // right, down and back; the reference points follow in the same order of corners.
    EXPECT_EQ(joinLines(contentsOf(frames[0])),
              joinLines({"seg -2.5 -6.5 -2.5 6.5 s4", "seg -2.5 6.5 12.5 6.5 s4",
                         "seg 12.5 6.5 12.5 -6.5 s4", "seg 12.5 -6.5 -2.5 -6.5 s4",
                         ref("-2.5 -6.5"), ref("-2.5 6.5"), ref("12.5 6.5"), ref("12.5 -6.5")}));
    EXPECT_NE(ExistObj(symbol), 0u);
    EXPECT_EQ(messages(), 0u);
}

TEST_F(FrameTest, OnlyALibrarySymbolIsFramedByPointing) {
    // At y = 40 the line is well clear of the symbol, which reaches only to y = 4, so a fix on it
    // cannot hit the symbol by accident.
    LineSeg(0, 40, 10, 40, 1);  // no library symbol
    placeSymbol();
    person_->dialog({act::check(9951, 0), act::ok()});
    // The first fix lands on the bare line and brings the message, and the cursor is then asked
    // for again. The second lands on the symbol, so one message and one frame are expected.
    cursorFixes({act::fix(5, 40), act::fix(10, 0)});
    obj_->CreateAndDraw(orvw::kModeCreate, 4514);
    ASSERT_EQ(messages(), 1u);
    EXPECT_EQ(person_->askedOf<plat::user::MessageBoxQuestion>()[0].text,
              plat::res::stringOr("orvw2", 20429));
    EXPECT_EQ(macrosOf(4514).size(), 1u) << "the symbol then pointed at is framed";
}

TEST_F(FrameTest, DrawnByTwoCornersTheFrameIsTheirRectangle) {
    person_->dialog({act::radio(9972), act::check(9951, 0), act::ok()});
    cursorFixes({act::fix(2, 3), act::fix(12, 9)});
    obj_->CreateAndDraw(orvw::kModeCreate, 4514);
    ASSERT_GE(prompts_.size(), 2u);
    EXPECT_EQ(prompts_[0], plat::res::stringOr("orvw", 20107));
    EXPECT_EQ(prompts_[1], plat::res::stringOr("orvw", 20108));
    const auto frames = macrosOf(4514);
    ASSERT_EQ(frames.size(), 1u);
    const Lines lines = contentsOf(frames[0]);
    // Guards the slice below, which would run past the end of a shorter list.
    ASSERT_GE(lines.size(), 4u);
    // The corners are taken as they are: (2, 3) and (12, 9) give exactly that rectangle, without
    // the 2 mm the record still holds as its distance. Lines after the four segments are not
    // compared.
    EXPECT_EQ(
        joinLines(Lines(lines.begin(), lines.begin() + 4)),
        joinLines({"seg 2 3 2 9 s4", "seg 2 9 12 9 s4", "seg 12 9 12 3 s4", "seg 12 3 2 3 s4"}));
}

// The host cannot give the rectangle of an object without extent, nor of one that is gone: the
// routine answers false, shows the program's error and ends the pass, and draws nothing.
TEST_F(FrameTest, ARectangleTheHostCannotGiveDrawsNothingAndIsReported) {
    Macro(1);
    const std::uint32_t empty = EndObj();
    const std::uint32_t gone = placeSymbol();
    DeleteObj(gone);
    for (std::uint32_t object : {empty, gone, 0xFFFFFFu}) {
        SCOPED_TRACE(object);
        nextRow();
        Record r;
        // Cleared so that the code checked below can only come from this call.
        obj_->m_errorId = 0;
        // The call is made inside an open macro so that anything it drew would be caught there; an
        // empty macro then shows that no part of a frame was left behind.
        Macro(1);
        const bool drawn = orvw2::UkazZashitIspoln(&r, object);
        const std::uint32_t macro = EndObj();
        EXPECT_FALSE(drawn);
        EXPECT_EQ(static_cast<std::int32_t>(obj_->m_errorId), orvw::kErrorCancelled);
        EXPECT_EQ(messages(), 1u);
        EXPECT_EQ(person_->askedOf<plat::user::MessageBoxQuestion>()[0].text,
                  plat::res::stringOr("orvw2", 20014));
        EXPECT_TRUE(contentsOf(macro).empty());
        EXPECT_TRUE(componenttest::hotPointsOf(*obj_).empty());
    }
}

// Asked without an object, the routine tells whether the record wants pointing.
TEST_F(FrameTest, WithoutAnObjectTheRoutineAnswersWhetherToPoint) {
    Record r;
    // An object of 0 makes the call a question. The default record has byPointing set and gets
    // true, swapping the two flags gets false, and a null record is answered with false too.
    EXPECT_TRUE(orvw2::UkazZashitIspoln(&r, 0));
    r.byPointing = 0;
    r.byCorners = 1;
    EXPECT_FALSE(orvw2::UkazZashitIspoln(&r, 0));
    EXPECT_FALSE(orvw2::UkazZashitIspoln(nullptr, 0));
    // Ties the number 4514 to the routine tested here; with another entry, pointing at a symbol
    // would run different code from what these tests call directly.
    EXPECT_EQ(orvw2::pointedRoutineOf(4514).twoArgs, &orvw2::UkazZashitIspoln);
    EXPECT_FALSE(orvw2::ExecuteParWinZahitIsp(nullptr));
}

}  // namespace
}  // namespace frametest
