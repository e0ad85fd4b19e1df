/*
 * Checks that a profile is a thin path over the current user's hive: maker, application and
 * section become one key under Software. Values written through the profile are read back through
 * the registry and through a second profile, so both must agree on place, type and case.
 */
#include "registry/profile.h"

#include "registry_fixture.h"

namespace {

using namespace plat::registry;

TEST_F(RegistryTest, ProfileKeepsValuesUnderMakerApplicationAndSection) {
    Profile profile("TARNEL", "ORVW", *reg_);
    EXPECT_EQ(profile.sectionKey("AllUser\\ParOrvw"), "Software\\TARNEL\\ORVW\\AllUser\\ParOrvw");
    EXPECT_FALSE(profile.getBinary("AllUser\\ParOrvw", "parOgl"));
    EXPECT_FALSE(reg_->openKey(HiveId::CurrentUser, "Software"));  // reading created nothing

    ASSERT_TRUE(profile.writeBinary("AllUser\\ParOrvw", "parOgl", std::string(52, '\x01')));
    const auto key = reg_->openKey(HiveId::CurrentUser, "software\\tarnel\\orvw\\alluser\\parorvw");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->getValue("parOgl"), (Value{ValueType::Binary, std::string(52, '\x01')}));
    EXPECT_EQ(profile.getBinary("ALLUSER\\PARORVW", "PAROGL"), std::string(52, '\x01'));

    EXPECT_EQ(profile.getInt("ParGlobal", "parGlobalOrvw", 0), 0u);
    ASSERT_TRUE(profile.writeInt("ParGlobal", "parGlobalOrvw", 1));
    EXPECT_EQ(profile.getInt("ParGlobal", "parGlobalOrvw", 0), 1u);
    // The value exists, written as an integer just above, so the type alone makes this read come
    // back empty.
    EXPECT_FALSE(profile.getBinary("ParGlobal", "parGlobalOrvw"));  // not a binary value

    EXPECT_EQ(profile.getString("Fonts", "name", "GOST type A"), "GOST type A");
    ASSERT_TRUE(profile.writeString("Fonts", "name", W("Шрифт")));
    // A new profile with its names in another case reaches the same key.
    EXPECT_EQ(Profile("tarnel", "orvw", *reg_).getString("fonts", "NAME", ""), W("Шрифт"));
    EXPECT_FALSE(reg_->openKey(HiveId::LocalMachine, "Software"));
}

}  // namespace
