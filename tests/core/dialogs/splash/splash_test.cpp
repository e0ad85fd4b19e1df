// The splash: the picture it reads, the window it shows over its parent, how it ends (time-out,
// close request, the parent's window going) and what a picture file that cannot be read gives.
#include "dialogs/splash.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "orvw2_exports.h"
#include "text/cp1251.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/timer.h"
#include "win/window.h"

namespace {

namespace stdfs = std::filesystem;
using namespace plat::win;
using orvw::TSplashWindowOrv;
using plat::text::cp;

// Low byte first, as bitmap files store numbers: 0x1234 becomes 34 12.
void put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
// Also low byte first. A negative height arrives here as its unsigned two's complement, which is
// how a top-down picture is marked in the file.
void put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A Windows bitmap file: 24 bits a pixel, uncompressed, with an info header (40 bytes) or the
// old core header (12 bytes); `height` negative for a top-down one.
std::string bmp(int width, int height, bool coreHeader = false, int bitCount = 24) {
    const std::uint32_t header = coreHeader ? 12 : 40;
    // Rows are padded to whole groups of 4 bytes. For 5 pixels of 24 bits, (120 + 31) / 32 = 4
    // groups, so 16 bytes; for 33 pixels of 1 bit, 64 / 32 = 2 groups, so 8 bytes.
    const std::uint32_t row = ((static_cast<std::uint32_t>(width) * bitCount + 31) / 32) * 4;
    // The sign of the height gives only the row order, so the amount of pixel data is taken from
    // its absolute value.
    const std::uint32_t pixels = row * static_cast<std::uint32_t>(height < 0 ? -height : height);
    std::string b = "BM";
    put32(b, 14 + header + pixels);
    put32(b, 0);
    // The pixel data starts right after the headers: at 14 + 40 = 54, or 14 + 12 = 26 with the
    // core header. No colour table is written, even for 1 bit a pixel.
    put32(b, 14 + header);
    put32(b, header);
    if (coreHeader) {
        // The core header holds its sizes in 16 bits, the info header in 32, so a reader has to
        // look at the header size before it takes the width and height.
        put16(b, static_cast<std::uint16_t>(width));
        put16(b, static_cast<std::uint16_t>(height));
        put16(b, 1);
        put16(b, static_cast<std::uint16_t>(bitCount));
    } else {
        put32(b, static_cast<std::uint32_t>(width));
        put32(b, static_cast<std::uint32_t>(height));
        put16(b, 1);
        put16(b, static_cast<std::uint16_t>(bitCount));
        // Six zero fields of 4 bytes fill the info header up to 40: 4 for the size, 8 for width
        // and height, 4 for planes and bits, 24 here. The first of them, the compression, says
        // uncompressed.
        for (int i = 0; i < 6; ++i) put32(b, 0);
    }
    // One filler value is enough, since the tests look at the sizes and the length of the data,
    // not at colours.
    b.append(pixels, '\x7f');
    return b;
}

class SplashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        // One folder a test process: ctest runs the tests side by side.
        dir_ =
            stdfs::path(::testing::TempDir()) / ("orvw_splash_test_" + std::to_string(::getpid()));
        // A process number can come round again, so a folder left by an earlier run is emptied
        // first.
        stdfs::remove_all(dir_);
        stdfs::create_directories(dir_);
        CreateParams p;
        p.className = "Limbor";
        p.style = WS_VISIBLE | WS_CAPTION;
        p.rect = {0, 0, 1024, 768};
        // The host is a bare window handle without a window object, so the splash has to make a
        // parent object of its own for it.
        host_ = CreateWindow(p);
        ASSERT_NE(host_, 0u);
    }
    void TearDown() override {
        // Whatever splash a test left goes with its window.
        while (!TSplashWindowOrv::live().empty()) {
            // The front is fetched anew each time, because ending a splash takes it out of the
            // list. Destroying the window deletes the object too; only an object that has no
            // window is deleted directly. Doing both would delete it twice.
            TSplashWindowOrv* s = TSplashWindowOrv::live().front();
            if (HWND h = s->GetHandle())
                DestroyWindow(h);
            else
                delete s;
        }
        resetModel();
        stdfs::remove_all(dir_);
    }

    std::string file(const std::string& name, const std::string& bytes) const {
        const stdfs::path p = dir_ / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    // The one splash alive (fails the test when there is not exactly one).
    TSplashWindowOrv* splash() const {
        // An EXPECT rather than an ASSERT, because an ASSERT cannot be used in a function that
        // returns a value. With no splash alive the caller gets nullptr and has to check it.
        EXPECT_EQ(TSplashWindowOrv::live().size(), 1u);
        return TSplashWindowOrv::live().empty() ? nullptr : TSplashWindowOrv::live().front();
    }
    static std::vector<HWND> splashWindows() {
        std::vector<HWND> v;
        for (HWND h : allWindows())
            if (IsWindow(h) && GetClassName(h) == "OWL_Splash") v.push_back(h);
        return v;
    }

    stdfs::path dir_;
    HWND host_ = 0;
};

TEST_F(SplashTest, ShowsThePictureOwnedByTheParentWithTheLoadingText) {
    const std::string path = file("orv.bmp", bmp(320, 200));
    ShowZastavka(path.c_str(), host_);

    TSplashWindowOrv* s = splash();
    ASSERT_NE(s, nullptr);
    const HWND h = s->GetHandle();
    ASSERT_TRUE(IsWindow(h));
    EXPECT_EQ(splashWindows(), std::vector<HWND>{h});
    EXPECT_EQ(GetOwner(h), host_);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(GetWindowText(h), "");  // no title
    const Rect r = GetWindowRect(h);
    // The window keeps its fixed size of 300 by 250 although the picture is 320 by 200, which
    // agrees with ShrinkToFit being unset below.
    EXPECT_EQ(r.width(), 300);
    EXPECT_EQ(r.height(), 250);
    EXPECT_EQ(s->pictureFile(), path);
    ASSERT_TRUE(s->hasPicture());
    EXPECT_EQ(s->picture().width, 320);
    EXPECT_EQ(s->picture().height, 200);
    EXPECT_TRUE(s->hasStatic());
    // The text is compared in code page 1251, so the literal has to go through cp first.
    EXPECT_EQ(s->GetText(), cp("Загрузка библиотеки ORV ..."));
    EXPECT_TRUE(s->style() & TSplashWindow::CaptureMouse);
    EXPECT_FALSE(s->style() & TSplashWindow::ShrinkToFit);
    EXPECT_EQ(s->timeOut(), 1500u);
    EXPECT_TRUE(hasTimer(h, TSplashWindow::kTimerId));
    // The parent object stands for the host's window and does not own it.
    ASSERT_NE(s->Parent, nullptr);
    EXPECT_EQ(s->Parent->GetHandle(), host_);
}

TEST_F(SplashTest, TheTimeOutClosesTheSplashAndDeletesIt) {
    const std::string path = file("orv.bmp", bmp(300, 250));
    ShowZastavka(path.c_str(), host_);
    ASSERT_EQ(TSplashWindowOrv::live().size(), 1u);
    // The handle is kept by itself, because the splash object is gone when the test asks about the
    // window again.
    const HWND h = splash()->GetHandle();

    // One step short of the 1500 time-out; the next advance of 1 reaches it exactly.
    advance(1499);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(TSplashWindowOrv::live().size(), 1u);

    advance(1);
    // Reaching the time-out only asks for the close, so the messages are pumped before the window
    // is expected to be gone.
    pumpMessages();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(TSplashWindowOrv::live().empty());
    EXPECT_TRUE(splashWindows().empty());
    // The host's window stays; the splash's parent object never owned it.
    EXPECT_TRUE(IsWindow(host_));
    // Nothing may be left to fire after the splash, hence the 0 for a further 5000.
    EXPECT_EQ(advance(5000), 0);
}

TEST_F(SplashTest, ACloseRequestDestroysTheWindowAndDeletesTheObjects) {
    const std::string path = file("orv.bmp", bmp(300, 250));
    ShowZastavka(path.c_str(), host_);
    const HWND h = splash()->GetHandle();

    // SendMessage handles the close before it returns, so this test needs no pumping, unlike those
    // of the time-out and the click.
    SendMessage(h, WM_CLOSE);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(TSplashWindowOrv::live().empty());
    EXPECT_TRUE(IsWindow(host_));
    // Its timer went with it.
    EXPECT_FALSE(hasTimer(h, TSplashWindow::kTimerId));
    EXPECT_EQ(advance(2000), 0);
}

TEST_F(SplashTest, TheSplashGoesWithItsParentsWindow) {
    const std::string path = file("orv.bmp", bmp(300, 250));
    ShowZastavka(path.c_str(), host_);
    const HWND h = splash()->GetHandle();

    // An owned window is destroyed with its owner. The splash object must follow its window here
    // too, with no close request and no time-out.
    DestroyWindow(host_);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(TSplashWindowOrv::live().empty());
    EXPECT_EQ(advance(2000), 0);
}

TEST_F(SplashTest, AClickClosesTheSplashThatHoldsTheMouse) {
    const std::string path = file("orv.bmp", bmp(300, 250));
    ShowZastavka(path.c_str(), host_);
    const HWND h = splash()->GetHandle();
    // The splash holds the mouse, so a click ends it early. As with the time-out, the messages are
    // pumped before the result is checked.
    SendMessage(h, WM_LBUTTONDOWN);
    pumpMessages();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(TSplashWindowOrv::live().empty());
}

TEST_F(SplashTest, TwoSplashesLiveAndEndOnTheirOwn) {
    const std::string path = file("orv.bmp", bmp(300, 250));
    ShowZastavka(path.c_str(), host_);
    // The second splash starts at 1000, so the two end at 1500 and 2500. If they shared one timer,
    // both would go together.
    advance(1000);
    ShowZastavka(path.c_str(), host_);
    ASSERT_EQ(TSplashWindowOrv::live().size(), 2u);
    // The list keeps the order of creation. Both handles are taken now, since the objects are
    // deleted as their splashes end.
    const HWND first = TSplashWindowOrv::live()[0]->GetHandle();
    const HWND second = TSplashWindowOrv::live()[1]->GetHandle();
    // The clock reaches 1000 + 500 = 1500, the end of the first splash; the second has used up
    // only 500 of its time.
    advance(500);
    pumpMessages();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(second));
    advance(1000);
    pumpMessages();
    EXPECT_FALSE(IsWindow(second));
    EXPECT_TRUE(TSplashWindowOrv::live().empty());
}

// A picture file that cannot be read gives a splash without a picture; nothing fails and the
// splash still ends at its time-out.
TEST_F(SplashTest, APictureThatCannotBeReadGivesASplashWithoutPicture) {
    std::string truncatedPixels = bmp(300, 250);
    // A single missing byte is enough: the headers still promise the full pixel data and the file
    // no longer holds it.
    truncatedPixels.resize(truncatedPixels.size() - 1);
    std::string zeroWidth = bmp(300, 250);
    // The width of the info header is in bytes 18 to 21: 14 for the file header and 4 for the
    // header size come before it.
    zeroWidth[18] = zeroWidth[19] = zeroWidth[20] = zeroWidth[21] = 0;
    std::string badBits = bmp(4, 4, false, 24);
    // Byte 28 is the low byte of the bits per pixel: 14 + 4 + 4 + 4 + 2. The value 7 is not a
    // depth that bitmaps have.
    badBits[28] = 7;
    std::string pixelsBeforeHeader = bmp(4, 4);
    // Byte 10 is the low byte of the pixel offset. It goes from 54 to 20, which lies inside the
    // headers, as they end at 54.
    pixelsBeforeHeader[10] = 20;
    const struct {
        const char* name;
        std::string bytes;
        bool write;
    } cases[] = {
        {"missing", "", false},
        {"empty", "", true},
        {"text", "not a picture at all, only some text", true},
        {"header only", bmp(300, 250).substr(0, 20), true},
        {"pixels cut short", truncatedPixels, true},
        {"zero width", zeroWidth, true},
        {"bits per pixel 7", badBits, true},
        {"pixels inside the header", pixelsBeforeHeader, true},
        {"unknown header size",
         [] {
             std::string b = bmp(4, 4);
             // Byte 14 is the low byte of the header size, so 40 becomes 20, which is neither the
             // core header nor the info header.
             b[14] = 20;
             return b;
         }(),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing case gets a path that is never created; the others overwrite one and the
        // same file, each with its own bytes.
        const std::string path =
            c.write ? file("bad.bmp", c.bytes) : (dir_ / "no such.bmp").string();
        ShowZastavka(path.c_str(), host_);
        TSplashWindowOrv* s = splash();
        ASSERT_NE(s, nullptr);
        const HWND h = s->GetHandle();
        EXPECT_TRUE(IsWindow(h));
        EXPECT_FALSE(s->hasPicture());
        EXPECT_EQ(s->GetText(), cp("Загрузка библиотеки ORV ..."));
        // Each round has to run its splash to the end, because splash() in the next round expects
        // exactly one alive.
        advance(1500);
        pumpMessages();
        EXPECT_FALSE(IsWindow(h));
        EXPECT_TRUE(TSplashWindowOrv::live().empty());
        // Removing a file that is not there is no error, so the missing case can pass through here
        // as well.
        stdfs::remove(dir_ / "bad.bmp");
    }
    EXPECT_TRUE(IsWindow(host_));
}

TEST_F(SplashTest, NoPathAndNoParentStillFailQuietly) {
    // With handle 0 the splash has no owner, and a null path counts as a picture that cannot be
    // read. The window is shown all the same.
    ShowZastavka(nullptr, 0);
    TSplashWindowOrv* s = splash();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->hasPicture());
    EXPECT_EQ(GetOwner(s->GetHandle()), 0u);
    SendMessage(s->GetHandle(), WM_CLOSE);
    EXPECT_TRUE(TSplashWindowOrv::live().empty());
}

// ---- the splash window itself

TEST(DibPictureTest, ReadsTheSizeOfEachHeaderKind) {
    // The bytes are read straight from memory, so no folder or window is needed. The height comes
    // out positive for a top-down picture too: -3 in the file gives 3.
    const struct {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"info header", bmp(300, 250), 300, 250},
        {"core header", bmp(17, 9, true), 17, 9},
        {"top-down", bmp(5, -3), 5, 3},
        {"one bit a pixel", bmp(33, 2, false, 1), 33, 2},
        {"32 bits a pixel", bmp(2, 2, false, 32), 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DibPicture p = readDibPicture(c.bytes);
        EXPECT_TRUE(p.valid());
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
    // Input shorter than the headers has to be turned down by its length, before any field is
    // read.
    EXPECT_FALSE(readDibPicture("").valid());
    EXPECT_FALSE(readDibPicture("BM").valid());
}

TEST_F(SplashTest, TheWindowFollowsItsOptions) {
    const std::string path = file("p.bmp", bmp(120, 80));
    {
        // Shrunk to its picture, no static line, no time-out, the mouse not held.
        TSplashWindow w(path, 300, 250, TSplashWindow::ShrinkToFit, 0, "Title");
        // This window object lives on the stack, so unlike the splash of ShowZastavka it must not
        // delete itself when its window goes.
        ASSERT_TRUE(w.Create());
        const HWND h = w.GetHandle();
        EXPECT_EQ(GetWindowRect(h).width(), 120);
        EXPECT_EQ(GetWindowRect(h).height(), 80);
        EXPECT_EQ(GetWindowText(h), "Title");
        EXPECT_EQ(GetOwner(h), 0u);
        EXPECT_FALSE(hasTimer(h, TSplashWindow::kTimerId));
        // Without MakeStatic there is no line to hold a text, so the call has no effect and
        // GetText stays empty.
        w.SetText("ignored");
        EXPECT_EQ(w.GetText(), "");
        // Without CaptureMouse a click is no request to close, even after the messages are pumped.
        SendMessage(h, WM_LBUTTONDOWN);
        pumpMessages();
        EXPECT_TRUE(IsWindow(h));
        w.Destroy();
        EXPECT_FALSE(IsWindow(h));
    }
    {
        // Without a picture there is nothing to shrink to.
        TSplashWindow w((dir_ / "none.bmp").string(), 300, 250,
                        TSplashWindow::ShrinkToFit | TSplashWindow::MakeStatic, 200);
        ASSERT_TRUE(w.Create());
        const HWND h = w.GetHandle();
        // ShrinkToFit has no picture size to use here, so the size given to the constructor
        // stands.
        EXPECT_EQ(GetWindowRect(h).width(), 300);
        w.SetText("text");
        EXPECT_EQ(w.GetText(), "text");
        // The time-out asks the window to close; the default closing destroys it.
        advance(199);
        EXPECT_TRUE(IsWindow(h));
        advance(1);
        pumpMessages();
        // Only the window is gone; the object is still alive and is destroyed at the end of the
        // block, with no window left.
        EXPECT_FALSE(IsWindow(h));
    }
}

}  // namespace
