// The windows and dialogs whose controls the library draws itself, played by the host program
// as a person fills them (owner_drawn.scn): the pictures it takes are the committed ones, byte
// for byte, and each shows what the library drew into its controls as the library draws it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "committed_pictures.h"
#include "run_program.h"
#include "svg_controls.h"
#include "system_file_play.h"
#include "win/gdi.h"

namespace {

namespace fs = std::filesystem;
using testsupport::svgControl;

const fs::path kHere = fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" / "owner_drawn";
const std::string kRegenerate =
    "make them again with: " + (kHere / "make-pictures").string() + " " + ORVW_BINARY_DIR;

// The pictures of a folder, by name; the document's own drawing is none.
std::map<std::string, std::string> picturesIn(const fs::path& folder) {
    return testsupport::picturesIn(folder, "owner_drawn.svg");
}

class OwnerDrawn : public ::testing::Test {
  protected:
    // One play for the suite in this process, in a home of the process's own (the suite's
    // tests may run side by side, each in a process).
    static void SetUpTestSuite() {
        const fs::path home =
            fs::path(ORVW_BINARY_DIR) / "test-home" / ("owner-drawn-" + std::to_string(::getpid()));
        run_ =
            new testsupport::ProgramRun(testsupport::playInHome(home, kHere / "owner_drawn.scn"));
        made_ = new std::map<std::string, std::string>(picturesIn(home / "out"));
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(
            fs::path(ORVW_BINARY_DIR) / "test-home" / ("owner-drawn-" + std::to_string(::getpid())),
            ec);
        delete run_;
        delete made_;
    }
    void SetUp() override { ASSERT_EQ(run_->exitCode, 0) << run_->output; }
    static const std::string& picture(const std::string& name) {
        static const std::string none;
        const auto it = made_->find(name);
        return it == made_->end() ? none : it->second;
    }
    static testsupport::ProgramRun* run_;
    static std::map<std::string, std::string>* made_;
};

testsupport::ProgramRun* OwnerDrawn::run_ = nullptr;
std::map<std::string, std::string>* OwnerDrawn::made_ = nullptr;

TEST_F(OwnerDrawn, TheCommittedPicturesAreWhatThePlayMakesNow) {
    testsupport::expectCommittedPictures(*made_, picturesIn(kHere / "pictures"), "pictures/",
                                         kRegenerate);
}

TEST_F(OwnerDrawn, TheHeaderKindBoxShowsTheTextAndTheHeaderPicturesItsPageDraws) {
    const std::string& page = picture("1027-header-kinds.svg");
    // The field shows the kind chosen, a header picture of lines and circles; the dropped list
    // lies over the page, its first item the text.
    const std::string field = svgControl(page, 9960);
    EXPECT_NE(field.find("<line "), std::string::npos) << field;
    EXPECT_NE(field.find("<ellipse "), std::string::npos) << field;
    const std::size_t dropped = page.find("class=\"dropped\" data-control=\"9960\"");
    ASSERT_NE(dropped, std::string::npos);
    const std::string list = page.substr(dropped);
    EXPECT_GT(std::count(list.begin(), list.end(), '\n'), 100) << "the pictures of the items";
    EXPECT_NE(list.find("<ellipse "), std::string::npos);
}

// The vertical scroll bars of a picture of a control: the tops of their tracks, 16 pixels wide.
std::vector<std::string> scrollTracks(const std::string& control) {
    std::vector<std::string> out;
    for (std::size_t at = control.find("fill=\"#e8e8e8\""); at != std::string::npos;
         at = control.find("fill=\"#e8e8e8\"", at + 1)) {
        const std::size_t rect = control.rfind("<rect", at);
        out.push_back(control.substr(rect, at - rect));
    }
    return out;
}

TEST_F(OwnerDrawn, TheMultiContactButtonsGroupsShowTheIconOfTheirKindBeforeTheirStep) {
    const struct {
        const char* picture;
        std::vector<const char*> steps;  // of the groups in view, from the top
        std::vector<const char*> gone;   // of the groups scrolled away
    } cases[] = {
        // Four groups, the last one chosen: it and the two before it fill the list, the first
        // one's row scrolled away above.
        {"11202-multi-contact-button.svg",
         {">Шаг=10 мм.</text>", ">Шаг=10 мм.</text>", ">Шаг=12.5 мм.</text>"},
         {">Шаг=0 мм.</text>"}},
        // Seven: the three last.
        {"11202-scrolled.svg",
         {">Шаг=12.5 мм.</text>", ">Шаг=12.5 мм.</text>", ">Шаг=12.5 мм.</text>"},
         {">Шаг=0 мм.</text>", ">Шаг=10 мм.</text>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::string list = svgControl(picture(c.picture), 9938);
        std::size_t from = 0;
        for (const char* step : c.steps) {
            from = list.find(step, from);
            ASSERT_NE(from, std::string::npos) << step << "\n" << list;
            ++from;
        }
        for (const char* step : c.gone) EXPECT_EQ(list.find(step), std::string::npos) << step;
        // The icons, one before each step, pixel by pixel.
        std::size_t icons = 0;
        for (std::size_t at = list.find("<g>\n"); at != std::string::npos;
             at = list.find("<g>\n", at + 1))
            ++icons;
        EXPECT_EQ(icons, c.steps.size()) << list;
        // The scroll bar beside the groups, its thumb at the bottom of its track.
        EXPECT_EQ(scrollTracks(list).size(), 1u) << list;
    }
}

TEST_F(OwnerDrawn, TheConnectorTableScrolledToItsLastRowShowsItWholeBesideItsScrollBar) {
    const std::string list = svgControl(picture("10915-scrolled.svg"), 9938);
    const int height = std::atoi(list.c_str() + list.find("height=\"") + 8);
    // The last row drawn by the table, whole, above the field's bottom edge; the first rows
    // scrolled away.
    const std::size_t last = list.find(">25</text>");
    ASSERT_NE(last, std::string::npos) << list;
    EXPECT_EQ(list.find(">1</text>"), std::string::npos);
    const std::size_t fill = list.rfind("fill=\"#0a246a\"", last);
    ASSERT_NE(fill, std::string::npos) << "the chosen row highlighted";
    const std::string row =
        list.substr(list.rfind("<rect", fill), fill - list.rfind("<rect", fill));
    const int y = std::atoi(row.c_str() + row.find(" y=\"") + 4),
              h = std::atoi(row.c_str() + row.find("height=\"") + 8);
    const std::size_t viewport = list.find("class=\"owner-drawn\"");
    ASSERT_NE(viewport, std::string::npos);
    const std::string view = list.substr(list.rfind("<svg", viewport), viewport);
    const int top = std::atoi(view.c_str() + view.find(" y=\"") + 4),
              shown = std::atoi(view.c_str() + view.find("viewBox=\"") + 9 +
                                view.substr(view.find("viewBox=\"") + 9).find(' ') + 1);
    // In the viewport's own coordinates, which start `shown` below the list's top.
    EXPECT_LE(top + (y - shown) + h, height - 2) << view;
    const std::vector<std::string> tracks = scrollTracks(list);
    ASSERT_EQ(tracks.size(), 1u) << list;
    // The bar right of the rows, inside the field's edge, down the whole client area.
    const int width = std::atoi(list.c_str() + list.find("width=\"") + 7);
    EXPECT_NE(
        tracks[0].find("x=\"" + std::to_string(width - 18) + "\" y=\"2\" width=\"16\" height=\"" +
                       std::to_string(height - 4) + "\""),
        std::string::npos)
        << tracks[0];
}

TEST_F(OwnerDrawn, ThePlacementWindowsStatusBarShowsTheIconsOfTheSymbolsOptions) {
    const std::string& window = picture("placement-window.svg");
    // Panes 2 to 7: the junction node off, the two-letter designation off, no terminal, the
    // split designation off, the position designation on, snapping to junction nodes on.
    std::vector<std::string> icons;
    for (std::size_t at = window.find("class=\"pane-icon\" data-icon=\""); at != std::string::npos;
         at = window.find("class=\"pane-icon\" data-icon=\"", at + 1))
        icons.push_back(window.substr(at + 29, 4));
    EXPECT_EQ(icons, (std::vector<std::string>{"6676", "6684", "6680", "6687", "6685", "6678"}))
        << window;
    EXPECT_NE(window.find("<title>Тип клеммы на выводе</title>"), std::string::npos);
}

TEST_F(OwnerDrawn, TheConnectorTablesRowsAreDrawnInTheColumnsOfTheStyleAsItsAlignmentsSay) {
    const std::string list = svgControl(picture("10915-connector-table.svg"), 9938);
    // The header: column 0 30 pixels wide, then the style's 24, 40 and 30.
    for (const char* header : {"<rect x=\"2\" y=\"2\" width=\"30\" height=\"18\"",
                               "<rect x=\"32\" y=\"2\" width=\"24\" height=\"18\"",
                               "<rect x=\"56\" y=\"2\" width=\"40\" height=\"18\"",
                               "<rect x=\"96\" y=\"2\" width=\"30\" height=\"18\""})
        EXPECT_NE(list.find(header), std::string::npos) << header;
    // Column 0 on the button face, the data columns on the window colour; the second row
    // selected, in the highlight.
    EXPECT_NE(list.find("<rect x=\"0\" y=\"18\" width=\"30\" height=\"15\" fill=\"#d4d0c8\"/>"),
              std::string::npos);
    EXPECT_NE(list.find("<rect x=\"30\" y=\"18\" width=\"24\" height=\"15\" fill=\"#ffffff\"/>"),
              std::string::npos);
    EXPECT_NE(list.find("<rect x=\"0\" y=\"33\" width=\"30\" height=\"15\" fill=\"#0a246a\"/>"),
              std::string::npos);
    // The contact numbers centred in the column from 30 to 54, the wires' texts left (2 pixels
    // in from 54), the addresses right (2 pixels in from 124), each by its width in the dialog
    // font; each text where the list placed it, 1 pixel below its row's top (the baseline the
    // font's ascent lower), as wide as its face draws it; the text wider than its column
    // shortened with dots.
    const auto wide = [](const char* text) {
        return plat::win::textExtent(plat::win::dialogLogFont(), text);
    };
    const struct {
        int x;
        const char* text;
    } cells[] = {{42 - wide("1") / 2, "1"}, {56, "X1:1"}, {122 - wide("A1"), "A1"}};
    for (const auto& cell : cells) {
        const std::string text = "<text x=\"" + std::to_string(cell.x) +
                                 "\" y=\"29\" font-family=\"DejaVu Sans\" font-size=\"11\" "
                                 "fill=\"#000000\">" +
                                 cell.text + "</text>";
        EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list;
    }
    EXPECT_EQ(list.find("scale("), std::string::npos) << list;
    EXPECT_NE(list.find(">Шин...</text>"), std::string::npos) << list;
    EXPECT_EQ(list.find("Шина питания"), std::string::npos);
}

TEST_F(OwnerDrawn, PictureButtonsShowTheirPicturesAndTheSettingsSheetsReadAsTheLibrarysUsersRead) {
    const struct {
        const char* picture;
        int button;
        const char* text;
    } cases[] = {
        {"6705-about.svg", 1, ">OK</text>"},
        {"6080-window-size.svg", 2, ">Отмена</text>"},
        {"6706-catalogue-windows.svg", 9, ">Справка</text>"},
        {"settings-sheet.svg", 1, ">ОК</text>"},
        {"settings-sheet.svg", 2, ">Отмена</text>"},
        {"settings-sheet.svg", 9, ">Справка</text>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.button));
        const std::string button = svgControl(picture(c.picture), c.button);
        ASSERT_FALSE(button.empty());
        EXPECT_NE(button.find(c.text), std::string::npos) << button;
        // The picture square, 2 pixels in from the inside of the frame: its pixels.
        EXPECT_NE(button.find("<g>\n<rect x=\"6\" y=\"6\""), std::string::npos) << button;
    }
}

TEST_F(OwnerDrawn, TheFontSamplesAreDrawnInTheChosenFont) {
    const struct {
        const char* picture;
        const char* font;
    } cases[] = {
        // The faces the set-up installs in place of the chosen families, each at the em that
        // gives the sample's cell its 24 pixels.
        {"1008-header-font.svg",
         "font-family=\"DejaVu Serif\" font-size=\"20.429\" font-weight=\"bold\" "
         "font-style=\"italic\""},
        {"1010-designation-font.svg",
         "font-family=\"DejaVu Sans Mono\" font-size=\"20.617\" font-weight=\"bold\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::string sample = svgControl(picture(c.picture), 9941);
        EXPECT_NE(sample.find(c.font), std::string::npos) << sample;
        EXPECT_NE(sample.find(">AaBbЮюЯя</text>"), std::string::npos);
        EXPECT_NE(sample.find("fill=\"#ffffff\"/>"), std::string::npos) << "the work window's";
    }
}

TEST_F(OwnerDrawn, TheLibraryWindowShowsItsMenuBarAndItsMenusTheirPictures) {
    const std::string& window = picture("library-window.svg");
    const std::size_t bar = window.find("class=\"menubar\"");
    ASSERT_NE(bar, std::string::npos);
    for (const char* item : {">Параметры</text>", ">Стиль</text>", ">Настройка</text>",
                             ">Окно</text>", ">Справка</text>"})
        EXPECT_NE(window.find(item, bar), std::string::npos) << item;
    // The options as the window's menu draws them: each with its picture.
    const std::string& options = picture("options-menu.svg");
    for (const char* item :
         {">Отрисовка по циклу</text>", ">Узел - автоматически</text>", ">Клемма разборная</text>"})
        EXPECT_NE(options.find(item), std::string::npos) << item;
    EXPECT_EQ(options.find("Заполнять данные"), std::string::npos);
    EXPECT_NE(picture("window-menu.svg").find(">Размер окна ...</text>"), std::string::npos);
    // The item that opens the sub-menu of arranging the catalogues: drawn by the window's menu,
    // then the platform's arrow at the right of its row, two strokes meeting at its middle.
    const std::string& windows = picture("catalogue-windows-menu.svg");
    const std::size_t arrange = windows.find(">Упорядочить каталоги</text>");
    ASSERT_NE(arrange, std::string::npos) << windows;
    // The menu as wide as its widest item measures: the arrow 18 pixels in from its right.
    const int width = std::atoi(windows.c_str() + windows.find(" width=\"") + 8);
    const std::string tip = std::to_string(width - 15) + ".5",
                      tail = std::to_string(width - 18) + ".5";
    const std::size_t arrow = windows.find(
        "<line x1=\"" + tail + "\" y1=\"6.5\" x2=\"" + tip +
        "\" y2=\"9.5\" stroke=\"#000000\" stroke-width=\"2\"/>\n<line x1=\"" + tip +
        "\" y1=\"9.5\" x2=\"" + tail + "\" y2=\"12.5\" stroke=\"#000000\" stroke-width=\"2\"/>");
    EXPECT_NE(arrow, std::string::npos) << windows;
    EXPECT_GT(arrow, arrange) << "the arrow lies over what the window's menu drew";
}

// The header kinds are listed by what they show and chosen so; a pop-up the menu bar lacks is
// refused.
TEST(OwnerDrawnListing, TheHeaderKindsAreListedByWhatTheyShowAndChosenSo) {
    const fs::path file = fs::path(ORVW_BINARY_DIR) / "test-home" / "owner-drawn-listing" / "l.scn";
    fs::create_directories(file.parent_path());
    const testsupport::ProgramStreams r = testsupport::playApart(
        file,
        "menu 1\nexpect refused window 1 menu 9\nwindow 1 32794\nselect 12320 1\ndialog 1027\n"
        "select 9960 \"picture 5\"\n"
        "select 9960 \"Текст\"\ncancel\n",
        true);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("combo 9960 \"Заголовок колонки:\" = \"Текст\" items [*\"Текст\", "
                         "\"picture 1\", \"picture 2\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("= \"picture 5\" items [\"Текст\", \"picture 1\""), std::string::npos);
    EXPECT_EQ(r.out.find("select 9960 \"Текст\" refused"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("sheet: select 9960 \"Текст\""), std::string::npos) << r.out;
    // The menu bar has five pop-ups.
    EXPECT_NE(r.out.find("host: window 1 menu 9 refused: no pop-up 9 in the menu bar of the "
                         "library window (window 1)"),
              std::string::npos)
        << r.out;
}

}  // namespace
