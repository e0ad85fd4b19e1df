// Device contexts and the drawing objects they draw with, as the platform's graphics interface
// offers them: fonts, pens, brushes, bitmaps and icons, the text, fill, line, shape, picture and
// frame operations, and text measuring. Nothing is painted on this machine: what is drawn into
// a device context is kept, in drawing order and with its places in the client area of the
// window it belongs to, on the window's surface (a control's, a dropped combo list's, a pop-up
// menu's), and the picture writer draws a window from its surfaces. A memory device context
// draws into the bitmap selected into it.
//
// A font draws with the installed face that answers its description (fonts/faces.h: a face not
// installed falls back as fontconfig falls back, to DejaVu Sans where the set-up installed it),
// and its texts are measured with that face at the font's size: each character by its own
// advance, kerned, the line as high as the face's cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/faces.h"
#include "win/types.h"

namespace plat::win {

using HDC = std::uintptr_t;  // 0 = none

// A drawing object; the kinds are told apart by their own types, which all pass as HGDIOBJ.
struct HGDIOBJ {
    std::uintptr_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const HGDIOBJ&) const = default;
};
struct HFONT : HGDIOBJ {};
struct HPEN : HGDIOBJ {};
struct HBRUSH : HGDIOBJ {};
struct HBITMAP : HGDIOBJ {};
// An icon of a module's resources (icons are shared: they are never destroyed).
struct HICON {
    std::uintptr_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const HICON&) const = default;
};

inline constexpr int FW_NORMAL = 400, FW_BOLD = 700;
inline constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    int lfHeight = 0;  // > 0 the cell's height, < 0 the characters' height, 0 the default
    int lfWidth = 0;   // the average character's width, 0 for the one that fits the height
    int lfEscapement = 0, lfOrientation = 0;
    int lfWeight = FW_NORMAL;
    std::uint8_t lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};  // Windows-1251
};

struct TEXTMETRIC {
    int tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
    int tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0;
};

inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5;
inline constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3,
                     BLACK_BRUSH = 4, NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6,
                     BLACK_PEN = 7, NULL_PEN = 8, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13,
                     DEFAULT_GUI_FONT = 17;
inline constexpr int TRANSPARENT = 1, OPAQUE = 2;
inline constexpr UINT TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
                      TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;
inline constexpr UINT ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4;
inline constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2,
                      DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                      DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
                      DT_END_ELLIPSIS = 0x8000;
inline constexpr UINT BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                      BDR_SUNKENINNER = 0x8;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
                      EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
                      EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
                      EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF;
inline constexpr UINT DFC_BUTTON = 4, DFCS_BUTTONPUSH = 0x10, DFCS_INACTIVE = 0x100,
                      DFCS_PUSHED = 0x200;
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// One operation kept on a surface, its places in the surface's client coordinates.
struct DrawnOp {
    enum class Kind { Fill, Text, Line, Ellipse, Rectangle, Icon, Bitmap, FocusRect, Edge, Frame };
    Kind kind = Kind::Fill;
    // Fill, Ellipse, Rectangle, Icon, Bitmap, FocusRect, Edge, Frame: the rectangle drawn; Text:
    // the text's cell, its extent from where the alignment put it.
    Rect rect;
    // Fill: the colour; Text: the text's colour; Line, and the outline of a shape: the pen's.
    COLORREF colour = 0;
    // Line: from `from` to `to` (the end point itself left out, as the platform draws lines).
    Point from, to;
    int penWidth = 1;
    int penStyle = PS_SOLID;  // PS_NULL: a shape without an outline
    // Ellipse, Rectangle: the inside, filled with `fill` unless hollow.
    bool hollow = false;
    COLORREF fill = 0;
    // Text: Windows-1251; the font as selected; the alignment of its reference point (TA_LEFT,
    // TA_CENTER, TA_RIGHT), which tells where the cell is anchored.
    std::string text;
    LOGFONT font;
    int fontCell = 0;  // the font's cell height in pixels
    UINT align = TA_LEFT;
    // Text: the cell filled with `background` first (an opaque background mode).
    bool opaque = false;
    COLORREF background = 0;
    // Text: only what lies inside `clip` shows.
    bool clipped = false;
    Rect clip;
    // Icon, Bitmap: the picture's module and resource id (0 for a bitmap made in code);
    // Bitmap: the pixels drawn (0xRRGGBB, rows from the top), stretched from their size onto
    // `rect`.
    std::string module;
    int picture = 0;
    int pictureWidth = 0, pictureHeight = 0;
    std::vector<std::uint32_t> pixels;
    // Edge: the edge kind and the sides (BDR_*, BF_*); Frame: the frame kind and state (DFC_*,
    // DFCS_*).
    UINT edge = 0, sides = 0;
};

// What one window (or one part of it) shows: the operations drawn into it since it was last
// painted whole. An opaque operation hides what lies wholly under it, so that what is kept is
// what the screen would show; a focus rectangle drawn where one stands takes it away, as the
// platform draws it by inverting.
class Surface {
  public:
    void add(DrawnOp op);
    void clear() { ops_.clear(); }
    const std::vector<DrawnOp>& ops() const { return ops_; }
    bool empty() const { return ops_.empty(); }
    // The operations of one kind, in drawing order.
    std::vector<DrawnOp> of(DrawnOp::Kind kind) const;
    // The texts drawn, in drawing order, each without the blanks at its ends; blank ones left
    // out.
    std::vector<std::string> texts() const;
    // The resource pictures drawn (icons and bitmaps), in drawing order.
    std::vector<int> pictures() const;
    // Whether anything is drawn in the rectangle.
    bool drawnIn(const Rect& r) const;

  private:
    std::vector<DrawnOp> ops_;
};

// The parts of a window that have surfaces of their own.
enum class SurfacePart { Client, DroppedList, PopupMenu, MenuBar };
// The surface of a window's part; made on first use, kept until the window goes.
Surface& surfaceOf(HWND hwnd, SurfacePart part = SurfacePart::Client);
const Surface* findSurface(HWND hwnd, SurfacePart part = SurfacePart::Client);

// ---- drawing objects

HFONT CreateFontIndirect(const LOGFONT& font);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 std::uint32_t italic, std::uint32_t underline, std::uint32_t strikeOut,
                 std::uint32_t charSet, std::uint32_t outPrecision, std::uint32_t clipPrecision,
                 std::uint32_t quality, std::uint32_t pitchAndFamily, std::string_view face);
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH GetSysColorBrush(int index);
HGDIOBJ GetStockObject(int which);
// Deletes an object made by one of the Create calls; stock objects and system colour brushes
// stay. False for none, a stock object, or one still selected into a device context.
bool DeleteObject(HGDIOBJ object);
// The font's description; false when `font` is none.
bool GetObject(HFONT font, LOGFONT* out);
// The dialog font of the platform, which controls draw with unless given another.
HFONT dialogFont();
// The description of the platform's menu font, as its non-client metrics give it.
LOGFONT menuFontOfSystem();

// Bitmap `id` of `module`'s resources with its colours mapped (each pixel of a `from` colour
// drawn in its `to` colour), as CreateMappedBitmap loads one; none when the module has no such
// bitmap. A bitmap named in the resources without a file of pixels loads as one of 16 x 16
// pixels of the surface grey.
struct COLORMAP {
    COLORREF from = 0, to = 0;
};
HBITMAP CreateMappedBitmap(std::string_view module, int id, const std::vector<COLORMAP>& map);
HBITMAP LoadBitmap(std::string_view module, int id);
// A bitmap of the size, every pixel black, to draw into through a memory device context.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Its size in pixels (0 x 0 for none); its resource id (0 for one made in code).
Size bitmapSize(HBITMAP bitmap);
int bitmapResource(HBITMAP bitmap);

// Icon `id` of `module`'s resources; none when the module has no such icon.
HICON LoadIcon(std::string_view module, int id);
// The module and the resource id an icon was loaded from ("" and 0 for none).
std::string iconModule(HICON icon);
int iconResource(HICON icon);

// ---- device contexts

// The device context of a window's client area, drawing onto its surface (GetDC; of the
// screen, drawing nowhere, for window 0, to measure with), and its release; while a window's
// WM_PAINT is handled, BeginPaint gives it emptied, to be painted whole.
struct PAINTSTRUCT {
    HDC hdc = 0;
    bool fErase = true;
    Rect rcPaint;
};
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// Whether a window's own procedure painted it when it was last sent WM_PAINT (through
// BeginPaint); the platform draws the look of its own controls otherwise.
bool paintedByItself(HWND hwnd);
// Sends WM_PAINT to the window, as the platform does when it is uncovered, and answers whether
// its procedure painted it.
bool PaintWindow(HWND hwnd);
// The window is to be drawn afresh: headless, it is at once (its owner drawing an owner-drawn
// control, its own procedure painting any other). The rectangle and the erasing aside.
bool InvalidateRect(HWND hwnd, const Rect* r = nullptr, bool erase = true);

// A memory device context, drawing into the bitmap selected into it (none at first).
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);

// While it lives, a device context that draws onto `surface` (the platform's own, for the
// owner-draw records it sends and for tests); `font` is selected into it at first.
class DrawingContext {
  public:
    explicit DrawingContext(Surface& surface, HFONT font = {});
    // One that keeps its own surface.
    DrawingContext();
    ~DrawingContext();
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;
    HDC handle() const { return dc_; }
    const Surface& surface() const { return *surface_; }

  private:
    Surface own_;
    Surface* surface_;
    HDC dc_ = 0;
};

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HFONT SelectObject(HDC dc, HFONT font);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
UINT SetTextAlign(HDC dc, UINT align);

bool GetTextExtentPoint32(HDC dc, std::string_view cp1251, Size* size);
bool GetTextMetrics(HDC dc, TEXTMETRIC* tm);

// Texts: at (x, y) as the text alignment anchors them, in the text colour, on the background
// colour in the opaque background mode. ExtTextOut fills `r` with the background colour first
// (ETO_OPAQUE) and shows only what lies inside it (ETO_CLIPPED).
bool TextOut(HDC dc, int x, int y, std::string_view cp1251);
bool ExtTextOut(HDC dc, int x, int y, UINT options, const Rect* r, std::string_view cp1251);
// A text in a rectangle: left, centred or right (DT_LEFT, DT_CENTER, DT_RIGHT), on one line
// at the top, centred or at the bottom (DT_SINGLELINE with DT_VCENTER or DT_BOTTOM), cut at the
// rectangle unless DT_NOCLIP, a text too wide for it ending in "..." (DT_END_ELLIPSIS); "&"
// marks the next character as its shortcut (drawn underlined: kept as it stands, the "&"
// dropped, "&&" one "&") unless DT_NOPREFIX. With DT_CALCRECT nothing is drawn and the
// rectangle becomes the text's extent. Answers the text's height.
int DrawText(HDC dc, std::string_view cp1251, Rect* r, UINT format);

int FillRect(HDC dc, const Rect& r, HBRUSH brush);
bool MoveToEx(HDC dc, int x, int y, Point* old = nullptr);
bool LineTo(HDC dc, int x, int y);
// The shapes in their bounding rectangles, outlined with the pen and filled with the brush.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
bool DrawFocusRect(HDC dc, const Rect& r);
bool DrawEdge(HDC dc, Rect* r, UINT edge, UINT sides);
bool DrawFrameControl(HDC dc, Rect* r, UINT kind, UINT state);
// An icon at its standard size (SM_CXICON x SM_CYICON), its top left at (x, y).
bool DrawIcon(HDC dc, int x, int y, HICON icon);
// Copies pixels of the bitmap selected into the memory context `source`, from (sx, sy) and
// `sw` x `sh` of them, onto (x, y) and `w` x `h` pixels of `dc`.
bool StretchBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                std::uint32_t rop);
bool BitBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, std::uint32_t rop);
// A pixel of a memory context's bitmap (CLR_INVALID outside it or without one), and setting one.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);

// ---- measuring

// The face a font draws with, at the em its height gives: a negative height is the em's, a
// positive one the cell's, none the dialog font's.
plat::fonts::Font faceOf(const LOGFONT& font);
// How much wider than its face a font draws its characters: 1, unless it asks for an average
// character width of its own.
double stretchOf(const LOGFONT& font);
// The font's metrics, as GetTextMetrics gives them for it.
TEXTMETRIC fontMetrics(const LOGFONT& font);
// How far a text (Windows-1251) advances in the font, exactly, and the whole pixels it takes.
double textAdvance(const LOGFONT& font, std::string_view cp1251);
int textExtent(const LOGFONT& font, std::string_view cp1251);
// The lines DrawText makes of a text in a box `width` pixels wide: broken at its line breaks
// and, with `wordBreak`, after the last word that fits, the blank there dropped; a word wider
// than the box is broken where it reaches the box's edge.
std::vector<std::string> brokenLines(const LOGFONT& font, std::string_view cp1251, int width,
                                     bool wordBreak);
// A line cut from its end, with "..." after it, until it fits `width` pixels, as DrawText's
// DT_END_ELLIPSIS shortens it; where not even "..." fits, as many of its dots as do.
std::string endEllipsis(const LOGFONT& font, std::string_view cp1251, int width);
// The description of the dialog font, which controls draw with.
LOGFONT dialogLogFont();

}  // namespace plat::win
