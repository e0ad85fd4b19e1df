// The host program plays one scenario per catalogue against the libraries as they are built:
// every element is placed from its catalogue window with its dialog answered, and the saved
// drawing holds the symbols in the order the scenario placed them, each with its element id and
// the record its answers gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

struct Placed {
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    std::vector<std::uint8_t> record;
    std::vector<std::string> lines;  // the recorder's lines, in sheet coordinates
};

// The record behind the 12-byte head of a macro parameter block.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint8_t>& block) {
    if (block.size() <= 12) return {};
    return {block.begin() + 12, block.end()};
}

std::uint32_t flagsOf(const std::vector<std::uint8_t>& block) {
    if (block.size() < 8) return 0;
    return static_cast<std::uint32_t>(block[4]) | static_cast<std::uint32_t>(block[5]) << 8 |
           static_cast<std::uint32_t>(block[6]) << 16 | static_cast<std::uint32_t>(block[7]) << 24;
}

// Plays `scenario` of this folder in a home of its own whose drive L: is a copy of the shipped
// data, and answers the library symbols of the saved drawing in order.
std::vector<Placed> play(const std::string& scenario, std::string* output) {
    const fs::path home = plat::fs::limborHome() / ("components-" + scenario), out = home / "out";
    const testsupport::ProgramRun r =
        testsupport::playInHome(home, fs::path(ORVW_SOURCE_DIR) / "tests" / "scenarios" /
                                          "components" / (scenario + ".scn"));
    *output = r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("unanswered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("msgbox"), std::string::npos) << r.output;

    std::vector<Placed> placed;
    const auto loaded = plat::host::loadDocument((out / (scenario + ".lim")).string());
    EXPECT_TRUE(loaded) << loaded.error;
    if (!loaded) return placed;
    const plat::host::Model& m = plat::host::model();
    for (plat::host::Ref obj : m.document(loaded.doc)->objects)
        if (const plat::host::Extra* e = m.findExtra(obj); e && e->macroParams)
            placed.push_back({e->macroParams->elementId, flagsOf(e->macroParams->block),
                              recordOf(e->macroParams->block), plat::host::dumpObject(m, obj)});
    return placed;
}

std::vector<std::uint32_t> idsOf(const std::vector<Placed>& placed) {
    std::vector<std::uint32_t> ids;
    for (const Placed& p : placed) ids.push_back(p.id);
    return ids;
}

std::vector<std::uint8_t> word(std::uint32_t w) {
    return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
}

std::vector<std::uint8_t> text(const std::string& t, std::size_t size) {
    std::vector<std::uint8_t> r(size, 0);
    for (std::size_t i = 0; i < t.size() && i < size; ++i) r[i] = static_cast<std::uint8_t>(t[i]);
    return r;
}

TEST(CatalogueScenarios, EveryInductiveElementIsPlacedFromItsCatalogueWindow) {
    std::string log;
    const std::vector<Placed> placed = play("inductors", &log);
    ASSERT_EQ(idsOf(placed),
              (std::vector<std::uint32_t>{2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208}))
        << log;
    EXPECT_EQ(placed[3].record, word(1));
    EXPECT_EQ(placed[4].record, word(2));
    EXPECT_EQ(placed[6].record, text("6", 8));
}

// Every mark is joined into the head; the snap bit 0x40 of its stored flags word follows the
// button that placed it.
TEST(CatalogueScenarios, EveryAcousticDeviceIsPlacedAndTheMarksAreJoinedIntoTheHead) {
    std::string log;
    const std::vector<Placed> placed = play("acoustic", &log);
    ASSERT_EQ(idsOf(placed), (std::vector<std::uint32_t>{1201, 1202, 1203, 1204, 1205, 1206, 1207,
                                                         1208, 1209, 1210, 1211, 1212, 1213, 1214}))
        << log;
    EXPECT_EQ(placed[6].record, word(4)) << "the gong";
    std::vector<std::string> marks;
    for (const std::string& l : placed[0].lines)
        if (l.rfind("  macro 1 id ", 0) == 0) marks.push_back(l.substr(2));
    ASSERT_EQ(marks.size(), 15u);
    const std::uint32_t flags[] = {0x11A016, 0x11A016, 0x11A816, 0x11A016, 0x11A016,
                                   0x11A016, 0x11A016, 0x11A016, 0x11A016, 0x11A416,
                                   0x11A016, 0x11A416, 0x11A416, 0x11A016, 0x11A016};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::uint32_t button = i % 2 == 0 ? 1 : 2;
        const std::uint32_t stored = flags[i] | (button == 2 ? 0x40u : 0u);
        char want[80];
        std::snprintf(want, sizeof want, "macro 1 id %u flags 0x%x rec 0%u000000",
                      static_cast<unsigned>(1215 + i), static_cast<unsigned>(stored),
                      static_cast<unsigned>(button));
        EXPECT_EQ(marks[i], want);
    }
}

// The electrodes are placed about the vacuum bulb and each is joined into the bulb's macro.
TEST(CatalogueScenarios, EveryLampIsPlacedAndTheElectrodesAreJoinedIntoTheBulb) {
    std::string log;
    const std::vector<Placed> placed = play("lamps", &log);
    ASSERT_EQ(idsOf(placed),
              (std::vector<std::uint32_t>{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009}))
        << log;
    EXPECT_EQ(placed[3].record, text("100", 8));
    EXPECT_EQ(placed[4].record, text("10", 8));
    EXPECT_EQ(placed[6].record, text("5", 8));
    std::vector<std::uint32_t> inBulb;
    for (const std::string& l : placed[3].lines)
        if (l.rfind("  macro 1 id ", 0) == 0) inBulb.push_back(std::stoul(l.substr(13)));
    EXPECT_EQ(inBulb, (std::vector<std::uint32_t>{2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017,
                                                  2018, 2019}));
    // The bulb 100 mm high placed at (200, 60): its sides from y = 15 to 105.
    EXPECT_NE(std::find(placed[3].lines.begin(), placed[3].lines.end(), "  seg 205 15 205 105 s1"),
              placed[3].lines.end());
}

TEST(CatalogueScenarios, EveryMeasuringInstrumentIsPlacedAndADesignationComesBackFromItsHistory) {
    std::string log;
    const std::vector<Placed> placed = play("instruments", &log);
    ASSERT_EQ(idsOf(placed), (std::vector<std::uint32_t>{2401, 2402, 2403, 2404, 2405, 2406, 2407,
                                                         2408, 2409, 2401}))
        << log;
    EXPECT_EQ(placed[0].record, text("mA", 4));
    EXPECT_EQ(placed[1].record, text("V", 4));
    EXPECT_EQ(placed[2].record, text("kWh", 6));
    EXPECT_EQ(placed[6].record, word(2));
    EXPECT_EQ(placed[9].record, text("mA", 4)) << "taken from the value history";
}

TEST(CatalogueScenarios, EveryRelayIsPlacedAndAMechanicalLinkJoinsACoilToTwoContacts) {
    std::string log;
    const std::vector<Placed> placed = play("relays", &log);
    ASSERT_EQ(idsOf(placed),
              (std::vector<std::uint32_t>{2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109,
                                          2110, 2111, 2112, 2101, 2601, 2601, 2623}))
        << log;
    EXPECT_EQ(placed[1].record, word(3));
    EXPECT_EQ(placed[3].record, word(5));
    EXPECT_EQ(placed[4].record, word(10));
    // The relay with two further fields, placed at (130, 10), reaches down to y = -8.
    EXPECT_NE(
        std::find(placed[4].lines.begin(), placed[4].lines.end(), "  seg 134.5 -8 140.5 -8 s1"),
        placed[4].lines.end())
        << placed[4].lines.size();

    // The link: a double line from the coil's upper side (the relay at (100, 100)) up through
    // both contacts; the contacts joined into the coil's device lose their position
    // designation (bit 0x200000), the coil keeps its own.
    const Placed& coil = placed[12];
    const Placed& link = placed[15];
    EXPECT_EQ(coil.flags, 0x40001u);
    EXPECT_EQ(placed[13].flags & 0x200000u, 0x200000u);
    EXPECT_EQ(placed[14].flags & 0x200000u, 0x200000u);
    ASSERT_GE(link.lines.size(), 3u);
    EXPECT_EQ(link.lines[1].rfind("  seg 106.75 106 ", 0), 0u) << link.lines[1];
    EXPECT_EQ(link.lines[2].rfind("  seg 108.25 106 ", 0), 0u) << link.lines[2];
}

// Catalogue 35: every element placed from its catalogue window with the answer its record
// keeps, and two sockets joined by the mechanical link of connector parts.
TEST(CatalogueScenarios, EveryConnectorIsPlacedAndTwoInsertsAreLinkedFromTheLinkCommand) {
    std::string log;
    const std::vector<Placed> placed = play("connectors", &log);
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 3501; id <= 3526; ++id) ids.push_back(id);
    ids.push_back(3501);
    ids.push_back(3501);
    ids.push_back(3527);
    ASSERT_EQ(idsOf(placed), ids) << log;
    EXPECT_EQ(placed[0].record, word(2));
    EXPECT_EQ(placed[0].flags & 0x800u, 0u) << "the socket on its lead";
    EXPECT_EQ(placed[1].flags & 0x800u, 0x800u) << "the pin on its contact";
    EXPECT_EQ(placed[2].record.size(), 32u);
    ASSERT_EQ(placed[3].record.size(), 36u);
    EXPECT_EQ(std::vector<std::uint8_t>(placed[3].record.end() - 4, placed[3].record.end()),
              word(2));
    EXPECT_EQ(placed[4].record, word(4));
    EXPECT_EQ(placed[7].record.size(), 45u);
    EXPECT_EQ(placed[7].record[36], '3') << "three contacts";
    EXPECT_EQ(placed[18].record.size(), 24u);
    EXPECT_EQ(placed[18].record[20], 1u) << "the branch socket - pin";
    // The connector table: three empty rows of the system style's one column, in three parts.
    const Placed& table = placed[25];
    ASSERT_EQ(table.record.size(), 68u + 2u * 3u * 1u);
    EXPECT_EQ(table.record[32], '3');
    EXPECT_EQ(table.record[52], 3u) << "three rows";
    // The link: the dashed line from the first socket's lead down to the second's.
    const Placed& link = placed.back();
    EXPECT_EQ(link.record.size(), 28u);
    std::string dashed;
    for (const std::string& l : link.lines)
        if (l.find(" s4") != std::string::npos) dashed += l + "\n";
    EXPECT_FALSE(dashed.empty()) << plat::host::joinLines(link.lines);
}

// Catalogue 37: every element of the designations on plans placed with its dialog answered.
TEST(CatalogueScenarios, EveryDesignationOnPlansIsPlacedFromItsCatalogueWindow) {
    std::string log;
    const std::vector<Placed> placed = play("plans", &log);
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 3701; id <= 3722; ++id) ids.push_back(id);
    ASSERT_EQ(idsOf(placed), ids) << log;
    EXPECT_EQ(placed[0].record, word(1));
    EXPECT_EQ(placed[9].record, word(3)) << "the luminaires in a line";
    EXPECT_EQ(placed[2].record, (std::vector<std::uint8_t>{1, 0, 0, 0, 1, 0, 0, 0, '3', 0, 0, 0}));
    ASSERT_EQ(placed[13].record.size(), 536u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(placed[13].record.data()) + 24), "0$_");
    EXPECT_EQ(placed[20].record, text("+1.500", 16));
}

}  // namespace
