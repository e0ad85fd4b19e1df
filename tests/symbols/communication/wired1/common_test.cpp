// Catalogue 38's common parts: the label and the shared sub-shapes against their expected
// drawings (tests/data/svyaz/wired1), the reading of a record (the fold, the pair, the sound
// radio groups), the existing/projected rule with its exceptions, and the enabling rules of the
// variant dialogs as a person sees them.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "communication/svyaz_common.h"
#include "dialogs/par_win_opc_data.h"
#include "element_cases.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "text/cp1251.h"
#include "user/actions.h"

namespace svyaztest {
namespace {

namespace act = plat::user::act;
using drawingdata::Case;
using orvw2::EnableRule;
using orvw2::ProjectedForm;
using plat::user::DialogAction;
using plat::user::DialogView;

constexpr const char* kCatalogue = "svyaz/wired1";

std::string cp(const std::string& utf8) {
    return plat::text::cp(utf8);
}

std::vector<Case> commonCases() {
    using namespace orvw2;
    static const std::string tsu = cp("ТСУ-1"), opu = cp("ОПУ"), k = cp("К"), cspv = cp("ЦСПВ");
    return {
        {"text-centred", [] { TextSvyaz(0, 13.5, 3.5, tsu.c_str(), false, true); }},
        {"text-vertical-centred", [] { TextSvyaz(-2.25, -15, 2.5, opu.c_str(), true, true); }},
        {"text-plain", [] { TextSvyaz(2, -2, 3.5, k.c_str(), false, false); }},
        {"text-empty", [] { TextSvyaz(0, 0, 3.5, "", false, true); }},
        {"drob-two", [] { DrawDrobSvyaz("12", "3"); }},
        {"drob-equal", [] { DrawDrobSvyaz("1", "2"); }},
        {"drob-lower-only", [] { DrawDrobSvyaz("", "1"); }},
        {"drob-upper-only", [] { DrawDrobSvyaz(cspv.c_str(), ""); }},
        {"drob-empty", [] { DrawDrobSvyaz("", ""); }},
        {"treugolnik", [] { DrawTreugolnikSvyaz(false); }},
        {"treugolnik-bar", [] { DrawTreugolnikSvyaz(true); }},
        {"stoika", [] { DrawStoikaSvyaz(false, 30); }},
        {"stoika-projected", [] { DrawStoikaSvyaz(true, 10); }},
        {"blok", [] { DrawBlokSvyaz(); }},
        {"kvadrat-band", [] { DrawKvadratSvyaz(true, false); }},
        {"kvadrat-no-band", [] { DrawKvadratSvyaz(false, false); }},
        {"kvadrat-band-projected", [] { DrawKvadratSvyaz(true, true); }},
        {"treugolnik-stil-9", [] { DrawTreugolnikStilSvyaz(kLineThickDashed); }},
    };
}

class CommonDrawing : public componenttest::SymbolObjectTest,
                      public ::testing::WithParamInterface<Case> {};

TEST_P(CommonDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Svyaz, CommonDrawing, ::testing::ValuesIn(commonCases()),
                         drawingdata::testNameOf);

INSTANTIATE_TEST_SUITE_P(Stations, CommonDrawing, ::testing::ValuesIn(stationCases()),
                         drawingdata::testNameOf);
INSTANTIATE_TEST_SUITE_P(Transmission, CommonDrawing, ::testing::ValuesIn(transmissionCases()),
                         drawingdata::testNameOf);

INSTANTIATE_TEST_SUITE_P(Telephone, CommonDrawing, ::testing::ValuesIn(telephoneCases()),
                         drawingdata::testNameOf);

INSTANTIATE_TEST_SUITE_P(Telegraph, CommonDrawing, ::testing::ValuesIn(telegraphCases()),
                         drawingdata::testNameOf);

INSTANTIATE_TEST_SUITE_P(Switching, CommonDrawing, ::testing::ValuesIn(switchingCases()),
                         drawingdata::testNameOf);

TEST(SvyazDrawings, TheFolderHoldsTheCasesOfTheTablesAndNoOther) {
    std::vector<Case> all = commonCases();
    for (auto part :
         {stationCases, transmissionCases, telephoneCases, telegraphCases, switchingCases})
        for (Case& c : part()) all.push_back(std::move(c));
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, all));
}

// ---- the record

// A row of three radios, a pair and two check boxes, and one edit of 5 characters.
constexpr orvw2::DialogSpec kSpec = {.nRadio = 5,
                                     .nCheck = 2,
                                     .nEdit = 1,
                                     .radio = {1, 0, 0, 1, 0},
                                     .edits = {{{.len = 5, .text = "12.5"}}}};
const orvw2::CreatorRow kRow = {.id = 3801, .dialog = &kSpec};

std::vector<std::uint8_t> record(std::vector<std::uint32_t> words, const char* text) {
    std::vector<std::uint8_t> r(4 * words.size() + 6, 0);
    std::memcpy(r.data(), words.data(), 4 * words.size());
    std::memcpy(r.data() + 4 * words.size(), text, std::strlen(text));
    return r;
}

TEST(SvyazRecord, TheFoldIsTheIndexOfTheOneRadioOnAndOfAnyOtherGroupTheSumItsWordsGive) {
    const struct {
        std::vector<std::uint32_t> group;
        std::int32_t variant;
    } cases[] = {
        {{1, 0, 0}, 0},
        {{0, 1, 0}, 1},
        {{0, 0, 1}, 2},
        {{0, 0, 0}, 0},            // none on
        {{0, 1, 1}, 3},            // two on: 1 + 2, a variant past a table of three
        {{1, 0, 1}, 2},            // two on: the sum lies within the table
        {{0, 2, 0}, 2},            // a word other than 0 or 1
        {{0, 0, 0x80000000u}, 0},  // 2 x 2^31 wraps round to 0
        {{0, 0xFFFFFFFFu, 0}, -1},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> words = c.group;
        words.insert(words.end(), {1, 0, 0, 0});
        const std::vector<std::uint8_t> r = record(words, "12.5");
        const orvw2::PssRecord reading(kRow, r.data());
        EXPECT_EQ(reading.Fold(0, 3), c.variant) << c.group[0] << c.group[1] << c.group[2];
    }
}

TEST(SvyazRecord, PairsChecksTextsAndNumbersAsTheDrawingsTakeThem) {
    const std::vector<std::uint8_t> r = record({0, 1, 0, 0, 1, 1, 1}, "12.5");
    const orvw2::PssRecord reading(kRow, r.data());
    EXPECT_TRUE(reading.Pair(3));  // the second radio of the pair: projected
    EXPECT_TRUE(reading.Check(0));
    EXPECT_EQ(reading.CheckSum(0), 3);
    EXPECT_STREQ(reading.Text(0), "12.5");
    EXPECT_DOUBLE_EQ(reading.Number(0), 12.5);
    EXPECT_EQ(reading.Count(0), 12);
    EXPECT_STREQ(reading.Text(1), "");  // no such edit

    // Neither radio of the pair on: existing. A word other than 0 or 1 counts as on.
    const std::vector<std::uint8_t> pairOff = record({0, 1, 0, 0, 0, 0, 1}, "");
    EXPECT_FALSE(orvw2::PssRecord(kRow, pairOff.data()).Pair(3));
    const std::vector<std::uint8_t> twos = record({0, 1, 0, 0, 2, 2, 0}, "");
    const orvw2::PssRecord wide(kRow, twos.data());
    EXPECT_TRUE(wide.Pair(3));
    EXPECT_TRUE(wide.Check(0));
    EXPECT_EQ(wide.CheckSum(0), 1);
}

// ---- the existing/projected rule

TEST(SvyazProjected, HatchesGoWhenProjectedExceptWhereAnElementKeepsThemOrChangesAnOutline) {
    const struct {
        std::int32_t id;
        const char* part;
        ProjectedForm form;
        bool hatchedExisting, hatchedProjected;
        std::int32_t styleExisting, styleProjected;
    } cases[] = {
        {3801, nullptr, ProjectedForm::EmptiesHatches, true, false, 1, 1},
        {3805, nullptr, ProjectedForm::EmptiesHatches, true, false, 1, 1},
        {3802, "simplified station line", ProjectedForm::ThickLine, true, false, 1, 7},
        {3803, "simplified station line", ProjectedForm::ThickLine, true, false, 1, 7},
        {3818, "working amplifiers", ProjectedForm::HatchedWhatever, true, true, 1, 1},
        {3818, "reserve amplifiers", ProjectedForm::EmptiesHatches, true, false, 1, 1},
        {3820, "channel block cell sides", ProjectedForm::GappedSides, true, false, 1, 1},
        {3821, "cable well circle", ProjectedForm::DashedCircle, true, false, 1, 1},
        {3822, "schematic cabinet frame", ProjectedForm::LineStyle9, true, false, 1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << (c.part ? c.part : "-"));
        const ProjectedForm form = orvw2::ProjectedFormOf(c.id, c.part);
        EXPECT_EQ(form, c.form);
        EXPECT_EQ(orvw2::HatchesDrawn(form, false), c.hatchedExisting);
        EXPECT_EQ(orvw2::HatchesDrawn(form, true), c.hatchedProjected);
        EXPECT_EQ(orvw2::ProjectedLineStyle(form, false), c.styleExisting);
        EXPECT_EQ(orvw2::ProjectedLineStyle(form, true), c.styleProjected);
    }
    EXPECT_EQ(orvw2::ProjectedExceptions().size(), 6u);
}

// ---- the enabling rules

class SvyazDialogTest : public componenttest::SymbolObjectTest {
  protected:
    // Runs `launch` on a descriptor of `radios`, `checks` and the edits' lengths and extras over
    // `rec`; the person takes `steps` and then `last` (OK by default). Answers the launcher's
    // result; `views` gets what the person saw before each step and before `last`.
    bool run(bool (*launch)(orvw::ParWinOpcData*), int radios, int checks,
             std::vector<std::pair<int, int>> edits, std::vector<std::uint8_t>& rec,
             std::vector<DialogAction> steps, DialogAction last = act::ok()) {
        orvw::ParWinOpcData d{};
        d.nRadio = radios;
        d.nCheck = checks;
        d.nEdit = static_cast<std::int32_t>(edits.size());
        for (std::size_t i = 0; i < edits.size(); ++i) {
            d.editLen[i] = edits[i].first;
            d.extra[i] = edits[i].second;
            d.min[i] = 0;
            d.max[i] = 100;
        }
        d.transfer = rec.data();
        steps.push_back(last);
        std::size_t at = 0;
        views.clear();
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            views.push_back(v);
            if (at < steps.size()) return steps[at++];
            return DialogAction{};
        };
        return launch(&d);
    }
    static std::optional<bool> enabled(const DialogView& v, int id) {
        for (const auto& c : v.controls)
            if (c.id == id) return c.enabled;
        return std::nullopt;
    }
    std::vector<DialogView> views;
};

std::vector<std::uint8_t> wordsAndTexts(std::vector<std::uint32_t> words,
                                        std::vector<std::pair<const char*, int>> texts) {
    std::vector<std::uint8_t> r(4 * words.size());
    std::memcpy(r.data(), words.data(), r.size());
    for (const auto& [text, len] : texts) {
        std::vector<std::uint8_t> field(static_cast<std::size_t>(len) + 1, 0);
        std::memcpy(field.data(), text, std::strlen(text));
        r.insert(r.end(), field.begin(), field.end());
    }
    return r;
}

// 12354: the click handler of radios 9971 and 9972 enables or disables the marks, and the set-up
// applies it to the stored radios at once; the texts follow their marks "Прочие".
TEST_F(SvyazDialogTest, TheAmplifierStationsMarksFollowTheirRadiosFromTheStart) {
    const std::vector<int> marks = {9975, 9976, 9977, 9978, 9979, 9980, 9981, 9982, 9933, 9934};
    // A stored common amplifier with both marks "Прочие".
    std::vector<std::uint8_t> rec =
        wordsAndTexts({0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1}, {{"A", 1}, {"B", 1}});
    const std::vector<std::uint8_t> stored = rec;
    ASSERT_TRUE(
        run(orvw2::ExecuteParWinPssUsstan, 12, 1, {{1, 2}, {1, 2}}, rec, {act::radio(9971)}));
    ASSERT_EQ(views.size(), 2u);
    for (int id : marks) {
        EXPECT_EQ(enabled(views[0], id), false) << id;
        EXPECT_EQ(enabled(views[1], id), true) << id;
    }
    for (int id : {9920, 9941, 9915, 9921, 9942, 9916}) {
        EXPECT_EQ(enabled(views[0], id), false) << id;
        EXPECT_EQ(enabled(views[1], id), true) << id;
    }
    // Back to the common amplifier: disabled again, and the record keeps what they held.
    std::vector<std::uint8_t> again = stored;
    ASSERT_TRUE(run(orvw2::ExecuteParWinPssUsstan, 12, 1, {{1, 2}, {1, 2}}, again,
                    {act::radio(9971), act::radio(9972)}));
    for (int id : marks) EXPECT_EQ(enabled(views.back(), id), false) << id;
    EXPECT_EQ(again, stored);
}

// 12362: OK only while the type text is given when it is chosen; the other rules of the dialog.
TEST_F(SvyazDialogTest, TheDiscreteChannelDialogAsksForItsTypeText) {
    const std::vector<std::pair<int, int>> edits = {{2, 1}, {5, 1}, {11, 2}};
    std::vector<std::uint8_t> rec =
        wordsAndTexts({1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, {{"2", 2}, {"5.00", 5}, {"", 11}});
    EXPECT_TRUE(run(orvw2::ExecuteParWinPssApdisksig, 8, 3, edits, rec,
                    {act::radio(9976), act::edit(9922, "X")}));
    ASSERT_EQ(views.size(), 3u);
    // The first kind: the counts on, the kind of apparatus on, the macro check off.
    EXPECT_EQ(enabled(views[0], 1), true);
    for (int id : {9920, 9921, 9941, 9942, 9965, 9966, 9977, 9978, 9933, 9951, 9952})
        EXPECT_EQ(enabled(views[0], id), true) << id;
    EXPECT_EQ(enabled(views[0], 9953), false);
    // The type text chosen with an empty edit: OK is off, and so are the counts, the kind of
    // apparatus and the inputs and outputs; the macro check is on.
    EXPECT_EQ(enabled(views[1], 1), false);
    for (int id : {9920, 9921, 9941, 9942, 9965, 9966, 9977, 9978, 9933, 9951, 9952})
        EXPECT_EQ(enabled(views[1], id), false) << id;
    EXPECT_EQ(enabled(views[1], 9953), true);
    // With a character typed, OK is on again and closes the dialog.
    EXPECT_EQ(enabled(views[2], 1), true);
    EXPECT_EQ(rec[20], 1);  // radio 9976 stored
    EXPECT_EQ(rec[53 - 0], 'X');

    // A disabled OK closes nothing: the person's press is refused and Cancel ends it.
    std::vector<std::uint8_t> empty =
        wordsAndTexts({0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1}, {{"2", 2}, {"5.00", 5}, {"", 11}});
    const std::vector<std::uint8_t> before = empty;
    EXPECT_FALSE(
        run(orvw2::ExecuteParWinPssApdisksig, 8, 3, edits, empty, {act::ok()}, act::cancel()));
    EXPECT_EQ(empty, before);
}

// The idle rules of the other dialogs on their first view: a table of the stored radios and
// checks and what the listed controls show.
TEST_F(SvyazDialogTest, EveryRuleTableEnablesItsControlsFromTheStoredRecord) {
    struct Row {
        bool (*launch)(orvw::ParWinOpcData*);
        int radios, checks;
        std::vector<std::pair<int, int>> edits;
        std::vector<std::uint32_t> words;
        std::vector<int> on, off;
    };
    const std::vector<Row> rows = {
        // 12350: the inside text with the network node only.
        {orvw2::ExecuteParWinPssUsp,
         11,
         0,
         {{11, 2}, {5, 2}, {11, 2}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         {9921, 9941, 9916},
         {}},
        {orvw2::ExecuteParWinPssUsp,
         11,
         0,
         {{11, 2}, {5, 2}, {11, 2}},
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         {9920, 9922},
         {9921, 9941, 9916}},
        // 12351: the abbreviation with the full form only.
        {orvw2::ExecuteParWinPssOkstan,
         4,
         3,
         {{6, 1}, {11, 2}},
         {1, 0, 1, 0, 1, 1, 0},
         {9920},
         {9921, 9941, 9916}},
        // 12352: the inputs of a simplified coupling apparatus are not drawn.
        {orvw2::ExecuteParWinPssAppreobr,
         15,
         3,
         {{2, 1}, {5, 1}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1},
         {9953},
         {9952}},
        {orvw2::ExecuteParWinPssAppreobr,
         15,
         3,
         {{2, 1}, {5, 1}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1},
         {9952},
         {}},
        // 12358: no inside text for the telephone node.
        {orvw2::ExecuteParWinPssUstrtels,
         11,
         0,
         {{11, 2}, {3, 2}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         {},
         {9921, 9941, 9916}},
        // 12359: the talk point has the kind of apparatus and no inside text.
        {orvw2::ExecuteParWinPssTelapp,
         12,
         0,
         {{11, 2}, {5, 2}},
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0},
         {9981, 9982, 9933},
         {9921, 9941, 9916}},
        {orvw2::ExecuteParWinPssTelapp,
         12,
         0,
         {{11, 2}, {5, 2}},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         {9921, 9941, 9916},
         {9981, 9982, 9933}},
        // 12360: side texts with the general symbol.
        {orvw2::ExecuteParWinPssTeluzl,
         6,
         0,
         {{11, 2}, {4, 2}, {4, 2}},
         {0, 1, 0, 0, 1, 0},
         {9920},
         {9921, 9922, 9941, 9942, 9916, 9917}},
        // 12361: the first direct-connection station has no kind.
        {orvw2::ExecuteParWinPssStkomk,
         9,
         0,
         {},
         {0, 0, 0, 1, 0, 0, 0, 1, 0},
         {},
         {9978, 9979, 9933}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        const Row& row = rows[i];
        std::vector<std::pair<const char*, int>> texts;
        for (const auto& e : row.edits) texts.push_back({"", e.first});
        std::vector<std::uint8_t> rec = wordsAndTexts(row.words, texts);
        const std::vector<std::uint8_t> before = rec;
        ASSERT_FALSE(run(row.launch, row.radios, row.checks, row.edits, rec, {}, act::cancel()));
        ASSERT_EQ(views.size(), 1u);
        for (int id : row.on) EXPECT_EQ(enabled(views[0], id), true) << id;
        for (int id : row.off) EXPECT_EQ(enabled(views[0], id), false) << id;
        EXPECT_EQ(rec, before);
    }
}

}  // namespace
}  // namespace svyaztest
