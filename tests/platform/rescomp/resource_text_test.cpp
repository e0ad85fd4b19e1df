// Reading resource texts: what is accepted is checked through the compiled fixture; here the
// errors, each naming its file and line.
#include "resource_text.h"

#include <gtest/gtest.h>

#include "cpp_writer.h"
#include "text/text.h"

namespace rescomp {
namespace {

std::string errorOf(const std::vector<SourceText>& sources) {
    try {
        readResources("m", sources);
    } catch (const ResourceError& e) {
        return e.what();
    }
    return "(no error)";
}

struct BadCase {
    const char* text;
    const char* error;  // the start of the message
};

const BadCase kBad[] = {
    {"stringz\n", "a.txt:1: unknown line \"stringz\""},
    {"strings\n  1001 Текст\n  x1002 Текст\nend\n", "a.txt:3: string id expected, found \"x1002\""},
    {"strings\n  1001\nend\n", "a.txt:2: the text of string 1001 is missing"},
    {"strings\n  1001 \"a\" b\nend\n", "a.txt:2: one quoted text expected"},
    {"strings\n  1001 a\\qb\nend\n", "a.txt:2: unknown escape \\q"},
    {"strings\n  1001 \"open\nend\n", "a.txt:2: the closing quote is missing"},
    {"strings\n  1001 Ω\nend\n", "a.txt:2: \"Ω\" has a character Windows-1251 lacks"},
    {"# head\nstrings\n  1001 a\n", "a.txt:2: `strings` has no `end`"},
    {"dialog 300 220 140 Caption\nend\n",
     "a.txt:1: the dialog's caption expected as a quoted text"},
    {"dialog 300 220 \"C\"\nend\n", "a.txt:1: dialog <id> <cx> <cy>"},
    {"dialog 300 220 140 \"C\" Modal\nend\n", "a.txt:1: style word expected"},
    {"dialog 300 220 140 \"C\"\n  knob 5 \"\" 0 0 1 1\nend\n",
     "a.txt:2: unknown control kind \"knob\""},
    {"dialog 300 220 140 \"C\"\n  edit 5 \"\" 0 0 1\nend\n", "a.txt:2: <kind> <id> \"<text>\""},
    {"dialog 300 220 140 \"C\"\n  edit 5 \"\" 0 0 1 1 limit=x\nend\n",
     "a.txt:2: text limit expected"},
    {"dialog 300 220 140 \"C\"\n  edit 5 OK 0 0 1 1\nend\n",
     "a.txt:2: the control's text expected"},
    {"dialog 300 220 140 \"C\"\n  button 1 \"OK\" 0 0 1 1\n  button 1 \"Да\" 0 0 1 1\nend\n",
     "a.txt:3: control 1 is already in dialog 300"},
    {"dialog 300 220 140 \"C\"\n  button 1 \"OK\" 0 0 1 1\n",
     "a.txt:1: `dialog 300 220 140 \"C\"` has no `end`"},
    {"menu 400\n  item x \"A\"\nend\n", "a.txt:2: command expected"},
    {"menu 400\n  item 1 \"A\" bold\nend\n", "a.txt:2: unknown menu flag \"bold\""},
    {"menu 400\n  popup \"P\"\n  end\nend\n", "a.txt:3: a popup with no items"},
    {"menu 400\n  label \"P\"\nend\n", "a.txt:2: item, popup, separator or end expected"},
    {"menu 400\n  popup \"P\"\n    item 1 \"A\"\n  end\n", "a.txt:1: `menu 400` has no `end`"},
    {"bitmap 1\n", "a.txt:1: bitmap <id> <file> expected"},
    {"icon 1\n", "a.txt:1: icon <id> <file> expected"},
    {"cursor 1 a.cur b.cur\n", "a.txt:1: cursor <id> <file> expected"},
    {"icon x a.ico\n", "a.txt:1: icon id expected, found \"x\""},
    {"cursor \"1\" a.cur\n", "a.txt:1: cursor id expected"},
    {"end\n", "a.txt:1: unknown line \"end\""},
};

TEST(ResourceText, BadLinesNameFileAndLine) {
    for (const BadCase& c : kBad) {
        std::string got = errorOf({{"a.txt", c.text}});
        EXPECT_EQ(got.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
}

TEST(ResourceText, DuplicateIdsAreErrorsAcrossFiles) {
    struct Dup {
        const char* text;
        const char* error;  // b.txt holds the text after two blank lines
    };
    const Dup kinds[] = {
        {"strings\n  7 a\nend\n", "b.txt:4: string 7 is already defined at a.txt:2"},
        {"dialog 7 1 1 \"C\"\nend\n", "b.txt:3: dialog 7 is already defined at a.txt:1"},
        {"menu 7\n  item 1 \"A\"\nend\n", "b.txt:3: menu 7 is already defined at a.txt:1"},
        {"bitmap 7 a.bmp\n", "b.txt:3: bitmap 7 is already defined at a.txt:1"},
        {"icon 7 a.ico\n", "b.txt:3: icon 7 is already defined at a.txt:1"},
        {"cursor 7 a.cur\n", "b.txt:3: cursor 7 is already defined at a.txt:1"},
    };
    for (const auto& [text, error] : kinds)
        EXPECT_EQ(errorOf({{"a.txt", text}, {"b.txt", std::string("\n\n") + text}}), error);
    // The same number in different kinds of resource is no clash.
    EXPECT_EQ(errorOf({{"a.txt", "strings\n 7 a\nend\nmenu 7\n item 1 \"A\"\nend\nbitmap 7 a\n"
                                 "icon 7 a\ncursor 7 a\n"}}),
              "(no error)");
}

TEST(ResourceText, LiteralsHoldEveryByte) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    std::string lit = literal(all);
    EXPECT_EQ(lit.find('\n'), std::string::npos);
    // Octal escapes are always three digits, so a digit after an escape stays a digit.
    EXPECT_EQ(literal(std::string("\x01") + "7"), "std::string(\"\\0017\", 2)");
    EXPECT_EQ(literal(plat::text::cp("Я?\"\\")), "std::string(\"\\337\\077\\\"\\\\\", 4)");
}

}  // namespace
}  // namespace rescomp
