/*
 * Checks the text form of a registry hive from three sides: the exact text a write leaves on disk,
 * odd names and bytes that must survive a write and a reload, and text the parser must refuse. The
 * fixture tests write through keys of reg_, then either read the hive file directly or call open()
 * for a second registry that knows only what the file holds. The last test gives strings straight
 * to parseHive and touches no folder.
 */
#include "registry/hive_format.h"
#include "registry_fixture.h"

namespace {

using namespace plat::registry;

TEST_F(RegistryTest, HiveFileIsReadableText) {
    const auto key =
        reg_->createKey(HiveId::CurrentUser, W("Software\\TARNEL\\ORVW\\AllUser\\Каталоги"));
    // The length is given because the middle byte is zero: built from the bare literal, the string
    // would stop after its first byte.
    ASSERT_TRUE(key->setBinary("parOgl", std::string("\x64\x00\xff", 3)));
    ASSERT_TRUE(key->setDword("n", 23));
    ASSERT_TRUE(key->setString(W("Имя"), W("Реле")));
    const auto text = plat::fs::readFile(reg_->hiveFile(HiveId::CurrentUser));
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("[Software\\TARNEL\\ORVW]\n"), std::string::npos) << *text;
    // One search for the whole block also pins the order of the values: n stands before parOgl
    // though it was set after it. The expected text is not passed through W(), so the file holds
    // UTF-8 while the keys were named in Windows-1251. 23 is 0x17, padded to eight digits.
    EXPECT_NE(text->find("[Software\\TARNEL\\ORVW\\AllUser\\Каталоги]\n"
                         "\"n\"=dword:00000017\n"
                         "\"parOgl\"=hex:64,00,ff\n"
                         "\"Имя\"=sz:\"Реле\"\n"),
              std::string::npos)
        << *text;
}

TEST_F(RegistryTest, AwkwardNamesAndValuesSurviveTheFile) {
    const std::string keyName = std::string("a]b[c%d\"e\x01\x98 ") + W("ё");
    const std::string valueName = std::string("q\"uo\\te%20\x7f\n") + W("Ж");
    const std::string text = std::string("line1\r\nline2 \"%\x98\x05") + W("щ");
    const auto key = reg_->createKey(HiveId::CurrentUser, "Odd\\" + keyName);
    ASSERT_TRUE(key);
    // Types and bytes that do not agree, such as a Dword of three bytes or a string without its
    // closing zero, must come back exactly as given, not repaired.
    const struct {
        std::string name;
        Value value;
    } values[] = {
        {valueName, {ValueType::Binary, "x"}},
        {"", {ValueType::String, text + '\0'}},      // the key's default value
        {"sz no zero", {ValueType::String, "abc"}},  // shown as hex to stay exact
        {"sz inner zero", {ValueType::String, std::string("a\0b\0", 4)}},
        {"short dword", {ValueType::Dword, "abc"}},
        {"multi", {static_cast<ValueType>(7), std::string("a\0\0", 3)}},
    };
    for (const auto& v : values) ASSERT_TRUE(key->setValue(v.name, v.value.type, v.value.bytes));
    ASSERT_TRUE(reg_->root(HiveId::CurrentUser).setDword("at root", 5));

    const auto again = open();
    const auto read = again->openKey(HiveId::CurrentUser, "Odd\\" + keyName);
    ASSERT_TRUE(read);
    EXPECT_EQ(again->openKey(HiveId::CurrentUser, "Odd")->subKeyNames(),
              std::vector<std::string>{keyName});
    for (const auto& v : values) EXPECT_EQ(read->getValue(v.name), v.value) << v.name;
    EXPECT_EQ(again->root(HiveId::CurrentUser).getDword("at root"), 5u);
    EXPECT_TRUE(again->problems().empty());
}

TEST_F(RegistryTest, DamagedHiveIsReportedAndSetAside) {
    ASSERT_TRUE(reg_->createKey(HiveId::CurrentUser, "Software")->setDword("x", 1));
    const std::string file = reg_->hiveFile(HiveId::CurrentUser);
    // The third line is the bad one: a lone hex digit where a byte takes two. The lines before it
    // are well formed, yet their key is not kept either.
    const std::string damaged = "[Software]\n\"x\"=dword:00000001\n\"y\"=hex:1\n";
    ASSERT_TRUE(plat::fs::writeFileAtomic(file, damaged));

    const auto again = open();
    EXPECT_FALSE(again->openKey(HiveId::CurrentUser, "Software"));  // starts empty
    const auto problems = again->problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 3"), std::string::npos) << problems[0];

    // The damaged file is kept beside, untouched, under the name the report gives.
    const auto entries =
        plat::fs::listDirectory((folder_ / "registry").string(), "current-user.hive.broken-*");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(problems[0].find(entries[0].name), std::string::npos);
    EXPECT_EQ(plat::fs::readFile((folder_ / "registry" / entries[0].name).string()), damaged);

    // The hive works again and writes a sound file.
    ASSERT_TRUE(again->createKey(HiveId::CurrentUser, "New")->setDword("z", 2));
    // A third registry reads the file, so the value must have reached the disk and not just the
    // memory of `again`.
    EXPECT_EQ(open()->openKey(HiveId::CurrentUser, "new")->getDword("Z"), 2u);
}

TEST(HiveFormat, RefusesWhatIsNotAHive) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"[A]\n\"x\"=hex:0g\n", 2},
        {"; note\n\"x\"=dword:00000001\n", 2},  // a value before any key
        {"[A\n", 1},
        {"[A]\n\"x\"=dword:1\n", 2},
        {"[A]\n\"x\"=sz:\"open\n", 2},
        {"[A]\n\"x\"=hex:01,\n", 2},
        {"[A]\n\"x\"=hex:01\n\"X\"=hex:02\n", 3},  // one name twice
        {"[A]\n\"x\"=text\n", 2},
        {"[A]\nplain words\n", 2},
        {"[A%4]\n", 1},
        {"[A]\n\"%zz\"=hex:\n", 2},
        {"[A]\n\"x\"=hex():00\n", 2},
        {"[\xE2\x82\xAC\xE2\x98\x83]\n", 1},  // a character Windows-1251 has not
    };
    for (const auto& c : cases) {
        // A refusal has three parts: no root, the number of the offending line counted from 1, and
        // a message.
        const HiveParse parsed = parseHive(c.text);
        EXPECT_FALSE(parsed.root) << c.text;
        EXPECT_EQ(parsed.errorLine, c.line) << c.text;
        EXPECT_FALSE(parsed.error.empty()) << c.text;
    }
    // Empty text is a valid hive without keys.
    EXPECT_TRUE(parseHive("").root);
    EXPECT_TRUE(parseHive("; only a comment\r\n\r\n[A]\r\n\"x\"=hex:\r\n").root);
}

}  // namespace
