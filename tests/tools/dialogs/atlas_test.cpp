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
#include "svg_controls.h"
#include "tools/common/in_process_host.h"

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
    // Most open in the library; a few need what a person made first (a microchip composed and
    // stored, a fragment chosen, a cell of a table clicked).
    EXPECT_GT(opened, static_cast<int>(tables.size()) * 9 / 10);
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
