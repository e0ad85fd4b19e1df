// The diodes' creators run through the real current symbol object: the slide, the new symbol,
// the redraw from the stored record and the edit; the diode module with its dialog, the ends
// of its range and the records its dialog could not have written; the elements' names.
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "host/lapi2d5.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "user/actions.h"

namespace semitest {
namespace {

namespace act = plat::user::act;

constexpr const char* kCatalogue = "diodes";

struct Element {
    std::int32_t id;
    const char* name;
    std::uint32_t flags;
};

// clang-format off
const Element kElements[] = {
    {3001, "Диод", 0x1},                     {3002, "Светодиод", 0x1},
    {3003, "Стабилитрон", 0x0},              {3004, "Стабилитрон двусторонний", 0x0},
    {3005, "Мост диодный", 0x0},             {3006, "Варикап", 0x0},
    {3007, "Диод двунаправленный", 0x0},     {3008, "Диод обращенный", 0x0},
    {3009, "Диод туннельный", 0x0},          {3010, "Диод Шотки", 0x0},
    {3011, "Фотодиод", 0x0},                 {3014, "Датчик Холла", 0x0},
};
// clang-format on

// The module's record: commonCathode, commonAnode, the count's 3 bytes and one zero.
std::vector<std::uint8_t> moduleRecord(std::uint32_t cathode, std::uint32_t anode,
                                       const char* count) {
    std::vector<std::uint8_t> r(12, 0);
    std::memcpy(r.data(), &cathode, 4);
    std::memcpy(r.data() + 4, &anode, 4);
    std::memcpy(r.data() + 8, count, std::min<std::size_t>(std::strlen(count), 4));
    return r;
}

using Creators = CreatorTest;

TEST_F(Creators, EveryElementHasASoundRowAndItsName) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(*name, cp(std::string(e.name) + "\n" + e.name));
    }
    const orvw2::CreatorRow* module = orvw2::CreatorRowOf(3013);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(orvw2::CreatorRowProblem(*module), nullptr);
    EXPECT_EQ(*plat::res::loadString("orvw", 3013),
              cp("Модуль с несколькими диодами\nМодуль диодный"));
    EXPECT_EQ(*plat::res::loadString("orvw", 3000), cp("Каталог  ДИОДЫ\nДИОДЫ"));
}

// Without a record: the slide is the drawing without hot points; the new symbol the same with
// its pins and the element's flags word; the redraw and the edit draw it again and ask nothing.
TEST_F(Creators, TheElementsWithoutRecordDrawTheirSubtypeInEveryMode) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        expectDrawnInEveryMode(e.id, expectedPicture(kCatalogue, std::to_string(e.id)), e.flags);
    }
}

TEST_F(Creators, TheModuleSlideShowsThreeDiodesWithACommonCathode) {
    orvw::COrvwObjGR slide;
    slide.m_mode = orvw::kModeSlide;
    bool ok = false;
    const Picture p = pass(slide, 3013, orvw::kModeSlide, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(samePicture(p, {expectedPicture(kCatalogue, "3013").lines, {}}));
    EXPECT_TRUE(dialogsSeen().empty());
}

// The new module as the dialog gives it, stored, drawn again and edited: the dialog opens on
// the stored values.
TEST_F(Creators, TheModuleIsDrawnStoredAndEditedAsItsDialogSays) {
    person().dialog({act::radio(9972), act::edit(9920, "2"), act::ok()});
    orvw::COrvwObjGR obj;
    bool ok = false;
    Picture p = pass(obj, 3013, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    const Picture anode2 = expectedPicture(kCatalogue, "module-anode-2");
    EXPECT_TRUE(samePicture(p, anode2));
    EXPECT_EQ(obj.m_flags, 0x2u);
    EXPECT_EQ(record(obj), moduleRecord(0, 1, "2"));
    // The person saw the dialog once for each of the three steps.
    const std::size_t views = dialogsSeen().size();
    ASSERT_EQ(views, 3u);
    EXPECT_EQ(dialogsSeen()[0].templateId, 10652);
    EXPECT_EQ(dialogsSeen()[0].caption, cp("Диодный модуль"));

    p = pass(obj, 3013, orvw::kModeRedraw, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(samePicture(p, anode2));
    EXPECT_EQ(dialogsSeen().size(), views) << "a redraw asks nothing";

    // The edit opens on the stored record; OK keeps it.
    plat::user::DialogView seen;
    person().onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        seen = v;
        return act::ok();
    };
    p = pass(obj, 3013, orvw::kModeEdit, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(samePicture(p, anode2));
    for (const plat::user::ControlView& c : seen.controls) {
        if (c.id == 9971) {
            EXPECT_EQ(c.checked, 0);
        } else if (c.id == 9972) {
            EXPECT_EQ(c.checked, 1);
        } else if (c.id == 9920) {
            EXPECT_EQ(c.text, "2");
        }
    }

    // Cancelled: the pass ends without a message and the stored record stays.
    person().onDialog = nullptr;
    person().dialog(act::press(2));
    pass(obj, 3013, orvw::kModeEdit, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(record(obj), moduleRecord(0, 1, "2"));
}

TEST_F(Creators, TheModuleDialogDefaultsToACommonCathodeAndThreeDiodes) {
    plat::user::DialogView seen;
    person().onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        seen = v;
        return act::ok();
    };
    orvw::COrvwObjGR obj;
    bool ok = false;
    const Picture p = pass(obj, 3013, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(samePicture(p, expectedPicture(kCatalogue, "3013")));
    EXPECT_EQ(record(obj), moduleRecord(1, 0, "3"));
    int found = 0;
    for (const plat::user::ControlView& c : seen.controls) {
        if (c.id == 9971) {
            EXPECT_EQ(c.checked, 1);
        } else if (c.id == 9972) {
            EXPECT_EQ(c.checked, 0);
        } else if (c.id == 9920) {
            EXPECT_EQ(c.text, "3");
        } else if (c.id != 9965) {
            continue;
        }
        ++found;
    }
    EXPECT_EQ(found, 4);
}

// The dialog takes 2 to 50 diodes: the ends pass, a count outside is refused with its message
// and the dialog stays open until the person gives up.
TEST_F(Creators, TheModuleDialogTakesTwoToFiftyDiodes) {
    const struct {
        const char* count;
        bool taken;
        std::size_t outputs;
    } cases[] = {{"2", true, 2}, {"50", true, 50}, {"1", false, 0}, {"51", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        fresh();
        const std::size_t before = boxes();
        person().dialog({act::edit(9920, c.count), act::ok(), act::press(2)});
        orvw::COrvwObjGR obj;
        bool ok = false;
        const Picture p = pass(obj, 3013, orvw::kModeCreate, &ok);
        EXPECT_EQ(ok, c.taken);
        if (c.taken) {
            EXPECT_EQ(p.points.size(), c.outputs + 1);
            EXPECT_EQ(boxes(), before);
        } else {
            EXPECT_EQ(boxes(), before + 1) << "the validator's message";
            EXPECT_EQ(documentObjects(), 0);
        }
    }
}

// A stored record of another size, or one its dialog could not have written, is refused with
// 20033 and nothing is drawn.
// A stored module record is drawn as it stands: its count as its number gives it, also outside
// the dialog's 2 to 50 (1, 0 for no number, 99), its output from the anode's word. A record of
// another size is refused.
TEST_F(Creators, AStoredModuleRecordIsDrawnWithItsCountAndOneOfAnotherSizeIsRefused) {
    const struct {
        const char* count;
        const char* drawing;
    } counts[] = {{"1", "module-cathode-1"}, {"x", "module-0"}, {"0", "module-0"}};
    for (const auto& c : counts) {
        SCOPED_TRACE(testing::Message() << "\"" << c.count << "\"");
        EXPECT_TRUE(samePicture(redrawnFrom(3013, moduleRecord(1, 0, c.count)),
                                expectedPicture(kCatalogue, c.drawing)));
    }
    // 99 diodes: the bus from -198 to 198, the last output at 196.
    const Picture most = redrawnFrom(3013, moduleRecord(1, 0, "99"));
    ASSERT_EQ(most.lines.size(), 3u + 3u * 99u);
    EXPECT_EQ(most.lines[1], "seg 3 -198 3 198 s1");
    EXPECT_EQ(most.lines.back(), "seg 3 196 10 196 s1");
    EXPECT_EQ(most.points.size(), 100u);
    const struct {
        const char* what;
        std::vector<std::uint8_t> stored;
        std::vector<std::uint8_t> drawnAs;  // the record the dialog writes for the same drawing
    } cases[] = {
        {"50 diodes", moduleRecord(0, 1, "50"), moduleRecord(0, 1, "50")},
        {"a radio word of 2", moduleRecord(2, 0, "3"), moduleRecord(1, 0, "3")},
        {"both radios on: the anode's word", moduleRecord(1, 1, "3"), moduleRecord(0, 1, "3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picture wanted;
        {
            fresh();
            orvw::COrvwObjGR want;
            GR_InitDataOrvwObjGR(c.drawnAs.data(), static_cast<std::uint32_t>(c.drawnAs.size()));
            wanted = pass(want, 3013, orvw::kModeRedraw);
        }
        fresh();
        orvw::COrvwObjGR obj;
        GR_InitDataOrvwObjGR(c.stored.data(), static_cast<std::uint32_t>(c.stored.size()));
        bool ok = false;
        const Picture p = pass(obj, 3013, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        EXPECT_FALSE(p.lines.empty());
        EXPECT_TRUE(samePicture(p, wanted));
        EXPECT_EQ(record(obj), c.stored);
        EXPECT_EQ(boxes(), 0u);
    }
    for (std::size_t size : {11u, 16u}) {
        SCOPED_TRACE(testing::Message() << size << " bytes");
        expectStoredRecord(3013, std::vector<std::uint8_t>(size, 0), false);
    }
}

}  // namespace
}  // namespace semitest
