// The sheet launchers: each builds its pages in order with their captions; OK makes the chosen
// style current and keeps nothing else, Cancel keeps everything; the exports and the terminal
// style button reach them.
#include <cstring>

#include "dialogs/par_win_dop_param.h"
#include "orvw2_exports.h"
#include "sheets/style_sheets.h"
#include "styles/stil_library.h"
#include "stylesheets_fixture.h"

namespace act = plat::user::act;

namespace {

// A row describes the sheet of one style kind; the first three tests walk the same table. The kind
// number is also the index into the settings' style names, so it must match the kind the launcher
// edits.
struct SheetCase {
    std::uint32_t kind;
    bool (*launcher)();
    int caption;
    // Template ids in tab order, starting with the style page. Repeats are meaningful: 1008
    // appears once per font page.
    std::vector<int> templates;
    std::vector<int> fontTabs;  // captions of the font pages
};

// clang-format off
const SheetCase kSheets[] = {
    {0, orvw::SetParamStilKlemma, 20167, {1009, 1011}, {}},
    {1, orvw::SetParamStilTablRazem, 20371, {1009, 1027, 1008, 1008}, {20172, 20372}},
    {2, orvw::SetParamStilLogElem, 20178, {1009, 1012, 1008, 1008}, {20179, 20180}},
    {3, orvw::SetParamStilMikros, 20195, {1009, 1013, 1008, 1008, 1008, 1008},
     {20179, 20196, 20197, 20198}},
    {4, orvw::SetParamStilPozOboz, 20324, {1009, 1025, 1008, 1008}, {20325, 20505}},
    {5, orvw::SetParamStilPerechen, 20232, {1009, 1023}, {}},
    {6, orvw::SetParamStilDopTekst, 20787, {1009, 1008}, {20788}},
    {7, orvw::SetParamStilNomVyvod, 20798, {1009, 1031, 1008}, {20799}},
};
// clang-format on

std::string settingsBytes(const orvw::ParDataOrvw& p) {
    // Comparing the raw bytes of the whole record catches a change in any field, without the test
    // having to name the fields.
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

class LaunchersTest : public StyleSheetsTest {};

TEST_F(LaunchersTest, EachSheetHasItsCaptionAndItsPagesInOrder) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.kind);
        std::string caption;
        std::vector<int> templates;
        std::vector<std::string> tabs;
        // The look has to happen while the sheet is open, since the helpers search the live
        // windows. With no further step the fixture cancels, hence the false result expected
        // below.
        script({[&] {
            caption = openSheet()->caption();
            templates = pageTemplates();
            tabs = tabCaptions();
        }});
        EXPECT_FALSE(c.launcher());
        EXPECT_EQ(caption, str(c.caption));
        EXPECT_EQ(templates, c.templates);
        std::vector<std::string> expected = {cp("Стиль")};
        // A page beyond the style page and the font pages is the graphics page. Kind 0 has 2
        // templates and no fonts, so 2 > 1 adds the tab; kind 6 has 2 templates and 1 font, so 2 >
        // 2 is false and it does not.
        if (c.templates.size() > c.fontTabs.size() + 1) expected.push_back(cp("Графика"));
        for (int t : c.fontTabs) expected.push_back(str(t));
        EXPECT_EQ(tabs, expected);
    }
}

TEST_F(LaunchersTest, OkMakesTheChosenStyleCurrentAndKeepsNothingElse) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.kind);
        // A second record has the same name but another kind, so the name alone does not identify
        // the style. Kind 0 is paired with kind 2, the others with kind 0.
        writeLibrary(
            fileOf(makeStil(c.kind, "Mine", "stored"), makeStil(c.kind == 0 ? 2 : 0, "Mine")));
        const std::string file = readLibrary();
        // Any change made on the pages stays in the sheet's record.
        script({act::edit(9920, "changed"), act::edit(9960, "mine"), act::ok()});
        // The snapshot is retaken in each round because earlier rounds have already changed the
        // names of their own kinds.
        orvw::ParDataOrvw before = settings();
        EXPECT_TRUE(c.launcher());
        orvw::ParDataOrvw expected = before;
        // The field is cleared in full before the copy, since the byte comparison also sees what
        // follows the terminator. The expected name is the stored "Mine", although the script
        // typed "mine".
        std::memset(expected.parStilObozn.names[c.kind], 0, 32);
        std::strcpy(expected.parStilObozn.names[c.kind], "Mine");
        EXPECT_EQ(settingsBytes(settings()), settingsBytes(expected));
        EXPECT_EQ(readLibrary(), file);
    }
}

TEST_F(LaunchersTest, CancelChangesNothing) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.kind);
        writeLibrary(fileOf(makeStil(c.kind, "Mine")));
        // The first set-up names the system style as current; that is not the sheet's doing.
        orvw::StilData rec;
        orvw::InitStil(&rec, c.kind);
        const orvw::ParDataOrvw before = settings();
        // A listed name is entered and the second page opened first, so that Cancel has an unsaved
        // choice to drop.
        script({act::edit(9960, "Mine"), act::select(pw::PropertySheet::kTabId, 1), act::cancel()});
        EXPECT_FALSE(c.launcher());
        EXPECT_EQ(settingsBytes(settings()), settingsBytes(before));
    }
}

TEST_F(LaunchersTest, TheExportsAndTheTerminalButtonOpenTheSheets) {
    // The entry points return nothing to check, so the proof is the caption seen by the script. If
    // no sheet opens, the step does not run and the list stays empty.
    const struct {
        const char* what;
        std::function<void()> open;
        int caption;  // 0: no sheet opens
    } cases[] = {
        {"kind 0", [] { GetNameAndSetParamTekStil(0); }, 20167},
        {"kind 1", [] { GetNameAndSetParamTekStil(1); }, 20371},
        {"kind 2", [] { GetNameAndSetParamTekStil(2); }, 20178},
        {"kind 3", [] { GetNameAndSetParamTekStil(3); }, 20195},
        {"kind 4", [] { GetNameAndSetParamTekStil(4); }, 20324},
        {"kind 5", [] { GetNameAndSetParamTekStil(5); }, 20232},
        {"kind 6", [] { GetNameAndSetParamTekStil(6); }, 20787},
        {"kind 7", [] { GetNameAndSetParamTekStil(7); }, 20798},
        {"designation font", [] { SetParamNastrObozn(0); }, 20164},
        {"graphic designations catalogue", [] { SetParamNastrObozn(2); }, 20220},
        {"wires catalogue", [] { SetParamNastrObozn(5); }, 20220},
        {"terminal button",
         [] {
             // A failed ASSERT leaves only this lambda. The test goes on and the caption
             // comparison then fails too.
             ASSERT_TRUE(orvw::terminalStyleSheet());
             orvw::terminalStyleSheet()();
         },
         20167},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> captions;
        script({[&] { captions.push_back(openSheet()->caption()); }});
        c.open();
        EXPECT_EQ(captions, c.caption ? std::vector<std::string>{str(c.caption)}
                                      : std::vector<std::string>{});
    }
}

TEST_F(LaunchersTest, TheDesignationFontSheetWritesBackOnlyOnOk) {
    // This is a reference into the live settings: prepare() sets what the sheet starts from, and
    // the checks read what it wrote back.
    auto& font = settings().parTextObNoStil;
    // The starting values are the opposite of what the script enters, such as bold 1 against an
    // unchecked box, so a field that is not written back shows up.
    auto prepare = [&] {
        std::memset(font.fontName, 0, sizeof font.fontName);
        std::strcpy(font.fontName, "GOST type A");
        font.ownFont = 0;
        font.italic = 0;
        font.bold = 1;
        font.colour = 0x00FF00;
    };
    // The list entry carries a suffix after the font name; the settings must receive the bare
    // name.
    const std::string tt = "Times New Roman" + str(20333);
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        prepare();
        const orvw::ParTextObNoStil before = font;
        // This is the colour the person will pick when the script presses 9901, so it has to be
        // set before the sheet runs.
        person->colour(0x123456);
        script({act::selectText(9960, tt), act::check(9952, 1), act::check(9953, 0),
                act::press(9901), ok ? Step{act::ok()} : Step{act::cancel()}});
        orvw::SetParamShriftObozn();
        if (!ok) {
            EXPECT_EQ(std::memcmp(&font, &before, sizeof font), 0);
            continue;
        }
        EXPECT_STREQ(font.fontName, "Times New Roman");
        EXPECT_EQ(font.ownFont, 1);
        EXPECT_EQ(font.italic, 1);
        EXPECT_EQ(font.bold, 0);
        const std::uint32_t colour = font.colour;
        EXPECT_EQ(colour, 0x123456u);
    }
}

}  // namespace
