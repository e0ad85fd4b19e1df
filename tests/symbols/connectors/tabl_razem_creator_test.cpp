// The connector table, element 3526, run through the real symbol object: its place in the
// catalogue, the slide, a new table placed through the editor, a placed table drawn again and
// edited from its record, and the stored records that are refused.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "connectors/par_win_tabl_raz.h"
#include "connectors/tabl_razem_draw.h"
#include "connectors/tabl_razem_record.h"
#include "dispatch/creator_table.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "res/resources.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "tests/symbols/connectors/tabl_raz_fixture.h"
#include "text/text.h"
#include "user/actions.h"

namespace conntest {
namespace {

using plat::host::joinLines;
using plat::text::cp;
namespace act = plat::user::act;

// Gives the suite its own name over the shared fixture. Tests that need the style "Three" call
// makeStyle3 first; the slide test does not, so it runs on the style the settings already name.
class TablRazemCreator : public TablRazFixture {};

// The number has to resolve both ways, through creatorOf and through its catalogue row, and
// CreatorRowProblem answers nullptr for a row it finds nothing wrong with.
TEST_F(TablRazemCreator, TheTableIsElement3526OfTheConnectorCatalogue) {
    ASSERT_FALSE(orvw2::creatorOf(3526).empty());
    const orvw2::CreatorRow* row = orvw2::CreatorRowOf(3526);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(orvw2::CreatorRowProblem(*row), nullptr);
    EXPECT_EQ(row->flags, 0x180A2u);
    const std::string name = plat::res::stringOr("orvw", 3526);
    // Only the text before the first line break is compared. With no break, find returns npos and
    // substr keeps the whole string.
    EXPECT_EQ(name.substr(0, name.find('\n')), cp("Таблица разъема"));
    // The 27 numbers from 3501 to 3527 must each have a creator, so a gap left beside this element
    // fails here with its number.
    for (int id = 3501; id <= 3527; ++id) EXPECT_FALSE(orvw2::creatorOf(id).empty()) << id;
}

// The expected lines come from calling the drawing function directly with the loaded columns and
// default options. The creator then has to produce the same lines by way of CreateAndDraw.
TEST_F(TablRazemCreator, TheSlideIsTheHeaderOfTheCurrentStyleAndStoresNothing) {
    orvw::StilData style;
    orvw::TablRazColumns columns;
    orvw::InitStil(&style, orvw::kStilTablRazem);
    orvw::LoadStilTablRazem(&style, &columns);
    const Lines expected =
        expectedDrawing([&] { orvw2::DrawTablRazem(columns, &style.tablRazem, {}); });
    obj_->CreateAndDraw(orvw::kModeSlide, 3526);
    EXPECT_EQ(obj_->m_errorId, 0u);
    // Checked before the comparison, because two empty drawings would also compare equal.
    EXPECT_FALSE(passDrawing().empty());
    EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
    // A slide leaves no data block behind and asks the user nothing, unlike the create pass below.
    EXPECT_EQ(obj_->m_pBlock, nullptr);
    EXPECT_TRUE(person_->asked().empty());
}

TEST_F(TablRazemCreator, ANewTableTakesItsRowsAndOptionsFromTheEditor) {
    makeStyle3();
    // Two rows added at the end, two cells typed, the cursor on the right, three parts.
    person_->dialog({act::press(9905)});
    // The scripts are used in order. The first presses a button in the editor and leaves it open,
    // this one answers the dialog that opens, and the next goes on in the editor. Both dialogs
    // have a control 9920: "2" here becomes the row count, "3" in the next script the part count.
    person_->dialog({act::edit(9920, "2"), act::ok()});
    person_->dialog({act::radio(9972), act::edit(9920, "3"), act::ok()});
    ASSERT_TRUE(pass(3526, orvw::kModeCreate));
    EXPECT_EQ(obj_->m_errorId, 0u);
    EXPECT_EQ(obj_->m_flags & 0x800u, 0x800u) << "the cursor on the table's right";
    const std::vector<std::uint8_t> record = storedRecord();
    // The head takes 68 bytes and the cells follow it. An empty cell takes 2 bytes here, so 2 rows
    // of 3 columns add 12 and the record is 80 bytes long.
    ASSERT_EQ(record.size(), 68u + 2u * 2u * 3u) << "two empty rows of three columns";
    orvw2::ParTablRazemHead head{};
    ASSERT_TRUE(orvw2::TakeTablRazemHead(record.data(), record.size(), &head));
    EXPECT_EQ(std::string(orvw::fieldText(head.styleName)), kStyle3);
    EXPECT_EQ(std::string(orvw::fieldText(head.columnGroups)), "3");
    EXPECT_EQ(head.rows, 2u);
    EXPECT_EQ(head.columns, 3u);
    EXPECT_EQ(head.withPinPoints, 0u) << "pin points are off for a table of several parts";
    // Nothing pending means every scripted dialog really opened. A script left over would show
    // that the editor took another path.
    EXPECT_EQ(person_->pending(), 0u);
}

// A placed table of three parts drawn again from its record: every layout and header.
struct StoredCase {
    std::uint32_t horizontal;
    std::uint32_t headerPos;
    // The record is built directly, not by the editor, so pin points can be on together with three
    // parts, which the editor's own result above does not allow.
    std::uint32_t withPinPoints;
};

// For each case the expected drawing is made from the same cells, style and options that went into
// the record. A difference therefore points to an option lost or changed between the record and
// the drawing.
TEST_F(TablRazemCreator, APlacedTableIsDrawnAgainAsItsRecordSays) {
    makeStyle3();
    // clang-format off
    const StoredCase cases[] = {
        {0, 0, 1}, {0, 1, 1}, {0, 2, 0},
        {1, 0, 1}, {1, 1, 0}, {1, 2, 1},
    };
    // clang-format on
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "horizontal " << c.horizontal << " header "
                                        << c.headerPos << " pins " << c.withPinPoints);
        nextRow();
        orvw2::OpcTablRazem o;
        // The one position number is spread over three flags, of which exactly one is set: 0 is
        // top, 1 is bottom, 2 is no header.
        o.headerTop = c.headerPos == 0;
        o.headerBottom = c.headerPos == 1;
        o.headerNone = c.headerPos == 2;
        o.horizontal = c.horizontal;
        o.withPinPoints = c.withPinPoints;
        // Not stored: a placed table is drawn again on its first row.
        o.baseOnFirstRow = 1;
        std::strcpy(o.columnGroups, "3");
        // Seven rows do not divide evenly by three parts. Rounded up, a part holds three rows,
        // which is where the six pin points expected below come from.
        const orvw::TablRazColumns cells = columns3(7);
        const std::vector<std::uint8_t> record = orvw2::MakeParTablRazem(kStyle3, o, cells);
        orvw::StilData style = style3();
        const Lines expected =
            expectedDrawing([&] { orvw2::DrawTablRazem(cells, &style.tablRazem, o); });

        GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
        ASSERT_TRUE(pass(3526, orvw::kModeRedraw));
        EXPECT_EQ(obj_->m_errorId, 0u);
        EXPECT_EQ(joinLines(passDrawing()), joinLines(expected));
        // A redraw must give back the same bytes, so drawing a table again and again never alters
        // what is stored.
        EXPECT_EQ(storedRecord(), record);
        EXPECT_TRUE(person_->asked().empty()) << "a redraw asks nothing";
        int pins = 0;
        // Only hot points of type 2 count as pins; the object may have others, so the total number
        // would not do.
        for (const componenttest::HotPointSeen& p : componenttest::hotPointsOf(*obj_))
            pins += p.type == 2 ? 1 : 0;
        if (!c.withPinPoints) {
            EXPECT_EQ(pins, 0);
        } else if (!c.horizontal) {
            EXPECT_EQ(pins, 6) << "both ends of each of the three rows of a part";
        } else {
            EXPECT_GT(pins, 0);
        }
    }
}

// The base option is set to 0 here, yet the editor shows it on: the option is not part of the
// record, so this value cannot reach the dialog.
TEST_F(TablRazemCreator, EditingAPlacedTableShowsItsRowsAndOptionsAndKeepsThemOnOk) {
    makeStyle3();
    orvw2::OpcTablRazem o;
    o.headerTop = 0;
    o.headerNone = 1;
    o.baseOnFirstRow = 0;
    const std::vector<std::uint8_t> record = orvw2::MakeParTablRazem(kStyle3, o, columns3(4));
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
    std::vector<plat::user::DialogView> seen;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        // Any other dialog is declined with nullopt, so only the table editor is recorded and
        // answered.
        if (v.templateId != 10915) return std::nullopt;
        seen.push_back(v);
        // The rows are read inside the handler because listRows looks in the active window, and
        // the editor is that window only while it is open.
        rowsSeen_ = listRows();
        return act::ok();
    };
    ASSERT_TRUE(pass(3526, orvw::kModeEdit));
    ASSERT_EQ(seen.size(), 1u);
    // checkOf gives -1 for a control that is not there, so expecting 1 also proves that the dialog
    // has it.
    EXPECT_EQ(checkOf(seen[0], 9975), 1) << "no header";
    EXPECT_EQ(checkOf(seen[0], 9952), 1) << "a table without header keeps its base on row 1";
    EXPECT_EQ(rowsSeen_,
              (std::vector<std::string>{"1|1a|1b|1c", "2|2a|2b|2c", "3|3a|3b|3c", "4|4a|4b|4c"}));
    EXPECT_EQ(storedRecord(), record);
}

TEST_F(TablRazemCreator, RowsMovedInTheEditorAreStoredInTheirNewOrder) {
    makeStyle3();
    const std::vector<std::uint8_t> record =
        orvw2::MakeParTablRazem(kStyle3, orvw2::OpcTablRazem{}, columns3(3));
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
    // Selects the first row by index 0, moves it down one place and accepts, all within one
    // dialog.
    person_->dialog({act::select(9938, 0), act::press(9907), act::ok()});
    ASSERT_TRUE(pass(3526, orvw::kModeEdit));
    orvw::TablRazColumns moved = columns3(3);
    // Cells are kept by column, so moving one row means swapping the same two entries in every
    // column: "1a", "2a", "3a" becomes "2a", "1a", "3a", and likewise for b and c.
    for (auto& c : moved) std::swap(c.cells[0], c.cells[1]);
    EXPECT_EQ(storedRecord(), orvw2::MakeParTablRazem(kStyle3, orvw2::OpcTablRazem{}, moved));
    EXPECT_EQ(person_->pending(), 0u);
}

// A cancelled edit fails the pass with error -1 but shows no message, and the row deleted in the
// dialog must not reach the record.
TEST_F(TablRazemCreator, CancellingTheEditorLeavesThePlacedTableAsItWas) {
    makeStyle3();
    const std::vector<std::uint8_t> record =
        orvw2::MakeParTablRazem(kStyle3, orvw2::OpcTablRazem{}, columns3(4));
    GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
    // Row 1 deleted, then cancelled.
    person_->dialog({act::select(9938, 0), act::press(9908), act::cancel()});
    EXPECT_FALSE(pass(3526, orvw::kModeEdit));
    EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(storedRecord(), record);
    EXPECT_EQ(messages(), 0u);
}

// ---- stored records that are refused

std::vector<std::uint8_t> damaged(const std::function<void(std::vector<std::uint8_t>&)>& harm) {
    orvw::TablRazColumns cells = TablRazFixture::columns3(2);
    std::vector<std::uint8_t> r =
        orvw2::MakeParTablRazem(TablRazFixture::kStyle3, orvw2::OpcTablRazem{}, cells);
    harm(r);
    return r;
}

// Overwrites four bytes in the machine's byte order. There is no bounds check: the record must
// reach at least four bytes past the offset. The offsets used here all lie inside the 68-byte
// head.
void putWord(std::vector<std::uint8_t>& r, std::size_t at, std::uint32_t v) {
    std::memcpy(r.data() + at, &v, sizeof v);
}

TEST_F(TablRazemCreator, ADamagedStoredTableIsRefusedWith20033AndNothingIsDrawn) {
    makeStyle3();
    const struct {
        const char* what;
        std::vector<std::uint8_t> record;
    } cases[] = {
        {"shorter than its head", damaged([](auto& r) { r.resize(40); })},
        {"a byte more than its cells", damaged([](auto& r) { r.push_back(0); })},
        {"a cell short", damaged([](auto& r) { r.pop_back(); })},
        {"cells of no byte, without their zero", damaged([](auto& r) {
             // Offset 48 holds the cell size, 52 the rows and 56 the columns. With size 0 the
             // cells add up to 2 x 3 x 0 = 0 bytes, so a record of 68 bytes has the right length.
             // It must still be refused, since six cells have no room for their closing zero.
             putWord(r, 48, 0);
             r.resize(68);
         })},
        {"a cell without its zero",
         damaged([](auto& r) { std::memset(r.data() + 68, 'x', r.size() - 68); })},
        {"rows x columns x cellSize past 2^64", damaged([](auto& r) {
             // Three factors of 2^32 - 1 multiply to nearly 2^96, more than 64 bits can hold, so
             // the size check must not rely on a wrapped product.
             putWord(r, 48, 0xFFFFFFFFu);
             putWord(r, 52, 0xFFFFFFFFu);
             putWord(r, 56, 0xFFFFFFFFu);
         })},
        {"a style name without its zero", damaged([](auto& r) { std::memset(r.data(), 'S', 32); })},
    };
    for (const auto& c : cases) {
        // Both modes read the stored record, so each kind of damage has to be stopped in both,
        // with one message and before any drawing or dialog.
        for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
            SCOPED_TRACE(testing::Message() << c.what << ", mode " << mode);
            nextRow();
            GR_InitDataOrvwObjGR(c.record.data(), static_cast<std::uint32_t>(c.record.size()));
            EXPECT_FALSE(pass(3526, mode));
            EXPECT_EQ(obj_->m_errorId, 20033u);
            EXPECT_TRUE(passDrawing().empty()) << joinLines(passDrawing());
            EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty()) << "no editor";
            EXPECT_EQ(messages(), 1u);
        }
    }
}

// Options the editor does not write are drawn as the drawing makes of them: a part count that is
// no digit 1 to 9 as one part, a header position other than 0 to 2 as a header neither on top
// nor at the bottom, a table of no row with cells of no byte. The record then holds what was
// drawn.
TEST_F(TablRazemCreator, StoredOptionsTheEditorDoesNotWriteAreDrawnAsTheDrawingTakesThem) {
    makeStyle3();
    const struct {
        const char* what;
        std::vector<std::uint8_t> record;
        std::vector<std::uint8_t> drawnAs;  // empty: drawn, as nothing else
    } cases[] = {
        {"part count 0", damaged([](auto& r) { r[32] = '0'; }), damaged([](auto&) {})},
        {"no part count", damaged([](auto& r) { r[32] = 0; }), damaged([](auto&) {})},
        {"a header position of 3", damaged([](auto& r) { putWord(r, 36, 3); }), {}},
        {"no row, cells of no byte", damaged([](auto& r) {
             // Cell size 0 is accepted here because with no rows there is no cell that needs a
             // closing zero. The record it is compared with keeps size 2, and 2 x 0 x 3 is also 0,
             // so both are 68 bytes long.
             putWord(r, 48, 0);
             putWord(r, 52, 0);
             r.resize(68);
         }),
         damaged([](auto& r) {
             putWord(r, 48, 2);
             putWord(r, 52, 0);
             r.resize(68);
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty drawnAs means there is no reference record; it must not be passed on as a
        // record itself. Such a case only has to draw something without a message.
        const Lines wanted = c.drawnAs.empty() ? Lines{} : redrawnFrom(3526, c.drawnAs);
        const Lines drawn = redrawnFrom(3526, c.record);
        EXPECT_FALSE(drawn.empty());
        if (!c.drawnAs.empty()) {
            EXPECT_EQ(joinLines(drawn), joinLines(wanted));
        }
        EXPECT_EQ(messages(), 0u);
    }
}

// These records are well formed, so the refusal comes from the style: one name is not in the
// library, the other is there with three columns while the record has two. The result is error -1
// and a message naming the style, not the 20033 of a damaged record.
TEST_F(TablRazemCreator, AStyleThatIsGoneOrHasOtherColumnsMakesTheTableUneditable) {
    makeStyle3();
    orvw::TablRazColumns two;
    two.Add(orvw::TDataTablRaz("A", "10.00", 0, 0, 1, 0));
    two.Add(orvw::TDataTablRaz("B", "10.00", 0, 0, 1, 0));
    for (auto& c : two) c.cells = {"1", "2"};
    const struct {
        const char* style;
        orvw::TablRazColumns columns;
    } cases[] = {
        {"Gone", columns3(2)},
        {kStyle3, two},
    };
    for (const auto& c : cases) {
        // A redraw is refused as well as an edit, although the message speaks only of editing.
        for (std::uint32_t mode : {orvw::kModeRedraw, orvw::kModeEdit}) {
            SCOPED_TRACE(testing::Message() << c.style << ", mode " << mode);
            nextRow();
            const std::vector<std::uint8_t> record =
                orvw2::MakeParTablRazem(c.style, orvw2::OpcTablRazem{}, c.columns);
            GR_InitDataOrvwObjGR(record.data(), static_cast<std::uint32_t>(record.size()));
            EXPECT_FALSE(pass(3526, mode));
            EXPECT_EQ(obj_->m_errorId, static_cast<std::uint32_t>(-1));
            EXPECT_TRUE(passDrawing().empty());
            const auto shown = person_->askedOf<plat::user::MessageBoxQuestion>();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back().text, cp("Не найден стиль таблицы разъема:\n") + c.style +
                                             cp("\nРедактирование обозначения не возможно!"));
            EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
        }
    }
}

}  // namespace
}  // namespace conntest
