#include "user/journal.h"

#include <gtest/gtest.h>

namespace plat::user {
namespace {

TEST(Journal, WritesTopicAndTextOneLineAnEventAndEchoes) {
    Journal j;
    std::vector<std::string> echoed;
    j.setEcho([&](const std::string& line) { echoed.push_back(line); });
    j.write("msgbox", "first\nsecond\r\nthird");
    j.write("help", "topic 12");
    const std::vector<std::string> want = {"msgbox: first\\nsecond\\nthird", "help: topic 12"};
    EXPECT_EQ(j.lines(), want);
    EXPECT_EQ(echoed, want);
    j.clear();
    EXPECT_TRUE(j.lines().empty());
}

TEST(Journal, TheSharedJournalIsOne) {
    EXPECT_EQ(&journal(), &journal());
}

}  // namespace
}  // namespace plat::user
