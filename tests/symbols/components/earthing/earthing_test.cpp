// Catalogue 15, body, earthing and connections: each mark against the expected drawings, every
// element through its creator, each chooser button and template, the count dialogs and the
// cable number's dialog at their defaults and range ends, the number fitted into the circle and
// the oval, the junction node that fixing draws by itself redrawn and edited as a symbol, and
// the text styles a document keeps after many cable numbers.
#include "components/earthing.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "res/resources.h"
#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"
#include "user/actions.h"

namespace {

namespace act = plat::user::act;
using drawingdata::Case;
using familycheck::Chooser;
using familycheck::cp;
using familycheck::Element;

// Draws the earthing and connection marks twice over: directly through DrawSoedinenie,
// DrawUzelSoedinenia and DrawZazemlenie, and through the creators of their elements, with both
// routes compared against the same named drawings. kSubtypeCases feeds the parameterized drawing
// test and the folder check, while kElements and the choosers feed the shared familycheck
// routines. The case names tie these tables together, so a name used by an element or chooser
// button has to be a case here too. Tests that use a dialog queue the person's answers first, then
// run pass() and read the stored record, the placed drawing and the message boxes.
constexpr const char* kCatalogue = "earthing";

// clang-format off
const Chooser kCoaxialJoint = {10100, "Экран провода или кабеля", "Выберите тип соединения экрана:",
                               {{"Соединение экрана с копусом", 10101, "1505"},
                                {"Соединение экрана с землей", 10102, "1505-button-2"}}};
// The three joint choosers share dialog 10100 and its two buttons and differ only in the case each
// button leads to. Here the buttons give subtypes 7 and 8, for the coaxial cable 10 and 11.
const Chooser kCableJoint = {10100, "Экран провода или кабеля", "Выберите тип соединения экрана:",
                             {{"Соединение экрана с копусом", 10101, "1507"},
                              {"Соединение экрана с землей", 10102, "1507-button-2"}}};
// The buttons give subtypes 5 and 6 of DrawSoedinenie.
const Chooser kShieldJoint = {10100, "Экран провода или кабеля", "Выберите тип соединения экрана:",
                              {{"Соединение экрана с копусом", 10101, "1510"},
                               {"Соединение экрана с землей", 10102, "1510-button-2"}}};
// The numbers 10105 and 10106 of these buttons return as the leading numbers of kBody and
// kEarthing. They stand in different fields, so a change to one does not carry over to the other.
const Chooser kLineGroup = {10103, "Группа линий электрической связи", "Выберите тип группы связи:",
                            {{"В общем экране", 10105, "1515"},
                             {"В многожильном кабеле", 10106, "1515-button-2"}}};
// The two variants are not neighbours in the drawing function: the first is subtype 0, the second
// subtype 22.
const Chooser kBody = {10105, "Корпус", "Выберите тип обозначения корпуса:",
                       {{"Обозначение корпуса, тип 1", 10966, "1502"},
                        {"Обозначение корпуса, тип 2", 10967, "1502-button-2"}}};
// The first button leads to subtype 1, the other two to subtypes 23 and 24.
const Chooser kEarthing = {10106, "Заземление", "Выберите тип заземления:",
                           {{"Заземление, общее обозначение", 10968, "1503"},
                            {"Бесшумное заземление", 10969, "1503-button-2"},
                            {"Защитное заземление", 10970, "1503-button-3"}}};
// The three buttons lead to subtypes 25, 26 and 27, in button order.
const Chooser kDamage = {10107, "Возможность повреждения изоляции",
                         "Выберите тип повреждения изоляции:",
                         {{"Между проводами", 10971, "1521"},
                          {"Между проводом и корпусом", 10972, "1521-button-2"},
                          {"Между проводом и землей", 10973, "1521-button-3"}}};

// The last number of a row, where given, is the size of the element's stored record: 8 bytes for
// the three counts, as countRecord builds it, and 16 for the cable number, as cableRecord builds
// it. Rows without it store no text or count of their own. The case name is what the element draws
// with its default answer, so 1511 points to the drawing for "2", the count its dialog offers.
const std::vector<Element> kElements = {
    {1501, "Стрелка", nullptr, 0x211, "1501"},
    {1502, "Корпус", nullptr, 0x413, "1502", &kBody},
    {1503, "Заземление", nullptr, 0x412, "1503", &kEarthing},
    {1504, "Эквипотенциал", nullptr, 0x410, "1504"},
    {1505, "Коаксиальный кабель ссоединенный с корпусом", "Коаксиальный кабель с корпусом",
     0x118412, "1505", &kCoaxialJoint},
    {1506, "Коаксиальный кабель", nullptr, 0x118410, "1506"},
    {1507, "Экранированный кабель", nullptr, 0x118412, "1507", &kCableJoint},
    {1508, "Экран провода", nullptr, 0x118091, "1508"},
    {1509, "Экран провода с узлом соединения", "Экран провода с соединением", 0x118091, "1509"},
    {1510, "Экран соединенный с корпусом", nullptr, 0x118413, "1510", &kShieldJoint},
    {1511, "Параллельное включение цепей", "Параллельное включение", 0x118013, "1511", nullptr, 8},
    {1512, "Групповая электрическая связь", "Групповая связь", 0x118013, "1512", nullptr, 8},
    {1513, "Две фазы на однолинейной схеме", "Две фазы", 0x118011, "1513"},
    {1514, "Три фазы на однолинейной схеме", "Три фазы", 0x118011, "1514"},
    {1515, "Группа линий электрической связи", "Группа линий", 0x1181B2, "1515", &kLineGroup},
    {1516, "Группа скрученных линий электрической связи", "Группа скрученных линий", 0x118013,
     "1516", nullptr, 8},
    {1517, "Линия связи гибким проводом", "Гибкий провод", 0x10, "1517"},
    {1518, "Указатель на линию в группе", "Указатель на линию", 0x118011, "1518"},
    {1519, "Узел соединения", nullptr, 0x1B81B1, "1519"},
    {1520, "Номер кабеля", nullptr, 0x118092, "1520", nullptr, 16},
    {1521, "Возможность повреждения изоляции", "Повреждение изоляции", 0x118412, "1521", &kDamage},
};

// The case of every subtype of DrawSoedinenie that an element draws, in subtype order, with the
// text it is drawn with.
const struct {
    // Name of the expected drawing. It has to be unique in the table, because the test names are
    // made from it.
    const char* name;
    // The number handed to DrawSoedinenie; the first thirty rows cover 0 to 29 without a gap.
    std::uint32_t subtype;
    // Only subtypes 12, 13 and 19 (the counts) and 28 and 29 (the cable number) get a text here.
    // The plain rows of these use "2", which is also what the dialogs offer, so the same drawing
    // serves for a default placement.
    const char* text;
} kSubtypeCases[] = {
    {"1502", 0, ""},           {"1503", 1, ""},           {"1501", 2, ""},
    {"1508", 3, ""},           {"1509", 4, ""},           {"1510", 5, ""},
    {"1510-button-2", 6, ""},  {"1507", 7, ""},           {"1507-button-2", 8, ""},
    {"1506", 9, ""},           {"1505", 10, ""},          {"1505-button-2", 11, ""},
    {"1512", 12, "2"},         {"1511", 13, "2"},         {"1504", 14, ""},
    {"1513", 15, ""},          {"1514", 16, ""},          {"1515", 17, ""},
    {"1515-button-2", 18, ""}, {"1516", 19, "2"},         {"1517", 20, ""},
    {"1518", 21, ""},          {"1502-button-2", 22, ""}, {"1503-button-2", 23, ""},
    {"1503-button-3", 24, ""}, {"1521", 25, ""},          {"1521-button-2", 26, ""},
    {"1521-button-3", 27, ""}, {"1520", 28, "2"},         {"cable-oval-2", 29, "2"},
    // The counts at their ends and the cable numbers in both forms.
    {"1511-count-99", 13, "99"},      {"1512-count-1", 12, "1"},   {"1516-count-99", 19, "99"},
    {"cable-circle-1", 28, "1"},      {"cable-circle-4", 28, "4"}, {"cable-circle-99", 28, "99"},
    {"cable-circle-999", 28, "999"},  {"cable-circle-9999", 28, "9999"},
    {"cable-oval-1", 29, "1"},        {"cable-oval-4", 29, "4"},   {"cable-oval-999", 29, "999"},
    {"cable-oval-9999", 29, "9999"},
};
// clang-format on

std::vector<Case> earthingCases() {
    // The list comes to 44 cases: 42 rows of the subtype table and two marks with functions of
    // their own.
    std::vector<Case> cases;
    // The lambda captures the row by value, so the case carries its own subtype and text pointer
    // after the loop has ended; the pointers refer to string literals, which outlive the tests.
    for (const auto& c : kSubtypeCases)
        cases.push_back({c.name, [c] { orvw2::DrawSoedinenie(c.subtype, c.text); }});
    // The junction node and this earth mark take no subtype, so they cannot be rows of
    // kSubtypeCases and are added by function pointer.
    cases.push_back({"1519", orvw2::DrawUzelSoedinenia});
    cases.push_back({"earth", orvw2::DrawZazemlenie});
    return cases;
}

// Joins the fixture that owns obj_ with the case parameter, so each case runs as a test of its own
// with a new fixture.
class EarthingDrawing : public componenttest::SymbolObjectTest,
                        public ::testing::WithParamInterface<Case> {};

// The hot points gathered in obj_ are passed along with the case, so the check covers more than
// the lines drawn.
TEST_P(EarthingDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

// googletest accepts only letters, digits and underscores in a parameter's name and needs the
// names to be unique. Case names such as "1505-button-2" contain hyphens, hence the name function.
INSTANTIATE_TEST_SUITE_P(Earthing, EarthingDrawing, ::testing::ValuesIn(earthingCases()),
                         drawingdata::testNameOf);

// Guards the link between table and folder: a row added without its drawing, or a drawing left
// behind after its row is removed, has to fail here. The parameterized test alone would not notice
// a leftover file, since it looks only at cases it knows.
TEST(EarthingDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, earthingCases()));
}

// Adds to the family fixture the two record layouts of this catalogue and a way to read what a
// dialog offered.
class Earthing : public familycheck::FamilyTest {
  protected:
    // The text of edit 9920 in the last view of the dialog the person saw.
    std::string offered() const {
        // The bracketed strings can never equal an expected number, so a missing dialog or edit
        // shows up as a readable mismatch in the calling test instead of an access to an empty
        // list.
        const auto views = dialogsSeen();
        if (views.empty()) return "(no dialog)";
        for (const auto& c : views.front().controls)
            if (c.id == 9920) return c.text;
        return "(no edit)";
    }
    // The cable number's record: the two radio words and the number in its field of 6 bytes.
    static std::vector<std::uint8_t> cableRecord(std::uint32_t circle, std::uint32_t oval,
                                                 const std::string& number) {
        // The vector starts as zeros, so the unused bytes and the end of the number are zero. For
        // (1, 0, "12") the first word is 1, the second 0, bytes 8 and 9 hold the characters 1 and
        // 2, and bytes 10 to 15 stay 0.
        std::vector<std::uint8_t> r(16, 0);
        // The words are copied in the byte order of the machine, as a structure in memory would
        // hold them.
        std::memcpy(r.data(), &circle, 4);
        std::memcpy(r.data() + 4, &oval, 4);
        // The number is copied without its terminator. At most five characters may be passed if a
        // zero is to remain in the field: "10000" fills bytes 8 to 12 and leaves byte 13 as the
        // end.
        std::memcpy(r.data() + 8, number.data(), number.size());
        return r;
    }
    static std::vector<std::uint8_t> countRecord(const std::string& count) {
        // The count stands as text from the first byte, not as an integer: "99" gives two digit
        // characters followed by six zeros.
        std::vector<std::uint8_t> r(8, 0);
        std::memcpy(r.data(), count.data(), count.size());
        return r;
    }
};

TEST_F(Earthing, SubtypesPastTheLastDrawNothing) {
    // 30 is the first value past the table's last subtype, 29. The other two would be negative if
    // read as signed, so a check that compares only the upper bound in signed arithmetic would let
    // them through.
    for (std::uint32_t subtype : {30u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        // The text is not empty, so a subtype that fell through to a text branch would leave a
        // visible line.
        EXPECT_TRUE(
            drawingdata::drawnInMacro([&] { orvw2::DrawSoedinenie(subtype, "12"); }).empty());
        // Hot points are checked apart from the lines, because a mark could draw nothing and still
        // leave a point to connect to.
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Earthing, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(1500, "Каталог  КОРПУС - ЗАЗЕМЛЕНИЕ. СОЕДИНЕНИЯ\nКОРПУС - ЗАЗЕМЛЕНИЕ. СОЕДИНЕНИЯ",
               kElements);
    checkRows(kElements);
}

TEST_F(Earthing, EveryElementDrawsItsSlidePlacesRedrawsAndEdits) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(Earthing, EachChooserButtonIsTheVariantDrawnStoredAndDrawnAgain) {
    checkChooserButtons(kCatalogue, kElements);
}

TEST_F(Earthing, TheChoosersOfferTheirButtonsWithTextsAndIcons) {
    // kCableJoint and kShieldJoint are left out because they describe the same dialog 10100, with
    // the same texts, as kCoaxialJoint.
    for (const Chooser* c : {&kCoaxialJoint, &kLineGroup, &kBody, &kEarthing, &kDamage})
        checkChooserTemplate(*c);
}

TEST_F(Earthing, CancellingADialogPlacesNothingAndShowsNoMessage) {
    checkCancelled(kElements);
}

TEST_F(Earthing, AStoredRecordOfAnotherSizeIsRefusedAndAnAnswerNoButtonGivesIsDrawn) {
    checkStoredRecords(kCatalogue, kElements);
}

// ---- the count dialogs

struct CountDialog {
    std::int32_t element;
    int dialogId;
    const char* caption;
    const char* prompt;
    // Picture number expected on a static control of the dialog and among the icon resources.
    int icon;
    // Lowest count accepted. It is typed as it stands and also serves as the marker that selects
    // minCase.
    const char* min;
    // One less than min, and still short enough to be typed into the edit.
    const char* belowMin;
    // The phrase naming the counted thing, searched for inside the refusal message.
    const char* quantity;
    const char* range;  // the bounds as the message gives them
    const char* minCase;
    // Null where the table has no drawing for 99, as for element 1512; that count is then checked
    // by its record alone.
    const char* maxCase;
};

// clang-format off
const CountDialog kCounts[] = {
    {1511, 10101, "Параллельные цепи", "Введите количество параллельных цепей:", 10103, "2", "1",
     "количества параллельных цепей", "от 2 до 99", "1511", "1511-count-99"},
    {1512, 10102, "Групповая линия связи", "Введите количество линий связи:", 10104, "1", "0",
     "количества линий связи", "от 1 до 99", "1512-count-1", nullptr},
    {1516, 10104, "Скрученная линия связи", "Введите количество скрученных проводов:", 10107,
     "2", "1", "количества скрученных проводов", "от 2 до 99", "1516", "1516-count-99"},
};
// clang-format on

TEST_F(Earthing, EachCountDialogHasItsPromptEditUpDownAndIcon) {
    for (const CountDialog& c : kCounts) {
        SCOPED_TRACE(c.dialogId);
        const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", c.dialogId);
        // The pointers are asserted before use, so a missing dialog or control ends the test
        // instead of being dereferenced.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->caption, cp(c.caption));
        ASSERT_NE(t->control(9941), nullptr);
        EXPECT_EQ(t->control(9941)->text, cp(c.prompt));
        ASSERT_NE(t->control(9920), nullptr);
        EXPECT_EQ(t->control(9920)->kind, plat::res::ControlKind::Edit);
        // Two characters are what keeps a count above 99 from being typed, which is why the range
        // test tries only the lower side.
        EXPECT_EQ(t->control(9920)->limit, 2);
        ASSERT_NE(t->control(9965), nullptr);
        EXPECT_EQ(t->control(9965)->kind, plat::res::ControlKind::UpDown);
        for (int id : {1, 2, 9997}) EXPECT_NE(t->control(id), nullptr) << id;
        EXPECT_EQ(t->control(1)->text, cp("ОК"));
        // The icon is looked for by style and picture, not by control id, so its place among the
        // controls does not matter.
        bool icon = false;
        for (const plat::res::ControlTemplate& ct : t->controls)
            if (ct.kind == plat::res::ControlKind::Static && ct.hasStyle("icon") &&
                ct.picture == c.icon)
                icon = true;
        EXPECT_TRUE(icon);
        // A template can name a picture that has no resource behind it, so the icon itself is
        // looked up as well.
        EXPECT_TRUE(plat::res::hasIcon("orvw2", c.icon));
    }
}

// The dialog offers "2"; its lowest and highest counts are drawn as typed and stored; one below
// or above is refused with the range message, and the dialog stays open until cancelled.
TEST_F(Earthing, TheCountsAreTakenAtTheirEndsAndRefusedBeyond) {
    for (const CountDialog& c : kCounts) {
        SCOPED_TRACE(c.element);
        nextRow();
        // The answer is queued before pass(), since the dialog runs inside that call.
        person_->dialog(act::ok());
        ASSERT_TRUE(pass(c.element, orvw::kModeCreate));
        EXPECT_EQ(offered(), "2");
        // Pressing OK alone has to store the offered count, not an empty field.
        EXPECT_EQ(record(), countRecord("2"));

        for (const char* typed : {c.min, "99"}) {
            SCOPED_TRACE(typed);
            nextRow();
            person_->dialog({act::edit(9920, typed), act::ok()});
            ASSERT_TRUE(pass(c.element, orvw::kModeCreate));
            EXPECT_EQ(record(), countRecord(typed));
            // This compares pointers, not texts. On the first turn typed is a copy of c.min and so
            // is equal to it; on the second it points to the literal "99". For element 1516 the
            // turns pick "1516" and then "1516-count-99".
            const char* file = typed == c.min ? c.minCase : c.maxCase;
            if (file) {
                EXPECT_TRUE(placedAs(kCatalogue, file));
            }
            EXPECT_EQ(boxes(), 0u);
        }
        // Above 99 cannot be typed into an edit of two characters; below the lowest can.
        {
            SCOPED_TRACE(c.belowMin);
            nextRow();
            // OK brings the refusal and leaves the dialog open, so a further answer, button 2, is
            // needed to close it.
            person_->dialog({act::edit(9920, c.belowMin), act::ok(), act::press(2)});
            EXPECT_FALSE(pass(c.element, orvw::kModeCreate));
            EXPECT_EQ(documentObjects(), 0);
            const auto asked = person_->askedOf<plat::user::MessageBoxQuestion>();
            // Exactly one box: the refusal asks once and the cancel that follows adds no message.
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_NE(asked[0].text.find(cp(c.quantity)), std::string::npos);
            EXPECT_NE(asked[0].text.find(cp(c.range)), std::string::npos);
        }
    }
}

// ---- the cable number

TEST_F(Earthing, TheCableNumberDialogHasItsFormsAndItsNumber) {
    const plat::res::DialogTemplate* t = plat::res::loadDialog("orvw2", 10108);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, cp("Номер кабеля"));
    const struct {
        int id;
        plat::res::ControlKind kind;
        const char* text;
    } controls[] = {
        {9933, plat::res::ControlKind::Group, "Тип обозначения "},
        {9971, plat::res::ControlKind::Radio, "Номер кабеля в окружности"},
        {9972, plat::res::ControlKind::Radio, "Номер кабеля в овале"},
        {9934, plat::res::ControlKind::Group, "Номер кабеля "},
        {9941, plat::res::ControlKind::Static, "Номер кабеля"},
        {9920, plat::res::ControlKind::Edit, ""},
        {9965, plat::res::ControlKind::UpDown, ""},
        {1, plat::res::ControlKind::Button, "ОК"},
        {2, plat::res::ControlKind::Button, "Отмена"},
        {9997, plat::res::ControlKind::Button, "С&правка"},
    };
    // A fatal failure inside a helper returns only from the helper. The wrapper stops this test
    // too, so the next line does not use a control that was not found.
    ASSERT_NO_FATAL_FAILURE(famcore::expectControlsInOrder(*t, controls));
    // Five characters let 10000 be typed, so the upper bound of 9999 has to be kept by the range
    // check and not by the edit.
    EXPECT_EQ(t->control(9920)->limit, 5);
    for (int icon : {10974, 10975}) {
        bool found = false;
        for (const plat::res::ControlTemplate& ct : t->controls)
            if (ct.kind == plat::res::ControlKind::Static && ct.hasStyle("icon") &&
                ct.picture == icon)
                found = true;
        EXPECT_TRUE(found) << icon;
        EXPECT_TRUE(plat::res::hasIcon("orvw2", icon));
    }
    // The same phrase is searched for in the message that refuses a cable number.
    EXPECT_EQ(plat::res::stringOr("orvw2", 20711), cp("номера кабеля"));
}

// The numbers 1, 4 and 9999 in the circle and in the oval, chosen in the dialog: the circle
// compresses a long number, the oval lengthens itself.
TEST_F(Earthing, TheCableNumberIsFittedIntoTheCircleOrTheOval) {
    const struct {
        const char* number;
        bool oval;
        const char* caseName;
    } cases[] = {
        {"1", false, "cable-circle-1"},       {"4", false, "cable-circle-4"},
        {"9999", false, "cable-circle-9999"}, {"1", true, "cable-oval-1"},
        {"4", true, "cable-oval-4"},          {"9999", true, "cable-oval-9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << (c.oval ? " oval" : " circle"));
        nextRow();
        // The circle needs no radio action because the dialog opens with it chosen; the oval has
        // to be picked.
        if (c.oval)
            person_->dialog({act::radio(9972), act::edit(9920, c.number), act::ok()});
        else
            person_->dialog({act::edit(9920, c.number), act::ok()});
        ASSERT_TRUE(pass(1520, orvw::kModeCreate));
        // Still "2", although another number was typed: this is the text the dialog showed before
        // the person's edit.
        EXPECT_EQ(offered(), "2");
        // Exactly one radio word is 1: a circle stores 1 and 0, an oval 0 and 1.
        EXPECT_EQ(record(), cableRecord(c.oval ? 0 : 1, c.oval ? 1 : 0, c.number));
        EXPECT_TRUE(placedAs(kCatalogue, c.caseName));
        // Drawn again from the record, without the dialog.
        const std::size_t asked = dialogsSeen().size();
        // The number of dialogs is taken before this pass, so equal counts afterwards show that
        // redrawing asked nothing.
        ASSERT_TRUE(pass(1520, orvw::kModeRedraw));
        EXPECT_TRUE(placedAs(kCatalogue, c.caseName));
        EXPECT_EQ(dialogsSeen().size(), asked);
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(Earthing, ACableNumberOutsideOneTo9999IsRefused) {
    // The nearest values outside the range on either side.
    for (const char* typed : {"0", "10000"}) {
        SCOPED_TRACE(typed);
        nextRow();
        person_->dialog({act::edit(9920, typed), act::ok(), act::press(2)});
        EXPECT_FALSE(pass(1520, orvw::kModeCreate));
        EXPECT_EQ(documentObjects(), 0);
        const auto asked = person_->askedOf<plat::user::MessageBoxQuestion>();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].text.find(cp("номера кабеля")), std::string::npos);
        EXPECT_NE(asked[0].text.find(cp("от 1 до 9999")), std::string::npos);
    }
}

// A stored record the dialog could not have written is drawn as it stands: the oval when the
// second radio word is not 0, the circle otherwise; a number out of the dialog's range, or one
// that is no number, is drawn as its text.
TEST_F(Earthing, AStoredCableNumberTheDialogCouldNotHaveWrittenIsDrawnAsItStands) {
    // drawnAs is a record the dialog could write that has to give the same drawing. It is empty
    // where only the text is checked. For example, words 1 and 2 draw as the oval of 0 and 1,
    // because the second word decides.
    const struct {
        std::vector<std::uint8_t> stored;
        std::vector<std::uint8_t> drawnAs;
        const char* text;
    } cases[] = {
        {cableRecord(2, 0, "12"), cableRecord(1, 0, "12"), "12"},
        {cableRecord(1, 2, "12"), cableRecord(0, 1, "12"), "12"},
        {cableRecord(0, 0, "12"), cableRecord(1, 0, "12"), "12"},
        {cableRecord(1, 0, "0"), {}, "0"},
        {cableRecord(1, 0, "10000"), {}, "10000"},
        {cableRecord(1, 0, "12a"), {}, "12a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> wanted;
        if (!c.drawnAs.empty()) {
            nextRow();
            // The record is put in place after nextRow and before the redraw, which draws from it
            // without a dialog.
            GR_InitDataOrvwObjGR(c.drawnAs.data(), 16);
            ASSERT_TRUE(pass(1520, orvw::kModeRedraw));
            wanted = placedLines();
        }
        nextRow();
        GR_InitDataOrvwObjGR(c.stored.data(), 16);
        ASSERT_TRUE(pass(1520, orvw::kModeRedraw));
        // The odd values stay in the record: a first word of 2 is drawn as a circle but is not
        // rewritten to 1.
        EXPECT_EQ(record(), c.stored);
        EXPECT_EQ(boxes(), 0u);
        const std::vector<std::string> lines = placedLines();
        if (!wanted.empty()) {
            EXPECT_EQ(lines, wanted);
        }
        // With the quotes the whole text has to match. A bare "0" would be found in almost any
        // line that holds coordinates.
        const std::string quoted = "\"" + std::string(c.text) + "\"";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(quoted) != std::string::npos;
        })) << "the number is drawn as its text";
    }
}

// Every text of a cable number is measured and drawn in designation styles: a thousand of them
// in one document leave it with the styles of one.
TEST_F(Earthing, AThousandCableNumbersAddTheTextStylesOfOne) {
    // A lambda, so the count is read anew from the current document at each call.
    const auto styles = [] { return plat::host::model().document()->textStyles.size(); };
    const std::size_t before = styles();
    // Four digits in the circle make the number too wide for its normal form, so the compressed
    // style is needed along with the measuring one.
    GR_InitDataOrvwObjGR(cableRecord(1, 0, "9999").data(), 16);
    ASSERT_TRUE(pass(1520, orvw::kModeRedraw));
    const std::size_t afterOne = styles();
    // The measuring style and the compressed one.
    EXPECT_EQ(afterOne, before + 2);
    // There is no nextRow between the turns, so the thousand drawings go into one document and a
    // style added by each would pile up.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(pass(1520, orvw::kModeRedraw)) << i;
    EXPECT_EQ(styles(), afterOne);
}

// ---- the junction node that fixing draws by itself

// A node drawn where three connections meet carries the block of element 1519: redrawn (mode
// 2) and edited (mode 3) it is drawn again by the element's creator, as the same symbol.
TEST_F(Earthing, TheAutomaticJunctionNodeRedrawsAndEditsAsElement1519) {
    // The edited symbol is placed again by the person, as in the host.
    overrides_.put(orvw::placementSeams().runGeneric,
                   [](orvw::COrvwObjGR& obj) { obj.RunGeneric(); });
    // Three segments share the end (30, 40), which makes it a junction where a node belongs.
    LineSeg(0, 40, 30, 40, 1);
    LineSeg(30, 40, 60, 40, 1);
    LineSeg(30, 40, 30, 70, 1);
    obj_->DrawAutoNode(30, 40);
    // Collects the macros whose stored element number is 1519. It walks the document again at each
    // call, because a redraw or edit replaces the node and an earlier handle would no longer name
    // it.
    const auto nodes = [] {
        std::vector<std::uint32_t> out;
        const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
        for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
            std::uint32_t id = 0;
            if (GR_GetMacroParamOrvFunck(m, nullptr, &id) && id == 1519) out.push_back(m);
        }
        // The iterator is released on the one way out of the lambda, after the walk has ended.
        DeleteIterator(it);
        return out;
    };
    // Asserted, because front() is called on this list next.
    ASSERT_EQ(nodes().size(), 1u);
    // The dump is taken relative to the node's own point, and later dumps use the same one, so the
    // lines can be compared directly.
    const std::vector<std::string> drawn =
        plat::host::dumpObject(plat::host::model(), nodes().front(), {30, 40, 0});

    // The edit works on the node the redraw has left, so the second turn also shows that a redrawn
    // node can still be edited.
    for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
        SCOPED_TRACE(mode);
        // EditPlacedSymbol receives no mode; this flag is the only thing set differently in the
        // two turns.
        orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = mode == orvw::kModeEdit;
        // The fixing point is the old one, so an unchanged symbol has to give the same dump.
        person_->cursor(act::fix(30, 40));
        obj_->EditPlacedSymbol(nodes().front());
        EXPECT_EQ(obj_->m_id, 1519u);
        // The flags of the row for 1519 in kElements: the node drawn by fixing must end up with
        // the same ones as a node placed from the catalogue.
        EXPECT_EQ(obj_->m_flags, 0x1B81B1u);
        // The node keeps no record, which fits its row in kElements having no size.
        EXPECT_EQ(obj_->m_nDataSize, 0u);
        EXPECT_EQ(obj_->m_errorId, 0u);
        ASSERT_EQ(nodes().size(), 1u) << "the node is replaced, not added";
        EXPECT_EQ(plat::host::joinLines(
                      plat::host::dumpObject(plat::host::model(), nodes().front(), {30, 40, 0})),
                  plat::host::joinLines(drawn));
        EXPECT_EQ(boxes(), 0u);
        EXPECT_TRUE(dialogsSeen().empty()) << "the node has no dialog";
    }
}

}  // namespace
