// Every capacitor element run through its creator on the real symbol object: the slide, a new
// symbol with its flags word and its empty record, redrawing and editing a placed one, a stored
// record of another size, and the connection terminals at its pins.
#include <sstream>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "capacitor_fixture.h"
#include "common/creator_engine.h"
#include "components/capacitors.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "records.h"
#include "res/resources.h"
#include "text/text.h"
#include "user/person.h"

namespace captest {
namespace {

using Lines = std::vector<std::string>;
using plat::host::joinLines;

struct Element {
    std::int32_t id;
    std::uint32_t subtype;
    std::uint32_t flags;
    std::size_t terminals;  // type-1 pins at the end of a lead
};

// clang-format off
const Element kElements[] = {
    {1301, 0, 0x1, 2},       {1302, 2, 0x1, 2},      {1303, 1, 0x0, 2},   {1304, 3, 0x0, 2},
    {1305, 5, 0x0, 2},       {1306, 4, 0x0, 2},      {1307, 7, 0x0, 2},   {1308, 10, 0x200, 3},
    {1309, 11, 0x0, 2},      {1310, 8, 0x0, 4},      {1311, 13, 0x0, 2},  {1312, 12, 0x0, 3},
    {1313, 6, 0x0, 2},       {1314, 9, 0x400, 1},    {1315, 14, 0x0, 2},  {1316, 15, 0x200, 3},
    {1317, 16, 0x0, 3},      {1318, 17, 0x0, 5},     {1319, 18, 0x19A1F5, 0},
};
// clang-format on

// A placed symbol's dump taken apart: its macro line, its strokes (one level of indentation
// less, as the expected drawings hold them), and its hot points.
struct Placed {
    std::string head;
    Lines strokes;
    std::vector<HotPointSeen> points;
};

// "  point X Y sS lL hp NUMBER TYPE ..." gives (X, Y) and TYPE.
HotPointSeen pointOf(const std::string& line) {
    std::istringstream in(line);
    std::string word, style, layer, hp;
    HotPointSeen p{};
    std::int32_t number = 0;
    in >> word >> p.x >> p.y >> style >> layer >> hp >> number >> p.type;
    EXPECT_EQ(hp, "hp") << line;
    return p;
}

Placed takeApart(const Lines& dump) {
    Placed out;
    if (dump.empty()) return out;
    out.head = dump.front();
    for (auto it = dump.begin() + 1; it != dump.end(); ++it) {
        if (it->rfind("  point ", 0) == 0)
            out.points.push_back(pointOf(*it));
        else
            out.strokes.push_back(it->rfind("  ", 0) == 0 ? it->substr(2) : *it);
    }
    return out;
}

// Every designation text adds a text style of its own to the document, so a second drawing in
// the same document names the next style: the style numbers are left out where two drawings of
// one document are compared.
Lines withoutTextStyles(Lines lines) {
    for (auto& l : lines) l = componenttest::withoutTextStyle(l);
    return lines;
}

class CapacitorCreatorTest : public CapacitorTest {
  protected:
    // What DrawKondensator draws for `subtype` (the macro's contents) and the hot points it adds.
    void expected(std::uint32_t subtype, Lines* strokes, std::vector<HotPointSeen>* points) {
        nextRow();
        *strokes = drawnSubtype(subtype);
        *points = collected();
        nextRow();
    }
    // One pass of element `id` in `mode` on the fixture's symbol object.
    bool pass(std::int32_t id, std::uint32_t mode) {
        obj_->m_id = static_cast<std::uint32_t>(id);
        obj_->m_mode = mode;
        return obj_->Pass(mode);
    }
    Lines dumpOfSymbol() const {
        return plat::host::dumpObject(plat::host::model(), obj_->m_refMacro);
    }
};

TEST_F(CapacitorCreatorTest, TheCatalogueAndItsElementsAreNamedInTheEntryLibrary) {
    const struct {
        int id;
        const char* text;  // prompt\ntooltip
    } names[] = {
        {1300, "Каталог  КОНДЕНСАТОРЫ\nКОНДЕНСАТОРЫ"},
        {1301, "Постоянный\nПостоянный"},
        {1302, "Электролитический полярный\nЭлектролитический полярный"},
        {1303, "Поляризованный\nПоляризованный"},
        {1304, "Электролитический неполярный\nЭлектролитический неполярный"},
        {1305, "Переменный\nПеременный"},
        {1306, "Подстроечный\nПодстроечный"},
        {1307, "Вариконд\nВариконд"},
        {1308, "Двухсекционный\nДвухсекционный"},
        {1309, "С обозначением внешнего электрода\nС обозначением внешнего электрода"},
        {1310, "Широкополосный\nШирокополосный"},
        {1311, "Экранированный\nЭкранированный"},
        {1312, "Помехоподавляющий\nПомехоподавляющий"},
        {1313, "Проходной\nПроходной"},
        {1314, "Опорный\nОпорный"},
        {1315, "С последовательным собственным резистором\nС последовательным резистором"},
        {1316, "Дифференциальный\nДифференциальный"},
        {1317, "Двухстаторный\nДвухстаторный"},
        {1318, "Фазовращатель емкостный\nФазовращатель"},
        {1319, "Обозначение знака полярности\nЗнак полярности"},
    };
    for (const auto& n : names)
        EXPECT_EQ(plat::res::stringOr("orvw", n.id), plat::text::cp(n.text)) << n.id;
}

TEST_F(CapacitorCreatorTest, EveryElementHasARowWithoutRecordAndACreatorInTheDispatcher) {
    for (const Element& e : kElements) {
        EXPECT_FALSE(orvw2::creatorOf(e.id).empty()) << e.id;
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr) << e.id;
        EXPECT_EQ(row->form, orvw2::CreatorForm::NoRecord) << e.id;
        EXPECT_EQ(row->recordSize, 0u) << e.id;
        EXPECT_EQ(row->dialog, nullptr) << e.id;
        EXPECT_FALSE(row->drawnElsewhere) << e.id;
        const char* problem = orvw2::CreatorRowProblem(*row);
        EXPECT_EQ(problem, nullptr) << e.id << ": " << problem;
    }
}

TEST_F(CapacitorCreatorTest, ANewSymbolCarriesItsFlagsWordNoRecordAndItsSubtypesDrawing) {
    for (const Element& e : kElements) {
        Lines strokes;
        std::vector<HotPointSeen> points;
        expected(e.subtype, &strokes, &points);

        ASSERT_TRUE(pass(e.id, orvw::kModeCreate)) << e.id;
        EXPECT_EQ(obj_->m_flags, e.flags) << e.id;
        EXPECT_EQ(GR_GetsizedataF(), 0) << e.id;
        EXPECT_NE(obj_->m_pBlock, nullptr) << e.id << ": an empty record is handed back";
        EXPECT_TRUE(person_->asked().empty()) << e.id << ": no dialog, no message";
        // The block as it is written into the placed macro: the head alone.
        ASSERT_TRUE(obj_->WriteBlock()) << e.id;
        std::ostringstream head;
        head << "macro 1 id " << e.id << " flags 0x" << std::hex << e.flags;
        const Placed placed = takeApart(dumpOfSymbol());
        EXPECT_EQ(placed.head, head.str());
        EXPECT_EQ(joinLines(placed.strokes), joinLines(strokes)) << e.id;
        EXPECT_EQ(placed.points, points) << e.id;
        nextRow();
    }
}

TEST_F(CapacitorCreatorTest, TheSlideShowsThePlacedDrawingAndHandsNothingOver) {
    for (const Element& e : kElements) {
        Lines strokes;
        std::vector<HotPointSeen> points;
        expected(e.subtype, &strokes, &points);

        obj_->CreateAndDraw(orvw::kModeSlide, static_cast<std::uint32_t>(e.id));
        ASSERT_NE(obj_->m_refMacro, 0u) << e.id;
        const Placed slide = takeApart(dumpOfSymbol());
        EXPECT_EQ(slide.head, "macro 1") << e.id;
        EXPECT_EQ(joinLines(slide.strokes), joinLines(strokes)) << e.id;
        EXPECT_TRUE(slide.points.empty()) << e.id << ": a slide stores no hot points";
        EXPECT_EQ(obj_->m_pBlock, nullptr) << e.id;
        EXPECT_EQ(obj_->m_flags, 0u) << e.id;
        nextRow();
    }
}

TEST_F(CapacitorCreatorTest, RedrawingAndEditingAPlacedSymbolDrawItAgainWithAnEmptyRecord) {
    for (const Element& e : kElements) {
        for (std::uint32_t mode :
             {std::uint32_t{orvw::kModeRedraw}, std::uint32_t{orvw::kModeEdit}}) {
            nextRow();
            ASSERT_TRUE(pass(e.id, orvw::kModeCreate)) << e.id;
            const Lines created = withoutTextStyles(dumpOfSymbol());
            // The stored flags word stays as it is in these modes: a changed one shows that
            // nobody set it again.
            const std::uint32_t stored = e.flags ^ 0x2000u;
            obj_->m_flags = stored;

            ASSERT_TRUE(pass(e.id, mode)) << e.id << " mode " << mode;
            EXPECT_EQ(joinLines(withoutTextStyles(dumpOfSymbol())), joinLines(created))
                << e.id << " mode " << mode;
            EXPECT_EQ(obj_->m_flags, stored) << e.id << " mode " << mode;
            EXPECT_EQ(GR_GetsizedataF(), 0) << e.id << " mode " << mode;
            EXPECT_NE(obj_->m_pBlock, nullptr) << e.id << " mode " << mode;
            EXPECT_TRUE(person_->asked().empty()) << e.id << " mode " << mode;
        }
    }
}

TEST_F(CapacitorCreatorTest, AStoredRecordOfAnotherSizeIsRefusedAndKept) {
    for (const Element& e : kElements) {
        for (std::uint32_t mode :
             {std::uint32_t{orvw::kModeRedraw}, std::uint32_t{orvw::kModeEdit}}) {
            nextRow();
            const std::uint8_t record[4] = {1, 2, 3, 4};
            GR_InitDataOrvwObjGR(record, sizeof record);
            EXPECT_FALSE(pass(e.id, mode)) << e.id << " mode " << mode;
            EXPECT_EQ(obj_->m_errorId, 20033u) << e.id << " mode " << mode;
            // Nothing was handed back: the stored record is still the one of 4 bytes.
            EXPECT_EQ(GR_GetsizedataF(), 4) << e.id << " mode " << mode;
            EXPECT_EQ(obj_->m_refMacro, 0u) << e.id << " mode " << mode;
            EXPECT_EQ(person_->askedOf<plat::user::MessageBoxQuestion>().size(), 1u)
                << e.id << " mode " << mode << ": message 20033";
        }
    }
}

TEST_F(CapacitorCreatorTest, TerminalsAreDrawnAtTheLeadsPinsAndNoneForThePolaritySign) {
    orvw::theApp.m_parData.parDrawObozn.terminalFixed = 1;
    for (const Element& e : kElements) {
        nextRow();
        ASSERT_TRUE(pass(e.id, orvw::kModeCreate)) << e.id;
        EXPECT_EQ(obj_->m_terminals.size(), e.terminals) << e.id;
    }
}

}  // namespace
}  // namespace captest
