// The housings' creators through the real current symbol object: the slides, a housing placed
// by hand in its shapes, the flags rules of both ways, the dialogs' own enabling and the
// standard diameters they write, the cycle that a placed housing cannot start, and records
// their dialogs could not have written.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "components/housings.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "res/resources.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "user/actions.h"

namespace semitest {
namespace {

namespace act = plat::user::act;
using plat::user::ControlView;
using plat::user::DialogAction;
using plat::user::DialogView;

constexpr const char* kCatalogue = "housings";

orvw2::ParKorpDiodTir diodDefaults() {
    orvw2::ParKorpDiodTir r{};
    r.circleShape = 1;
    r.onSymbol = 1;
    r.include = 1;
    r.standardDiameter = 1;
    std::memcpy(r.diameter, "9.00", 4);
    return r;
}

orvw2::ParKorpTrn trnDefaults() {
    orvw2::ParKorpTrn r{};
    r.shape[0] = 1;
    r.onSymbol = 1;
    r.include = 1;
    r.standardDiameter = 1;
    std::memcpy(r.diameter, "10.00", 5);
    r.emitterCount[0] = '2';
    return r;
}

template <class Record>
std::vector<std::uint8_t> bytesOf(const Record& r) {
    std::vector<std::uint8_t> out(sizeof r);
    std::memcpy(out.data(), &r, sizeof r);
    return out;
}

const ControlView* control(const DialogView& view, int id) {
    for (const ControlView& c : view.controls)
        if (c.id == id) return &c;
    return nullptr;
}

class HousingCreators : public CreatorTest {
  protected:
    void TearDown() override {
        orvw::theApp.m_refMacroEdit = 0;
        CreatorTest::TearDown();
    }
    // Answers the dialog with `steps` and records the dialog as the person saw it before each
    // step and once more before OK.
    void answer(std::vector<DialogAction> steps) {
        views_.clear();
        steps.push_back(act::ok());
        person().onDialog = [this, steps, i = std::size_t{0}](
                                const DialogView& v) mutable -> std::optional<DialogAction> {
            views_.push_back(v);
            if (i >= steps.size()) return std::nullopt;
            return steps[i++];
        };
    }
    std::vector<DialogView> views_;
};

TEST_F(HousingCreators, TheRowsAreSoundAndNamed) {
    const struct {
        std::int32_t id;
        const char* name;
        std::uint32_t size;
    } elements[] = {{3012, "Корпус диода", 44},
                    {3212, "Корпус тиристора", 44},
                    {3316, "Корпус транзистора", 56}};
    for (const auto& e : elements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(orvw2::CreatorRowProblem(*row), nullptr);
        EXPECT_EQ(row->recordSize, e.size);
        EXPECT_EQ(*plat::res::loadString("orvw", e.id), cp(std::string(e.name) + "\n" + e.name));

        orvw::COrvwObjGR slide;
        slide.m_mode = orvw::kModeSlide;
        bool ok = false;
        const Picture p = pass(slide, e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(samePicture(p, {expectedPicture(kCatalogue, std::to_string(e.id)).lines, {}}));
    }
    EXPECT_EQ(*plat::res::loadString("orvw2", 20718), cp("диаметра обозначения корпуса"));
}

// Placed by hand: the housing is drawn at the cursor, the window keeps its commands and only
// the inclusion and the cycle follow the dialog.
TEST_F(HousingCreators, AHousingPlacedByHandIsDrawnAsItsDialogSays) {
    const struct {
        std::int32_t id;
        std::vector<DialogAction> steps;
        const char* drawing;
        std::uint32_t flags;
    } cases[] = {
        {3012, {act::check(9951, 1)}, "diod-by-hand-defaults", 0x10A016},
        {3012, {act::check(9951, 1), act::radio(9971)}, "diod-oblong", 0x10A016},
        {3012, {act::check(9951, 1), act::radio(9974)}, "diod-on-housing", 0x10A016},
        {3012,
         {act::check(9951, 1), act::radio(9972), act::check(9954, 0), act::edit(9920, "14.00"),
          act::check(9952, 0), act::check(9953, 1)},
         "diod-vertical-r-7",
         0x10C016},
        {3212, {act::check(9951, 1)}, "diod-by-hand-defaults", 0x10A016},
        // Both oblong radios give the thyristor its vertical oblong.
        {3212, {act::check(9951, 1), act::radio(9972)}, "tiristor-vertical", 0x10A016},
        {3212, {act::check(9951, 1), act::radio(9971)}, "tiristor-vertical", 0x10A016},
        {3212,
         {act::check(9951, 1), act::check(9954, 0), act::edit(9920, "15.00")},
         "tiristor-circle-r-7-5",
         0x10A016},
        {3316, {act::check(9951, 1)}, "3316", 0x11A016},
        {3316, {act::check(9951, 1), act::radio(9973)}, "tranzistor-shape-2", 0x11A016},
        {3316, {act::check(9951, 1), act::radio(9975)}, "tranzistor-shape-4", 0x11A016},
        {3316,
         {act::check(9951, 1), act::radio(9976), act::edit(9921, "3")},
         "tranzistor-shape-5-emitters-3",
         0x11A016},
        {3316,
         {act::check(9951, 1), act::radio(9976), act::radio(9977)},
         "tranzistor-shape-5-on-housing-emitters-2",
         0x11A016},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.drawing);
        fresh();
        answer(c.steps);
        orvw::COrvwObjGR obj;
        bool ok = false;
        Picture p = pass(obj, c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        const Picture want = expectedPicture(kCatalogue, c.drawing);
        EXPECT_TRUE(samePicture(p, want));
        EXPECT_EQ(obj.m_flags, c.flags);
        ASSERT_GE(record(obj).size(), 24u);
        std::uint32_t drawInPlace = 0;
        std::memcpy(&drawInPlace, record(obj).data() + (c.id == 3316 ? 32 : 20), 4);
        EXPECT_EQ(drawInPlace, 1u);
        // Not fitted by pointing: the entry library places it with the cursor.
        std::vector<std::uint8_t> stored = record(obj);
        EXPECT_FALSE(CreateFantomUkazaniem(c.id, stored.data(), 0, 0));

        p = pass(obj, c.id, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(samePicture(p, want));
    }
}

// Fitted by pointing: the creator draws nothing, the window loses its base point, turning,
// mirror, angle and snap commands and command 6067, offers the inclusion and allows the cycle.
TEST_F(HousingCreators, AHousingFittedByPointingDrawsNothingAndTakesAwayTheWindowsCommands) {
    const struct {
        std::int32_t id;
        std::vector<DialogAction> steps;
        std::uint32_t flags;
    } cases[] = {
        {3012, {}, 0x18A1F6},
        {3212, {act::check(9952, 0)}, 0x1881F6},
        {3316, {act::check(9953, 1)}, 0x19E1F6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fresh();
        answer(c.steps);
        orvw::COrvwObjGR obj;
        bool ok = false;
        const Picture p = pass(obj, c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(p.lines.empty());
        EXPECT_TRUE(p.points.empty());
        EXPECT_EQ(obj.m_flags, c.flags);
        std::vector<std::uint8_t> stored = record(obj);
        ASSERT_FALSE(stored.empty());
        EXPECT_TRUE(CreateFantomUkazaniem(c.id, stored.data(), 0, 0));
    }
}

TEST_F(HousingCreators, TheDefaultRecordsAreTheDialogsDefaults) {
    {
        answer({});
        orvw::COrvwObjGR diod;
        bool ok = false;
        pass(diod, 3012, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(record(diod), bytesOf(diodDefaults()));
    }
    answer({});
    orvw::COrvwObjGR trn;
    bool ok = false;
    pass(trn, 3316, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record(trn), bytesOf(trnDefaults()));
}

// The shape and placement radios and the binding label serve a housing placed by hand only;
// the diameter is typed only without the standard diameter; in 10708 the emitters only for the
// multi-emitter housing placed by hand.
TEST_F(HousingCreators, TheDialogsEnableWhatTheChoiceMadeSoFarNeeds) {
    const auto enabled = [](const DialogView& v, int id) {
        const ControlView* c = control(v, id);
        EXPECT_NE(c, nullptr) << id;
        return c && c->enabled;
    };
    for (std::int32_t id : {3012, 3212}) {
        SCOPED_TRACE(id);
        fresh();
        answer({act::check(9951, 1), act::check(9954, 0)});
        orvw::COrvwObjGR obj;
        bool ok = false;
        pass(obj, id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(views_.size(), 3u);
        for (int c : {9971, 9972, 9973, 9974, 9975, 9941}) {
            EXPECT_FALSE(enabled(views_[0], c)) << c;
            EXPECT_TRUE(enabled(views_[1], c)) << c;
        }
        for (int c : {9920, 9942, 9965}) {
            EXPECT_FALSE(enabled(views_[1], c)) << c;
            EXPECT_TRUE(enabled(views_[2], c)) << c;
        }
        EXPECT_TRUE(enabled(views_[0], 9953));
    }
    fresh();
    answer({act::check(9951, 1), act::radio(9976), act::check(9951, 0), act::check(9954, 0)});
    orvw::COrvwObjGR obj;
    bool ok = false;
    pass(obj, 3316, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(views_.size(), 5u);
    for (int c : {9971, 9976, 9977, 9978, 9941}) {
        EXPECT_FALSE(enabled(views_[0], c)) << c;
        EXPECT_TRUE(enabled(views_[1], c)) << c;
        EXPECT_FALSE(enabled(views_[3], c)) << c;
    }
    for (int c : {9921, 9942, 9966}) {
        EXPECT_FALSE(enabled(views_[1], c)) << c;  // by hand, but a bipolar housing
        EXPECT_TRUE(enabled(views_[2], c)) << c;   // by hand, multi-emitter
        EXPECT_FALSE(enabled(views_[3], c)) << c;  // multi-emitter, but fitted by pointing
    }
    for (int c : {9920, 9943, 9965}) {
        EXPECT_FALSE(enabled(views_[3], c)) << c;
        EXPECT_TRUE(enabled(views_[4], c)) << c;
    }
}

// 10708 writes the standard diameter of a shape when it is chosen with the standard diameter
// on, and nothing when the standard diameter itself is clicked; 10650 writes "9.00" when the
// standard diameter is turned on.
TEST_F(HousingCreators, TheDialogsWriteTheStandardDiameters) {
    const struct {
        std::int32_t id;
        std::vector<DialogAction> steps;
        const char* diameter;
    } cases[] = {
        {3316, {act::check(9951, 1), act::radio(9972)}, "10.80"},
        {3316, {act::check(9951, 1), act::radio(9973)}, "12.80"},
        {3316, {act::check(9951, 1), act::radio(9974)}, "10.80"},
        {3316, {act::check(9951, 1), act::radio(9975)}, "10.80"},
        {3316, {act::check(9951, 1), act::radio(9973), act::radio(9976)}, "10.00"},
        {3316, {act::check(9951, 1), act::radio(9973), act::radio(9971)}, "10.00"},
        // Without the standard diameter a shape leaves the typed one; turning it on writes
        // nothing either.
        {3316,
         {act::check(9951, 1), act::check(9954, 0), act::edit(9920, "17.50"), act::radio(9973),
          act::check(9954, 1)},
         "17.50"},
        {3012, {act::check(9954, 0), act::edit(9920, "12.00"), act::check(9954, 1)}, "9.00"},
        {3212, {act::check(9954, 0), act::edit(9920, "12.00"), act::check(9954, 1)}, "9.00"},
        {3012, {act::check(9954, 0), act::edit(9920, "12.00")}, "12.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.diameter);
        fresh();
        answer(c.steps);
        orvw::COrvwObjGR obj;
        bool ok = false;
        pass(obj, c.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        const ControlView* edit = control(views_.back(), 9920);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text, c.diameter);
        const std::vector<std::uint8_t> r = record(obj);
        const std::size_t at = c.id == 3316 ? 48 : 36;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + at)), c.diameter);
    }
}

// While a placed housing is edited the cycle box is cleared and greyed, so the edited housing
// keeps no cycle whatever its record held.
TEST_F(HousingCreators, EditingAPlacedHousingClearsAndGreysTheCycle) {
    for (std::int32_t id : {3012, 3212, 3316}) {
        SCOPED_TRACE(id);
        fresh();
        std::vector<std::uint8_t> stored;
        if (id == 3316) {
            orvw2::ParKorpTrn r = trnDefaults();
            r.drawInPlace = 1;
            r.cycle = 1;
            stored = bytesOf(r);
        } else {
            orvw2::ParKorpDiodTir r = diodDefaults();
            r.drawInPlace = 1;
            r.cycle = 1;
            stored = bytesOf(r);
        }
        orvw::COrvwObjGR obj;
        GR_InitDataOrvwObjGR(stored.data(), static_cast<std::uint32_t>(stored.size()));
        orvw::theApp.m_refMacroEdit = 1;
        answer({});
        bool ok = false;
        pass(obj, id, orvw::kModeEdit, &ok);
        orvw::theApp.m_refMacroEdit = 0;
        ASSERT_TRUE(ok);
        ASSERT_FALSE(views_.empty());
        const ControlView* cycle = control(views_[0], 9953);
        ASSERT_NE(cycle, nullptr);
        EXPECT_EQ(cycle->checked, 0);
        EXPECT_FALSE(cycle->enabled);
        std::uint32_t kept = 1;
        std::memcpy(&kept, record(obj).data() + (id == 3316 ? 40 : 28), 4);
        EXPECT_EQ(kept, 0u);
        EXPECT_EQ(obj.m_flags & 0x4000u, 0u);
    }
    // A new housing offers the cycle.
    fresh();
    answer({});
    orvw::COrvwObjGR fresh;
    bool ok = false;
    pass(fresh, 3012, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(control(views_[0], 9953)->enabled);
}

TEST_F(HousingCreators, ACancelledDialogLeavesNothing) {
    for (std::int32_t id : {3012, 3212, 3316}) {
        SCOPED_TRACE(id);
        fresh();
        person().dialog(act::press(2));
        orvw::COrvwObjGR obj;
        bool ok = true;
        pass(obj, id, orvw::kModeCreate, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(obj.m_pData, nullptr);
        EXPECT_EQ(documentObjects(), 0);
        EXPECT_EQ(boxes(), 0u);
    }
}

// A stored housing is drawn as it stands, its diameter as its number gives it, the oblong of the
// multi-emitter housing as long as its emitters, also outside the dialog's 2 to 9; a record of
// another size is refused.
TEST_F(HousingCreators, AStoredRecordIsDrawnAsItStandsAndOneOfAnotherSizeIsRefused) {
    const auto diod = [](const char* diameter, std::uint32_t standard) {
        orvw2::ParKorpDiodTir r = diodDefaults();
        r.drawInPlace = 1;
        r.standardDiameter = standard;
        std::memset(r.diameter, 0, sizeof r.diameter);
        std::memcpy(r.diameter, diameter, std::strlen(diameter));
        return bytesOf(r);
    };
    const auto trn = [](const char* diameter, const char* emitters, std::uint32_t shape = 0) {
        orvw2::ParKorpTrn r = trnDefaults();
        r.shape[0] = 0;
        r.shape[shape] = 1;
        r.drawInPlace = 1;
        r.standardDiameter = 0;
        std::memset(r.diameter, 0, sizeof r.diameter);
        std::memcpy(r.diameter, diameter, std::strlen(diameter));
        std::memset(r.emitterCount, 0, sizeof r.emitterCount);
        std::memcpy(r.emitterCount, emitters, std::strlen(emitters));
        return bytesOf(r);
    };
    const struct {
        std::int32_t id;
        const char* what;
        std::vector<std::uint8_t> record;
        bool sound;
    } cases[] = {
        {3012, "diameter 15", diod("15.00", 0), true},
        {3012, "diameter 5", diod("5.00", 0), true},
        {3012, "diameter 16", diod("16.00", 0), true},
        {3212, "diameter 4", diod("4.00", 1), true},
        {3316, "diameter 20, 9 emitters", trn("20.00", "9"), true},
        {3316, "diameter 21", trn("21.00", "2"), true},
        {3316, "1 emitter", trn("10.00", "1"), true},
        {3012, "43 bytes", std::vector<std::uint8_t>(43, 0), false},
        {3316, "44 bytes", diod("9.00", 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.what);
        expectStoredRecord(c.id, c.record, c.sound);
    }
    // The multi-emitter housing of a stored count: 1 and 0 below the dialog's range, 9 its end.
    const struct {
        const char* emitters;
        const char* drawing;
    } counts[] = {{"1", "tranzistor-shape-5-emitters-1"},
                  {"0", "tranzistor-shape-5-emitters-0"},
                  {"9", "tranzistor-shape-5-emitters-9"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(testing::Message() << c.emitters << " emitters");
        EXPECT_TRUE(samePicture(redrawnFrom(3316, trn("10.00", c.emitters, 5)),
                                expectedPicture(kCatalogue, c.drawing)));
    }
}

}  // namespace
}  // namespace semitest
