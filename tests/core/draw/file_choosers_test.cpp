// The file and folder choosers, answered by the person or given up.
#include "dialogs/file_choosers.h"

#include <cstring>

#include "drawsvc_fixture.h"
#include "fs/fs.h"
#include "text/text.h"

namespace {

constexpr std::int32_t kTitleId = 20077;  // any string of the library's table

const std::string& titleText() {
    // Converted once and kept, since the function hands out a reference that must stay valid after
    // it returns.
    static const std::string t = plat::text::cp("ORV - Обозначение");
    return t;
}

// Sets up a folder with one file for each filter and a complete set of dialog data, so each test
// changes only what it is about.
class FileChoosers : public DrawServicesTest {
  protected:
    void SetUp() override {
        DrawServicesTest::SetUp();
        ASSERT_TRUE(plat::fs::createDirectory("C:\\DATA"));
        // The files must really exist, because OFN_FILEMUSTEXIST makes the dialog refuse a name
        // that is not there.
        for (const char* f : {"C:\\DATA\\a.zqj", "C:\\DATA\\b.mqk", "C:\\DATA\\c.mqh"})
            ASSERT_TRUE(plat::fs::writeFileAtomic(f, "x"));
        data.Flags = plat::win::OFN_FILEMUSTEXIST | plat::win::OFN_PATHMUSTEXIST;
        // Pairs of label and pattern separated by bars; a semicolon joins several patterns of one
        // filter. FilterIndex counts the pairs from 1, so 2 is *.mqk.
        data.Filter = "Catalogues|*.zqj|Libraries|*.mqk|Fragments|*.mqh;*.frw|";
        data.InitialDir = "C:\\DATA";
        data.FileName = "proposed.zqj";
    }

    orvw::TOpenSaveDialog::TData data;
};

}  // namespace

TEST_F(FileChoosers, OpenAsksWithTheCallersDataAndKeepsTheChosenPath) {
    data.FilterIndex = 2;
    // The answer is queued before the call, because the dialog is asked and answered inside
    // OpenFileDlg.
    person->file("C:\\DATA\\b.mqk");
    EXPECT_TRUE(orvw::OpenFileDlg(nullptr, kTitleId, data));
    EXPECT_EQ(data.FileName, "C:\\DATA\\b.mqk");
    EXPECT_EQ(data.FilterIndex, 2);

    const auto asked = person->askedOf<plat::user::FileQuestion>();
    // Exactly one question, asserted before asked[0] is read.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].title, titleText());
    EXPECT_EQ(asked[0].filter, "Catalogues|*.zqj|Libraries|*.mqk|Fragments|*.mqh;*.frw|");
    EXPECT_EQ(asked[0].initialFolder, "C:\\DATA");
    EXPECT_EQ(asked[0].initialName, "proposed.zqj");
}

namespace {

// shown is the filter index before the dialog and chosen the one expected afterwards; the two
// differ when the answer fits another filter.
struct FilterCase {
    int shown;
    const char* answer;
    int chosen;
    friend std::ostream& operator<<(std::ostream& o, const FilterCase& c) {
        return o << c.answer << " with filter " << c.shown << " shown";
    }
};

class ChosenFilter : public FileChoosers, public ::testing::WithParamInterface<FilterCase> {};

}  // namespace

TEST_P(ChosenFilter, IsTheFilterTheChosenNameBelongsTo) {
    const FilterCase& c = GetParam();
    data.FilterIndex = c.shown;
    person->file(c.answer);
    ASSERT_TRUE(orvw::OpenFileDlg(nullptr, kTitleId, data));
    EXPECT_EQ(data.FilterIndex, c.chosen);
}

// In the third row the index moves from 3 back to 2, as b.mqk fits only the second filter. The
// last row asks for B.MQK: neither the pattern nor the search for the file may depend on case.
INSTANTIATE_TEST_SUITE_P(DrawServices, ChosenFilter,
                         ::testing::Values(FilterCase{1, "C:\\DATA\\a.zqj", 1},
                                           FilterCase{1, "C:\\DATA\\c.mqh", 3},  // 2nd pattern
                                           FilterCase{3, "C:\\DATA\\b.mqk", 2},
                                           FilterCase{2, "C:\\DATA\\B.MQK", 2}));

TEST_F(FileChoosers, OpenCancelledLeavesTheDataAsItWas) {
    person->file(std::nullopt);
    // A full copy, since the call gets data by reference and could change it even when it answers
    // false.
    const auto before = data;
    EXPECT_FALSE(orvw::OpenFileDlg(nullptr, kTitleId, data));
    EXPECT_EQ(data.FileName, before.FileName);
    EXPECT_EQ(data.FilterIndex, before.FilterIndex);
}

TEST_F(FileChoosers, OpenRefusesAFileThatMustExistAndDoesNot) {
    person->file("C:\\DATA\\missing.zqj");  // refused; then nobody answers
    // The proposed name must survive: a refused path may not reach the caller's data.
    EXPECT_FALSE(orvw::OpenFileDlg(nullptr, kTitleId, data));
    EXPECT_EQ(data.FileName, "proposed.zqj");
}

TEST_F(FileChoosers, SaveAsksForSavingAndAddsTheDefaultExtension) {
    // Drops OFN_FILEMUSTEXIST, as the file to be saved does not exist yet; only its folder has to.
    data.Flags = plat::win::OFN_PATHMUSTEXIST;
    // Given without a dot; the dialog puts one in, so "new" becomes "new.zqj".
    data.DefExt = "zqj";
    person->file("C:\\DATA\\new");
    EXPECT_TRUE(orvw::SaveFileDlg(nullptr, kTitleId, data));
    EXPECT_EQ(data.FileName, "C:\\DATA\\new.zqj");
    const auto asked = person->askedOf<plat::user::FileQuestion>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, titleText());
}

TEST_F(FileChoosers, SaveCancelledAnswersFalse) {
    person->file(std::nullopt);
    EXPECT_FALSE(orvw::SaveFileDlg(nullptr, kTitleId, data));
    EXPECT_EQ(data.FileName, "proposed.zqj");
}

TEST_F(FileChoosers, FolderChosenIsWrittenIntoThePath) {
    ASSERT_TRUE(plat::fs::createDirectory("C:\\DATA\\SUB"));
    // The buffer works both ways: its content on entry selects the starting folder, and the choice
    // overwrites it.
    char path[orvw::kMaxFolderPath] = "C:\\DATA";
    person->folder("C:\\DATA\\SUB");
    EXPECT_TRUE(orvw::BrowseFolderDlg(0, kTitleId, path));
    EXPECT_STREQ(path, "C:\\DATA\\SUB");
    const auto asked = person->askedOf<plat::user::FolderQuestion>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, titleText());
    EXPECT_EQ(asked[0].initialFolder, "C:\\DATA");  // preselected
}

TEST_F(FileChoosers, FolderCancelledOrNotAFolderLeavesThePath) {
    char path[orvw::kMaxFolderPath] = "C:\\DATA";
    person->folder(std::nullopt);
    EXPECT_FALSE(orvw::BrowseFolderDlg(0, kTitleId, path));
    EXPECT_STREQ(path, "C:\\DATA");
    // The path exists but is not a folder, so existence alone must not be enough to accept it.
    person->folder("C:\\DATA\\a.zqj");  // a file: refused, then nobody answers
    EXPECT_FALSE(orvw::BrowseFolderDlg(0, kTitleId, path));
    EXPECT_STREQ(path, "C:\\DATA");
}

TEST_F(FileChoosers, FolderTooLongForThePathBufferIsRefused) {
    // A folder path of 260 characters or more does not fit with its zero.
    std::string deep = "C:\\DATA\\" + std::string(120, 'a');
    ASSERT_TRUE(plat::fs::createDirectory(deep));
    // The length is 8 + 120 + 1 + 140 = 269 characters. The outer folder is created first, and the
    // long path is split over two names so that neither is overlong by itself.
    deep += "\\" + std::string(140, 'b');
    ASSERT_TRUE(plat::fs::createDirectory(deep));
    // Guards the test itself: if the path fitted the buffer, a refusal would prove nothing.
    ASSERT_GE(deep.size(), orvw::kMaxFolderPath);
    // The caller's buffer is exactly the documented size; a guard byte after it stays.
    char buffer[orvw::kMaxFolderPath + 1];
    // Fills the array, guard included, with a visible character before the short path goes in, so
    // a write past the buffer's end would show.
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "C:\\DATA");
    person->folder(deep);
    EXPECT_FALSE(orvw::BrowseFolderDlg(0, kTitleId, buffer));
    EXPECT_STREQ(buffer, "C:\\DATA");
    // The first byte beyond what the function may use. Copying all 269 characters would have
    // overwritten it.
    EXPECT_EQ(buffer[orvw::kMaxFolderPath], '#');
}
