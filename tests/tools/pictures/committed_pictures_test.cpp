// The committed toolbar pictures are what the tool makes now from the symbols' slides: the
// tool is run into a fresh folder and every file is compared byte for byte. The library's
// compiled resources carry the same pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "common/creator_engine.h"
#include "common/creators_taking_id.h"
#include "res/resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCommitted = fs::path(ORVW_SOURCE_DIR) / "resources" / "orvw";
const std::string kRegenerate =
    "regenerate them with: " + std::string(PICTURES_TOOL) + " " + kCommitted.string();

std::string bytesOf(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The picture files of a folder's pictures/, by name.
std::map<std::string, std::string> picturesIn(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const fs::directory_entry& f : fs::directory_iterator(folder / "pictures", ec))
        out[f.path().filename().string()] = bytesOf(f.path());
    return out;
}

class CommittedPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this program side by side; under the
        // build folder, so that two checkouts tested at once never share it.
        fresh_ = fs::path(ORVW_BINARY_DIR) / "test-home" /
                 ("orvw_pictures_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(fresh_);
        fs::create_directories(fresh_);
    }
    void TearDown() override { fs::remove_all(fresh_); }

    int runTool(const fs::path& folder, const std::string& extra = {}) {
        const std::string cmd =
            "'" + std::string(PICTURES_TOOL) + "' '" + folder.string() + "'" + extra;
        return std::system(cmd.c_str());
    }
    fs::path fresh_;
};

TEST_F(CommittedPictures, AreWhatTheToolMakesNow) {
    // The sheet of all pictures enlarged lands in the build folder for a person to look at.
    const fs::path sheet = fs::path(ORVW_BINARY_DIR) / "pictures" / "toolbar_pictures.svg";
    ASSERT_EQ(runTool(fresh_, " --sheet '" + sheet.string() + "'"), 0);
    const auto made = picturesIn(fresh_), committed = picturesIn(kCommitted);
    ASSERT_FALSE(made.empty());
    for (const auto& [name, bytes] : made) {
        auto it = committed.find(name);
        if (it == committed.end())
            ADD_FAILURE() << "pictures/" << name << " is not committed; " << kRegenerate;
        else
            EXPECT_TRUE(it->second == bytes) << "pictures/" << name << " differs; " << kRegenerate;
    }
    for (const auto& [name, bytes] : committed)
        EXPECT_TRUE(made.count(name))
            << "pictures/" << name << " is made no longer; " << kRegenerate;
    EXPECT_EQ(bytesOf(kCommitted / "pictures.txt"), bytesOf(fresh_ / "pictures.txt"))
        << "pictures.txt differs; " << kRegenerate;
}

TEST_F(CommittedPictures, TheToolClearsPicturesNoElementMakesAndIsTheSameTwice) {
    ASSERT_EQ(runTool(fresh_), 0);
    const auto first = picturesIn(fresh_);
    std::ofstream(fresh_ / "pictures" / "9999.bmp") << "stale";
    std::ofstream(fresh_ / "pictures" / "notes.txt") << "not a picture";
    ASSERT_EQ(runTool(fresh_), 0);
    auto second = picturesIn(fresh_);
    EXPECT_EQ(second.erase("notes.txt"), 1u) << "only pictures are cleared";
    EXPECT_TRUE(second == first) << "a second run makes the same bytes, without the stale picture";
    // Without a folder it only says how it is used.
    EXPECT_NE(std::system(("'" + std::string(PICTURES_TOOL) + "' 2>/dev/null").c_str()), 0);
}

TEST_F(CommittedPictures, EveryLandedElementAndItsCatalogueHasOneAndTheModuleCarriesIt) {
    std::set<int> want;
    std::map<int, int> firstOfCatalogue;
    std::vector<std::int32_t> ids;
    for (const orvw2::CreatorRow* row : orvw2::CreatorRows()) ids.push_back(row->id);
    for (std::int32_t id : orvw2::CreatorsTakingId()) ids.push_back(id);
    for (std::int32_t id : ids) {
        want.insert(id);
        auto [it, fresh] = firstOfCatalogue.try_emplace(id / 100 * 100, id);
        if (!fresh && id < it->second) it->second = id;
    }
    ASSERT_TRUE(firstOfCatalogue.count(1300) && firstOfCatalogue.count(2500));
    for (const auto& [catalogue, first] : firstOfCatalogue) want.insert(catalogue);

    std::set<int> listed;
    std::istringstream list(bytesOf(kCommitted / "pictures.txt"));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind, file;
        int id = 0;
        ASSERT_TRUE(words >> kind >> id >> file) << line;
        EXPECT_EQ(kind, "bitmap");
        EXPECT_EQ(file, "pictures/" + std::to_string(id) + ".bmp");
        listed.insert(id);
    }
    EXPECT_EQ(listed, want) << kRegenerate;

    for (int id : want) {
        SCOPED_TRACE(id);
        const std::string file = bytesOf(kCommitted / "pictures" / (std::to_string(id) + ".bmp"));
        const std::string* carried = plat::res::loadBitmapFile("orvw", id);
        ASSERT_NE(carried, nullptr) << "the compiled module carries the picture";
        EXPECT_TRUE(*carried == file);
        // Something is drawn: not every pixel is the transparent grey.
        ASSERT_EQ(file.size(), 822u);
        bool drawn = false;
        for (std::size_t i = 54; i < file.size(); ++i)
            drawn = drawn || static_cast<unsigned char>(file[i]) != 192;
        EXPECT_TRUE(drawn);
        // The margin stays grey: the first and last row and column.
        for (int k = 0; k < 16; ++k)
            for (auto [x, row] :
                 {std::pair{k, 0}, std::pair{k, 15}, std::pair{0, k}, std::pair{15, k}})
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(static_cast<unsigned char>(
                                  file[54 + static_cast<std::size_t>(row * 48 + x * 3 + c)]),
                              192)
                        << x << "," << row;
    }
    // A catalogue shows its first element.
    for (const auto& [catalogue, first] : firstOfCatalogue)
        EXPECT_TRUE(*plat::res::loadBitmapFile("orvw", catalogue) ==
                    *plat::res::loadBitmapFile("orvw", first))
            << catalogue;
    // A bitmap drawn by hand rather than from a slide is carried too (glyphs_test checks them
    // all), and an id the library does not name has no picture.
    ASSERT_NE(plat::res::findModule("orvw"), nullptr);
    EXPECT_EQ(plat::res::findModule("orvw")->bitmaps.count(6068), 1u);
    EXPECT_NE(plat::res::loadBitmapFile("orvw", 6068), nullptr);
    EXPECT_EQ(plat::res::loadBitmapFile("orvw", 6069), nullptr);
}

}  // namespace
