// Files that call each other: the window stand-in's files call one way only, and the check finds
// the loops planted in a small tree, and only those.
#include "file_calls.h"

#include <gtest/gtest.h>

namespace {

using Loops = std::vector<std::vector<std::string>>;

TEST(FileCalls, TheWindowStandInsFilesCallOneWayOnly) {
    const std::filesystem::path folder = std::filesystem::path(ORVW_SOURCE_DIR) / "platform/win";
    const layering::CallGraph graph = layering::callGraph(folder);
    // The graph is read: the dialogs call the windows' operations.
    ASSERT_TRUE(graph.count("dialog"));
    EXPECT_TRUE(graph.at("dialog").count("window"));
    for (const auto& loop : layering::loops(graph))
        ADD_FAILURE() << "files that call each other:\n" << layering::describe(graph, loop);
}

TEST(FileCalls, LoopsAreFoundAndCallsOfMembersCommentsAndTextsAreNone) {
    const std::filesystem::path folder =
        std::filesystem::path(ORVW_SOURCE_DIR) / "tests/layers/fixture/calls";
    const layering::CallGraph graph = layering::callGraph(folder);
    EXPECT_EQ(layering::loops(graph),
              (Loops{{"events", "model"}, {"ring/one", "ring/three", "ring/two"}}));
    const std::map<std::string, std::set<std::string>> fromTop{{"model", {"count"}}};
    EXPECT_EQ(graph.at("top"), fromTop);
    EXPECT_EQ(layering::describe(graph, {"events", "model"}),
              "  events -> model: count\n  model -> events: notify\n");
}

}  // namespace
