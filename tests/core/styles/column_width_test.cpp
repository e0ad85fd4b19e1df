// The three width rules of a connector-table column, measured in host text styles.
#include <cstring>

#include "host/lapi2d5.h"
#include "host/session.h"
#include "styles/stil_system.h"
#include "styles/tabl_raz_width.h"
#include "styles_fixture.h"

namespace {

using orvw::TDataTablRaz;

// Provides a table style with two registered text styles. The expected widths are built from the
// host's own text measure plus the margins set here, so the tests do not depend on the metrics of
// a particular font.
class ColumnWidthTest : public StylesTest {
  protected:
    void SetUp() override {
        StylesTest::SetUp();
        plat::host::resetHost();
        ASSERT_NE(lbNewDocument(1, ""), 0u);
        // Starts from the system table style and then changes just the margins and the row height,
        // so the other font fields hold usable values.
        orvw::StilData rec;
        orvw::FillSystemStil(&rec, 1);
        style = rec.tablRazem;
        // Margins that differ between header and rows, so that taking the wrong one shows.
        style.headerFont.indentLeft = 0.5;
        style.headerFont.indentRight = 0.25;
        style.rowFont.indentLeft = 1.0;
        style.rowFont.indentRight = 2.0;
        headerStyle = AddStyle(3, &style.headerFont, 328, 0);
        // The height is set before the row style is registered, and it differs from the header's
        // 5.0, so measuring a text in the wrong style gives another width.
        style.rowFont.height = 2.5;
        rowStyle = AddStyle(3, &style.rowFont, 328, 0);
        ASSERT_NE(headerStyle, 0u);
        ASSERT_NE(rowStyle, 0u);
    }
    void TearDown() override {
        // Undone in reverse order of SetUp: the host first, then the fixture's services.
        plat::host::resetHost();
        StylesTest::TearDown();
    }
    // The margins are the left and right indents of each font: 0.5 + 0.25 = 0.75 for the header
    // and 1.0 + 2.0 = 3.0 for a row.
    double header(const char* t) { return GetTextLength(t, headerStyle) + 0.75; }
    double row(const char* t) { return GetTextLength(t, rowStyle) + 3.0; }

    orvw::StilTablRazem style;
    std::uint32_t headerStyle = 0, rowStyle = 0;
};

TEST_F(ColumnWidthTest, FixedWidthIsTheWidthTextWhateverTheTexts) {
    TDataTablRaz c("a very long header text", "12.5", 0, 0, 0, 0);
    c.cells = {"a very long cell text of the column", "x"};
    EXPECT_EQ(orvw::GetWidthZagolTablRaz(c, style, headerStyle), 12.5);
    EXPECT_EQ(orvw::GetWidthStrokTablRaz(c, style, 1, 0, true, rowStyle), 12.5);
    EXPECT_EQ(orvw::GetWidthKolonTablRaz(c, style, headerStyle, rowStyle), 12.5);
    c.cells.clear();
    std::strcpy(c.width, "wide");
    // With automatic width off, a width text that is not a number reads as 0, and the header text
    // is not used in its place.
    EXPECT_EQ(orvw::GetWidthKolonTablRaz(c, style, headerStyle, rowStyle), 0.0);
}

TEST_F(ColumnWidthTest, EmptyAutomaticColumnMeasuresTheHeaderMargins) {
    // Automatic width is on, so the "50" must be ignored. The empty header still counts its
    // margins, 0.75, while a column without cells gives 0 with no row margins; the column takes
    // the larger of the two.
    const TDataTablRaz c("", "50", 0, 1, 0, 0);
    EXPECT_DOUBLE_EQ(orvw::GetWidthZagolTablRaz(c, style, headerStyle), 0.75);
    EXPECT_EQ(orvw::GetWidthStrokTablRaz(c, style, 1, 0, true, rowStyle), 0.0);
    EXPECT_DOUBLE_EQ(orvw::GetWidthKolonTablRaz(c, style, headerStyle, rowStyle), 0.75);
}

TEST_F(ColumnWidthTest, AutomaticColumnMeasuresItsTexts) {
    TDataTablRaz c("Head", "50", 0, 1, 0, 0);
    c.cells = {"aaaaaaaa", "b", "cc", "dddddddddddd", "e", "ff"};
    // If the host measured every text as 0, the comparisons below would hold on margins alone and
    // prove little.
    ASSERT_GT(GetTextLength("aaaaaaaa", rowStyle), 0.0);
    EXPECT_DOUBLE_EQ(orvw::GetWidthZagolTablRaz(c, style, headerStyle), header("Head"));

    struct Case {
        int step, start;
        bool all;
        const char* widest;  // nullptr: no cell taken into account
    };
    // Cells are taken at start, start + step and so on until they run out: step 2 from 4 gives
    // cell 4, as 6 is past the end. With all set, every cell counts. Step 0 must end after the
    // start cell and not loop.
    const Case cases[] = {
        {1, 0, true, "dddddddddddd"}, {3, 0, false, "dddddddddddd"},  // cells 0 and 3
        {3, 1, false, "b"},                                           // cells 1 and 4
        {3, 2, false, "cc"},                                          // cells 2 and 5
        {2, 4, false, "e"},                                           // cell 4 only
        {2, 6, false, nullptr},                                       // past the cells
        {0, 2, false, "cc"},  // no step: the start cell alone
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.step) + "/" + std::to_string(k.start));
        // When no cell is taken the result is a bare 0.0, without the row margins.
        EXPECT_DOUBLE_EQ(orvw::GetWidthStrokTablRaz(c, style, k.step, k.start, k.all, rowStyle),
                         k.widest ? row(k.widest) : 0.0);
    }
    // The column width is the larger of the header width and the widest cell; here the
    // twelve-letter cell wins over "Head".
    EXPECT_DOUBLE_EQ(orvw::GetWidthKolonTablRaz(c, style, headerStyle, rowStyle),
                     row("dddddddddddd"));
    // A header wider than every cell sets the column width.
    std::strcpy(c.name, "A header wider than the cells");
    EXPECT_DOUBLE_EQ(orvw::GetWidthKolonTablRaz(c, style, headerStyle, rowStyle),
                     header("A header wider than the cells"));
}

}  // namespace
