// The dialog atlas covers every dialog template of both libraries, as the resource tables list
// them: each drawn once, most as they open in the library filled by their own set-up, the rest
// from their templates; the sheets and the index hold them all.
#include "atlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "fs/drives.h"
#include "orvw2_ids.h"
#include "orvw_ids.h"
#include "res/resources.h"
#include "run_program.h"
#include "sheet_reading.h"
#include "svg_controls.h"
#include "text/text.h"
#include "tools/common/in_process_host.h"
#include "win/picture_texts.h"
#include "win/window_svg.h"

namespace {

namespace fs = std::filesystem;
using orvw::atlas::Atlas;
using orvw::atlas::TemplateKey;
using testsupport::svgControl;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The texts of a window's picture that run out of their control's box or are cut by it, by the
// measure the picture was laid out with (the sheets' reading, which measures each text again in
// the face the picture names). One line a text.
// `svg` is a window's picture, or controls alone, which are read as a dialog's.
std::vector<std::string> clippedTexts(const std::string& svg) {
    const std::string page =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"4000\">\n";
    const bool window = svg.rfind("<?xml", 0) == 0;
    const atlastest::Sheet sheet = atlastest::readSheet(
        page +
        (window ? svg.substr(svg.find("<svg"))
                : "<svg x=\"0\" y=\"0\" width=\"400\" height=\"300\">\n" + svg + "</svg>\n") +
        "</svg>\n");
    std::vector<std::string> out;
    for (const atlastest::SheetDialog& d : sheet.dialogs)
        for (const std::string& fault : atlastest::dialogFaults(d))
            if (fault.find(" runs out of ") != std::string::npos ||
                fault.find(" is cut to ") != std::string::npos)
                out.push_back(fault);
    return out;
}

class DialogAtlas : public ::testing::Test {
  protected:
    // One atlas for the suite in this process: it opens every way into both libraries, in a
    // home of the process's own (the suite's tests may run side by side, each in a process).
    static void SetUpTestSuite() {
        const fs::path base = plat::fs::limborHome();
        const std::string own = std::to_string(getpid());
        home_ = new fs::path(base / ("atlas-home-" + own));
        folder_ = new fs::path(base / ("atlas-out-" + own));
        fs::remove_all(*folder_);
        person_ = new std::shared_ptr<plat::user::ProgrammablePerson>(
            orvw::tools::startHost(*home_, testsupport::shippedData()));
        atlas_ = new Atlas(**person_, {std::string(orvw::kModule), std::string(orvw2::kModule)});
        orvw::atlas::openEverything(*atlas_);
        written_ = orvw::atlas::write(*atlas_, *folder_);
        orvw::tools::endHost();
        setenv("LIMBOR_HOME", base.c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete atlas_;
        delete person_;
        fs::remove_all(*home_);
        fs::remove_all(*folder_);
        delete home_;
        delete folder_;
    }
    static const orvw::atlas::Shown& shown(const char* module, int id) {
        static const orvw::atlas::Shown none;
        const auto it = atlas_->shown().find(TemplateKey{module, id});
        return it == atlas_->shown().end() ? none : it->second;
    }

    static std::shared_ptr<plat::user::ProgrammablePerson>* person_;
    static Atlas* atlas_;
    static fs::path *home_, *folder_;
    static bool written_;
};

std::shared_ptr<plat::user::ProgrammablePerson>* DialogAtlas::person_ = nullptr;
Atlas* DialogAtlas::atlas_ = nullptr;
fs::path* DialogAtlas::home_ = nullptr;
fs::path* DialogAtlas::folder_ = nullptr;
bool DialogAtlas::written_ = false;

TEST_F(DialogAtlas, EveryTemplateOfBothLibrariesIsShownOnceOnItsSheetAndInTheIndex) {
    ASSERT_TRUE(written_);
    std::set<TemplateKey> tables;
    for (const char* module : {"orvw", "orvw2"}) {
        const plat::res::Module* m = plat::res::findModule(module);
        ASSERT_NE(m, nullptr) << module;
        ASSERT_FALSE(m->dialogs.empty()) << module;
        for (const auto& [id, t] : m->dialogs) tables.insert({module, id});
    }
    std::set<TemplateKey> drawn;
    for (const auto& [key, s] : atlas_->shown()) drawn.insert(key);
    EXPECT_EQ(drawn, tables);
    EXPECT_TRUE(atlas_->missing().empty());

    // Each on the sheet of its module and hundred, under its id, with its picture; each once
    // in the index, with its sheet.
    const std::string index = contentOf(*folder_ / "index.md");
    int opened = 0;
    for (const auto& [key, s] : atlas_->shown()) {
        SCOPED_TRACE(key.module + " " + std::to_string(key.id));
        const std::string sheet = key.module + "-" + std::to_string(key.id / 100) + ".svg";
        const std::string page = contentOf(*folder_ / sheet);
        EXPECT_NE(page.find(">" + std::to_string(key.id) + (s.caption.empty() ? "<" : " ")),
                  std::string::npos);
        EXPECT_NE(page.find(s.svg.substr(s.svg.find("<svg") + 4, 200)), std::string::npos);
        const std::string row = "| " + key.module + " | " + std::to_string(key.id) + " | ";
        EXPECT_NE(index.find(row), std::string::npos);
        EXPECT_EQ(index.find(row), index.rfind(row));
        EXPECT_NE(index.find("[" + sheet + "](" + sheet + ")", index.find(row)), std::string::npos);
        if (!s.fromTemplate) ++opened;
    }
    EXPECT_NE(index.find(std::to_string(tables.size()) + " templates, " + std::to_string(opened) +
                         " of them as they open in the library"),
              std::string::npos)
        << index.substr(0, 300);
    // Every one opens in the library: those that need what a person did first (a cell of a
    // table clicked, a microchip composed and stored, a fragment chosen) by the scenarios of
    // the ways in, which all play.
    EXPECT_TRUE(atlas_->failures().empty()) << atlas_->failures().front();
    for (const auto& [key, s] : atlas_->shown())
        EXPECT_FALSE(s.fromTemplate)
            << key.module << " " << key.id << " is drawn from its template";
    EXPECT_EQ(opened, static_cast<int>(tables.size()));
}

TEST_F(DialogAtlas, TheDialogsThatOpenOnWhatAPersonDidAreDrawnAsTheScenariosOpenThem) {
    // The cell editor, on a double click in the table editor's list.
    const auto& cell = shown("orvw2", 10917);
    EXPECT_EQ(cell.how, "the scenario ways/cell_editor.scn");
    EXPECT_NE(svgControl(cell.svg, 9960).find("control combo"), std::string::npos);
    // The microchip's writing dialog as it opens: into the catalogue, with the designations and
    // the default names, in the microchips' folder.
    const auto& write = shown("orvw2", 11305);
    EXPECT_EQ(write.how, "the scenario ways/microchip.scn");
    EXPECT_NE(svgControl(write.svg, 9971).find("control radio checked"), std::string::npos);
    EXPECT_NE(svgControl(write.svg, 9951).find("control check checked"), std::string::npos);
    EXPECT_NE(svgControl(write.svg, 9952).find("control check checked"), std::string::npos);
    EXPECT_NE(svgControl(write.svg, 9953).find("control check unchecked"), std::string::npos);
    EXPECT_NE(svgControl(write.svg, 9920).find(">L:\\orvw\\Микросхемы</text>"), std::string::npos)
        << svgControl(write.svg, 9920);
    // The catalogue the scenario wrote, read back and drawn: its tree, and the designations.
    EXPECT_NE(svgControl(shown("orvw2", 11309).svg, 9938).find(">ЛА3</text>"), std::string::npos);
    EXPECT_NE(svgControl(shown("orvw2", 11312).svg, 9960).find(">К155ЛА3</text>"),
              std::string::npos);
    // A package outline taken into the document: its file named.
    const auto& insert = shown("orvw2", 11921);
    EXPECT_EQ(insert.how, "the scenario ways/package_fragment.scn");
    EXPECT_NE(insert.svg.find("DIP-8.mqh</text>"), std::string::npos);
}

TEST_F(DialogAtlas, NoControlOfADialogClipsItsText) {
    // The cell editor's OK and Cancel keep their texts beside their faces.
    for (const auto& [key, s] : atlas_->shown())
        for (const std::string& clipped : clippedTexts(s.svg))
            ADD_FAILURE() << key.module << " dialog " << key.id << ": " << clipped;
    // The measure finds a text that runs out of its box.
    const std::string narrow =
        "<svg x=\"0\" y=\"0\" width=\"24\" height=\"21\" class=\"control button\" "
        "data-control=\"2\">\n<text x=\"21\" y=\"14\" font-family=\"sans-serif\" "
        "font-size=\"11\" text-anchor=\"middle\" fill=\"#000000\">Отмена</text>\n</svg>\n";
    EXPECT_EQ(clippedTexts(narrow).size(), 1u);
    std::string fits = narrow;
    fits.replace(fits.find("width=\"24\""), 10, "width=\"90\"");
    fits.replace(fits.find("x=\"21\""), 6, "x=\"45\"");
    EXPECT_TRUE(clippedTexts(fits).empty()) << clippedTexts(fits).front();
}

// The drawings of the static controls of a window's picture, in the order drawn.
std::vector<std::string> staticControls(const std::string& svg) {
    std::vector<std::string> out;
    for (std::size_t at = svg.find("class=\"control static"); at != std::string::npos;
         at = svg.find("class=\"control static", at + 1)) {
        const std::size_t open = svg.rfind("<svg", at);
        out.push_back(svg.substr(open, svg.find("</svg>", at) - open));
    }
    return out;
}

// Every sheet the atlas wrote, read back.
std::vector<std::pair<std::string, atlastest::Sheet>> writtenSheets(const fs::path& folder) {
    std::vector<std::pair<std::string, atlastest::Sheet>> out;
    for (const auto& f : fs::directory_iterator(folder))
        if (f.path().extension() == ".svg")
            out.emplace_back(f.path().filename().string(), atlastest::readSheet(contentOf(f)));
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

TEST_F(DialogAtlas, OnEverySheetTheTextsStayInTheirControlsAndNoControlsLieOnOneAnother) {
    // As a person sees each sheet: no line of a control's text clipped by its box (a wrapped
    // label's second line, the descenders of a line too low for its font), and no control
    // across another (a sheet's buttons on its tab control's frame), the frames of group boxes
    // and tab controls round what they hold aside.
    const auto all = writtenSheets(*folder_);
    ASSERT_EQ(all.size(), orvw::atlas::sheets(*atlas_).size());
    for (const auto& [file, sheet] : all) {
        ASSERT_FALSE(sheet.dialogs.empty()) << file;
        for (const atlastest::SheetDialog& d : sheet.dialogs) {
            EXPECT_FALSE(d.controls.empty()) << file << ": " << d.heading;
            for (const std::string& fault : atlastest::dialogFaults(d))
                ADD_FAILURE() << file << ", " << d.heading << ": " << fault;
        }
    }
}

TEST(DialogAtlasSheets, TheReadingFindsTextsOutOfTheirControlsAndControlsOnOneAnother) {
    const auto faults = [](const std::string& controls) {
        const std::string sheet =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">\n"
            "<text x=\"20\" y=\"36\" font-size=\"18\" font-weight=\"bold\">Т</text>\n"
            "<text x=\"20\" y=\"73\" font-size=\"13\" font-weight=\"bold\">1 Д</text>\n"
            "<svg x=\"20\" y=\"90\" xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" "
            "height=\"200\">\n" +
            controls + "</svg>\n</svg>\n";
        const atlastest::Sheet s = atlastest::readSheet(sheet);
        EXPECT_EQ(s.dialogs.size(), 1u);
        EXPECT_TRUE(atlastest::sheetFaults(s).empty()) << atlastest::sheetFaults(s).front();
        return s.dialogs.empty() ? 99
                                 : static_cast<int>(atlastest::dialogFaults(s.dialogs[0]).size());
    };
    // A control, and where its template puts it (dialog units) when that is given.
    const auto control = [](const char* kind, int x, int y, int w, int h, const std::string& in,
                            const char* units = nullptr) {
        return "<svg x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" class=\"control " +
               kind + "\" data-control=\"5\"" +
               (units ? std::string(" data-units=\"") + units + "\"" : std::string()) + ">\n" + in +
               "</svg>\n";
    };
    const auto text = [](int x, int y, const char* t) {
        return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" font-size=\"11\" text-anchor=\"start\">" + t + "</text>\n";
    };
    const struct {
        const char* what;
        std::string controls;
        int faults;
    } cases[] = {
        {"a label that fits", control("static", 10, 10, 80, 13, text(0, 10, "Метка")), 0},
        {"its descenders below a box 11 high", control("static", 10, 10, 80, 11, text(0, 10, "у")),
         1},
        {"a second line below the box",
         control("static", 10, 10, 80, 16, text(0, 10, "Одна") + text(0, 23, "две")), 1},
        {"a text wider than its box", control("button", 10, 10, 20, 23, text(2, 15, "Отмена")), 1},
        {"a text squeezed to its box",
         control("button", 10, 10, 20, 23,
                 "<text x=\"0\" y=\"0\" transform=\"translate(2 15) scale(0.350 1)\" "
                 "font-size=\"11\">Отмена</text>\n"),
         1},
        // Measured in the face each names: a bold text is wider than the regular one.
        {"a label that fits its box", control("static", 10, 10, 38, 13, text(0, 10, "Метка")), 0},
        {"a bold one that does not",
         control("static", 10, 10, 38, 13,
                 "<text x=\"0\" y=\"10\" font-family=\"DejaVu Sans\" font-size=\"11\" "
                 "font-weight=\"bold\">Метка</text>\n"),
         1},
        {"a label cut at its control's edge",
         control("static", 10, 10, 80, 13,
                 "<svg x=\"0\" y=\"0\" width=\"30\" height=\"13\" viewBox=\"0 0 30 13\">\n" +
                     text(0, 10, "Метка") + "</svg>\n"),
         1},
        {"an edit's text cut at its field's edge, as the field shows a long one",
         control("edit", 10, 10, 40, 20,
                 "<svg x=\"2\" y=\"2\" width=\"36\" height=\"16\" viewBox=\"2 2 36 16\">\n" +
                     text(4, 13, "Системный стиль") + "</svg>\n"),
         0},
        {"a list's row drawn left of its field",
         control("list", 10, 10, 80, 40, text(-40, 12, "Реле")), 1},
        {"a label under a group box's caption drawn after it",
         control("static", 10, 8, 80, 13, text(0, 10, "Метка")) +
             control("group", 5, 5, 100, 60, text(9, 10, "Группа")),
         1},
        {"a group box's caption crossed by its frame",
         control("group", 5, 5, 100, 60,
                 "<line x1=\"0.5\" y1=\"6.5\" x2=\"98.5\" y2=\"6.5\" stroke=\"#808080\"/>\n" +
                     text(9, 10, "Тип")),
         1},
        {"a group box's caption over the break in its frame",
         control("group", 5, 5, 100, 60,
                 "<line x1=\"0.5\" y1=\"6.5\" x2=\"6.5\" y2=\"6.5\" stroke=\"#808080\"/>\n"
                 "<line x1=\"40.5\" y1=\"6.5\" x2=\"98.5\" y2=\"6.5\" stroke=\"#808080\"/>\n" +
                     text(9, 10, "Тип")),
         0},
        {"a check in a group box, as the template has it",
         control("group", 5, 5, 100, 60, "", "0 0 60 35") +
             control("check", 10, 20, 80, 16, "", "3 8 45 10"),
         0},
        {"a check in a group box that the template keeps apart from it",
         control("group", 5, 5, 100, 60, "", "0 0 60 35") +
             control("check", 10, 20, 80, 16, "", "0 40 45 10"),
         1},
        {"two buttons side by side",
         control("button", 10, 10, 50, 23, "") + control("button", 60, 10, 50, 23, ""), 0},
        {"two buttons on each other",
         control("button", 10, 10, 50, 23, "") + control("button", 40, 20, 50, 23, ""), 1},
        {"a group box round its check",
         control("group", 5, 5, 100, 60, "") + control("check", 10, 20, 80, 16, ""), 0},
        {"a button across a tab control's frame",
         control("tab", 5, 5, 200, 100, "") + control("button", 20, 90, 75, 26, ""), 1},
        {"a drop-down combo's list over the edit below its field",
         control("combo", 10, 10, 100, 120, "") + control("edit", 10, 40, 100, 19, ""), 0},
        {"a simple combo's list over the edit below",
         control("combo", 10, 10, 100, 120, "<g transform=\"translate(0 21)\">\n</g>\n") +
             control("edit", 10, 40, 100, 19, ""),
         1},
        {"an up-down on its edit",
         control("edit", 10, 10, 50, 19, "") + control("updown", 55, 10, 15, 19, ""), 0},
        {"a caption beside its close box",
         text(3, 16, "Окно") + "<svg x=\"280\" y=\"5\" width=\"16\" height=\"14\" "
                               "class=\"caption button\">\n</svg>\n",
         0},
        {"a caption under its close box",
         text(3, 16, "Квалифицирующие символы телеизмерения") +
             "<svg x=\"240\" y=\"5\" width=\"16\" height=\"14\" class=\"caption "
             "button\">\n</svg>\n",
         1},
        {"a caption out of the dialog",
         text(3, 16, "Квалифицирующие символы телеизмерения с индикацией"), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(faults(c.controls), c.faults) << c.what;
}

TEST_F(DialogAtlas, TheSheetsHeadingsStayOnTheSheetAndClearOfOneAnotherAndOfTheDialogs) {
    // Each dialog's heading in lines of its own column, however long its caption (12606 and
    // 12607 side by side), and the sheet as wide as its title.
    for (const auto& [file, sheet] : writtenSheets(*folder_)) {
        ASSERT_GE(sheet.headings.size(), 1 + 2 * sheet.dialogs.size()) << file;
        for (const std::string& fault : atlastest::sheetFaults(sheet))
            ADD_FAILURE() << file << ": " << fault;
    }
}

TEST(DialogAtlasSheets, TheReadingFindsHeadingsOffTheSheetOrOnOneAnother) {
    const auto sheetOf = [](int width, const std::string& headings) {
        return atlastest::readSheet(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
            "\" height=\"300\">\n" + headings +
            "<svg x=\"20\" y=\"100\" xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" "
            "height=\"150\">\n</svg>\n</svg>\n");
    };
    const auto line = [](int x, int y, int size, const char* t) {
        return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" font-size=\"" + std::to_string(size) + "\" font-weight=\"bold\">" + t +
               "</text>\n";
    };
    const struct {
        const char* what;
        int width;
        std::string headings;
        std::size_t faults;
    } cases[] = {
        {"a title and a heading", 400, line(20, 36, 18, "Dialogs") + line(20, 73, 13, "1 Окно"), 0},
        {"a title cut at the edge", 300, line(20, 36, 18, "Dialogs of orvw2, templates 11800"), 1},
        {"two headings on one another", 800,
         line(20, 73, 13, "12602 Прочие квалифицирующие символы") +
             line(240, 73, 13, "12603 Дополнительные"),
         1},
        {"a heading into its dialog", 400, line(20, 106, 13, "1 Окно"), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(atlastest::sheetFaults(sheetOf(c.width, c.headings)).size(), c.faults) << c.what;
}

TEST_F(DialogAtlas, EveryPictureATemplateNamesIsDrawnInItsStatic) {
    // Each static that shows a picture (an icon, a cursor, a bitmap) draws its pixels: the
    // style page's icons beside Read, Write and Delete, the terminal page's circles, the
    // position-designation page's rating variants, the cursor page's cursors, and the rest.
    for (const auto& [key, s] : atlas_->shown()) {
        const plat::res::DialogTemplate* t = plat::res::loadDialog(key.module, key.id);
        ASSERT_NE(t, nullptr) << key.module << " " << key.id;
        std::vector<bool> pictured;
        for (const plat::res::ControlTemplate& c : t->controls)
            if (c.kind == plat::res::ControlKind::Static && !c.hasStyle("hidden"))
                pictured.push_back(c.picture != 0);
        const std::vector<std::string> drawn = staticControls(s.svg);
        ASSERT_EQ(drawn.size(), pictured.size()) << key.module << " dialog " << key.id;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // What the dialog draws into a static itself (the font pages' sample) is its own.
            if (drawn[i].find("class=\"painted\"") != std::string::npos ||
                drawn[i].find("class=\"owner-drawn\"") != std::string::npos)
                continue;
            EXPECT_EQ(drawn[i].find("<rect") != std::string::npos, pictured[i])
                << key.module << " dialog " << key.id << ", static " << i << ": " << drawn[i];
        }
    }
}

TEST_F(DialogAtlas, TheMicrochipCataloguesTreeShowsThePictureOfEachRow) {
    // The catalogue's row and its symbol's row (images 0 and 2 of the catalogues' pictures),
    // each a picture of its own before its text.
    const std::string tree = svgControl(shown("orvw2", 11309).svg, 9938);
    ASSERT_NE(tree.find(">ЛА3</text>"), std::string::npos) << tree;
    int pictures = 0;
    for (std::size_t at = tree.find("<g>\n<rect"); at != std::string::npos;
         at = tree.find("<g>\n<rect", at + 1))
        ++pictures;
    EXPECT_EQ(pictures, 2) << tree;
}

TEST_F(DialogAtlas, AMicrochipsPartsAreChosenInThePlatformsCheckListWithABoxForEachPart) {
    // The parts of the microchip the scenario stored, all chosen: a ticked box before each,
    // and the texts the parts' own, with no marks typed into them.
    for (const int id : {11307, 11312}) {
        SCOPED_TRACE(id);
        const std::string list = svgControl(shown("orvw2", id).svg, 9938);
        ASSERT_FALSE(list.empty());
        int parts = 0, boxes = 0, ticks = 0;
        for (std::size_t at = list.find(">Обозначение"); at != std::string::npos;
             at = list.find(">Обозначение", at + 1))
            ++parts;
        for (std::size_t at = list.find("width=\"13\" height=\"13\""); at != std::string::npos;
             at = list.find("width=\"13\" height=\"13\"", at + 1))
            ++boxes;
        for (std::size_t at = list.find("<polyline"); at != std::string::npos;
             at = list.find("<polyline", at + 1))
            ++ticks;
        EXPECT_GE(parts, 1) << list;
        EXPECT_EQ(boxes, parts) << list;
        EXPECT_EQ(ticks, parts) << list;
        EXPECT_EQ(list.find("[x]"), std::string::npos) << list;
    }
}

TEST_F(DialogAtlas, OneLabelBreaksAlikeWhereverItStandsAndInOneSize) {
    // The terminal style's five labels "Диаметр обозначения, мм.", in statics of 66 and 70
    // dialog units: each in the same two lines, all of the dialog font's one size.
    std::vector<std::vector<std::string>> broken;
    for (const std::string& label : staticControls(shown("orvw2", 1011).svg)) {
        std::vector<std::string> lines;
        for (std::size_t at = label.find("<text "); at != std::string::npos;
             at = label.find("<text ", at + 1)) {
            const std::string tag = label.substr(at, label.find('>', at) - at);
            EXPECT_NE(tag.find(" font-size=\"11\""), std::string::npos) << tag;
            const std::size_t open = label.find('>', at) + 1;
            lines.push_back(label.substr(open, label.find("</text>", open) - open));
        }
        if (!lines.empty() && lines[0] == "Диаметр") broken.push_back(lines);
    }
    ASSERT_EQ(broken.size(), 5u);
    for (const auto& lines : broken)
        EXPECT_EQ(lines, (std::vector<std::string>{"Диаметр", "обозначения, мм."}));
}

TEST_F(DialogAtlas, NoLabelBreaksAWordInTheMiddleOfALine) {
    // A word hyphenated for a line's end ("микро-" "схемы") breaks there, not inside a line.
    const auto lower = [](unsigned char c) {
        return (c >= 0xE0) || c == 0xB8 || (c >= 'a' && c <= 'z');
    };
    for (const auto& [key, s] : atlas_->shown())
        for (const std::string& drawn : staticControls(s.svg))
            for (std::size_t at = drawn.find("<text "); at != std::string::npos;
                 at = drawn.find("<text ", at + 1)) {
                const std::size_t open = drawn.find('>', at) + 1;
                const std::string line =
                    plat::text::cp(drawn.substr(open, drawn.find("</text>", open) - open));
                for (std::size_t k = 1; k + 2 < line.size(); ++k)
                    if (line[k] == '-' && line[k + 1] == ' ' &&
                        lower(static_cast<unsigned char>(line[k - 1])) &&
                        lower(static_cast<unsigned char>(line[k + 2])))
                        ADD_FAILURE() << key.module << " dialog " << key.id << ": \""
                                      << plat::text::u8(line) << "\"";
            }
    // The hint of a microchip part's name in the library, line by line.
    const std::vector<std::string> hint = staticControls(shown("orvw2", 11311).svg);
    ASSERT_EQ(hint.size(), 2u);
    EXPECT_NE(hint[1].find(">Введите  имя   обозначения  микро-</text>"), std::string::npos)
        << hint[1];
    EXPECT_NE(hint[1].find(">схемы и выберите раздел в открывшемся</text>"), std::string::npos);
}

TEST(DialogAtlasWays, AScenarioShowsTheDialogsItPicturesAndOneThatFailsIsKept) {
    const fs::path folder = plat::fs::limborHome() / "ways";
    fs::create_directories(folder);
    plat::user::ProgrammablePerson person;
    Atlas atlas(person, {std::string(orvw2::kModule)});
    // The cell editor pictured, and the table editor under it left unpictured.
    const fs::path good = folder / "good.scn", bad = folder / "bad.scn";
    std::ofstream(good) << "menu 1\nwindow 1 3500\nwindow 3500 3526\npress 9905\nok\n"
                           "dclick 9938 0 1\ndialog 10917\npicture dialog cell.svg\ncancel\n"
                           "cancel\n";
    std::ofstream(bad) << "menu 1\nwindow 1 3500\nwindow 3500 3526\ndialog 10917\n";
    atlas.play(good);
    ASSERT_TRUE(atlas.failures().empty()) << atlas.failures().front();
    ASSERT_EQ(atlas.shown().size(), 1u);
    const orvw::atlas::Shown& cell = atlas.shown().begin()->second;
    EXPECT_EQ(cell.key, (TemplateKey{"orvw2", 10917}));
    EXPECT_EQ(cell.how, "the scenario ways/good.scn");
    EXPECT_EQ(cell.caption, "Текст ячейки");
    EXPECT_GT(cell.width, 200);
    EXPECT_NE(svgControl(cell.svg, 1).find("control button"), std::string::npos);
    // A scenario that does not fit what waits: kept with the host program's reason, and no
    // dialog shown.
    atlas.play(bad);
    ASSERT_EQ(atlas.failures().size(), 1u);
    EXPECT_NE(atlas.failures().front().find("ways/bad.scn"), std::string::npos);
    EXPECT_NE(atlas.failures().front().find("bad.scn:4"), std::string::npos)
        << atlas.failures().front();
    EXPECT_EQ(atlas.shown().size(), 1u);
}

TEST_F(DialogAtlas, ADialogIsDrawnAsItOpensFilledByItsOwnSetUp) {
    // The resistor's parameter dialog, opened by its element, with its label and edit.
    const auto& resistor = shown("orvw2", 10504);
    EXPECT_EQ(resistor.how, "element 2513");
    EXPECT_FALSE(resistor.fromTemplate);
    EXPECT_NE(
        svgControl(resistor.svg, 9941).find(">Введите функцию регулирования резистора:</text>"),
        std::string::npos);
    EXPECT_NE(svgControl(resistor.svg, 9920).find("control edit"), std::string::npos);
    // The connector table as its set-up fills it: the cursor left of the table, no rows yet, so
    // the buttons that act on rows are grey.
    const auto& table = shown("orvw2", 10915);
    EXPECT_EQ(table.how, "element 3526");
    EXPECT_NE(svgControl(table.svg, 9971).find("control radio checked"), std::string::npos);
    EXPECT_NE(svgControl(table.svg, 9906).find("control button disabled"), std::string::npos);
    // A page of the settings sheet, shown in its sheet with its tab chosen.
    const auto& scale = shown("orvw", 6123);
    EXPECT_EQ(scale.how, "library window command 32803");
    EXPECT_NE(svgControl(scale.svg, 12320).find(">&quot;Масштаб&quot;</text>"), std::string::npos);
    EXPECT_NE(svgControl(scale.svg, 6057).find(">1.00</text>"), std::string::npos);
    // A sub-dialog reached by pressing a button of the dialog that opens it.
    const auto& rows = shown("orvw2", 10916);
    EXPECT_NE(rows.how.find("element 3526"), std::string::npos) << rows.how;
}

TEST(DialogAtlasProgram, WritesIntoTheFolderItIsGivenAndRefusesOtherCommandLines) {
    EXPECT_EQ(testsupport::runProgram("orvw_dialogs", {}).exitCode, 64);
    EXPECT_EQ(testsupport::runProgram("orvw_dialogs", {"a", "b"}).exitCode, 64);
    EXPECT_EQ(testsupport::runProgram("orvw_dialogs", {"--help"}).exitCode, 64);
}

}  // namespace
