// The README's main command: the host program plays the demo scenario against the libraries as
// they are built, and the saved drawing holds the schematic the scenario draws: every symbol a
// library symbol with its block, the edited one with its new parameters, the moved one where it
// was dragged. Every example plays through. The gallery program writes every symbol on one
// sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using plat::host::Ref;

// A library symbol of the saved drawing: its element id and its object.
struct Placed {
    std::uint32_t id;
    Ref object;
};

class Demo : public ::testing::Test {
  protected:
    // Each check plays the demo in a home of its own (the checks may run side by side), whose
    // configuration puts drive L: on a copy of the shipped data, so that what the library writes
    // (its value histories) stays below it.
    void SetUp() override {
        home_ = plat::fs::limborHome() /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        run_ = testsupport::playInHome(home_, fs::path(ORVW_SOURCE_DIR) / "examples" / "demo.scn");
        ASSERT_EQ(run_.exitCode, 0) << run_.output;
        const auto loaded = plat::host::loadDocument((home_ / "out" / "demo.lim").string());
        ASSERT_TRUE(loaded) << loaded.error;
        doc_ = loaded.doc;
        // The symbols in drawing order, those joined into one macro (a housing fitted onto its
        // diode) one after another.
        const plat::host::Model& m = plat::host::model();
        std::function<void(Ref)> walk = [&](Ref obj) {
            const plat::host::Extra* e = m.findExtra(obj);
            if (!e) return;
            if (e->macroParams)
                placed_.push_back({e->macroParams->elementId, obj});
            else if (m.exists(obj, plat::host::ObjType::Macro))
                for (Ref child : e->children) walk(child);
        };
        for (Ref obj : m.document(doc_)->objects) walk(obj);
    }

    std::vector<std::uint32_t> ids() const {
        std::vector<std::uint32_t> out;
        for (const Placed& p : placed_) out.push_back(p.id);
        return out;
    }
    // The symbols of element `id`, in drawing order.
    std::vector<Ref> of(std::uint32_t id) const {
        std::vector<Ref> out;
        for (const Placed& p : placed_)
            if (p.id == id) out.push_back(p.object);
        return out;
    }
    // The symbol's lines as the recorder writes them, on the sheet.
    static std::vector<std::string> lines(Ref obj) {
        return plat::host::dumpObject(plat::host::model(), obj);
    }
    static bool has(const std::vector<std::string>& lines, const std::string& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    }

    fs::path home_;
    testsupport::ProgramRun run_;
    Ref doc_ = 0;
    std::vector<Placed> placed_;
};

TEST_F(Demo, PlaysThroughWithoutAQuestionLeftOrAMessage) {
    EXPECT_EQ(run_.output.find("unanswered"), std::string::npos) << run_.output;
    EXPECT_EQ(run_.output.find("msgbox"), std::string::npos) << run_.output;
    EXPECT_TRUE(fs::exists(home_ / "out" / "demo.svg"));
    // The library window and two catalogue windows as the person saw them.
    for (const char* picture : {"library-window.svg", "capacitors.svg", "switching-devices.svg"})
        EXPECT_TRUE(fs::exists(home_ / "out" / picture)) << picture;
}

TEST_F(Demo, EverySymbolPlacedIsALibrarySymbolWithItsBlock) {
    // clang-format off
    const std::vector<std::uint32_t> expected = {
        3526,                                // the connector table of the terminal strip
        1801, 2903, 3005, 1302,              // fuse, transformer, bridge, capacitor
        2606, 2606, 2101, 2601,              // stop and start buttons, relay, holding contact
        3012, 3001,                          // the housing fitted onto the diode, joined with it
        2601, 2001, 2704, 2623,              // contact, lamp, contactor mark, mechanical link
        1519, 1519, 1519, 1519, 1519, 1519,  // the junctions
        1519, 1519, 1519, 1519, 1519, 1519,
        2601, 1402, 1402, 2001, 1519, 1519,  // contact, the microchip's two parts, lamp
        1503,                                // the edited earthing, placed again at the end
    };
    // clang-format on
    EXPECT_EQ(ids(), expected);
    for (const Placed& p : placed_) {
        SCOPED_TRACE(p.id);
        const plat::host::MacroParams& params =
            *plat::host::model().findExtra(p.object)->macroParams;
        EXPECT_FALSE(params.block.empty()) << "the symbol keeps its block";
        EXPECT_NE(params.libraryFile.find("orvw"), std::string::npos) << params.libraryFile;
        EXPECT_GT(lines(p.object).size(), 1u) << "the symbol draws";
    }
    // The housing and its diode are one symbol of the drawing.
    const plat::host::Model& m = plat::host::model();
    ASSERT_EQ(of(3012).size(), 1u);
    ASSERT_EQ(of(3001).size(), 1u);
    EXPECT_NE(m.obj(of(3012)[0]).parent, 0u);
    EXPECT_EQ(m.obj(of(3012)[0]).parent, m.obj(of(3001)[0]).parent);
}

TEST_F(Demo, TheTerminalStripIsAConnectorTableOfTheRowsAddedAndNumbered) {
    const std::vector<Ref> tables = of(3526);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<std::string> l = lines(tables[0]);
    // Two rows numbered 1 and 2, the first row's left pin at the point fixed.
    std::vector<std::string> numbers;
    for (const std::string& s : l)
        if (s.rfind("      line ", 0) == 0) numbers.push_back(s.substr(s.rfind(' ') + 1));
    EXPECT_EQ(numbers, (std::vector<std::string>{"\"Конт.\"", "\"1\"", "\"2\""}))
        << plat::host::joinLines(l);
    EXPECT_TRUE(has(l, "  point 14 200 s0 l250 hp 1 2 \"\" \"\" \"\"")) << plat::host::joinLines(l);
    EXPECT_TRUE(has(l, "  point 32.5 190 s0 l250 hp 4 2 \"\" \"\" \"\""))
        << plat::host::joinLines(l);
}

TEST_F(Demo, TheEditedEarthingHoldsItsNewParametersWhereItWasFixedAgain) {
    const std::vector<Ref> earthing = of(1503);
    ASSERT_EQ(earthing.size(), 1u);
    const std::vector<std::string> l = lines(earthing[0]);
    ASSERT_FALSE(l.empty());
    // Placed as a general earthing (variant 1), edited into a protective one (variant 3).
    EXPECT_EQ(l[0].substr(l[0].rfind(' ') + 1), "03000000") << l[0];
    EXPECT_TRUE(has(l, "  point 135 60 s0 l250 hp 1 1 \"\" \"\" \"\"")) << plat::host::joinLines(l);
    // The protective earthing's circle.
    EXPECT_NE(
        std::find_if(l.begin(), l.end(),
                     [](const std::string& s) { return s.rfind("  circle 135 55 ", 0) == 0; }),
        l.end())
        << plat::host::joinLines(l);
}

TEST_F(Demo, TheMovedLampStandsWhereItsHotPointWasDragged) {
    const std::vector<Ref> lamps = of(2001);
    ASSERT_EQ(lamps.size(), 2u);
    // Fixed at (240, 150), its first hot point dragged to (240, 140): the lamp on the wire.
    const std::vector<std::string> l = lines(lamps[0]);
    EXPECT_TRUE(has(l, "  point 240 140 s0 l250 hp 1 1 \"\" \"\" \"\""))
        << plat::host::joinLines(l);
    EXPECT_TRUE(has(l, "  point 255 140 s0 l250 hp 2 1 \"\" \"\" \"\""))
        << plat::host::joinLines(l);
    EXPECT_TRUE(has(l, "  circle 247.5 140 4 s1")) << plat::host::joinLines(l);
    for (const std::string& s : l) EXPECT_EQ(s.find(" 150 "), std::string::npos) << s;
}

TEST_F(Demo, TheWiresAndDesignationsAreTheHostsOwnLinesAndTexts) {
    const plat::host::Model& m = plat::host::model();
    std::vector<std::string> free;
    for (Ref obj : m.document(doc_)->objects)
        if (!m.findExtra(obj) || !m.findExtra(obj)->macroParams)
            for (const std::string& s : lines(obj)) free.push_back(s);
    // The phase wire from the terminal strip into the fuse, and the relay's designation.
    EXPECT_TRUE(has(free, "seg 32.5 200 40 200 s1")) << plat::host::joinLines(free);
    EXPECT_TRUE(has(free, "text 315 194 0 3.5 1 0 t0 \"K1\"")) << plat::host::joinLines(free);
}

// Every example plays through on a fresh data folder and saves its drawing, which the test
// support then reads back as it does every saved document.
TEST(Examples, EveryExamplePlaysThroughAndSavesItsDrawing) {
    std::vector<fs::path> examples;
    for (const fs::directory_entry& e :
         fs::directory_iterator(fs::path(ORVW_SOURCE_DIR) / "examples"))
        if (e.path().extension() == ".scn") examples.push_back(e.path());
    ASSERT_FALSE(examples.empty());
    for (const fs::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        const fs::path home = plat::fs::limborHome() / example.stem();
        const testsupport::ProgramRun r = testsupport::playInHome(home, example);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("host: saved "), std::string::npos) << r.output;
    }
}

// The sweep that CI plays to show that no run writes into the checkout places a symbol of every
// catalogue; that of ready symbols places the diode bridge with its capacitor, a drawing of
// library symbols itself.
TEST(CatalogueSweep, OneSymbolOfEveryCatalogueIsPlaced) {
    const fs::path home = plat::fs::limborHome() / "sweep";
    const testsupport::ProgramRun r =
        testsupport::playInHome(home, fs::path(ORVW_SOURCE_DIR) / "examples" / "catalogues.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;
    const auto loaded = plat::host::loadDocument((home / "out" / "catalogues.lim").string());
    ASSERT_TRUE(loaded) << loaded.error;
    // Every library symbol, the function joined into the contact's macro among them.
    std::vector<std::uint32_t> catalogues;
    for (const std::string& line : plat::host::dumpDocument(plat::host::model(), loaded.doc)) {
        std::istringstream in(line);
        std::string macro, depth, id;
        std::uint32_t element = 0;
        if (in >> macro >> depth >> id >> element && macro == "macro" && id == "id")
            catalogues.push_back(element / 100);
    }
    EXPECT_EQ(catalogues, (std::vector<std::uint32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                                      33, 34, 35, 36, 37, 38, 44, 45, 48, 30, 13}));
}

TEST(Gallery, TheGalleryProgramWritesEveryCatalogueUnderItsName) {
    const fs::path out = plat::fs::limborHome() / "gallery" / "gallery.svg";
    fs::remove(out);
    const testsupport::ProgramRun r = testsupport::runProgram("orvw_gallery", {out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(out);
    std::stringstream svg;
    svg << in.rdbuf();
    const std::string s = svg.str();
    // A catalogue's name, an element's id and name, and a symbol shown by its slide.
    for (const char* wanted : {">13  КОНДЕНСАТОРЫ<", ">26  КОММУТАЦИОННЫЕ УСТРОЙСТВА<", ">2601<",
                               ">Контакт<", ">3012<", ">Корпус диода<"})
        EXPECT_NE(s.find(wanted), std::string::npos) << wanted;
    // Asked wrongly, it says how it is used.
    EXPECT_EQ(testsupport::runProgram("orvw_gallery", {}).exitCode, 64);
}

}  // namespace
