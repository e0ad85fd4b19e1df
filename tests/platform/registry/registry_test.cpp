/*
 * Exercises keys and values through the registry's own interface: round trips, reads by size and
 * type, failed writes, case, deletion and the separation of hives. Most tests change reg_ and look
 * at the result in memory, and several then call open() to see what reached the file. Failed
 * writes are staged with failNextAtomicWriteAfter, which has to be called directly before the
 * change that is meant to fail.
 */
#include "registry/registry.h"

#include "registry_fixture.h"

namespace {

using namespace plat::registry;

constexpr std::string_view kOrvw = "Software\\TARNEL\\ORVW";

std::string allBytes() {
    // The string holds each byte value once, zero included, so a store that stops at a zero or
    // alters high bytes is caught. The counter is an int because a char could not reach 256.
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

TEST_F(RegistryTest, ValuesRoundTripAlsoAfterAReload) {
    {
        // The key goes out of scope before the reload, but reg_ lives on, so the values must be on
        // disk without the registry being closed first.
        const auto key = reg_->createKey(HiveId::CurrentUser, kOrvw);
        ASSERT_TRUE(key);
        EXPECT_TRUE(key->setBinary("parOgl", allBytes()));
        EXPECT_TRUE(key->setDword("parGlobalOrvw", 0x01020304));
        EXPECT_TRUE(key->setString("Font", W("GOST type A, курсив")));
        EXPECT_TRUE(key->setBinary("empty", ""));
        EXPECT_EQ(key->getValue("parOgl"), (Value{ValueType::Binary, allBytes()}));
    }
    const auto again = open();
    const auto key = again->openKey(HiveId::CurrentUser, kOrvw);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->getValue("parOgl"), (Value{ValueType::Binary, allBytes()}));
    EXPECT_EQ(key->getDword("parGlobalOrvw"), 0x01020304u);
    // A dword is kept low byte first: 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(key->getValue("parGlobalOrvw")->bytes, std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(key->getString("Font"), W("GOST type A, курсив"));
    EXPECT_EQ(key->getValue("Font")->bytes.back(), '\0');
    // An empty value is found when asked for with size 0. A missing one gives nullopt instead, so
    // the two can be told apart.
    EXPECT_EQ(key->getValueSized("empty", 0), "");
    EXPECT_TRUE(again->problems().empty());
}

TEST_F(RegistryTest, ValueOfAnotherSizeReadsAsMissing) {
    const auto key = reg_->createKey(HiveId::CurrentUser, "Software\\T\\ParOrvw");
    ASSERT_TRUE(key->setBinary("parKat", std::string(36, '\x07')));
    // The stored value has 36 bytes and just that size finds it. A larger or smaller request gets
    // nothing rather than a padded or cut value.
    const struct {
        std::size_t asked;
        bool found;
    } cases[] = {{36, true}, {40, false}, {35, false}, {0, false}};
    for (const auto& c : cases) {
        const auto bytes = key->getValueSized("parKat", c.asked);
        EXPECT_EQ(bytes.has_value(), c.found) << c.asked;
        if (bytes) {
            EXPECT_EQ(*bytes, std::string(36, '\x07'));
        }
    }
    EXPECT_EQ(key->getValueSized("missing", 36), std::nullopt);
    ASSERT_TRUE(key->setBinary("four", "abcd"));
    EXPECT_EQ(key->getDword("four"), std::nullopt);  // four bytes, but not a REG_DWORD
}

TEST_F(RegistryTest, FailedWriteLeavesTheOldHiveReadable) {
    const auto key = reg_->createKey(HiveId::CurrentUser, kOrvw);
    ASSERT_TRUE(key->setBinary("parOgl", std::string(52, 'a')));
    const auto before = plat::fs::readFile(reg_->hiveFile(HiveId::CurrentUser));

    // The failure is used up by one write, which is why it is staged again before the next lost
    // change and why the last write of the test succeeds.
    plat::fs::failNextAtomicWriteAfter(20);
    EXPECT_FALSE(key->setBinary("parOgl", std::string(52, 'b')));
    // The change is taken back in memory too, so memory and file agree.
    EXPECT_EQ(key->getValueSized("parOgl", 52), std::string(52, 'a'));
    EXPECT_EQ(plat::fs::readFile(reg_->hiveFile(HiveId::CurrentUser)), before);
    // The loss is told, never silent.
    ASSERT_EQ(reg_->problems().size(), 1u);
    EXPECT_NE(reg_->problems()[0].find("cannot be written"), std::string::npos);
    // And counted, each change lost, in its hive alone.
    plat::fs::failNextAtomicWriteAfter(0);
    EXPECT_FALSE(key->setBinary("parOgl", std::string(52, 'd')));
    // The writes of 'b' and 'd' were both lost, which makes two, although memory went back to 'a'
    // each time.
    EXPECT_EQ(reg_->unwrittenChanges(HiveId::CurrentUser), 2u);
    EXPECT_EQ(reg_->unwrittenChanges(HiveId::LocalMachine), 0u);

    // This registry is opened before the write of 'c', so it must still find 'a' in the file.
    const auto again = open();
    EXPECT_EQ(again->openKey(HiveId::CurrentUser, kOrvw)->getValueSized("parOgl", 52),
              std::string(52, 'a'));
    EXPECT_TRUE(again->problems().empty());
    EXPECT_TRUE(key->setBinary("parOgl", std::string(52, 'c')));  // the disk works again
}

TEST_F(RegistryTest, FailedCreateOrDeleteIsTakenBack) {
    const auto key = reg_->createKey(HiveId::CurrentUser, "A\\B");
    ASSERT_TRUE(key->setDword("v", 1));
    plat::fs::failNextAtomicWriteAfter(0);
    EXPECT_FALSE(reg_->createKey(HiveId::CurrentUser, "A\\C\\D"));
    // The create would have added two levels, C and D. Finding no C shows that the intermediate
    // key was taken back too.
    EXPECT_FALSE(reg_->openKey(HiveId::CurrentUser, "A\\C"));
    plat::fs::failNextAtomicWriteAfter(0);
    EXPECT_FALSE(reg_->deleteKey(HiveId::CurrentUser, "A"));
    // Deleting A would have taken B with it, so the restore must bring back the whole subtree with
    // its values.
    EXPECT_EQ(reg_->openKey(HiveId::CurrentUser, "A\\B")->getDword("v"), 1u);
    plat::fs::failNextAtomicWriteAfter(0);
    EXPECT_FALSE(key->deleteValue("v"));
    EXPECT_EQ(key->getDword("v"), 1u);
}

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCase) {
    const auto key =
        reg_->createKey(HiveId::CurrentUser, W("Software\\TARNEL\\ORVW\\Иванов Ёжик\\ParOrvw"));
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->setBinary(W("ЁмкостьX"), "1"));
    const auto other =
        reg_->openKey(HiveId::CurrentUser, W("SOFTWARE\\tarnel\\Orvw\\ИВАНОВ ёЖИК\\parorvw"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->getValueSized(W("ёМКОСТЬx"), 1), "1");
    // path() returns the spelling used to open the key, while subKeyNames() gives the spelling it
    // was created with.
    EXPECT_EQ(other->path(), W("SOFTWARE\\tarnel\\Orvw\\ИВАНОВ ёЖИК\\parorvw"));
    // Names keep the case they were created with.
    EXPECT_EQ(reg_->openKey(HiveId::CurrentUser, "software\\tarnel\\orvw")->subKeyNames(),
              std::vector<std::string>{W("Иванов Ёжик")});
    EXPECT_EQ(other->valueNames(), std::vector<std::string>{W("ЁмкостьX")});
    // Writing under another case replaces the one value.
    ASSERT_TRUE(other->setBinary(W("ЁМКОСТЬX"), "2"));
    // The name follows the latest write, unlike a key, which keeps its first spelling when opened
    // under another.
    EXPECT_EQ(key->valueNames(), std::vector<std::string>{W("ЁМКОСТЬX")});
    EXPECT_EQ(key->getValueSized(W("ёмкостьx"), 1), "2");
    // Е and Ё are different letters.
    EXPECT_FALSE(key->getValue(W("ЕмкостьX")));
}

TEST_F(RegistryTest, DeletingValuesAndKeys) {
    const auto orvw = reg_->createKey(HiveId::CurrentUser, kOrvw);
    ASSERT_TRUE(orvw->createSubKey("KatWnd\\Deep\\Deeper"));
    const auto par = orvw->createSubKey("ParOrvw");
    ASSERT_TRUE(par->setDword("a", 1));
    ASSERT_TRUE(par->setDword("b", 2));
    EXPECT_EQ(orvw->subKeyNames(), (std::vector<std::string>{"KatWnd", "ParOrvw"}));
    EXPECT_EQ(par->valueNames(), (std::vector<std::string>{"a", "b"}));

    EXPECT_TRUE(par->deleteValue("A"));
    EXPECT_FALSE(par->deleteValue("a"));
    EXPECT_EQ(par->valueNames(), std::vector<std::string>{"b"});

    EXPECT_TRUE(orvw->deleteSubKey("katwnd"));
    EXPECT_FALSE(reg_->openKey(HiveId::CurrentUser, "Software\\TARNEL\\ORVW\\KatWnd\\Deep"));
    EXPECT_FALSE(orvw->deleteSubKey("KatWnd"));
    // An empty name is refused, so a key cannot remove itself this way.
    EXPECT_FALSE(orvw->deleteSubKey(""));

    EXPECT_TRUE(reg_->deleteKey(HiveId::CurrentUser, "Software\\TARNEL"));
    // par was obtained before its ancestor was deleted. It stays callable, but reads find nothing
    // and writes fail instead of bringing the key back.
    EXPECT_FALSE(par->exists());
    EXPECT_FALSE(par->setDword("c", 3));  // the key is gone
    EXPECT_FALSE(par->createSubKey("x"));
    EXPECT_FALSE(par->getValue("b"));
    EXPECT_TRUE(par->subKeyNames().empty());

    const auto again = open();
    // The parent of the deleted key stays, and the deletion has reached the file.
    EXPECT_EQ(again->root(HiveId::CurrentUser).subKeyNames(), std::vector<std::string>{"Software"});
}

TEST_F(RegistryTest, HivesAreSeparate) {
    ASSERT_TRUE(reg_->createKey(HiveId::LocalMachine, kOrvw)->setDword("x", 7));
    EXPECT_FALSE(reg_->openKey(HiveId::CurrentUser, kOrvw));
    EXPECT_NE(reg_->hiveFile(HiveId::CurrentUser), reg_->hiveFile(HiveId::LocalMachine));
    // Opening a key that is not there must not create the hive's file.
    EXPECT_FALSE(plat::fs::exists(reg_->hiveFile(HiveId::CurrentUser)));
    EXPECT_EQ(open()->openKey(HiveId::LocalMachine, kOrvw)->getDword("x"), 7u);
}

}  // namespace
