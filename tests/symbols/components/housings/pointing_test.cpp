// Housings fitted by pointing: the pointing routines on placed diodes, thyristors and
// transistors turned, scaled and mirrored, with the numbers the routines take from them worked
// out by hand; what they do with a symbol that lacks what they read; and the whole pointing
// process of the entry library with the real creators, its notices and what it leaves.
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "components/diodes.h"
#include "components/housings.h"
#include "components/thyristors.h"
#include "components/transistors.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "tests/entry/library_test.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "user/actions.h"

namespace semitest {
namespace {

namespace act = plat::user::act;

orvw2::ParKorpDiodTir diodRecord(const char* diameter = nullptr) {
    orvw2::ParKorpDiodTir r{};
    r.circleShape = 1;
    r.onSymbol = 1;
    r.include = 1;
    r.standardDiameter = diameter ? 0 : 1;
    std::memcpy(r.diameter, diameter ? diameter : "9.00",
                std::strlen(diameter ? diameter : "9.00"));
    return r;
}

orvw2::ParKorpTrn trnRecord(const char* diameter = nullptr) {
    orvw2::ParKorpTrn r{};
    r.shape[0] = 1;
    r.onSymbol = 1;
    r.include = 1;
    r.standardDiameter = diameter ? 0 : 1;
    const char* d = diameter ? diameter : "10.00";
    std::memcpy(r.diameter, d, std::strlen(d));
    r.emitterCount[0] = '2';
    return r;
}

// The extent of an object as {x1, y1, x2, y2} rounded to 0.001 mm.
std::vector<double> extentOf(std::uint32_t object) {
    double r[4] = {};
    EXPECT_NE(GetObjGabaritRect(object, r), 0u);
    std::vector<double> out;
    for (double v : r) out.push_back(std::round(v * 1000) / 1000);
    return out;
}

class Pointing : public SemiconductorTest {
  protected:
    // A symbol as the entry library leaves it placed: its drawing and the point objects of its
    // hot points in one macro with the symbol's block, under the local system (x, y, angle,
    // scale), and mirrored about its axis when asked.
    std::uint32_t placed(std::int32_t id, const std::function<void()>& draw, double x, double y,
                         double angle = 0, double scale = 1, bool mirrored = false) {
        obj_->m_hp.Clear();
        Mtr(x, y, angle, scale);
        Macro(1);
        draw();
        const std::uint32_t macro = EndObj();
        EXPECT_TRUE(obj_->m_hp.CreateHotPoints(macro, false));
        DeleteMtr();
        if (mirrored) lbSymmetryObj(macro, x, y, x + CosD(angle), y + SinD(angle), 0);
        EXPECT_TRUE(GR_SaveDataOrvwObjGR(macro, static_cast<std::uint32_t>(id), 0, nullptr, 0));
        obj_->m_hp.Clear();
        return macro;
    }
    // The housing fitted onto `macro` in a macro of its own, as the pointing process opens it:
    // its lines in the sheet and its hot points where they will be created.
    template <class Record>
    Picture fitted(std::int32_t housing, Record record, std::uint32_t macro, std::int32_t pointed,
                   bool* answer, std::uint32_t* made = nullptr) {
        obj_->m_hp.Clear();
        Macro(1);
        *answer = CreateFantomUkazaniem(housing, &record, macro, pointed);
        const std::uint32_t housingMacro = EndObj();
        if (made) *made = housingMacro;
        Picture p = contents(housingMacro);
        for (const orvw::CHotPoint& h : obj_->m_hp.points)
            p.points.push_back({obj_->m_hp.xOrigin + h.x, obj_->m_hp.yOrigin + h.y, h.type});
        return p;
    }
};

// A two-sided Zener diode placed at twice its size: k = 2 from its 30 mm lead, the horizontal
// oblong; straight and turned by 90 degrees.
TEST_F(Pointing, AHousingFitsATwoSidedZenerDiodeAtTwiceItsSize) {
    bool answer = false;
    std::uint32_t diode = placed(
        3004, [] { orvw2::DrawDiod(7); }, 100, 50, 0, 2);
    Picture p = fitted(3012, diodRecord(), diode, 3004, &answer);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(samePicture(
        p, {{"arcp 112.5 50 9 112.5 41 112.5 59 -1 s1", "arcp 117.5 50 9 117.5 41 117.5 59 1 s1",
             "seg 112.5 59 117.5 59 s1", "seg 112.5 41 117.5 41 s1"},
            {{100, 50, 3}}}));
    nextRow();
    diode = placed(
        3004, [] { orvw2::DrawDiod(7); }, 100, 50, 90, 2);
    p = fitted(3012, diodRecord(), diode, 3004, &answer);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(samePicture(
        p, {{"arcp 100 62.5 9 109 62.5 91 62.5 -1 s1", "arcp 100 67.5 9 109 67.5 91 67.5 1 s1",
             "seg 91 62.5 91 67.5 s1", "seg 109 62.5 109 67.5 s1"},
            {{100, 50, 3}}}));
}

// The housing's reference point lies on the symbol's axis, at the housing's left end, however
// the diode is turned and scaled: a diameter of 14 puts it 2 mm before the anode at scale 1.
TEST_F(Pointing, TheReferencePointOfAFittedHousingLiesOnTheSymbolsAxis) {
    const struct {
        double angle, scale;
        HotPointSeen point;
    } cases[] = {{0, 1, {98, 50, 3}},
                 {90, 1, {100, 48, 3}},
                 {30, 2, {100 - 4 * std::cos(M_PI / 6), 48, 3}},
                 {180, 1.5, {103, 50, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.scale);
        nextRow();
        const std::uint32_t diode = placed(
            3001, [] { orvw2::DrawDiod(0); }, 100, 50, c.angle, c.scale);
        bool answer = false;
        const Picture p = fitted(3012, diodRecord("14.00"), diode, 3001, &answer);
        EXPECT_TRUE(answer);
        ASSERT_EQ(p.points.size(), 1u);
        EXPECT_EQ(p.points[0], c.point);
        ASSERT_EQ(p.lines.size(), 1u);
        // The circle of radius 7 k about the point 5 k along the axis.
        const double cx = 100 + 5 * c.scale * std::cos(c.angle * M_PI / 180);
        const double cy = 50 + 5 * c.scale * std::sin(c.angle * M_PI / 180);
        EXPECT_EQ(p.lines[0], "circle " + plat::host::num(cx) + " " + plat::host::num(cy) + " " +
                                  plat::host::num(7 * c.scale) + " s1");
    }
}

// Thyristors: the symmetric ones get the vertical oblong from their 3 mm lead; the gate turn-off
// thyristor keeps its lead first, so its housing sits on it.
TEST_F(Pointing, AThyristorHousingFitsTheThyristorsLead) {
    bool answer = false;
    std::uint32_t t = placed(
        3207, [] { orvw2::DrawTiristor(8); }, 0, 0);
    Picture p = fitted(3212, diodRecord(), t, 3207, &answer);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(samePicture(p, expectedPicture("housings", "tiristor-vertical")));
    nextRow();
    t = placed(
        3202, [] { orvw2::DrawTiristor(4); }, 10, 20);
    p = fitted(3212, diodRecord(), t, 3202, &answer);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(samePicture(p, {{"circle 15 20 4.5 s1"}, {{10, 20, 3}}}));
}

// The diode bridge is a diode too: its first segment, the 10 mm between its rhombus's corners,
// gives scale 1 and puts the circle on the bridge's middle.
TEST_F(Pointing, ADiodeHousingMayBeFittedOntoTheBridge) {
    const std::uint32_t bridge = placed(
        3005, [] { orvw2::DrawDiod(10); }, 0, 0);
    bool answer = false;
    const Picture p = fitted(3012, diodRecord(), bridge, 3005, &answer);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(samePicture(p, {{"circle 10 0 4.5 s1"}, {{5, 0, 3}}}));
}

// Field-effect transistors: the shape and standard radius of the kind, a typed diameter as
// typed, and the housing mirrored with a mirrored transistor.
TEST_F(Pointing, ATransistorHousingTakesItsShapeFromThePointedKind) {
    const struct {
        std::int32_t id;
        std::function<void()> draw;
        bool mirrored;
        const char* diameter;
        const char* circle;
    } cases[] = {
        {3303, [] { orvw2::DrawTranzistor(2, 0, 0); }, false, "14.00", "circle 5 2 7 s1"},
        {3303, [] { orvw2::DrawTranzistor(2, 0, 0); }, true, "14.00", "circle 5 -2 7 s1"},
        {3304, [] { orvw2::DrawTranzistor(3, 0, 0); }, false, nullptr, "circle 5 2 5.4 s1"},
        {3305, [] { orvw2::DrawTranzistorIzolZatvor(0, 1, 1, 0); }, false, nullptr,
         "circle 5 2.5 5.4 s1"},
        {3305, [] { orvw2::DrawTranzistorIzolZatvor(0, 1, 1, 0); }, true, nullptr,
         "circle 5 -2.5 5.4 s1"},
        {3306, [] { orvw2::DrawTranzistorZatvorShotki(0, 1); }, false, nullptr,
         "circle 5 3 6.4 s1"},
        {3307, [] { orvw2::DrawTranzistor(6, 0, 0); }, false, nullptr, "circle 5 2 5 s1"},
        {3309, [] { orvw2::DrawTranzistor(15, -1, 0); }, false, nullptr, "circle 7 2 5.4 s1"},
        {3310, [] { orvw2::DrawTranzistor(19, 1, 0); }, true, nullptr, "circle 7 -2 5.4 s1"},
        // A bipolar transistor is never mirrored: its housing is symmetric.
        {3301, [] { orvw2::DrawTranzistor(1, -1, 0); }, true, nullptr, "circle 7 0 5 s1"},
        {3315, [] { orvw2::DrawTranzistor(5, -10, 0); }, false, "20.00", "circle 7 0 10 s1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.mirrored ? " mirrored" : ""));
        nextRow();
        const std::uint32_t t = placed(c.id, c.draw, 0, 0, 0, 1, c.mirrored);
        bool answer = false;
        const Picture p = fitted(3316, trnRecord(c.diameter), t, c.id, &answer);
        EXPECT_TRUE(answer);
        EXPECT_TRUE(samePicture(p, {{c.circle}, {{0, 0, 3}}}));
    }
}

// The multi-emitter transistor with 5 emitters: the oblong takes all five at any scale and is
// mirrored about the transistor's axis so that it extends the way the emitters go. The emitters
// are counted from the bar, t = 0.4 (L2 - 6) + 1, whatever the count the transistor was drawn
// with: nine (a stored "9") make an oblong 8 x 2.5 longer than one, none (a stored "0", the bar
// from 0.5 to -3) one of -1.5, which lies below the axis, where the bar's nearer end says the
// emitters go.
TEST_F(Pointing, AMultiEmitterHousingTakesItsEmittersAndFollowsThemUpOrDown) {
    const struct {
        const char* what;
        std::int32_t side;
        bool mirrored;
        double angle, scale;
        std::vector<double> extent;
        std::int32_t emitters = 5;
    } cases[] = {
        {"emitters up", 1, false, 0, 1, {100, 45, 110, 69}},
        {"emitters up, scale 2", 1, false, 0, 2, {100, 40, 120, 88}},
        {"emitters down, mirrored", -1, true, 0, 1, {100, 45, 110, 69}},
        {"emitters down", -1, false, 0, 1, {100, 31, 110, 55}},
        {"emitters up, mirrored", 1, true, 0, 1, {100, 31, 110, 55}},
        // Turned: the housing turns with the transistor's axis.
        {"emitters down, turned by 90", -1, false, 90, 1, {95, 50, 119, 60}},
        {"emitters up, turned by 90", 1, false, 90, 1.5, {71.5, 50, 107.5, 65}},
        {"9 emitters up", 1, false, 0, 1, {100, 45, 110, 79}, 9},
        {"no emitter", 1, false, 0, 1, {100, 43.5, 110, 55}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nextRow();
        const std::int32_t side = c.side, n = c.emitters;
        const std::uint32_t t = placed(
            3314, [side, n] { orvw2::DrawTranzistor(21, side, n); }, 100, 50, c.angle, c.scale,
            c.mirrored);
        bool answer = false;
        std::uint32_t housing = 0;
        const Picture p = fitted(3316, trnRecord(), t, 3314, &answer, &housing);
        EXPECT_TRUE(answer);
        // Two half circles and the two sides, the emitters 2.5 mm apart.
        ASSERT_EQ(p.lines.size(), 4u);
        EXPECT_EQ(extentOf(housing), c.extent);
        EXPECT_EQ(p.points, (std::vector<HotPointSeen>{{100, 50, 3}}));
    }
}

// A symbol that lacks what the routine reads, or whose lead has no length, gives no scale: the
// routine shows the program's error, ends the pass and answers false, drawing nothing.
TEST_F(Pointing, ASymbolWithoutWhatTheHousingIsFittedToIsRefused) {
    const struct {
        const char* what;
        std::int32_t housing, pointed;
        std::function<void()> draw;
    } cases[] = {
        {"a diode of circles", 3012, 3001, [] { Circle(5, 0, 2, 1); }},
        {"a diode of no length", 3012, 3001, [] { LineSeg(3, 3, 3, 3, 1); }},
        {"a thyristor of no length", 3212, 3207, [] { LineSeg(0, 0, 0, 0, 1); }},
        {"a transistor without point", 3316, 3303, [] { orvw2::DrawTranzistorPolevoi(); }},
        {"a transistor of circles", 3316, 3301,
         [] {
             Circle(5, 0, 2, 1);
             HP_AddHotPoint(0, 0, 1, nullptr, 0, nullptr);
         }},
        {"a multi-emitter transistor without its bar", 3316, 3314,
         [] {
             LineSeg(5, 0, 0, 0, 1);
             HP_AddHotPoint(0, 0, 1, nullptr, 0, nullptr);
         }},
        {"a multi-emitter transistor of no length", 3316, 3314,
         [] {
             LineSeg(0, 0, 0, 0, 1);
             LineSeg(5, 3, 5, -3, 1);
             HP_AddHotPoint(0, 0, 1, nullptr, 0, nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nextRow();
        const std::uint32_t symbol = placed(c.pointed, c.draw, 100, 50);
        bool answer = true;
        const Picture p = c.housing == 3316
                              ? fitted(c.housing, trnRecord(), symbol, c.pointed, &answer)
                              : fitted(c.housing, diodRecord(), symbol, c.pointed, &answer);
        EXPECT_FALSE(answer);
        EXPECT_TRUE(p.lines.empty());
        EXPECT_TRUE(p.points.empty());
        EXPECT_EQ(obj_->m_errorId, orvw::kErrorCancelled);
        ASSERT_EQ(boxes(), 1u);
        EXPECT_EQ(lastBoxText(), cp("ОШИБКА ПРОГРАММЫ ORV!"));
        EXPECT_EQ(ReturnResult(), LR_OK);
    }
}

TEST_F(Pointing, WithoutAnObjectTheRoutinesAnswerWhetherPointingIsWanted) {
    orvw2::ParKorpDiodTir d = diodRecord();
    orvw2::ParKorpTrn t = trnRecord();
    EXPECT_TRUE(orvw2::UkazKorpusDiod(&d, 0, 0));
    EXPECT_TRUE(orvw2::UkazKorpusTiristor(&d, 0, 0));
    EXPECT_TRUE(orvw2::UkazKorpusTranzistor(&t, 0, 0));
    d.drawInPlace = 1;
    t.drawInPlace = 1;
    EXPECT_FALSE(orvw2::UkazKorpusDiod(&d, 0, 0));
    EXPECT_FALSE(orvw2::UkazKorpusTiristor(&d, 0, 0));
    EXPECT_FALSE(orvw2::UkazKorpusTranzistor(&t, 0, 0));
    EXPECT_FALSE(orvw2::UkazKorpusDiod(nullptr, 0, 0));
    EXPECT_FALSE(orvw2::UkazKorpusTranzistor(nullptr, 0, 0));
    EXPECT_TRUE(collected().empty());
    EXPECT_EQ(boxes(), 0u);
}

// ---- the whole pointing process with the real creators

class PointingProcess : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        librarytest::useSystemFolderCopy();
        SetEnableTaskAccess(1);
        ASSERT_NE(lbNewDocument(1, ""), 0u);
    }
    void TearDown() override {
        LibraryTest::TearDown();
        plat::host::resetHost();
    }
    // Element `id` placed as a person places it: its dialog (if any) with its defaults, fixed
    // at (x, y), then the process left.
    void place(std::uint32_t id, double x, double y) { run(id, {{x, y}}); }
    // The housing of `id` with its defaults, fitted by pointing at the points given in turn.
    void pointAt(std::uint32_t id, std::vector<std::pair<double, double>> points) {
        run(id, std::move(points));
    }
    // Runs element `id` with its dialog answered with its defaults and the cursor fixed at the
    // points in turn, then Escape for whatever the process asks after them.
    void run(std::uint32_t id, std::vector<std::pair<double, double>> points) {
        person_->onDialog = [](const plat::user::DialogView&) { return act::ok(); };
        person_->onCursor = [points,
                             i = std::size_t{0}](const plat::user::CursorQuestion&) mutable {
            if (i >= points.size()) return act::escape();
            const auto [x, y] = points[i++];
            return act::fix(x, y);
        };
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, id);
        }
        person_->onDialog = nullptr;
        person_->onCursor = nullptr;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& q : person_->askedOf<plat::user::MessageBoxQuestion>())
            out.push_back(q.text);
        return out;
    }
    // The element ids of the library's macros anywhere in the document.
    static std::vector<std::uint32_t> symbols() {
        std::vector<std::uint32_t> ids;
        const plat::host::Model& m = plat::host::model();
        for (plat::host::Ref r = 1; r < 100000; ++r)
            if (m.exists(r, plat::host::ObjType::Macro))
                if (const plat::host::Extra* e = m.findExtra(r); e && e->macroParams)
                    ids.push_back(e->macroParams->elementId);
        return ids;
    }
    static int count(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(PointingProcess, AHousingIsFittedOntoThePointedDiodeAndNowhereElse) {
    place(3004, 0, 0);
    place(1301, 0, 40);
    ASSERT_EQ(count(symbols(), 3004), 1);
    // Nothing there, a capacitor, then the diode.
    pointAt(3012, {{200, 200}, {5, 40}, {7, 1}});
    const std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], cp("Обозначение не найдено!"));
    EXPECT_EQ(shown[1], cp("Это не обозначение диода библиотеки ORV!"));
    EXPECT_EQ(count(symbols(), 3012), 1);
    EXPECT_EQ(count(symbols(), 3004), 1);
    // The housing is the horizontal oblong round the diode at scale 1.
    const std::vector<std::string> lines = plat::host::dumpDocument(plat::host::model());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    seg 6.25 4.5 8.75 4.5 s1"), lines.end())
        << plat::host::joinLines(lines);
}

TEST_F(PointingProcess, ATransistorWithAHousingOfItsOwnIsRefused) {
    person_->dialog(act::press(9901));
    place(3312, 0, 0);
    person_->onDialog = nullptr;
    ASSERT_EQ(count(symbols(), 3312), 1);
    pointAt(3316, {{5, 0}});
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], cp("В обозначение транзистора корпус отрисован!"));
    EXPECT_EQ(count(symbols(), 3316), 0);
}

// A diode whose drawing was damaged: the program's error, and no housing is left; the diode
// stays as it was.
TEST_F(PointingProcess, ADamagedDiodeGivesTheProgramsErrorAndLeavesNoHousing) {
    Macro(1);
    Circle(0, 0, 3, 1);
    const std::uint32_t damaged = EndObj();
    ASSERT_TRUE(GR_SaveDataOrvwObjGR(damaged, 3001, 0, nullptr, 0));
    const std::size_t before = plat::host::dumpDocument(plat::host::model()).size();
    pointAt(3012, {{3, 0}});
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], cp("ОШИБКА ПРОГРАММЫ ORV!"));
    EXPECT_EQ(count(symbols(), 3012), 0);
    EXPECT_NE(ExistObj(damaged), 0u);
    EXPECT_EQ(plat::host::dumpDocument(plat::host::model()).size(), before);
}

}  // namespace
}  // namespace semitest
