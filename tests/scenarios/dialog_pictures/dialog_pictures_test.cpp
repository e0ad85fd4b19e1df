// The committed pictures of the dialogs as a person fills them (this folder's *.svg) are what
// the libraries draw now. The scenarios of this folder play through the host program, each
// `picture dialog` line writing one; the position-designation and list-of-elements style sheets,
// which no menu of the library window offers, are opened as the element database program opens
// them and filled by a programmable person. README.md says how to make them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fs/drives.h"
#include "orvw2_exports.h"
#include "run_program.h"
#include "shipped_data.h"
#include "text/text.h"
#include "tools/common/in_process_host.h"
#include "user/actions.h"
#include "user/waiting.h"
#include "win/window_svg.h"

namespace {

namespace fs = std::filesystem;
namespace act = plat::user::act;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

const fs::path kHere = ORVW_DIALOG_PICTURES;

// The pictures each scenario of this folder takes, by file name.
std::map<std::string, std::string> scenarioPictures(const fs::path& homes) {
    std::map<std::string, std::string> out;
    std::vector<fs::path> scenarios;
    for (const auto& f : fs::directory_iterator(kHere))
        if (f.path().extension() == ".scn") scenarios.push_back(f.path());
    std::sort(scenarios.begin(), scenarios.end());
    for (const fs::path& scenario : scenarios) {
        SCOPED_TRACE(scenario.filename().string());
        const fs::path home = homes / scenario.stem();
        const testsupport::ProgramRun r = testsupport::playInHome(home, scenario);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
        // Beside the pictures the host writes the drawing, under the scenario's name.
        for (const auto& f : fs::directory_iterator(home / "out"))
            if (f.path().extension() == ".svg" && f.path().stem() != scenario.stem())
                out[f.path().filename().string()] = contentOf(f.path());
    }
    return out;
}

// A style sheet opened by the symbol library's export, its graphics page filled by `fill`,
// pictured, and given up.
std::string filledStyleSheet(plat::user::ProgrammablePerson& person, std::int32_t kind,
                             std::vector<plat::user::DialogAction> fill) {
    std::string svg;
    std::size_t step = 0;
    person.onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        if (step < fill.size()) return fill[step++];
        if (svg.empty())
            if (const auto w = plat::user::whatWaits({plat::user::WaitingKind::Sheet}))
                svg = plat::win::windowSvg(static_cast<plat::win::HWND>(w->window), w->module);
        return act::cancel();
    };
    GetNameAndSetParamTekStil(kind);
    person.onDialog = nullptr;
    return svg;
}

std::map<std::string, std::string> inProcessPictures(const fs::path& home) {
    auto person = orvw::tools::startHost(home, testsupport::shippedData());
    orvw::tools::startLibrary();
    std::map<std::string, std::string> out;
    // The position designation: its graphics page, the ratings put with their second variant,
    // the text narrowed to at least 0.8.
    out["1025.svg"] =
        filledStyleSheet(*person, 4,
                         {act::select(12320, 1), act::check(9952, 1), act::radio(9974),
                          act::check(9957, 1), act::edit(9921, "0.80")});
    // The list of elements: with the column "Зона", common names made with type and TU, three
    // reserve rows after a view group.
    out["1023.svg"] =
        filledStyleSheet(*person, 5,
                         {act::select(12320, 1), act::radio(9972), act::check(9952, 1),
                          act::check(9953, 1), act::edit(9921, "3")});
    orvw::tools::endHost();
    return out;
}

TEST(DialogPictures, AreTheCommittedPicturesOfTheDialogsFilledAsAPersonFillsThem) {
    const fs::path base = plat::fs::limborHome() / "dialog-pictures";
    fs::remove_all(base);
    std::map<std::string, std::string> pictures = scenarioPictures(base / "scenarios");
    pictures.merge(inProcessPictures(base / "in-process"));
    setenv("LIMBOR_HOME", plat::fs::limborHome().c_str(), 1);
    fs::remove_all(base);

    // The fresh pictures land in the build folder, for a person to look at and, where a change
    // is meant, to commit in place of the old ones (README.md).
    const fs::path fresh = fs::path(ORVW_BINARY_DIR) / "pictures" / "dialogs";
    fs::remove_all(fresh);
    fs::create_directories(fresh);
    for (const auto& [name, svg] : pictures) std::ofstream(fresh / name, std::ios::binary) << svg;

    std::vector<std::string> committed;
    for (const auto& f : fs::directory_iterator(kHere))
        if (f.path().extension() == ".svg") committed.push_back(f.path().filename().string());
    std::sort(committed.begin(), committed.end());
    std::vector<std::string> made;
    for (const auto& [name, svg] : pictures) {
        made.push_back(name);
        EXPECT_FALSE(svg.empty()) << name;
    }
    EXPECT_EQ(made, committed) << "the pictures taken are not the ones committed in " << kHere;
    for (const std::string& name : committed) {
        const auto it = pictures.find(name);
        if (it == pictures.end()) continue;
        EXPECT_TRUE(it->second == contentOf(kHere / name))
            << name << " differs from the committed picture; look at " << (fresh / name).string()
            << " and, if the change is meant, make the pictures again (README.md)";
    }
}

}  // namespace
