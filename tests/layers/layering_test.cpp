// The layering rule: the tree as built keeps it, and the check finds each kind of fault in a
// small tree where one of each is planted.
#include "layering.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string, not an error. A missing layers.txt therefore
// shows up as failed folder checks in the first test.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Layering, TheTreeIncludesOnlyDownward) {
    layering::Tree tree;
    tree.root = ORVW_SOURCE_DIR;
    tree.layers = layering::parseLayers(readFile(std::string(ORVW_BINARY_DIR) + "/layers.txt"));
    tree.includeRoots = {"entry", "core", "symbols", "interface", "platform"};
    tree.rootedFolders = {"entry", "core", "symbols"};
    // The build's graph holds every folder of the libraries.
    for (const char* f : {"entry/app", "entry/placement", "core/dialogs", "core/dispatch",
                          "symbols/common", "interface", "platform/host"})
        EXPECT_TRUE(tree.layers.count(f)) << f;
    // Each violation is a failure of its own that does not stop the loop, so one run lists them
    // all.
    for (const auto& v : layering::check(tree)) ADD_FAILURE() << layering::describe(v);
}

TEST(Layering, TheGraphIsFollowedThroughTheFoldersBetween) {
    // The links form a chain: d reaches a, a reaches b and b reaches c, so d may include all four
    // while c may include only itself. The empty line at the end must add no folder.
    const auto graph = layering::parseLayers("a: b\nb: c\nc:\nd: a\n\n");
    EXPECT_EQ(layering::reachable(graph, "a"), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(layering::reachable(graph, "c"), (std::set<std::string>{"c"}));
    EXPECT_EQ(layering::reachable(graph, "d"), (std::set<std::string>{"a", "b", "c", "d"}));
}

TEST(Layering, EveryPlantedFaultIsFound) {
    layering::Tree tree;
    tree.root = std::string(ORVW_SOURCE_DIR) + "/tests/layers/fixture";
    tree.layers = layering::parseLayers("lib/low:\nlib/high: lib/low\nlib/side: lib/low\nother:\n");
    tree.includeRoots = {"lib", "other"};
    // Only lib is rooted, so "high.h" written beside its own file is a fault in lib/high, though
    // the folder it reaches is allowed.
    tree.rootedFolders = {"lib"};
    std::vector<std::string> found;
    for (const auto& v : layering::check(tree)) found.push_back(layering::describe(v));
    // Sorting makes the comparison independent of the order in which the folders are walked. The
    // expected list must stay in the same string order.
    std::sort(found.begin(), found.end());
    const std::vector<std::string> expected = {
        "lib/high/high.cpp:2: \"high.h\" is written relative to the file; write high/high.h from "
        "the library's root",
        "lib/high/high.cpp:3: \"side/side.h\" reaches lib/side, which lib/high does not link",
        "lib/low/low.cpp:2: \"high/high.h\" reaches lib/high, which lib/low does not link",
        "lib/side/side.h:3: \"../../outside.h\" reaches outside.h, outside every layer",
        "other/other.h:2: \"low/low.h\" reaches lib/low, which other does not link",
    };
    EXPECT_EQ(found, expected);
}

}  // namespace
