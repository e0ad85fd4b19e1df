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

TEST(Journal, APendingLineGoesInBeforeTheNextLineOrWhenFlushed) {
    Journal j;
    std::vector<std::string> echoed;
    j.setEcho([&](const std::string& line) { echoed.push_back(line); });
    // Replaced while held: only the last one is written, before what follows it.
    j.setPending("host", "10 ms");
    j.setPending("host", "20 ms");
    EXPECT_TRUE(j.lines().empty());
    j.write("dialog", "open 7");
    EXPECT_FALSE(j.hasPending());
    j.setPending("host", "30 ms");
    j.flushPending();
    j.flushPending();
    const std::vector<std::string> want = {"host: 20 ms", "dialog: open 7", "host: 30 ms"};
    EXPECT_EQ(j.lines(), want);
    EXPECT_EQ(echoed, want);
    // Clearing drops a held line too.
    j.setPending("host", "40 ms");
    j.clear();
    j.write("help", "topic 1");
    EXPECT_EQ(j.lines(), std::vector<std::string>{"help: topic 1"});
}

TEST(Journal, ControlCharactersAreWrittenAsEscapesAndLineBreaksAsAsked) {
    struct Case {
        const char* text;
        const char* joined;     // the journal's one line
        const char* toldApart;  // a listing's text
        const char* kept;       // a message of several lines
    } cases[] = {
        {"a\r\nb\nc\rd", "a\\nb\\nc\\nd", "a\\r\\nb\\nc\\rd", "a\\r\nb\nc\\rd"},
        {"\x1b]0;T\x07", "\\x1b]0;T\\x07", "\\x1b]0;T\\x07", "\\x1b]0;T\\x07"},
        {"a\tb\x7f", "a\\tb\\x7f", "a\\tb\\x7f", "a\\tb\\x7f"},
        // A C1 control as a character, and a byte of one that is no character.
        {"x\u009by", "x\\u009by", "x\\u009by", "x\\u009by"},
        {"x\x9b[2J", "x\\x9b[2J", "x\\x9b[2J", "x\\x9b[2J"},
        // Letters, signs and backslashes stay as they are, a byte that is no character but no
        // control too.
        {"Щ \u00a0\u20ac \\n \xe9", "Щ \u00a0\u20ac \\n \xe9", "Щ \u00a0\u20ac \\n \xe9",
         "Щ \u00a0\u20ac \\n \xe9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(escapeControls(c.text, LineBreaks::Joined), c.joined);
        EXPECT_EQ(escapeControls(c.text, LineBreaks::ToldApart), c.toldApart);
        EXPECT_EQ(escapeControls(c.text, LineBreaks::Kept), c.kept);
    }
    Journal j;
    j.write("host", "text \x1b]0;T\x07");
    EXPECT_EQ(j.lines(), std::vector<std::string>{"host: text \\x1b]0;T\\x07"});
}

TEST(Journal, TheSharedJournalIsOne) {
    EXPECT_EQ(&journal(), &journal());
}

}  // namespace
}  // namespace plat::user
