// Device contexts: what a drawing routine draws lands on its surface as it would show on the
// screen, with its places, fonts and colours; texts are measured and placed by the selected
// font and the alignment; pictures are copied pixel by pixel; windows keep their surfaces.
#include "win/gdi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "picture_files.h"
#include "res/resources.h"
#include "win/messages.h"
#include "win/surface_svg.h"
#include "win/system.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using Kind = DrawnOp::Kind;

class Gdi : public wintest::WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        module_.name = "gdi_test";
        // A picture of 2 x 2 pixels: red and the surface grey on top, blue and green below.
        module_.bitmaps[7] = "p.bmp";
        module_.bitmapFiles[7] = wintest::bitmapFile({{0xFF0000, 0xC0C0C0}, {0x0000FF, 0x00FF00}});
        module_.bitmaps[9] = "named-only.bmp";
        module_.icons[8] = "i.ico";
        module_.iconFiles[8] = wintest::iconFile({{0xFF0000}}, {{false}});
        plat::res::registerModule(&module_);
    }
    void TearDown() override {
        plat::res::unregisterModule(&module_);
        WinTest::TearDown();
    }
    plat::res::Module module_;
};

TEST_F(Gdi, ATextIsPlacedByTheAlignmentOfItsReferencePointInTheSelectedFont) {
    // The dialog font, in the face the set-up installs: characters 11 pixels high in a cell of
    // 13, 10 of it above the baseline, 6 pixels an average character.
    DrawingContext dc;
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc.handle(), &tm));
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent, 10);
    EXPECT_EQ(tm.tmAveCharWidth, 6);
    Size size;
    ASSERT_TRUE(GetTextExtentPoint32(dc.handle(), "abcd", &size));
    const int w = size.cx, half = w / 2;
    EXPECT_EQ(w, textExtent(dialogLogFont(), "abcd"));
    const struct {
        UINT align;
        Rect cell;
    } cases[] = {
        {TA_LEFT | TA_TOP, {100, 50, 100 + w, 63}},
        {TA_CENTER | TA_TOP, {100 - half, 50, 100 - half + w, 63}},
        {TA_RIGHT | TA_TOP, {100 - w, 50, 100, 63}},
        {TA_LEFT | TA_BOTTOM, {100, 37, 100 + w, 50}},
        {TA_CENTER | TA_BASELINE, {100 - half, 40, 100 - half + w, 53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        DrawingContext each;
        SetTextAlign(each.handle(), c.align);
        SetTextColor(each.handle(), RGB(1, 2, 3));
        ASSERT_TRUE(TextOut(each.handle(), 100, 50, "abcd"));
        const auto texts = each.surface().of(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "abcd");
        EXPECT_EQ(texts[0].rect, c.cell);
        EXPECT_EQ(texts[0].align, c.align & TA_CENTER);
        EXPECT_EQ(texts[0].colour, RGB(1, 2, 3));
        EXPECT_FALSE(texts[0].clipped);
    }
}

TEST_F(Gdi, AnOpaqueTextFillsItsRectangleFirstAndAClippedOneIsCutThere) {
    DrawingContext dc;
    SetBkColor(dc.handle(), RGB(9, 9, 9));
    const Rect r{0, 0, 20, 10};
    ExtTextOut(dc.handle(), 2, 1, ETO_OPAQUE | ETO_CLIPPED, &r, "wide text");
    const std::vector<DrawnOp>& ops = dc.surface().ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, Kind::Fill);
    EXPECT_EQ(ops[0].rect, r);
    EXPECT_EQ(ops[0].colour, RGB(9, 9, 9));
    EXPECT_EQ(ops[1].kind, Kind::Text);
    EXPECT_TRUE(ops[1].clipped);
    EXPECT_EQ(ops[1].clip, r);
    EXPECT_TRUE(ops[1].opaque) << "the opaque background mode, the platform's at first";
    // In the transparent mode the text's cell keeps what lies under it.
    SetBkMode(dc.handle(), TRANSPARENT);
    TextOut(dc.handle(), 0, 20, "x");
    EXPECT_FALSE(dc.surface().ops().back().opaque);
}

TEST_F(Gdi, DrawTextAlignsShortensAndMeasuresALineInItsRectangle) {
    // The lines' cells by their widths in the dialog font.
    const auto w = [](const char* text) { return textExtent(dialogLogFont(), text); };
    const int abc = w("abc");
    const struct {
        const char* what;
        const char* text;
        UINT format;
        Rect cell;  // of the one text drawn; empty for none
        std::string shown;
    } cases[] = {
        {"left, at the top", "abc", DT_LEFT, {10, 20, 10 + abc, 33}, "abc"},
        {"centred on one line",
         "abc",
         DT_CENTER | DT_VCENTER | DT_SINGLELINE,
         {10 + (50 - abc) / 2, 28, 10 + (50 - abc) / 2 + abc, 41},
         "abc"},
        {"right, at the bottom",
         "abc",
         DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
         {60 - abc, 37, 60, 50},
         "abc"},
        {"cut with dots to fit",
         "abcdefghij",
         DT_END_ELLIPSIS | DT_SINGLELINE,
         {10, 20, 10 + w("abcdef..."), 33},
         "abcdef..."},
        {"the shortcut mark dropped",
         "&Ok && go",
         DT_SINGLELINE,
         {10, 20, 10 + w("Ok & go"), 33},
         "Ok & go"},
        {"the mark kept as it stands",
         "&Ok",
         DT_SINGLELINE | DT_NOPREFIX,
         {10, 20, 10 + w("&Ok"), 33},
         "&Ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingContext dc;
        Rect r{10, 20, 60, 50};
        EXPECT_EQ(DrawText(dc.handle(), c.text, &r, c.format), 13);
        const auto texts = dc.surface().of(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.shown);
        EXPECT_EQ(texts[0].rect, c.cell);
        EXPECT_TRUE(texts[0].clipped);
        EXPECT_EQ(texts[0].clip, (Rect{10, 20, 60, 50}));
    }
    // Measuring draws nothing and gives the text's extent; lines break at line breaks and,
    // asked to, between words.
    DrawingContext dc;
    Rect r{0, 0, 40, 0};
    EXPECT_EQ(DrawText(dc.handle(), "one two\nthree", &r, DT_CALCRECT), 26);
    EXPECT_EQ(r, (Rect{0, 0, std::max(w("one two"), w("three")), 26}));
    EXPECT_TRUE(dc.surface().empty());
    r = {0, 0, 40, 100};
    EXPECT_EQ(DrawText(dc.handle(), "one two three", &r, DT_WORDBREAK | DT_NOCLIP), 39);
    EXPECT_EQ(dc.surface().texts(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(dc.surface().ops()[0].clipped);
}

TEST_F(Gdi, FontsArePickedByTheirDescriptionAndStayWhileSelected) {
    DrawingContext dc;
    const HFONT big = CreateFont(24, 0, 0, 0, FW_BOLD, 1, 0, 0, 1, 0, 0, 0, 0, "Arial");
    LOGFONT lf;
    ASSERT_TRUE(GetObject(big, &lf));
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfItalic, 1);
    const HFONT old = SelectObject(dc.handle(), big);
    EXPECT_EQ(old, dialogFont());
    // A cell of 24 pixels: the face's em made so that its cell is that high; the bold face
    // measures the text wider than the regular one of its size.
    Size size;
    ASSERT_TRUE(GetTextExtentPoint32(dc.handle(), "AaBb", &size));
    LOGFONT regular = lf;
    regular.lfWeight = FW_NORMAL;
    EXPECT_EQ(size.cy, 24);
    EXPECT_EQ(size.cx, textExtent(lf, "AaBb"));
    EXPECT_GT(size.cx, textExtent(regular, "AaBb"));
    TextOut(dc.handle(), 0, 0, "AaBb");
    EXPECT_EQ(dc.surface().ops().back().font.lfWeight, FW_BOLD);
    EXPECT_EQ(dc.surface().ops().back().fontCell, 24);
    EXPECT_FALSE(DeleteObject(big)) << "selected into the context";
    SelectObject(dc.handle(), old);
    EXPECT_TRUE(DeleteObject(big));
    EXPECT_FALSE(DeleteObject(big)) << "gone";
    EXPECT_FALSE(DeleteObject(GetStockObject(NULL_BRUSH))) << "a stock object stays";
    EXPECT_FALSE(SelectObject(dc.handle(), big)) << "a deleted font is not taken";
}

TEST_F(Gdi, ShapesTakeThePenForTheirOutlineAndTheBrushForTheirInside) {
    DrawingContext dc;
    const HDC h = dc.handle();
    const HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
    const HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(h, red);
    MoveToEx(h, 1, 2);
    LineTo(h, 11, 2);
    LineTo(h, 11, 12);
    SelectObject(h, blue);
    Ellipse(h, 0, 0, 7, 7);
    SelectObject(h, HBRUSH{GetStockObject(NULL_BRUSH)});
    Rectangle(h, 20, 20, 30, 30);
    SelectObject(h, HPEN{GetStockObject(NULL_PEN)});
    LineTo(h, 50, 50);  // an invisible pen draws nothing
    const std::vector<DrawnOp>& ops = dc.surface().ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, Kind::Line);
    EXPECT_EQ(ops[0].from, (Point{1, 2}));
    EXPECT_EQ(ops[0].to, (Point{11, 2}));
    EXPECT_EQ(ops[1].from, (Point{11, 2})) << "from where the last line ended";
    EXPECT_EQ(ops[1].penWidth, 2);
    EXPECT_EQ(ops[1].colour, RGB(255, 0, 0));
    EXPECT_EQ(ops[2].kind, Kind::Ellipse);
    EXPECT_FALSE(ops[2].hollow);
    EXPECT_EQ(ops[2].fill, RGB(0, 0, 255));
    EXPECT_EQ(ops[3].kind, Kind::Rectangle);
    EXPECT_TRUE(ops[3].hollow);
}

TEST_F(Gdi, WhatIsPaintedOverIsGoneAndAFocusRectangleComesAndGoes) {
    DrawingContext dc;
    const HDC h = dc.handle();
    TextOut(h, 2, 2, "old");
    TextOut(h, 30, 2, "beside");
    const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(h, {0, 0, 28, 20}, white);
    TextOut(h, 2, 2, "new");
    EXPECT_EQ(dc.surface().texts(), (std::vector<std::string>{"beside", "new"}))
        << "the fill hides the text it covers whole, not the one beside it";
    DrawFocusRect(h, {0, 0, 28, 20});
    EXPECT_EQ(dc.surface().of(Kind::FocusRect).size(), 1u);
    DrawFocusRect(h, {0, 0, 28, 20});
    EXPECT_TRUE(dc.surface().of(Kind::FocusRect).empty()) << "drawn twice it is taken away";
    // A hollow brush fills nothing.
    const std::size_t before = dc.surface().ops().size();
    FillRect(h, {0, 0, 100, 100}, HBRUSH{GetStockObject(NULL_BRUSH)});
    EXPECT_EQ(dc.surface().ops().size(), before);
}

TEST_F(Gdi, BitmapsAreLoadedWithTheirColoursMappedAndCopiedPixelByPixel) {
    const HBITMAP mapped = CreateMappedBitmap("gdi_test", 7, {{RGB(192, 192, 192), RGB(1, 2, 3)}});
    ASSERT_TRUE(mapped);
    EXPECT_EQ(bitmapSize(mapped), (Size{2, 2}));
    EXPECT_EQ(bitmapResource(mapped), 7);
    EXPECT_FALSE(CreateMappedBitmap("gdi_test", 6, {})) << "no such bitmap";
    // A bitmap named without a file loads as the picture grey.
    EXPECT_EQ(bitmapSize(LoadBitmap("gdi_test", 9)), (Size{16, 16}));

    const HDC memory = CreateCompatibleDC(0);
    SelectObject(memory, mapped);
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(1, 2, 3)) << "the grey mapped";
    EXPECT_EQ(GetPixel(memory, 2, 0), CLR_INVALID);
    SetPixel(memory, 0, 1, RGB(7, 7, 7));
    DrawingContext dc;
    EXPECT_FALSE(SelectObject(dc.handle(), mapped)) << "only a memory context takes a bitmap";
    ASSERT_TRUE(StretchBlt(dc.handle(), 10, 10, 8, 8, memory, 0, 0, 2, 2, SRCCOPY));
    const auto blits = dc.surface().of(Kind::Bitmap);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].rect, (Rect{10, 10, 18, 18}));
    EXPECT_EQ(blits[0].picture, 7);
    EXPECT_EQ(blits[0].pictureWidth, 2);
    EXPECT_EQ(blits[0].pixels,
              (std::vector<std::uint32_t>{0xFF0000, 0x010203, 0x070707, 0x00FF00}));

    // Stretched into a bitmap of another size, through two memory contexts.
    const HBITMAP big = CreateCompatibleBitmap(0, 4, 4);
    const HDC into = CreateCompatibleDC(0);
    SelectObject(into, big);
    ASSERT_TRUE(StretchBlt(into, 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(into, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(into, 3, 3), RGB(0, 255, 0));
    EXPECT_EQ(bitmapResource(big), 7) << "it shows the picture now";
    EXPECT_FALSE(SelectObject(CreateCompatibleDC(0), big)) << "a bitmap goes into one context";
    EXPECT_FALSE(DeleteObject(mapped)) << "selected";
    DeleteDC(memory);
    DeleteDC(into);
    EXPECT_TRUE(DeleteObject(mapped));
    EXPECT_TRUE(DeleteObject(big));
}

TEST_F(Gdi, AnIconIsDrawnAtItsStandardSizeAndNamedByItsResource) {
    DrawingContext dc;
    EXPECT_FALSE(LoadIcon("gdi_test", 5));
    const HICON icon = LoadIcon("gdi_test", 8);
    ASSERT_TRUE(icon);
    EXPECT_EQ(LoadIcon("gdi_test", 8), icon) << "icons are shared";
    ASSERT_TRUE(DrawIcon(dc.handle(), 4, 6, icon));
    const auto icons = dc.surface().of(Kind::Icon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].rect,
              (Rect{4, 6, 4 + GetSystemMetrics(SM_CXICON), 6 + GetSystemMetrics(SM_CYICON)}));
    EXPECT_EQ(icons[0].module, "gdi_test");
    EXPECT_EQ(dc.surface().pictures(), (std::vector<int>{8}));
}

// A window that paints itself on WM_PAINT and counts its paints.
struct Painter : WindowProc {
    int paints = 0;
    LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg != WM_PAINT) return DefWindowProc(h, msg, wp, lp);
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(h, &ps);
        TextOut(dc, 0, 0, "painted " + std::to_string(++paints));
        EndPaint(h, &ps);
        return 0;
    }
};

TEST_F(Gdi, AWindowKeepsWhatIsDrawnOntoItAndPaintsAfreshWhenUncovered) {
    Painter painter;
    CreateParams p;
    p.className = "Static";
    p.style = WS_POPUP | WS_VISIBLE;
    p.rect = {0, 0, 100, 40};
    p.proc = &painter;
    const HWND h = CreateWindow(p);
    // Drawn through its device context outside a paint, the window keeps it.
    const HDC dc = GetDC(h);
    TextOut(dc, 0, 20, "between");
    ReleaseDC(h, dc);
    EXPECT_EQ(surfaceOf(h).texts(), (std::vector<std::string>{"between"}));
    // Uncovered, it paints itself whole.
    EXPECT_TRUE(PaintWindow(h));
    EXPECT_EQ(surfaceOf(h).texts(), (std::vector<std::string>{"painted 1"}));
    EXPECT_TRUE(paintedByItself(h));
    // Invalidated, it paints itself whole at once.
    EXPECT_TRUE(InvalidateRect(h));
    EXPECT_EQ(surfaceOf(h).texts(), (std::vector<std::string>{"painted 2"}));
    const Rect part{0, 0, 10, 10};
    EXPECT_TRUE(InvalidateRect(h, &part, false));
    EXPECT_EQ(surfaceOf(h).texts(), (std::vector<std::string>{"painted 3"}));
    // A window whose procedure does not paint is left to the platform's look.
    CreateParams plain = p;
    plain.proc = nullptr;
    const HWND other = CreateWindow(plain);
    EXPECT_FALSE(PaintWindow(other));
    EXPECT_TRUE(InvalidateRect(other));
    // A window that goes takes its surfaces with it, is invalidated no more, and all windows
    // forgotten at once take theirs.
    DestroyWindow(h);
    EXPECT_EQ(findSurface(h), nullptr);
    EXPECT_FALSE(InvalidateRect(h));
    EXPECT_EQ(painter.paints, 3);
    const HDC otherDc = GetDC(other);
    TextOut(otherDc, 0, 0, "kept");
    ReleaseDC(other, otherDc);
    ASSERT_NE(findSurface(other), nullptr);
    forgetAllWindows();
    EXPECT_EQ(findSurface(other), nullptr);
}

TEST_F(Gdi, ThePictureOfASurfaceDrawsExactlyItsOperations) {
    DrawingContext dc;
    const HDC h = dc.handle();
    const HBRUSH fill = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    FillRect(h, {1, 2, 11, 7}, fill);
    SetBkMode(h, TRANSPARENT);
    SetTextAlign(h, TA_CENTER);
    const Rect cell{0, 0, 30, 13};
    // Wider than the cell the screen gives it: drawn whole, as wide as its face draws it, and
    // cut at the cell.
    ExtTextOut(h, 15, 0, ETO_CLIPPED, &cell, "a long text.");
    DrawFocusRect(h, {0, 0, 4, 4});
    const std::string svg = surfaceSvg(dc.surface());
    EXPECT_NE(svg.find("<rect x=\"1\" y=\"2\" width=\"10\" height=\"5\" fill=\"#123456\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<svg x=\"0\" y=\"0\" width=\"30\" height=\"13\" viewBox=\"0 0 30 13\">"),
              std::string::npos)
        << "cut at its rectangle\n"
        << svg;
    const int left = 15 - textExtent(dialogLogFont(), "a long text.") / 2;
    EXPECT_NE(svg.find("<text x=\"" + std::to_string(left) +
                       "\" y=\"10\" font-family=\"DejaVu Sans\" font-size=\"11\" "
                       "fill=\"#000000\">a long text.</text>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.find("scale("), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke-dasharray=\"1 1\""), std::string::npos) << svg;
}

}  // namespace
