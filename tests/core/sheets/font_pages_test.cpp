// The font pages: option sets, the standard lists, the font list and its own-font rule, the
// block shown and written back, the sample, and the designation-font page's transfer.
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "sheets/page_win_hrift.h"
#include "styles/stil_system.h"
#include "stylesheets_fixture.h"
#include "win/fonts.h"
#include "win/gdi.h"

namespace act = plat::user::act;

namespace {

// The entry of a TrueType face as the font list shows it: the face name followed by the library's
// suffix string. vec() does the same for a vector font.
std::string tt(const char* face) {
    return std::string(face) + str(20333);
}
std::string vec(const char* face) {
    return std::string(face) + str(20332);
}

class FontPagesTest : public StyleSheetsTest {
  protected:
    // The page is given pointers to block and own, so both live in the fixture and keep what one
    // run wrote until a test sets them back.
    orvw::TextStyleBlock block{};
    std::uint8_t own = 0;
    orvw::TPageWinHriftStil* page = nullptr;

    void SetUp() override {
        // The base is set up first, since the tests rely on the windows, strings and person it
        // prepares.
        StyleSheetsTest::SetUp();
        std::memset(&block, 0, sizeof block);
        block.height = 3.5;
        block.narrowing = 1.0;
        // Has a third decimal on purpose: the box shows two, so a block that was written back can
        // be told from one left alone.
        block.indentLeft = 1.234;
        block.indentRight = 0.5;
        block.indentBelow = 0.75;
        block.indentAbove = 0.75;
        block.align = 2;
        std::strcpy(block.fontName, "Arial");
        block.colour = 0x0000FF;
        own = 1;
    }
    // Shows one font page on a sheet of its own and plays the steps on it. The page member is
    // valid only while the steps run, so a step that calls GetStilData must reach it through the
    // fixture at that time, not through an earlier copy.
    int run(std::uint32_t options, std::vector<Step> steps) {
        auto* sheet = new orvw::TPropertySheetOrv(20787);
        page = new orvw::TPageWinHriftStil(sheet, 20788, &block, &own, options);
        script(std::move(steps));
        const int r = sheet->Execute();
        // Many expectations stand inside steps; without this check a step that was never reached
        // would pass unnoticed.
        EXPECT_TRUE(scriptDone());
        orvw::DestroyModalDlg(sheet);
        page = nullptr;
        return r;
    }
    static std::string hostDefault() {
        orvw::TextStyleBlock s{};
        // Asked of the host at run time, so the tests follow its default font instead of repeating
        // a name. The zeroed block gives an empty name if nothing is filled in.
        GetStyleParam(3, 0, &s, sizeof s);
        return s.fontName;
    }
};

TEST_F(FontPagesTest, OptionSetsDisableIndentsAndRelabelTheVerticalOne) {
    const std::string below = cp("Снизу"), above = str(20153);
    // The options are bits that combine: 1 disables the left indent, 2 the right and 4 the
    // vertical one, while 8 only changes the label. So 7 disables all three under the old label,
    // and 15 does the same under the other.
    const struct {
        std::uint32_t options;
        std::string label;
        bool left, right, vertical;
    } cases[] = {
        {0, below, true, true, true},     {1, below, false, true, true},
        {2, below, true, false, true},    {4, below, true, true, false},
        {7, below, false, false, false},  {8, above, true, true, true},
        {15, above, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        run(c.options, {[&] {
                EXPECT_EQ(textOf(9943), c.label);
                EXPECT_EQ(enabledOf(9920), c.left);
                EXPECT_EQ(enabledOf(9921), c.right);
                EXPECT_EQ(enabledOf(9922), c.vertical);
            }});
    }
}

TEST_F(FontPagesTest, TheStandardListsKeepTheirOrder) {
    run(0, {[&] {
            // The order is by number, not by text: sorted as strings, "10.00" and "14.00" would
            // come straight after "1.80".
            EXPECT_EQ(itemsOf(9961), (std::vector<std::string>{"1.80", "2.50", "3.50", "5.00",
                                                               "7.00", "10.00", "14.00"}));
            EXPECT_EQ(itemsOf(9962), (std::vector<std::string>{"0.50", "0.75", "1.00", "1.25",
                                                               "1.50", "1.75", "2.00"}));
        }});
}

TEST_F(FontPagesTest, TheFontListHoldsVectorAndTrueTypeFamiliesOnly) {
    // A family without flags is listed as a vector font, and the TrueType flag is enough even
    // together with the device flag. Raster and device-only families are left out. Modern is
    // installed first but listed second, so the list is sorted by name.
    pw::setFontFamilies({{"Modern", 0},
                         {"Arial", pw::TRUETYPE_FONTTYPE},
                         {"Printer TT", pw::TRUETYPE_FONTTYPE | pw::DEVICE_FONTTYPE},
                         {"Courier", pw::RASTER_FONTTYPE},
                         {"Line Printer", pw::DEVICE_FONTTYPE}});
    run(0, {[&] {
            EXPECT_EQ(itemsOf(9960),
                      (std::vector<std::string>{tt("Arial"), vec("Modern"), tt("Printer TT")}));
            EXPECT_EQ(textOf(9960), tt("Arial"));
            EXPECT_EQ(control(9960)->limit(), 127);
        }});
}

TEST_F(FontPagesTest, ChoosingAFontStoresItsFaceNameAndMarksItAsOwn) {
    pw::setFontFamilies(
        {{"Modern", 0}, {"Arial", pw::TRUETYPE_FONTTYPE}, {hostDefault(), pw::TRUETYPE_FONTTYPE}});
    std::strcpy(block.fontName, hostDefault().c_str());
    // Starts as not own, so a 1 afterwards can only come from choosing an entry or checking the
    // box.
    own = 0;
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::string font;
        std::uint8_t own;
    } cases[] = {
        {"vector entry", {act::selectText(9960, vec("Modern"))}, "Modern", 1},
        {"TrueType entry", {act::selectText(9960, tt("Arial"))}, "Arial", 1},
        {"unchecked again: the host default",
         {act::selectText(9960, tt("Arial")), act::check(9951, 0)},
         hostDefault(),
         0},
        {"checked again: still the default",
         {act::selectText(9960, tt("Arial")), act::check(9951, 0), act::check(9951, 1)},
         hostDefault(),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Step> steps = c.steps;
        // Appended last, while the sheet is still open: it moves the state of the controls into
        // block and own, which the checks after run() read.
        steps.push_back([&] { page->GetStilData(); });
        run(0, steps);
        EXPECT_EQ(std::string(block.fontName), c.font);
        EXPECT_EQ(own, c.own);
        // run() writes through the pointers to these two, so they are put back before the next
        // case.
        std::strcpy(block.fontName, hostDefault().c_str());
        own = 0;
    }
}

// The font name is taken from the first 126 characters of the chosen entry: a face name whose
// entry is longer loses the suffix, or the end of the name itself, past them.
TEST_F(FontPagesTest, AChosenEntryIsReadToItsFirst126Characters) {
    // The suffix is 17 characters long. With 109 letters the entry has exactly 126 characters and
    // the suffix is recognised and removed. With 120 only its first 6 characters, all blanks, are
    // read, and they stay in the name. With 140 the reading ends inside the name, and the last 14
    // letters are lost.
    const std::string a109(109, 'a'), b120(120, 'b'), c140(140, 'c');
    pw::setFontFamilies({{a109, pw::TRUETYPE_FONTTYPE},
                         {b120, pw::TRUETYPE_FONTTYPE},
                         {c140, pw::TRUETYPE_FONTTYPE}});
    const struct {
        std::string face;
        std::string font;
    } cases[] = {
        {a109, a109},                        // the entry is 126 characters: the suffix goes
        {b120, b120 + std::string(6, ' ')},  // only the blanks of the suffix are read
        {c140, c140.substr(0, 126)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face.size());
        run(0, {act::selectText(9960, tt(c.face.c_str())), [&] { page->GetStilData(); }});
        EXPECT_EQ(std::string(block.fontName), c.font);
        EXPECT_EQ(own, 1);
        // Only the font name needs resetting: own starts at 1 in this test and is expected to stay
        // so.
        std::strcpy(block.fontName, "Arial");
    }
}

TEST_F(FontPagesTest, AHostDefaultThatIsNotInstalledSelectsNothingAndStaysTheFont) {
    // The block names the host default, which is not among the installed families, so the list has
    // no entry to select. GetStilData must then leave the name alone instead of clearing it.
    pw::setFontFamilies({{"Arial", pw::TRUETYPE_FONTTYPE}});
    std::strcpy(block.fontName, hostDefault().c_str());
    own = 0;
    run(0, {[&] {
            EXPECT_EQ(control(9960)->items.current(), -1);
            EXPECT_EQ(checkOf(9951), 0);
            page->GetStilData();
        }});
    EXPECT_EQ(std::string(block.fontName), hostDefault());
    EXPECT_EQ(own, 0);
}

TEST_F(FontPagesTest, TheBlockIsShownAndWrittenBackWithTwoDecimals) {
    // None of the four alignment buttons stands for 5, so all of them are unchecked, and writing
    // back must keep the 5.
    block.align = 5;
    block.italic = 1;
    block.underline = 1;
    // Options 7 disables all three indent boxes, yet they are still filled and read back: 1.234 is
    // shown as "1.23" and returns as 1.23.
    run(7, {[&] {
            EXPECT_EQ(textOf(9961), "3.50");
            EXPECT_EQ(textOf(9962), "1.00");
            EXPECT_EQ(textOf(9920), "1.23");
            EXPECT_EQ(textOf(9921), "0.50");
            EXPECT_EQ(textOf(9922), "0.75");
            for (int id : {9971, 9972, 9973, 9974}) EXPECT_EQ(checkOf(id), 0) << id;
            EXPECT_EQ(checkOf(9951), 1);
            EXPECT_EQ(checkOf(9952), 1);
            EXPECT_EQ(checkOf(9953), 0);
            EXPECT_EQ(checkOf(9954), 1);
            page->GetStilData();
        }});
    EXPECT_EQ(block.align, 5);
    const double left = block.indentLeft;
    EXPECT_DOUBLE_EQ(left, 1.23);
    EXPECT_EQ(block.italic, 1);
    EXPECT_EQ(block.bold, 0);
}

TEST_F(FontPagesTest, TheVerticalIndentGoesToBothIndentsWhateverItsLabel) {
    // Options 0 and 8 differ only in the label of the vertical box. In both cases the 2.5 typed
    // there must reach the indent above and the one below alike.
    for (std::uint32_t options : {0u, 8u}) {
        SCOPED_TRACE(options);
        run(options, {act::edit(9922, "2.5"), act::radio(9974), act::edit(9961, "7"),
                      act::edit(9962, "0.8"), act::check(9953, 1), [&] { page->GetStilData(); }});
        const double above = block.indentAbove, below = block.indentBelow;
        const double height = block.height, narrowing = block.narrowing;
        EXPECT_DOUBLE_EQ(above, 2.5);
        EXPECT_DOUBLE_EQ(below, 2.5);
        EXPECT_DOUBLE_EQ(height, 7.0);
        EXPECT_DOUBLE_EQ(narrowing, 0.8);
        EXPECT_EQ(block.align, 3);
        EXPECT_EQ(block.bold, 1);
    }
}

// The sample as the control's surface shows it: the text drawn last, with the fill before it.
struct Sample {
    pw::Rect rect, fill;
    pw::COLORREF fillColour = 0;
    pw::DrawnOp text;
};

Sample sampleOf(pw::HWND control) {
    Sample s;
    s.rect = pw::GetClientRect(control);
    const pw::Surface& drawn = pw::surfaceOf(control);
    const auto fills = drawn.of(pw::DrawnOp::Kind::Fill);
    const auto texts = drawn.of(pw::DrawnOp::Kind::Text);
    // Exactly one fill and one text are expected. With none or several the field keeps its
    // default, so the comparisons fail instead of judging the wrong drawing.
    if (fills.size() == 1) {
        s.fill = fills[0].rect;
        s.fillColour = fills[0].colour;
    }
    if (texts.size() == 1) s.text = texts[0];
    return s;
}

TEST_F(FontPagesTest, TheSampleDrawsInTheChosenFontAndColour) {
    // The answer the person will give to the colour chooser that button 9901 opens later in the
    // script.
    person->colour(0x00AA00);
    // Set before the sheet opens and unlike both text colours, so the fill cannot be mistaken for
    // either of them.
    plat::host::session().settings.workWindowColour = 0x102030;
    Sample first, bold, repainted;
    run(0, {[&] {
                EXPECT_STREQ(page->sample()->GetClassName(), "PrimerHrift");
                first = sampleOf(item(9941));
            },
            act::check(9953, 1), [&] { bold = sampleOf(item(9941)); }, act::press(9901),
            [&] {
                // Uncovered, the control paints itself afresh through the platform.
                pw::surfaceOf(item(9941)).clear();
                EXPECT_TRUE(pw::PaintWindow(item(9941)));
                repainted = sampleOf(item(9941));
                // Brings the chosen colour from the page into the block, which is checked at the
                // end.
                page->GetStilData();
            }});
    // The whole control filled with the host's work window colour, then the text over it.
    EXPECT_EQ(first.fill, first.rect);
    EXPECT_EQ(first.fillColour, 0x102030u) << "the host's work window colour";
    EXPECT_STREQ(first.text.font.lfFaceName, "Arial");
    EXPECT_EQ(first.text.font.lfHeight, 24);
    EXPECT_EQ(first.text.font.lfWidth, 0);
    EXPECT_EQ(first.text.font.lfWeight, 400);
    EXPECT_EQ(first.text.font.lfUnderline, 0);
    EXPECT_EQ(first.text.font.lfCharSet, 1);
    EXPECT_EQ(first.text.colour, 0x0000FFu);
    EXPECT_EQ(first.text.text, str(20334));
    // Centred on half the width (to the pixel an odd width leaves over), its top a sixth down,
    // cut at the control.
    EXPECT_EQ(first.text.align, pw::TA_CENTER);
    // The sum of the edges is twice the centre. For a width of 101 the centre is 50 and the sum is
    // expected near 100, where the tolerance of 1 covers the odd pixel.
    EXPECT_NEAR(first.text.rect.left + first.text.rect.right, first.rect.width() / 2 * 2, 1);
    EXPECT_EQ(first.text.rect.top, first.rect.height() / 6);
    EXPECT_TRUE(first.text.clipped);
    EXPECT_EQ(first.text.clip, first.rect);
    // Checking box 9953 alone redraws the sample with the heavier weight; no write back to the
    // block is needed for it.
    EXPECT_EQ(bold.text.font.lfWeight, 700);
    EXPECT_EQ(repainted.text.colour, 0x00AA00u);
    EXPECT_EQ(repainted.text.font.lfWeight, 700);
    const std::uint32_t colour = block.colour;
    EXPECT_EQ(colour, 0x00AA00u);
}

TEST_F(FontPagesTest, TheColourChooserKeepsOneCustomTableAndCancelKeepsTheColour) {
    std::uint32_t colour = 0x111111;
    // No colour stands for cancelling the chooser: the call answers false and the value passed in
    // stays 0x111111.
    person->colour(std::nullopt);
    EXPECT_FALSE(orvw::ChooseColorShrift(nullptr, &colour, 20145));
    EXPECT_EQ(colour, 0x111111u);
    person->colour(0x222222);
    EXPECT_TRUE(orvw::ChooseColorShrift(nullptr, &colour, 20145));
    EXPECT_EQ(colour, 0x222222u);
    EXPECT_EQ(orvw::ShriftCustomColours(), orvw::ShriftCustomColours());
}

TEST_F(FontPagesTest, TheDesignationFontPageMovesItsCheckBoxesThroughTheBuffer) {
    // The three values belong to the boxes 9951, 9952 and 9953 in this order. The page keeps
    // working on these locals, so they are declared before the sheet and outlive it.
    std::uint32_t transfer[3] = {1, 0, 1};
    std::uint32_t colour = 0;
    std::string font = "Arial";
    auto* sheet = new orvw::TPropertySheetOrv(20164);
    new orvw::TPageWinHrift(sheet, transfer, &colour, &font);
    // Scripted here instead of through run(), which builds the other kind of font page. No step
    // calls for a write back: OK itself has to move the boxes into the buffer.
    script({[&] {
                EXPECT_EQ(checkOf(9951), 1);
                EXPECT_EQ(checkOf(9952), 0);
                EXPECT_EQ(checkOf(9953), 1);
                EXPECT_EQ(item(9961), 0u) << "no height on this page";
            },
            act::check(9951, 0), act::check(9952, 1), act::ok()});
    EXPECT_EQ(sheet->Execute(), pw::IDOK);
    orvw::DestroyModalDlg(sheet);
    EXPECT_EQ(transfer[0], 0u);
    EXPECT_EQ(transfer[1], 1u);
    EXPECT_EQ(transfer[2], 1u);
    EXPECT_EQ(font, hostDefault()) << "unchecking the own font goes back to the default";
}

}  // namespace
