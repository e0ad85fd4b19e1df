// The export tables of the two libraries: orvw2's ordinals, and that each library exports its
// own interface and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "dispatch/export_ordinals.h"
#include "elf_exports.h"

namespace {

// The libraries are looked up in the bin folder of the build tree, so they must be built before
// these tests run.
std::string binary(const char* name) {
    return std::string(ORVW_BINARY_DIR) + "/bin/" + name;
}

// C names only: C++ names (mangled, "_Z...") that the standard library's templates leave
// visible are not part of a library's interface.
std::vector<std::string> cNames(const std::string& library) {
    std::vector<std::string> out;
    // rfind with position 0 matches only at the start of the name, so it works as a prefix test.
    // Names with two leading underscores and the _init and _fini of the tool chain are dropped as
    // well.
    for (auto& n : testing_elf::exportedNames(library))
        if (n.rfind("_Z", 0) != 0 && n.rfind("__", 0) != 0 && n != "_init" && n != "_fini")
            out.push_back(n);
    return out;
}

// The lists are compared whole, so order and repeats count too: 21 entries, then 14, with nothing
// from 22 to 99.
TEST(ExportOrdinals, EntryLibraryOrdinalsAreOneToTwentyOneThenDatabaseHundredToHundredThirteen) {
    std::vector<int> ordinals;
    for (const auto& e : orvw2::exportOrdinals()) ordinals.push_back(e.ordinal);
    std::vector<int> expected;
    for (int i = 1; i <= 21; ++i) expected.push_back(i);
    for (int i = 100; i <= 113; ++i) expected.push_back(i);
    EXPECT_EQ(ordinals, expected);
}

TEST(ExportOrdinals, NamesAreUniqueAndTheDatabaseExportsAreUpperCase) {
    std::set<std::string_view> seen;
    for (const auto& e : orvw2::exportOrdinals()) {
        // insert answers false in its second member when the name is already there, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(e.name).second) << e.name;
        if (e.ordinal >= 100) {
            // Only lower-case letters are refused, so digits and underscores may appear in these
            // names.
            EXPECT_TRUE(std::none_of(e.name.begin(), e.name.end(), ::islower)) << e.name;
        }
    }
}

// The cases take both ends of each range (1 and 21, 100 and 113) and two ordinals from inside the
// first.
TEST(ExportOrdinals, LookUpBothWays) {
    struct Case {
        int ordinal;
        std::string_view name;
    } cases[] = {{1, "CreateFantomAndData"},    {12, "CreateFantomUkazaniem"},
                 {20, "SaveLoadStrToDataCBox"}, {21, "FantomMikros"},
                 {100, "MESSAGEBASE"},          {113, "NEWMEMORYDATA"}};
    for (const auto& c : cases) {
        EXPECT_EQ(orvw2::exportName(c.ordinal), c.name);
        EXPECT_EQ(orvw2::exportOrdinal(c.name), c.ordinal);
    }
    // 22 and 99 are the edges of the gap between the ranges. An unknown ordinal gives an empty
    // name and an unknown name gives 0, the answer the export test below relies on.
    EXPECT_EQ(orvw2::exportName(22), "");
    EXPECT_EQ(orvw2::exportName(99), "");
    EXPECT_EQ(orvw2::exportOrdinal("Ravno2"), 0);
}

// Checks one direction, from library to table. It would pass for a library without exports; the
// next test, from table to library, catches that.
TEST(LibraryExports, SymbolLibraryExportsOnlyNamesOfItsOrdinalTable) {
    for (const auto& name : cNames(binary("liborvw2.so")))
        EXPECT_NE(orvw2::exportOrdinal(name), 0) << name << " is exported but has no ordinal";
}

TEST(LibraryExports, EveryOrdinalOfTheSymbolLibraryResolvesToAnExport) {
    const auto names = cNames(binary("liborvw2.so"));
    const std::set<std::string> exported(names.begin(), names.end());
    for (const auto& e : orvw2::exportOrdinals())
        EXPECT_TRUE(exported.count(std::string(e.name)))
            << e.ordinal << " " << e.name << " is listed but the library does not define it";
}

TEST(LibraryExports, EntryLibraryExportsOnlyHostEntriesAndItsServices) {
    const std::set<std::string> hostEntries = {"LIBRARYNAME", "LIBRARYID", "LIBRARYENTRY",
                                               "LibObjInterfaceEntry"};
    // A service is known by its prefix alone, so a new export that starts with one of these passes
    // without a change here.
    auto isService = [](const std::string& n) {
        for (const char* prefix : {"ORV_", "GR_", "HP_", "CALLBACKORV"})
            if (n.rfind(prefix, 0) == 0) return true;
        return false;
    };
    auto names = cNames(binary("liborvw.so"));
    for (const auto& name : names)
        EXPECT_TRUE(hostEntries.count(name) || isService(name))
            << name << " should not be exported";
    // Of the four host entries only these two must be present; the other two are allowed but not
    // demanded.
    for (const char* required : {"LIBRARYNAME", "LIBRARYID"})
        EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
}

}  // namespace
