// The data of share/ that the project draws itself. The package outlines are what orvw_outlines
// makes now from their descriptions, and the library of ready drawings is what the scenario
// ready_drawings.scn makes now through the library, byte for byte; the tool refuses a
// description it cannot read and names its line. On a fresh data folder every ready drawing is
// placed from the graphic-symbol catalogue and every outline from the package catalogue, and a
// library that cannot be read is told in the library's own message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/persist.h"
#include "run_program.h"
#include "text/text.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ORVW_SOURCE_DIR;
const fs::path kShare = kSource / "share";
const fs::path kTool = kSource / "tools" / "shipped_data";
const fs::path kOutlines = kShare / "orvw" / "Микросхемы" / "Корпус";
const std::string kLibraryName = "Средства безопасности объектов.mqk";
const fs::path kLibrary = kShare / "orvw" / "Обозначения" / kLibraryName;
const std::string kRegenerate = "make them again with scripts/make-data";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The fragment files of a folder, by name.
std::map<std::string, std::string> fragmentFiles(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".mqh") out[e.path().filename().string()] = bytesOf(e.path());
    return out;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ShippedData, TheOutlinesAreWhatTheToolMakesNow) {
    const fs::path fresh = plat::fs::limborHome() / "outlines";
    const testsupport::ProgramRun r = testsupport::runProgram(
        "orvw_outlines", {(kTool / "package_outlines.txt").string(), fresh.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto made = fragmentFiles(fresh), shipped = fragmentFiles(kOutlines);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : made) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"DIP-14.mqh", "DIP-16.mqh", "DIP-8.mqh", "SOIC-14.mqh",
                                        "SOIC-16.mqh", "SOIC-8.mqh", "TO-220.mqh", "TO-92.mqh"}));
    for (const auto& [name, bytes] : made) {
        const auto it = shipped.find(name);
        if (it == shipped.end())
            ADD_FAILURE() << name << " is not shipped; " << kRegenerate;
        else
            EXPECT_TRUE(it->second == bytes) << name << " differs; " << kRegenerate;
    }
    for (const auto& [name, bytes] : shipped)
        EXPECT_TRUE(made.count(name)) << name << " is made no longer; " << kRegenerate;

    // Run again over the folder, the tool leaves it as it was and removes an outline that no
    // description makes, but no other file.
    std::ofstream(fresh / "gone.mqh") << "limbor-document 1 fragment\n";
    std::ofstream(fresh / "notes.txt") << "kept\n";
    ASSERT_EQ(testsupport::runProgram("orvw_outlines",
                                      {(kTool / "package_outlines.txt").string(), fresh.string()})
                  .exitCode,
              0);
    EXPECT_EQ(fragmentFiles(fresh), made);
    EXPECT_TRUE(fs::exists(fresh / "notes.txt"));
}

TEST(ShippedData, TheReadyDrawingsAreWhatTheScenarioMakesNow) {
    const fs::path home = plat::fs::limborHome() / "ready";
    const testsupport::ProgramRun r = testsupport::playInHome(home, kTool / "ready_drawings.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    const fs::path made = home / "out" / kLibraryName;
    ASSERT_TRUE(fs::exists(made)) << r.output;
    EXPECT_TRUE(bytesOf(made) == bytesOf(kLibrary)) << kLibrary << " differs; " << kRegenerate;

    const plat::host::FragmentIndex index = plat::host::fragmentLibraryIndex(made.string());
    ASSERT_TRUE(index) << index.error;
    std::vector<std::string> fragments;
    for (const plat::host::FragmentEntry& f : index.fragments)
        fragments.push_back(plat::text::u8(f.section + "\\" + f.name));
    EXPECT_EQ(fragments, (std::vector<std::string>{
                             "Реле\\Реле с двумя контактами",
                             "Клеммники\\Клеммник на четыре контакта",
                             "Выпрямители\\Выпрямительный мост с конденсатором",
                         }));
}

TEST(ShippedData, TheToolRefusesADescriptionItCannotReadAndNamesItsLine) {
    struct Case {
        const char* text;
        const char* said;
    };
    const Case cases[] = {
        {"outline A\n  rect 0 0 1\nend\n", ":2: expected rect with 4 numbers"},
        {"outline A\n  rect 0 0 1 1 1\nend\n", ":2: expected rect with 4 numbers"},
        {"outline A\n  circle 0 0 x\nend\n", ":2: `x` is no number"},
        {"outline A\n  text 0 0 1\nend\n", ":2: expected text with 3 numbers and a text"},
        {"outline A\n  spline 0 0\nend\n", ":2: unknown command `spline`"},
        {"# a note\nline 0 0 1 1\n", ":2: `line` outside an outline"},
        {"outline A\nend\noutline A\nend\n", ":3: a second outline A"},
        {"outline ../A\nend\n", ":1: expected outline NAME"},
        {"outline A\noutline B\nend\n", ":2: an outline begins before the last one ended"},
        {"outline A\n  line 0 0 1 1\n", ": the last outline has no `end`"},
    };
    const fs::path dir = plat::fs::limborHome() / "bad";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "bad.txt") << "outline Z\n  line 0 0 1 1\nend\n" << c.text;
        const testsupport::ProgramStreams r = testsupport::runProgramApart(
            "orvw_outlines", {(dir / "bad.txt").string(), (dir / "out").string()});
        EXPECT_EQ(r.exitCode, 1);
        // The lines of the sound outline before it come first: the line numbers are shifted.
        std::string said = c.said;
        if (said[0] == ':' && said[1] != ' ') {
            const std::size_t colon = said.find(':', 1);
            said =
                ":" + std::to_string(std::stoi(said.substr(1, colon - 1)) + 3) + said.substr(colon);
        }
        EXPECT_NE(r.err.find("bad.txt" + said), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "out" / "Z.mqh")) << "nothing is written";
    }
    // A style the host does not have is an outline that cannot be drawn.
    std::ofstream(dir / "style.txt") << "outline S\n  style 99\n  line 0 0 1 1\nend\n";
    const testsupport::ProgramStreams r = testsupport::runProgramApart(
        "orvw_outlines", {(dir / "style.txt").string(), (dir / "out").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("the outline S cannot be drawn"), std::string::npos) << r.err;
}

// Plays a scenario in a home of its own on a fresh copy of the shipped data, which `prepare`
// may change first; answers the run.
testsupport::ProgramRun playOnFreshData(
    const std::string& name, const std::string& scenario,
    const std::function<void(const fs::path& drive)>& prepare = {}) {
    const fs::path home = plat::fs::limborHome() / name;
    fs::remove_all(home);
    const fs::path drive = testsupport::ownDataDrive(home);
    if (prepare) prepare(drive);
    const fs::path file = home.parent_path() / (name + ".scn");
    std::ofstream(file) << scenario;
    return testsupport::playIn(home, file);
}

TEST(ShippedData, EveryDrawingIsPlacedFromItsCatalogueOnAFreshDataFolder) {
    const plat::host::FragmentIndex index = plat::host::fragmentLibraryIndex(kLibrary.string());
    ASSERT_TRUE(index) << index.error;
    const auto outlines = fragmentFiles(kOutlines);
    ASSERT_FALSE(outlines.empty());
    std::ostringstream s;
    s << "menu 1\n";
    // Each ready drawing from the default library of the graphic-symbol catalogue, as a symbol
    // of the library, the cycle off.
    double x = 0;
    for (const plat::host::FragmentEntry& f : index.fragments) {
        s << "window 1 4800\ndialog 11920\nselect 9938 \"" << kLibraryName
          << "\"\ncheck 9952 off\nok\nfile " << plat::text::u8(f.section + "\\" + f.name)
          << "\nfix " << x << " 0\n";
        x += 80;
    }
    // Each outline from the package catalogue's fragment files, taken into the document.
    x = 0;
    s << "window 1 1400\n";
    for (const auto& [name, bytes] : outlines) {
        s << "window 1400 1408\ndialog 11920\nradio 9972\nselect 9938 \"" << name
          << "\"\ncheck 9952 off\nok\ndialog 11921\nok\nfix " << x << " -80\n";
        x += 30;
    }
    const testsupport::ProgramRun r = playOnFreshData("placed", s.str());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    EXPECT_EQ(count(r.output, "dialog: open 11920 \"Каталог графических обозначений\""),
              index.fragments.size());
    EXPECT_EQ(count(r.output, "dialog: open 11920 \"Каталог корпусов микросхем\""),
              outlines.size());

    const fs::path drawing = plat::fs::limborHome() / "placed" / "out" / "placed.lim";
    const testsupport::ProgramRun dump =
        testsupport::runProgram("limbor", {"dump", drawing.string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // At the top level: a symbol of element 4800 for each drawing of several objects, gathering
    // them; the terminal strip, one symbol of the library, placed as that symbol; an embedded
    // fragment for each outline.
    std::vector<std::string> top;
    std::istringstream lines(dump.output);
    for (std::string l; std::getline(lines, l);)
        if (!l.empty() && l[0] != ' ') top.push_back(l.substr(0, l.find(" flags ")));
    std::vector<std::string> want{"macro 1 id 4800", "macro 1 id 3526", "macro 1 id 4800"};
    want.insert(want.end(), outlines.size(), "macro 2");
    EXPECT_EQ(top, want) << dump.output;
    // The drawings' own symbols are inside them: the relay, the connector table, the bridge.
    for (const char* id : {"id 2101 ", "id 2601 ", "id 2623 ", "id 3526 ", "id 3005 ", "id 1302 "})
        EXPECT_NE(dump.output.find(id), std::string::npos) << id;
}

TEST(ShippedData, ALibraryThatCannotBeReadIsToldInTheLibrarysOwnMessage) {
    const testsupport::ProgramRun r = playOnFreshData(
        "broken",
        "menu 1\nwindow 1 4800\ndialog 11920\nselect 9938 \"" + kLibraryName +
            "\"\nok\nanswer ok\ndialog 11920\ncancel\n",
        [](const fs::path& drive) {
            // The empty fragment document that once stood at the default path.
            std::ofstream(drive / "orvw" / "Обозначения" / kLibraryName, std::ios::trunc)
                << "limbor-document 1 fragment\n";
        });
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("msgbox: [stop] \"Сообщение библиотеки ORV об ошибке\": "
                            "L:\\orvw\\Обозначения\\" +
                            kLibraryName + "\\nОШИБКА! ФРАГМЕНТ НЕ ОТРИСОВАН!"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
}

}  // namespace
