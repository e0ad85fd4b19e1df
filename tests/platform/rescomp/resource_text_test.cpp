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
    // Names: a C++ identifier that starts with a letter and is no keyword, before an id.
    {"strings\n  1kStr=1001 a\nend\n", "a.txt:2: \"1kStr\" is no name for string 1001"},
    {"strings\n  =1001 a\nend\n", "a.txt:2: \"\" is no name for string 1001"},
    {"strings\n  kStr-A=1001 a\nend\n", "a.txt:2: \"kStr-A\" is no name for string 1001"},
    {"strings\n  _kStr=1001 a\nend\n", "a.txt:2: \"_kStr\" is no name for string 1001"},
    {"dialog int=300 220 140 \"C\"\nend\n", "a.txt:1: \"int\" is no name for dialog 300"},
    {"menu kMenu.A=400\n  item 1 \"A\"\nend\n", "a.txt:1: \"kMenu.A\" is no name for menu 400"},
    {"bitmap kModule=5 a.bmp\n", "a.txt:1: \"kModule\" is the name of the module's own constant"},
    {"strings\n  kStr=x1001 a\nend\n", "a.txt:2: string id expected, found \"x1001\""},
    {"icon kIcon= a.ico\n", "a.txt:1: icon id expected, found \"\""},
    {"cursor kCur=1=2 a.cur\n", "a.txt:1: cursor id expected, found \"1=2\""},
    // A control's id and a menu item's command take no name.
    {"dialog 300 220 140 \"C\"\n  button kOk=1 \"OK\" 0 0 1 1\nend\n",
     "a.txt:2: control id expected, found \"kOk=1\""},
    {"menu 400\n  item kCmd=1 \"A\"\nend\n", "a.txt:2: command expected, found \"kCmd=1\""},
    // Ids and limits are not negative, and a menu holds something.
    {"strings\n  -5 a\nend\n", "a.txt:2: string id -5 is negative"},
    {"menu kMenu=-400\n  item 1 \"A\"\nend\n", "a.txt:1: menu id -400 is negative"},
    {"bitmap -1 a.bmp\n", "a.txt:1: bitmap id -1 is negative"},
    {"dialog 300 220 140 \"C\"\n  edit 5 \"\" 0 0 1 1 limit=-3\nend\n",
     "a.txt:2: text limit -3 is negative"},
    {"menu 400\nend\n", "a.txt:2: a menu with no items"},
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
    EXPECT_EQ(errorOf({{"a.txt",
                        "strings\n 7 a\nend\nmenu 7\n item 1 \"A\"\nend\nbitmap 7 a\n"
                        "icon 7 a\ncursor 7 a\n"}}),
              "(no error)");
}

TEST(ResourceText, NamesAreKeptWithTheirKindAndIdInTheOrderWritten) {
    ResourceTexts r = readResources(
        "m", {{"a.txt", "strings\n  kStrA=7 a\n  8 b\n  kErrC=9 c\nend\nicon kIconA=7 a.ico\n"},
              {"b.txt",
               "dialog kDlgA=7 1 1 \"C\"\nend\nmenu kMenuA=7\n  item 1 \"A\"\nend\n"
               "bitmap kBmpA=7 a.bmp\ncursor kCurA=7 a.cur\n"}});
    std::vector<std::string> got;
    for (const NamedId& n : r.names)
        got.push_back(n.kind + " " + n.name + "=" + std::to_string(n.id));
    EXPECT_EQ(got, (std::vector<std::string>{"string kStrA=7", "string kErrC=9", "icon kIconA=7",
                                             "dialog kDlgA=7", "menu kMenuA=7", "bitmap kBmpA=7",
                                             "cursor kCurA=7"}));
    // The entries themselves are what they are without a name.
    EXPECT_EQ(r.module.strings.at(7), "a");
    EXPECT_EQ(r.module.dialogs.at(7).id, 7);
    EXPECT_EQ(r.module.menus.at(7).id, 7);
    EXPECT_EQ(r.module.icons.at(7), "a.ico");
}

TEST(ResourceText, ANameIsGivenOnceInTheModuleOverAllKinds) {
    struct Dup {
        const char* first;  // in a.txt
        const char* again;  // in b.txt, after two blank lines
        const char* error;
    };
    const Dup cases[] = {
        {"strings\n  kX=7 a\nend\n", "strings\n  kX=8 b\nend\n",
         "b.txt:4: name kX is already given to string 7 at a.txt:2"},
        {"strings\n  kX=7 a\nend\n", "dialog kX=7 1 1 \"C\"\nend\n",
         "b.txt:3: name kX is already given to string 7 at a.txt:2"},
        {"menu kX=7\n  item 1 \"A\"\nend\n", "bitmap kX=8 a.bmp\n",
         "b.txt:3: name kX is already given to menu 7 at a.txt:1"},
        {"icon kX=7 a.ico\n", "cursor kX=7 a.cur\n",
         "b.txt:3: name kX is already given to icon 7 at a.txt:1"},
    };
    for (const Dup& c : cases)
        EXPECT_EQ(errorOf({{"a.txt", c.first}, {"b.txt", std::string("\n\n") + c.again}}), c.error)
            << c.again;
    // A named id defined again is a duplicate id first, with or without a name.
    EXPECT_EQ(errorOf({{"a.txt", "strings\n  kX=7 a\n  kY=7 b\nend\n"}}),
              "a.txt:3: string 7 is already defined at a.txt:2");
    // Names differ by case.
    EXPECT_EQ(errorOf({{"a.txt", "strings\n  kX=7 a\n  kx=8 b\nend\n"}}), "(no error)");
}

TEST(ResourceText, TheIdsHeaderNamesEachKindInTheModulesNamespace) {
    ResourceTexts r =
        readResources("m", {{"a.txt",
                             "strings\n  kStrB=9 b\n  kStrA=7 a\nend\ncursor kCurA=3 a.cur\n"
                             "dialog kDlgA=7 1 1 \"C\"\nend\n"}});
    EXPECT_EQ(writeIdsHeader("m", "ns", r.names),
              "// Named resource ids of module m, written by rescomp from the names\n"
              "// its texts give to ids (`name=id`, resources/README.md). Do not edit.\n"
              "#pragma once\n\n"
              "#include <string_view>\n\n"
              "namespace ns {\n\n"
              "inline constexpr std::string_view kModule = \"m\";\n\n"
              "// Strings\n"
              "inline constexpr int kStrA = 7;\n"
              "inline constexpr int kStrB = 9;\n\n"
              "// Dialogs\n"
              "inline constexpr int kDlgA = 7;\n\n"
              "// Cursors\n"
              "inline constexpr int kCurA = 3;\n\n"
              "}  // namespace ns\n");
}

TEST(ResourceText, ATemplateNamesOnlyPicturesTheModuleHas) {
    // An icon static takes an icon or a cursor; a picture button or a picture static a bitmap.
    // The pictures may be listed in another file, after the dialog.
    const std::string dialog =
        "dialog 300 220 140 \"C\"\n"
        "  static -1 \"\" 0 0 16 16 icon picture=10\n"
        "  static -1 \"\" 20 0 16 16 icon picture=11\n"
        "  static -1 \"\" 40 0 16 16 picture=12\n"
        "  picturebutton 9901 \"\" 60 0 20 20 picture=13\n"
        "end\n";
    const std::string all = "icon 10 a.ico\ncursor 11 b.cur\nbitmap 12 c.bmp\nbitmap 13 d.bmp\n";
    EXPECT_EQ(errorOf({{"a.txt", dialog}, {"b.txt", all}}), "(no error)");
    struct Missing {
        const char* leftOut;  // the line of b.txt taken away
        const char* error;
    };
    const Missing cases[] = {
        {"icon 10 a.ico\n",
         "a.txt:2: control -1 of dialog 300 names icon 10, which the module does not have"},
        {"cursor 11 b.cur\n",
         "a.txt:3: control -1 of dialog 300 names icon 11, which the module does not have"},
        {"bitmap 12 c.bmp\n",
         "a.txt:4: control -1 of dialog 300 names bitmap 12, which the module does not have"},
        {"bitmap 13 d.bmp\n",
         "a.txt:5: control 9901 of dialog 300 names bitmap 13, which the module does not have"},
    };
    for (const auto& [leftOut, error] : cases) {
        std::string some = all;
        some.erase(some.find(leftOut), std::string(leftOut).size());
        EXPECT_EQ(errorOf({{"a.txt", dialog}, {"b.txt", some}}), error) << leftOut;
    }
    // A picture of another kind with the same number is not the one named.
    EXPECT_EQ(errorOf({{"a.txt", dialog},
                       {"b.txt",
                        "bitmap 10 a.bmp\ncursor 11 b.cur\n"
                        "icon 12 c.ico\nicon 13 d.ico\n"}}),
              "a.txt:2: control -1 of dialog 300 names icon 10, which the module does not have");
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
