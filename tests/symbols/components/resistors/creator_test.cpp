// The resistors' creators run through the real current symbol object: the slide, the new
// symbol (with the person answering the chooser or the parameter dialog), the redraw from the
// stored record and the edit; the elements' names and dialogs; and a picture of the family.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/orvw_app.h"
#include "common/creator_engine.h"
#include "dialogs/value_history.h"
#include "host/lapi2d5.h"
#include "host/svg.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "res/resources.h"
#include "resistor_cases.h"
#include "tests/symbols/components/family_core.h"
#include "user/actions.h"

namespace restest {
namespace {

namespace act = plat::user::act;
using plat::host::joinLines;

// What a drawing call draws: DrawRezistor(subtype, variant, text).
struct Call {
    std::int32_t subtype;
    std::uint32_t variant;
    std::string text = {};
};

// The element table of the catalogue: name (prompt and tooltip), flags word, record size, the
// slide and, for the elements without dialog, the symbol; the choosers' dialog and buttons.
struct Element {
    std::int32_t id;
    const char* prompt;
    const char* tooltip;
    std::uint32_t flags;
    std::uint32_t recordSize;
    Call slide;
    std::int32_t dialogId = 0;
    std::int32_t buttons = 0;
};

// clang-format off
const Element kElements[] = {
    {2501, "Постоянный", nullptr, 0x1, 0, {0, 0}},
    {2502, "Постоянный с указанием мощности", nullptr, 0x3, 4, {1, 1}, 10501, 7},
    {2503, "Постоянный с отводом", nullptr, 0x2, 4, {6, 1}, 10503, 3},
    {2504, "Переменный", nullptr, 0x0, 0, {3, 0}},
    {2505, "Переменный с отводом", nullptr, 0x0, 0, {3, 1}},
    {2506, "Подстроечный", nullptr, 0x0, 0, {2, 0}},
    {2507, "Терморезистор", nullptr, 0x2, 4, {4, 4}, 10502, 4},
    {2508, "Варистор", nullptr, 0x0, 0, {4, 3}},
    {2509, "Магниточувствительный", nullptr, 0x0, 0, {4, 0}},
    {2510, "Тензорезистор", nullptr, 0x2, 4, {4, 1}, 10500, 2},
    {2511, "Резистор функциональный", nullptr, 0x0, 0, {4, 8}},
    {2512, "Переменный реостатного включения линейный", "Реостатного включения линейный", 0x0,
     0, {9, 1}},
    {2513, "Переменный реостатного включения нелинейный", "Реостатного включения нелинейный",
     0x2, 8, {9, 0}, 10504},
    {2514, "Потенциометр функциональный", nullptr, 0x0, 0, {10, 0}},
    {2515, "Потенциометр функциональный кольцевой", nullptr, 0x0, 0, {11, 0}},
    {2516, "Шунт", nullptr, 0x0, 0, {7, 0}},
    {2517, "Фоторезистор", nullptr, 0x0, 0, {5, 0}},
    {2518, "Фоторезистор дифференциальный", nullptr, 0x0, 0, {5, 1}},
    {2519, "Элемент нагревательный", nullptr, 0x0, 0, {8, 0}},
    {2520, "Резистор с разомкнутой позицией", nullptr, 0x0, 0, {12, 0}},
    {2521, "Ступенчатая регулировка", nullptr, 0x11A054, 0, {13, 0}},
};
// clang-format on

// The variant choosers: caption, prompt, and per button its text and icon; what the button
// draws is the element's rule (button number, plus 3 for the thermistor).
struct Chooser {
    std::int32_t element;
    std::int32_t dialogId;
    const char* caption;
    const char* prompt;
    std::vector<std::pair<const char*, int>> buttons;
    std::int32_t subtype;
    std::uint32_t offset;
};

// clang-format off
const Chooser kChoosers[] = {
    {2510, 10500, "Тензорезистор", "Выберите тип функции тензорезистора:",
     {{"Линейный", 10501}, {"Нелинейный", 10502}}, 4, 0},
    {2502, 10501, "Резистор с указанием мощности", "Выберите мощность резистора:",
     {{"0,05   W", 10503}, {"0,125 W", 10504}, {"0,25  W", 10505}, {"0,5   W", 10506},
      {"1,0   W", 10507}, {"2,0   W", 10508}, {"5,0   W", 10509}},
     1, 0},
    {2507, 10502, "Терморезистор", "Выберите тип терморезистора:",
     {{"+ТКС, прямого подогрева", 10510}, {"-ТКС, прямого подогрева", 10511},
      {"+ТКС, косвенного подогрева", 10512}, {"-ТКС, косвенного подогрева", 10513}},
     4, 3},
    {2503, 10503, "Резистор с отводом", "Выберите тип резистора с отводом:",
     {{"С симметричным отводом", 10514}, {"С несимметричным отводом", 10515},
      {"С двумя отводами", 10516}},
     6, 0},
};
// clang-format on

constexpr int kFunctionDialog = 10504;

class Creators : public ResistorTest {
  protected:
    // One pass of element `id` in `mode` on `obj`; the picture of the macro it drew (empty
    // when the pass failed).
    static Picture pass(orvw::COrvwObjGR& obj, std::int32_t id, std::uint32_t mode,
                        bool* ok = nullptr) {
        obj.m_id = static_cast<std::uint32_t>(id);
        const bool passed = obj.Pass(mode);
        if (ok) *ok = passed;
        if (!passed || !obj.m_refMacro) return {};
        return contents(obj.m_refMacro);
    }
    static std::vector<std::uint8_t> record(const orvw::COrvwObjGR& obj) {
        if (!obj.m_pData) return {};
        return {obj.m_pData, obj.m_pData + obj.m_nDataSize};
    }
    static std::vector<std::uint8_t> word(std::uint32_t w) { return famcore::word(w); }
    // The record of element 2513 holding `text` (Windows-1251): its field of 7 bytes and the
    // eighth byte, all zero behind the text.
    static std::vector<std::uint8_t> functionRecord(const std::string& text) {
        std::vector<std::uint8_t> r(8, 0);
        std::memcpy(r.data(), text.data(), std::min<std::size_t>(text.size(), 8));
        return r;
    }
    // Objects of the current document.
    static int documentObjects() {
        const std::uint32_t it = CreateIterator(LT_ALL, lbGetCurrentDocument(0));
        int n = 0;
        for (std::uint32_t o = MoveIterator(it, 'F'); o; o = MoveIterator(it, 'N')) ++n;
        DeleteIterator(it);
        return n;
    }
    static void expectPicture(const Picture& got, const Picture& want) {
        EXPECT_EQ(joinLines(got.lines), joinLines(want.lines));
        EXPECT_EQ(got.points, want.points);
    }
};

TEST_F(Creators, EveryElementHasASoundRowAndItsName) {
    const std::string* catalogue = plat::res::loadString("orvw", 2500);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(*catalogue, cp("Каталог  РЕЗИСТОРЫ\nРЕЗИСТОРЫ"));
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << problem;
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(*name, cp(std::string(e.prompt) + "\n" + (e.tooltip ? e.tooltip : e.prompt)));
    }
}

TEST_F(Creators, TheSlideShowsTheFirstVariantAndStoresNothing) {
    for (const Element& e : kElements) {
        SCOPED_TRACE(e.id);
        orvw::COrvwObjGR obj;
        obj.m_mode = orvw::kModeSlide;
        bool ok = false;
        const Picture p = pass(obj, e.id, orvw::kModeSlide, &ok);
        ASSERT_TRUE(ok);
        // A slide has no hot point objects.
        expectPicture(p, {expectedPicture(e.slide.subtype, e.slide.variant).lines, {}});
        EXPECT_EQ(obj.m_pBlock, nullptr) << "no parameter block";
        EXPECT_TRUE(dialogsSeen().empty()) << "a slide asks nothing";
    }
}

TEST_F(Creators, TheElementsWithoutDialogDrawTheirSlideAndStoreNoRecord) {
    for (const Element& e : kElements) {
        if (e.recordSize != 0) continue;
        SCOPED_TRACE(e.id);
        orvw::COrvwObjGR obj;
        bool ok = false;
        Picture p = pass(obj, e.id, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        expectPicture(p, expectedPicture(e.slide.subtype, e.slide.variant));
        EXPECT_EQ(obj.m_flags, e.flags);
        EXPECT_EQ(obj.m_nDataSize, 0u);
        ASSERT_NE(obj.m_pBlock, nullptr) << "the head of the block is handed over";

        // Drawn again from the stored (empty) record and edited: the same picture, no dialog.
        for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
            p = pass(obj, e.id, mode, &ok);
            ASSERT_TRUE(ok) << mode;
            expectPicture(p, expectedPicture(e.slide.subtype, e.slide.variant));
            EXPECT_EQ(obj.m_flags, e.flags);
        }
        EXPECT_TRUE(dialogsSeen().empty());
    }
}

// The shunt's potential leads and the step-control mark's reference point.
TEST_F(Creators, TheShuntHasTwoPinsAndTheStepControlMarkOneReferencePointAndNoTerminals) {
    {
        orvw::COrvwObjGR shunt;
        EXPECT_EQ(pass(shunt, 2516, orvw::kModeCreate).points,
                  (std::vector<HotPointSeen>{{0, 0, 1}, {20, 0, 1}}));
    }
    orvw::COrvwObjGR mark;
    EXPECT_EQ(pass(mark, 2521, orvw::kModeCreate).points, (std::vector<HotPointSeen>{{0, 0, 3}}));
    EXPECT_EQ(mark.m_flags & 0x8000u, 0x8000u);
}

TEST_F(Creators, EachChooserButtonIsTheVariantDrawnStoredAndDrawnAgain) {
    for (const Chooser& c : kChoosers) {
        const Element* e = nullptr;
        for (const Element& x : kElements)
            if (x.id == c.element) e = &x;
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(static_cast<int>(c.buttons.size()), e->buttons);
        for (std::uint32_t button = 1; button <= c.buttons.size(); ++button) {
            SCOPED_TRACE(testing::Message() << c.element << " button " << button);
            const Picture& want = expectedPicture(c.subtype, button + c.offset);
            const std::size_t before = dialogsSeen().size();
            person_->dialog(act::press(9900 + static_cast<int>(button)));
            orvw::COrvwObjGR obj;
            bool ok = false;
            Picture p = pass(obj, c.element, orvw::kModeCreate, &ok);
            ASSERT_TRUE(ok);
            expectPicture(p, want);
            EXPECT_EQ(obj.m_flags, e->flags);
            EXPECT_EQ(record(obj), word(button));

            // The chooser the person saw: its template, caption and buttons.
            const auto views = dialogsSeen();
            ASSERT_EQ(views.size(), before + 1);
            EXPECT_EQ(views.back().templateId, c.dialogId);
            EXPECT_EQ(views.back().caption, cp(c.caption));

            // The redraw takes the stored button and asks nothing.
            p = pass(obj, c.element, orvw::kModeRedraw, &ok);
            ASSERT_TRUE(ok);
            expectPicture(p, want);
            EXPECT_EQ(record(obj), word(button));
            EXPECT_EQ(dialogsSeen().size(), before + 1);
        }
    }
}

// The chooser templates: a prompt, each picture button with its text and its icon beside it
// (an icon the module has), Cancel and Help, and no OK button.
TEST_F(Creators, TheChoosersOfferTheirButtonsWithTextsAndIcons) {
    for (const Chooser& c : kChoosers) {
        std::vector<famcore::TemplateButton> buttons;
        for (const auto& [text, icon] : c.buttons) buttons.push_back({text, icon});
        famcore::expectChooserTemplate(c.dialogId, c.caption, c.prompt, buttons);
    }
}

// The parameter dialog of 2513: its prompt, edit 9920 of six characters with the
// value-history button 9915 behind it, its icon, OK, Cancel and Help.
TEST_F(Creators, TheFunctionDialogHasTheControlsTheParameterDialogExpects) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", kFunctionDialog);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Переменный нелинейный резистор"));
    const struct {
        int id;
        plat::res::ControlKind kind;
        const char* text;
    } controls[] = {
        {9941, plat::res::ControlKind::Static, "Введите функцию регулирования резистора:"},
        {9920, plat::res::ControlKind::Edit, ""},
        {9915, plat::res::ControlKind::Button, "..."},
        {1, plat::res::ControlKind::Button, "ОК"},
        {2, plat::res::ControlKind::Button, "Отмена"},
        {9997, plat::res::ControlKind::Button, "С&правка"},
    };
    ASSERT_NO_FATAL_FAILURE(famcore::expectControlsInOrder(*t, controls));
    EXPECT_EQ(t->control(9920)->limit, 6);
    EXPECT_TRUE(t->control(1)->hasStyle("default"));
    bool icon = false;
    for (const plat::res::ControlTemplate& ct : t->controls)
        if (ct.kind == plat::res::ControlKind::Static && ct.hasStyle("icon") && ct.picture == 10517)
            icon = true;
    EXPECT_TRUE(icon);
    EXPECT_TRUE(plat::res::hasIcon("orvw2", 10517));
    // No other edit, radio or check box: the record is the one text.
    for (const plat::res::ControlTemplate& ct : t->controls) {
        EXPECT_NE(ct.kind, plat::res::ControlKind::Radio);
        EXPECT_NE(ct.kind, plat::res::ControlKind::Check);
        if (ct.kind == plat::res::ControlKind::Edit) {
            EXPECT_EQ(ct.id, 9920);
        }
    }
}

TEST_F(Creators, CancellingTheDialogPlacesNothingAndShowsNoMessage) {
    for (std::int32_t id : {2502, 2503, 2507, 2510, 2513}) {
        for (bool pressCancel : {true, false}) {
            SCOPED_TRACE(testing::Message() << id << (pressCancel ? " Cancel" : " closed"));
            person_->dialog(pressCancel ? act::press(2) : act::cancel());
            orvw::COrvwObjGR obj;
            bool ok = true;
            pass(obj, id, orvw::kModeCreate, &ok);
            EXPECT_FALSE(ok);
            EXPECT_EQ(obj.m_refGroup, 0u);
            EXPECT_EQ(obj.m_pData, nullptr);
            EXPECT_EQ(documentObjects(), 0);
            EXPECT_EQ(boxes(), 0u);
        }
    }
}

TEST_F(Creators, ARedrawOf2502FromTheStoredButton5DrawsTheSingleBar) {
    orvw::COrvwObjGR obj;
    const std::uint32_t five = 5;
    GR_InitDataOrvwObjGR(&five, 4);
    bool ok = false;
    const Picture p = pass(obj, 2502, orvw::kModeRedraw, &ok);
    ASSERT_TRUE(ok);
    expectPicture(p, expectedPicture(1, 5));
    EXPECT_NE(std::find(p.lines.begin(), p.lines.end(), "seg 10 -1 10 1 s1"), p.lines.end());
    EXPECT_TRUE(dialogsSeen().empty());
    EXPECT_EQ(record(obj), word(5));
}

// A stored answer that no button of the chooser gives is a wrong record: message 20033, and
// nothing is drawn.
// A stored answer outside the buttons draws the variant it gives with the row's offset: a power
// mark the table has not is no mark; the record stays as stored.
TEST_F(Creators, AStoredAnswerOutsideTheButtonsDrawsTheVariantItGives) {
    const struct {
        std::int32_t id;
        std::uint32_t answer;
        std::int32_t subtype;
        std::uint32_t variant;
    } cases[] = {
        {2502, 7, 1, 7}, {2502, 8, 1, 8},    {2502, 0, 1, 0}, {2502, 0xFFFFFFFFu, 1, 4294967295u},
        {2507, 4, 4, 7}, {2507, 97, 4, 100}, {2503, 3, 6, 3}, {2503, 4, 6, 4},
        {2503, 0, 6, 0}, {2510, 2, 4, 2},    {2510, 5, 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " answer " << c.answer);
        const std::size_t boxesBefore = boxes();
        orvw::COrvwObjGR obj;
        GR_InitDataOrvwObjGR(&c.answer, 4);
        bool ok = false;
        const Picture p = pass(obj, c.id, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        expectPicture(p, expectedPicture(c.subtype, c.variant));
        EXPECT_EQ(record(obj), word(c.answer));
        EXPECT_EQ(boxes(), boxesBefore);
    }
}

TEST_F(Creators, EditingAChooserElementAsksAgainAndACancelKeepsTheRecord) {
    person_->dialog(act::press(9901));
    orvw::COrvwObjGR obj;
    bool ok = false;
    pass(obj, 2502, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);

    person_->dialog(act::press(9906));
    Picture p = pass(obj, 2502, orvw::kModeEdit, &ok);
    ASSERT_TRUE(ok);
    expectPicture(p, expectedPicture(1, 6));
    EXPECT_EQ(record(obj), word(6));
    EXPECT_EQ(dialogsSeen().size(), 2u);

    person_->dialog(act::press(2));
    p = pass(obj, 2502, orvw::kModeEdit, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes(), 0u);
    // The stored record is the one of the last edit that went through.
    p = pass(obj, 2502, orvw::kModeRedraw, &ok);
    ASSERT_TRUE(ok);
    expectPicture(p, expectedPicture(1, 6));
}

// ---- element 2513: the text of the nonlinear rheostat connection

TEST_F(Creators, TheFunctionTextIsDrawnAsTypedUpToSixCharacters) {
    const struct {
        std::optional<std::string> typed;  // UTF-8; none: OK at once
        std::string kept;                  // UTF-8
    } cases[] = {
        {std::nullopt, ""},
        {"lg", "lg"},
        {"Лог(t)", "Лог(t)"},
        {"Лог(t)7", "Лог(t)"},  // the edit takes six characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        const std::size_t before = dialogsSeen().size();
        if (c.typed)
            person_->dialog({act::edit(9920, cp(*c.typed)), act::ok()});
        else
            person_->dialog(act::ok());
        orvw::COrvwObjGR obj;
        bool ok = false;
        Picture p = pass(obj, 2513, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
        expectPicture(p, expectedPicture(9, 0, cp(c.kept)));
        EXPECT_EQ(obj.m_flags, 0x2u);
        EXPECT_EQ(record(obj), functionRecord(cp(c.kept)));
        const auto views = dialogsSeen();
        ASSERT_GT(views.size(), before);
        EXPECT_EQ(views[before].templateId, kFunctionDialog);
        EXPECT_EQ(views[before].caption, cp("Переменный нелинейный резистор"));

        // Drawn again from the record, without the dialog.
        const std::size_t seen = dialogsSeen().size();
        p = pass(obj, 2513, orvw::kModeRedraw, &ok);
        ASSERT_TRUE(ok);
        expectPicture(p, expectedPicture(9, 0, cp(c.kept)));
        EXPECT_EQ(dialogsSeen().size(), seen);
    }
}

TEST_F(Creators, TheFunctionDialogOffersTheTextsTypedBefore) {
    const std::string history = orvw::ValueHistoryPath(kFunctionDialog, 0);
    ASSERT_FALSE(history.empty());
    person_->dialog({act::edit(9920, cp("Лог(t)")), act::ok()});
    {
        orvw::COrvwObjGR obj;
        bool ok = false;
        pass(obj, 2513, orvw::kModeCreate, &ok);
        ASSERT_TRUE(ok);
    }
    EXPECT_EQ(orvw::ReadValueHistory(history), std::vector<std::string>{cp("Лог(t)")});

    // Next time the history button offers it, and the chosen text is drawn.
    person_->dialog({act::press(9915), act::ok()});
    person_->popup(orvw::kValueHistoryFirstCommand);
    orvw::COrvwObjGR obj;
    bool ok = false;
    const Picture p = pass(obj, 2513, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);
    const auto menus = person_->askedOf<plat::user::PopupQuestion>();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_EQ(menus[0].items.size(), 1u);
    EXPECT_EQ(menus[0].items[0].text, cp("Лог(t)"));
    expectPicture(p, expectedPicture(9, 0, cp("Лог(t)")));
    EXPECT_EQ(record(obj), functionRecord(cp("Лог(t)")));
    EXPECT_EQ(person_->pending(), 0u);
}

TEST_F(Creators, EditingTheFunctionTextOpensTheDialogWithTheStoredText) {
    person_->dialog({act::edit(9920, "lg"), act::ok()});
    orvw::COrvwObjGR obj;
    bool ok = false;
    pass(obj, 2513, orvw::kModeCreate, &ok);
    ASSERT_TRUE(ok);

    // Cancelled: the pass ends silently.
    person_->dialog(act::press(2));
    pass(obj, 2513, orvw::kModeEdit, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes(), 0u);
    auto views = dialogsSeen();
    ASSERT_FALSE(views.empty());
    bool shown = false;
    for (const auto& c : views.back().controls)
        if (c.id == 9920) shown = c.text == "lg";
    EXPECT_TRUE(shown) << "the edit shows the stored text";

    // Emptied and confirmed: no text is drawn.
    person_->dialog({act::edit(9920, ""), act::ok()});
    const Picture p = pass(obj, 2513, orvw::kModeEdit, &ok);
    ASSERT_TRUE(ok);
    expectPicture(p, expectedPicture(9, 0));
    EXPECT_EQ(record(obj), functionRecord(""));
}

// A stored text that fills its field without its terminating zero would be read past it: the
// record is refused with message 20033 and nothing is drawn.
TEST_F(Creators, AStoredFunctionTextWithoutItsEndIsRefused) {
    orvw::COrvwObjGR obj;
    const char bytes[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    GR_InitDataOrvwObjGR(bytes, 8);
    bool ok = true;
    const Picture p = pass(obj, 2513, orvw::kModeRedraw, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(obj.m_errorId, orvw::kErrorWrongRecord);
    EXPECT_TRUE(p.lines.empty());
    EXPECT_EQ(documentObjects(), 0);
    EXPECT_EQ(boxes(), 1u);
}

// The whole family placed on one sheet, each chooser element with every button and 2513 with
// a text, each symbol with its element id (and button) beneath it, written as
// <build>/pictures/resistors.svg for a person to look at.
TEST_F(Creators, ThePictureOfTheFamily) {
    orvw::theApp.m_parData.parDrawWnd.sizeButton = 24;
    struct Placed {
        std::int32_t id;
        int button;  // 0: no chooser
        std::string label;
        bool cycle;  // flags 0x1: the placement offers the symbol again until Escape
    };
    std::vector<Placed> placed;
    for (const Element& e : kElements) {
        if (e.buttons == 0) {
            placed.push_back({e.id, 0, std::to_string(e.id), (e.flags & 0x1) != 0});
            continue;
        }
        for (int b = 1; b <= e.buttons; ++b)
            placed.push_back(
                {e.id, b, std::to_string(e.id) + "/" + std::to_string(b), (e.flags & 0x1) != 0});
    }
    constexpr int kColumns = 8;
    constexpr double kColumnStep = 40, kRowStep = 34;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i].label);
        const double x = kColumnStep * static_cast<double>(i % kColumns);
        const double y = -kRowStep * static_cast<double>(i / kColumns);
        if (placed[i].button != 0) person_->dialog(act::press(9900 + placed[i].button));
        if (placed[i].id == 2513) person_->dialog({act::edit(9920, cp("Лог(t)")), act::ok()});
        if (placed[i].cycle)
            person_->cursor({act::fix(x, y), act::escape()});
        else
            person_->cursor(act::fix(x, y));
        const int before = documentObjects();
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, static_cast<std::uint32_t>(placed[i].id));
        }
        EXPECT_GT(documentObjects(), before) << "placed";
        Text(x, y - 17, 0, 2.5, 1.0, 0, placed[i].label.c_str());
    }
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(person_->pending(), 0u);
    const std::filesystem::path out =
        std::filesystem::path(ORVW_BINARY_DIR) / "pictures" / "resistors.svg";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(plat::host::writeSvg(lbGetCurrentDocument(0), out.string()));
}

}  // namespace
}  // namespace restest
