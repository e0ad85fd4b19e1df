// The row list of the editor: the pictures and texts of an item by row kind, extra fields and
// colours, as the icon table gives them, the text offset of a tall item, and the editor handing
// the list's owner-draw messages to the painter.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "microchips/mikros_editor.h"
#include "microchips/mikros_icons.h"
#include "support/fixed_text.h"
#include "win/gdi.h"
#include "win/messages.h"
#include "win/owner_draw.h"
#include "win/system.h"

namespace miked {
namespace {

namespace pw = plat::win;
using orvw2::MikrosItemPicture;
using orvw2::TMikros;

// First icon numbers of the three sets: input side, output side and middle. A set has 28 numbers,
// 14 pictures for a normal row and the same 14 for a selected one, so 1030 + 28 = 1058 and 1058 +
// 28 = 1086.
constexpr int kIn = 1030, kOut = 1058, kMid = 1086;
constexpr double kIcon = 32;

// The record of a full redraw. Its rectangle starts at (10, 100) and is 32 high, the height of one
// icon; the places expected below are counted from that corner.
pw::DRAWITEMSTRUCT item(bool selected) {
    pw::DRAWITEMSTRUCT d;
    d.CtlType = pw::ODT_LISTBOX;
    d.CtlID = 9938;
    d.itemAction = pw::ODA_DRAWENTIRE;
    d.itemState = selected ? pw::ODS_SELECTED : 0;
    d.rcItem = {10, 100, 300, 132};
    return d;
}

// Checks which icon goes into each of the five cells of a row. A pin row's side cells take the
// set's first number plus the kind, so input kind 2 gives kIn + 2. Boundaries and divisions have
// pictures of their own, and the middle one can change with the extra fields: an upper boundary
// has kMid + 5 with both and kMid + 9 with none.
TEST(MikrosRowList, ThePicturesOfARowByKindExtraFieldsAndColour) {
    const orvw2::MikrosIcons icons = orvw2::LoadMikrosIcons();
    TMikros zone = pins(1, 3);
    TMikros labelled = pins(2, 0);
    orvw::setFieldText(labelled.inLabel, "A");
    const struct Case {
        const char* what;
        TMikros row;
        // The extra fields as bits: 1 for the left, 2 for the right, 3 for both.
        std::int32_t e;
        bool selected;
        // A selected row uses numbers 14 higher in all five cells: kIn + 2 becomes kIn + 16 and
        // kMid + 13 becomes kMid + 27. A cell that shows a label has icon 0.
        std::vector<int> icons;  // in side, in marker, middle, out marker, out side
    } cases[] = {
        {"pin row, no extra field",
         pins(2, 3),
         0,
         false,
         {kIn + 2, kMid + 13, kMid + 13, kMid + 13, kOut + 3}},
        {"selected on the dark highlight",
         pins(2, 3),
         0,
         true,
         {kIn + 16, kMid + 27, kMid + 27, kMid + 27, kOut + 17}},
        {"input zone boundary shows its marker",
         zone,
         0,
         false,
         {kIn + 1, kMid + 9, kMid + 13, kMid + 13, kOut + 3}},
        {"both fields: pin row",
         pins(2, 2),
         3,
         false,
         {kIn + 2, kMid + 13, kMid + 2, kMid + 13, kOut + 2}},
        {"both fields: upper boundary",
         row(1),
         3,
         false,
         {kIn + 10, kMid + 9, kMid + 5, kMid + 9, kOut + 10}},
        {"both fields: lower boundary",
         row(2),
         3,
         false,
         {kIn + 11, kMid + 9, kMid + 8, kMid + 9, kOut + 11}},
        {"both fields: notched division",
         row(5),
         3,
         false,
         {kIn + 12, kMid + 9, kMid + 12, kMid + 9, kOut + 12}},
        {"no field: upper boundary",
         row(1),
         0,
         false,
         {kIn + 10, kMid + 9, kMid + 9, kMid + 9, kOut + 10}},
        {"no field: lower boundary",
         row(2),
         0,
         false,
         {kIn + 11, kMid + 9, kMid + 9, kMid + 9, kOut + 11}},
        {"no field: notched division",
         row(5),
         0,
         false,
         {kIn + 12, kMid + 9, kMid + 9, kMid + 9, kOut + 12}},
        {"division", row(3), 1, false, {kIn + 1, kMid + 9, kMid + 10, kMid + 9, kOut + 1}},
        {"empty row", row(4), 2, false, {kMid + 13, kMid + 13, kMid + 13, kMid + 13, kMid + 13}},
        {"double division", row(6), 2, false, {kIn + 13, kOut + 6, kOut + 8, kOut + 6, kOut + 13}},
        {"a label in place of the input marker",
         labelled,
         0,
         false,
         {kIn + 2, 0, kMid + 13, kMid + 13, kOut + 0}},
    };
    for (const Case& c : cases) {
        const MikrosItemPicture p =
            orvw2::MikrosItemDrawing(item(c.selected), c.row, c.e, icons, kIcon, 4);
        // Stops here on a wrong count, since the lines below index the pieces directly.
        ASSERT_EQ(p.pieces.size(), 7u) << c.what;
        // Pieces 0 and 6 are the pin numbers, so the five icon cells are pieces 1 to 5.
        const std::vector<int> got = {p.pieces[1].icon, p.pieces[2].icon, p.pieces[3].icon,
                                      p.pieces[4].icon, p.pieces[5].icon};
        EXPECT_EQ(got, c.icons) << c.what;
    }
}

// Follows the seven pieces across the item. The number column is 24 wide, then come five cells of
// 32 at 34, 66, 98, 130 and 162, and the output number begins at 198, which is 4 past the last
// cell.
TEST(MikrosRowList, TextsAndPlacesFromLeftToRight) {
    const orvw2::MikrosIcons icons = orvw2::LoadMikrosIcons();
    TMikros r = pins(2, 2, "7", "123");
    orvw::setFieldText(r.outLabel, "Q");
    const MikrosItemPicture p = orvw2::MikrosItemDrawing(item(false), r, 0, icons, kIcon, 4);
    ASSERT_EQ(p.pieces.size(), 7u);
    EXPECT_EQ(p.pieces[0].text, "    7");  // one digit after four blanks
    EXPECT_DOUBLE_EQ(p.pieces[0].x, 10);
    // The text offset of 4 passed in moves a text down from the top edge at 100, while the icons
    // stay at 100.
    EXPECT_DOUBLE_EQ(p.pieces[0].y, 104);
    EXPECT_DOUBLE_EQ(p.pieces[1].x, 10 + 24);  // after three quarters of an icon
    EXPECT_DOUBLE_EQ(p.pieces[1].y, 100);
    EXPECT_DOUBLE_EQ(p.pieces[3].x, 10 + 24 + 64);
    EXPECT_EQ(p.pieces[4].text, "Q");
    // A label takes the place of the output marker in the fourth cell, 4 to the right of that
    // cell's edge at 130.
    EXPECT_DOUBLE_EQ(p.pieces[4].x, 10 + 24 + 96 + 4);
    EXPECT_EQ(p.pieces[6].text, "123");  // three digits without blanks
    EXPECT_DOUBLE_EQ(p.pieces[6].x, 10 + 24 + 160 + 4);
    EXPECT_EQ(p.background, pw::GetSysColor(pw::COLOR_WINDOW));

    // A change of focus alone asks for no new contents, so the picture has the focus mark and no
    // pieces.
    pw::DRAWITEMSTRUCT focus = item(false);
    focus.itemAction = pw::ODA_FOCUS;
    focus.itemState = pw::ODS_FOCUS;
    const MikrosItemPicture f = orvw2::MikrosItemDrawing(focus, r, 0, icons, kIcon, 4);
    EXPECT_TRUE(f.focusOnly);
    EXPECT_TRUE(f.focus);
    EXPECT_TRUE(f.pieces.empty());
}

TEST(MikrosRowList, TheTextOffsetOfATallItemIsNoWrappedNumber) {
    // The offset is half the space left over, (32 - 16) / 2 = 8, and halving drops the fraction,
    // so a difference of 1 gives 0.
    EXPECT_DOUBLE_EQ(orvw2::MikrosTextOffset(32, 16), 8);
    EXPECT_DOUBLE_EQ(orvw2::MikrosTextOffset(32, 31), 0);
    // The height is unsigned: 32 - 40 would wrap to a huge number, so an item taller than the icon
    // has to be caught before the subtraction.
    EXPECT_DOUBLE_EQ(orvw2::MikrosTextOffset(32, 40), 0);
    EXPECT_DOUBLE_EQ(orvw2::MikrosTextOffset(32, 0xFFFFFFFFu), 0);
}

TEST_F(EditorTest, TheListMeasuresItsItemsAndDrawsEachRowIntoTheDeviceContextItIsGiven) {
    open({row(1), pins(2, 2, "1", "2"), row(2)});
    pw::MEASUREITEMSTRUCT m;
    m.CtlType = pw::ODT_LISTBOX;
    m.CtlID = 9938;
    m.itemHeight = 100;  // taller than an icon
    pw::SendMessage(dlg_->GetHandle(), pw::WM_MEASUREITEM, 9938, reinterpret_cast<pw::LPARAM>(&m));
    // The incoming height of 100 is replaced by the icon height, but it also decides the text
    // offset, which is 0 because 100 exceeds the icon.
    EXPECT_EQ(m.itemHeight, static_cast<pw::UINT>(pw::GetSystemMetrics(pw::SM_CYICON)));
    EXPECT_DOUBLE_EQ(dlg_->textOffset(), 0);
    pw::DrawingContext dc;
    pw::DRAWITEMSTRUCT d = item(false);
    // Item 1 is the pin row between the two boundaries.
    d.itemID = 1;
    d.hDC = dc.handle();
    pw::SendMessage(dlg_->GetHandle(), pw::WM_DRAWITEM, 9938, reinterpret_cast<pw::LPARAM>(&d));
    // The pin row's numbers and its icons, drawn into the context the record gave.
    EXPECT_EQ(dc.surface().texts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(dc.surface().pictures().empty());
    // The count of drawing operations is kept, so that the message for row 7 of a three-row list
    // can be shown to add none.
    const std::size_t drawn = dc.surface().ops().size();
    d.itemID = 7;  // no such row: nothing drawn
    pw::SendMessage(dlg_->GetHandle(), pw::WM_DRAWITEM, 9938, reinterpret_cast<pw::LPARAM>(&d));
    EXPECT_EQ(dc.surface().ops().size(), drawn);
}

}  // namespace
}  // namespace miked

namespace miked {
namespace {

// Two icons match when their strokes agree exactly, in the same order; the same strokes in another
// order count as different.
bool sameStrokes(const std::vector<orvw2::IconStroke>& a, const std::vector<orvw2::IconStroke>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2 ||
            a[i].r != b[i].r)
            return false;
    return true;
}

// Goes through all 84 icon numbers and, while checking them, draws the 42 normal pictures on one
// sheet for viewing: 14 columns and 3 rows of 40 by 40 cells, 560 by 120 in all.
TEST(MikrosRowList, EveryPictureOfTheThreeSetsIsDrawnAndTheSheetWritten) {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << 14 * 40 << "\" height=\""
        << 3 * 40 << "\">\n";
    for (int set = 0; set < 3; ++set) {
        // Gives 1030, 1058 and 1086, the first numbers of the three sets.
        const int first = 1030 + 28 * set;
        for (int k = 0; k < 14; ++k) {
            const auto light = orvw2::MikrosIconStrokes(first + k);
            // Only the middle of an empty row shows nothing.
            EXPECT_EQ(light.empty(), set == 2 && k == 13) << first + k;
            // The selected picture is 14 numbers on and has the same strokes, as with 1032 and
            // 1046; comparing them is why the sheet needs just the normal ones.
            EXPECT_TRUE(sameStrokes(light, orvw2::MikrosIconStrokes(first + 14 + k))) << first + k;
            for (const auto& s : light) {
                EXPECT_GE(std::min(s.x1, s.x2), 0) << first + k;
                EXPECT_LE(std::max(s.x1, s.x2), orvw2::kMikrosIconSize) << first + k;
                // The picture starts 4 inside its cell: column 2 of the second set begins at x 84,
                // y 44.
                const double x = 40 * k + 4, y = 40 * set + 4;
                // A stroke with a radius is a circle around its first point; without one it is a
                // line between its two points.
                if (s.r > 0)
                    svg << "<circle cx=\"" << x + s.x1 << "\" cy=\"" << y + s.y1 << "\" r=\"" << s.r
                        << "\" fill=\"none\" stroke=\"black\"/>\n";
                else
                    svg << "<line x1=\"" << x + s.x1 << "\" y1=\"" << y + s.y1 << "\" x2=\""
                        << x + s.x2 << "\" y2=\"" << y + s.y2 << "\" stroke=\"black\"/>\n";
            }
        }
    }
    svg << "</svg>\n";
    // The numbers just outside the sets have no strokes: 1029 lies before the first, and 1030 + 3
    // * 28 = 1114 after the last.
    EXPECT_TRUE(orvw2::MikrosIconStrokes(1029).empty());
    EXPECT_TRUE(orvw2::MikrosIconStrokes(1114).empty());
    const std::filesystem::path out =
        std::filesystem::path(ORVW_BINARY_DIR) / "pictures" / "microchip_row_icons.svg";
    // Opening an output file does not create its folder, so the folder is made first.
    std::filesystem::create_directories(out.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(out) << svg.str();
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace miked
