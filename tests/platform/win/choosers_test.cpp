/*
 * Drives the file, folder, colour and font choosers with answers queued in advance for a scripted
 * person. A chooser takes the answers in order, and one that breaks the rules set by its flags is
 * refused, noted in the journal and followed by the next. The tests then check three things: the
 * structure the caller passed in, the questions the person was asked, and the journal's reasons
 * for refusing.
 */
#include "win/choosers.h"

#include <filesystem>
#include <fstream>

#include "text/cp1251.h"
#include "win/fonts.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
namespace fs = std::filesystem;

// Gives each test a folder holding one file, there.mqh, and one empty subfolder, sub; names
// outside these serve as missing paths.
struct Choosers : wintest::WinTest {
    fs::path dir;
    void SetUp() override {
        WinTest::SetUp();
        dir = freshFolder("win-choosers");
        fs::create_directories(dir / "sub");
        std::ofstream(dir / "there.mqh") << "x";
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(Choosers, OpenAsksAgainUntilTheFileExists) {
    // The first answer fails on the file and the second already on its folder, so each leaves its
    // own reason; the third is accepted, which makes three questions.
    person().file(path("missing.mqh")).file(path("nofolder/x.mqh")).file(path("there.mqh"));
    OPENFILENAME ofn;
    ofn.filter = plat::text::cp("Фрагменты (*.mqh)|*.mqh|");
    ofn.initialDir = dir.string();
    ofn.flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    EXPECT_TRUE(GetOpenFileName(ofn));
    EXPECT_EQ(ofn.file, path("there.mqh"));
    EXPECT_EQ(ofn.fileTitle, "there.mqh");
    EXPECT_TRUE(journalHas("refused: the file does not exist"));
    EXPECT_TRUE(journalHas("refused: the folder does not exist"));
    auto asked = person().askedOf<plat::user::FileQuestion>();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].filter, ofn.filter);
    EXPECT_EQ(asked[0].initialFolder, dir.string());
    EXPECT_FALSE(asked[0].save);
}

TEST_F(Choosers, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    // The first name becomes there.mqh, which exists, so the prompt appears and No sends the
    // chooser back for another name. The second becomes new.mqh, which replaces nothing, so a
    // single button answer is enough.
    person().file(path("there")).file(path("new"));
    person().answer(plat::user::Button::No);
    OPENFILENAME ofn;
    ofn.defExt = "mqh";
    ofn.flags = OFN_OVERWRITEPROMPT;
    EXPECT_TRUE(GetSaveFileName(ofn));
    EXPECT_EQ(ofn.file, path("new.mqh"));
    EXPECT_TRUE(journalHas("уже существует"));
}

TEST_F(Choosers, CancelAndGivingUpAnswerFalse) {
    OPENFILENAME ofn;
    EXPECT_FALSE(GetOpenFileName(ofn));  // nobody answers
    // Queues exactly as many bad answers as the chooser puts up with; the journal line tells
    // giving up apart from a plain cancel.
    for (int i = 0; i < kChooserRetries; ++i) person().file(path("missing"));
    ofn.flags = OFN_FILEMUSTEXIST;
    EXPECT_FALSE(GetOpenFileName(ofn));
    EXPECT_TRUE(journalHas("given up after refused answers"));
}

TEST_F(Choosers, FolderBrowserPreselectsAndWantsAFolder) {
    // The first answer exists but is a file, so it is passed over for the folder.
    person().folder(path("there.mqh")).folder(path("sub"));
    BROWSEINFO bi;
    bi.initialFolder = dir.string();
    bi.flags = BIF_RETURNONLYFSDIRS;
    EXPECT_TRUE(SHBrowseForFolder(bi));
    EXPECT_EQ(bi.path, path("sub"));
    EXPECT_EQ(person().askedOf<plat::user::FolderQuestion>().front().initialFolder, dir.string());
}

TEST_F(Choosers, ColourKeepsTheCustomColoursAndFontMustBeInTheList) {
    customColours()[3] = RGB(1, 2, 3);
    person().colour(RGB(10, 20, 30));
    CHOOSECOLOR cc;
    cc.rgbResult = RGB(255, 0, 0);
    cc.flags = CC_RGBINIT;
    EXPECT_TRUE(ChooseColor(cc));
    EXPECT_EQ(cc.rgbResult, RGB(10, 20, 30));
    EXPECT_EQ(person().askedOf<plat::user::ColourQuestion>().front().initial, RGB(255, 0, 0));
    EXPECT_EQ(customColours()[3], RGB(1, 2, 3));

    // A face is matched without regard to case and returned in the list's own spelling. Courier
    // fails for its type and Nonexistent for its name, yet both leave the same journal line, hence
    // the count of two.
    person().font("gost TYPE a").font("Courier").font("Nonexistent");
    CHOOSEFONT cf;
    cf.faceName = "Arial";
    EXPECT_TRUE(ChooseFont(cf));
    EXPECT_EQ(cf.faceName, "GOST type A");
    cf.flags = CF_TTONLY;
    EXPECT_FALSE(ChooseFont(cf));  // a raster font
    EXPECT_FALSE(ChooseFont(cf));
    EXPECT_EQ(journalWith("refused: no such font").size(), 2u);
}

TEST_F(Choosers, FontFamiliesAreAConfigurableListWithTypes) {
    int trueType = 0, other = 0;
    EnumFontFamilies([&](const FontFamily& f) {
        (f.type == TRUETYPE_FONTTYPE ? trueType : other)++;
        return true;
    });
    EXPECT_GT(trueType, 0);
    EXPECT_GT(other, 0);
    ASSERT_NE(findFontFamily("times new roman"), nullptr);
    // The new list replaces the old one instead of adding to it, so one family remains.
    setFontFamilies({{"Only", RASTER_FONTTYPE}});
    EXPECT_EQ(findFontFamily("Arial"), nullptr);
    EXPECT_EQ(fontFamilies().size(), 1u);
}

}  // namespace
