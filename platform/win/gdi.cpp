/*
 * Records drawing instead of rendering it: a device context with a surface adds operations to it,
 * while a memory context works on the pixels of the bitmap selected into it. Fonts, pens, brushes
 * and bitmaps live in one handle table, and contexts count what they have selected, so that
 * DeleteObject can refuse an object in use. A drawing call finds its context by handle, takes the
 * selected objects and settings from it and builds a DrawnOp; Surface::add then drops what the new
 * operation hides. Text is measured with the plat::fonts faces.
 */
#include "win/gdi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "res/resources.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/picture_cache.h"
#include "win/picture_texts.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"

namespace plat::win {

namespace {

// ---- rectangles

Rect intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Rectangles that do not meet give an empty one, never a negative one: {0, 0, 10, 10} with
    // {20, 0, 30, 10} has left 20 and right 10 at first, and right is then raised to 20.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Edges may coincide, so a rectangle lies inside itself; a fill repeated on the same rectangle
// thus replaces the earlier one in Surface::add.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlaps(const Rect& a, const Rect& b) {
    // Right and bottom are exclusive, so rectangles that only touch do not overlap: {0, 0, 10, 10}
    // and {10, 0, 20, 10} fail at 10 < 10.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Where an operation shows.
Rect boundsOf(const DrawnOp& op) {
    switch (op.kind) {
        case DrawnOp::Kind::Text:
            return op.clipped ? intersect(op.rect, op.clip) : op.rect;
        case DrawnOp::Kind::Line: {
            // Half the pen goes on either side, and one more at the right and bottom because those
            // edges are exclusive: a line from (0, 0) to (10, 0) with a pen of 3 has half 1 and
            // the bounds {-1, -1, 12, 2}.
            const int half = std::max(1, op.penWidth) / 2;
            return {std::min(op.from.x, op.to.x) - half, std::min(op.from.y, op.to.y) - half,
                    std::max(op.from.x, op.to.x) + half + 1,
                    std::max(op.from.y, op.to.y) + half + 1};
        }
        default:
            return op.rect;
    }
}

// The rectangle an operation paints over whole, if it does.
std::optional<Rect> coverOf(const DrawnOp& op) {
    switch (op.kind) {
        case DrawnOp::Kind::Fill:
        case DrawnOp::Kind::Bitmap:
        case DrawnOp::Kind::Frame:
            return op.rect;
        case DrawnOp::Kind::Rectangle:
            if (!op.hollow) return op.rect;
            return std::nullopt;
        case DrawnOp::Kind::Text:
            // An opaque text paints its background over the cell, but no further than its clip
            // reaches, hence boundsOf and not op.rect.
            if (op.opaque) return boundsOf(op);
            return std::nullopt;
        // Lines, ellipses, icons, edges and focus rectangles may leave part of their rectangle
        // showing, so they hide nothing drawn before them.
        default:
            return std::nullopt;
    }
}

// ---- objects

struct Object {
    enum class Type { Font, Pen, Brush, Bitmap } type = Type::Font;
    // Stock objects are shared by all who ask for them, so DeleteObject refuses them.
    bool stock = false;
    int selected = 0;  // the device contexts it is selected into
    LOGFONT font;
    int penStyle = PS_SOLID, penWidth = 1;
    COLORREF colour = 0;
    // A hollow brush paints nothing: FillRect returns without drawing, and a shape is marked
    // hollow.
    bool hollow = false;
    // A bitmap: its module and resource id (0 made in code), size and pixels (0xRRGGBB): a
    // picture's of the cache, shared, until something is drawn into it, its own from then on.
    std::string module;
    int resource = 0;
    int width = 0, height = 0;
    // A bitmap made blank holds its black pixels only once they are read or drawn into: most
    // are drawn over whole with a picture first, which they then share.
    PictureRef picture;
    // Holds the pixels only while `picture` is null; both are empty for a blank bitmap not yet
    // touched. Mutable because rgb() fills the blank one on its first reading.
    mutable std::vector<std::uint32_t> own;
    const std::vector<std::uint32_t>& rgb() const {
        if (picture) return picture->rgb;
        if (own.empty())
            own.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        return own;
    }
    // Copies before writing: the cache's picture is shared and must not change, so its pixels move
    // into `own` first. The picture has to be let go as well, since rgb() would otherwise go on
    // answering it.
    std::vector<std::uint32_t>& drawnInto() {
        if (picture) {
            own = picture->rgb;
            picture.reset();
        }
        if (own.empty())
            own.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        return own;
    }
};

// The handle table. Pointers to an element stay good while others are added, until that element
// itself is erased. Icons take their numbers from the same counter but are kept apart, so find()
// does not see them.
struct Objects {
    std::unordered_map<std::uintptr_t, Object> all;
    // The counter only goes up, so the handle of a deleted object is not given out again, and 0
    // stays free to mean no object.
    std::uintptr_t next = 0x10000;
    std::map<int, std::uintptr_t> stock;
    std::map<int, std::uintptr_t> sysBrushes;
    std::map<std::pair<std::string, int>, std::uintptr_t> icons;
    std::map<std::uintptr_t, std::pair<std::string, int>> iconOf;
};

Objects& objects() {
    static Objects& o = *new Objects;
    return o;
}

std::uintptr_t add(Object o) {
    Objects& all = objects();
    const std::uintptr_t h = all.next++;
    all.all.emplace(h, std::move(o));
    return h;
}

Object* find(HGDIOBJ h) {
    auto& all = objects().all;
    const auto it = all.find(h.value);
    return it == all.end() ? nullptr : &it->second;
}

// A handle of another type counts as none, so a pen passed where a brush belongs is refused like
// an unknown handle.
Object* find(HGDIOBJ h, Object::Type type) {
    Object* o = find(h);
    return o && o->type == type ? o : nullptr;
}

LOGFONT fontOf(std::string_view face, int height, int weight) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWeight = weight;
    f.lfCharSet = 1;
    // A longer face name is cut so that the last place of the array stays free.
    const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::memcpy(f.lfFaceName, face.data(), n);
    return f;
}

// Each stock object is made when first asked for and kept, so later calls answer the same handle.
// An unknown number answers 0 and stores nothing.
std::uintptr_t stockObject(int which) {
    Objects& all = objects();
    if (const auto it = all.stock.find(which); it != all.stock.end()) return it->second;
    Object o;
    o.stock = true;
    switch (which) {
        case WHITE_BRUSH:
        case LTGRAY_BRUSH:
        case GRAY_BRUSH:
        case DKGRAY_BRUSH:
        case BLACK_BRUSH: {
            static constexpr COLORREF greys[] = {RGB(255, 255, 255), RGB(192, 192, 192),
                                                 RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
            o.type = Object::Type::Brush;
            // The platform numbers these brushes from 0, white, to 4, black, so the number is the
            // index: GRAY_BRUSH is 2 and gives 128, 128, 128. The table must keep that order.
            o.colour = greys[which];
            break;
        }
        case NULL_BRUSH:
            o.type = Object::Type::Brush;
            o.hollow = true;
            break;
        case WHITE_PEN:
        case BLACK_PEN:
        case NULL_PEN:
            o.type = Object::Type::Pen;
            o.colour = which == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
            o.penStyle = which == NULL_PEN ? PS_NULL : PS_SOLID;
            break;
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            // The dialog font: MS Sans Serif of 8 points, characters 11 pixels high.
            o.type = Object::Type::Font;
            o.font = dialogLogFont();
            if (which == SYSTEM_FONT) o.font.lfWeight = FW_BOLD;
            break;
        default:
            return 0;
    }
    const std::uintptr_t h = add(std::move(o));
    all.stock.emplace(which, h);
    return h;
}

// ---- device contexts

struct Context {
    Surface* surface = nullptr;  // nullptr for a memory context
    HWND window = 0;
    bool painting = false;
    HFONT font;
    HPEN pen;
    HBRUSH brush;
    HBITMAP bitmap;
    COLORREF text = RGB(0, 0, 0), background = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT align = TA_LEFT | TA_TOP;
    // The current position: MoveToEx sets it, LineTo moves it, and text starts from it under
    // TA_UPDATECP.
    Point at;
};

struct Contexts {
    std::unordered_map<HDC, Context> all;
    // Counted up and not reused, so a handle kept after its context was closed finds nothing
    // rather than someone else's context.
    HDC next = 0x20000;
};

Contexts& contexts() {
    static Contexts& c = *new Contexts;
    return c;
}

Context* contextOf(HDC dc) {
    auto& all = contexts().all;
    const auto it = all.find(dc);
    return it == all.end() ? nullptr : &it->second;
}

// An unknown or null handle is passed over, so callers may hand in a bitmap slot that was never
// filled.
void hold(HGDIOBJ h, int by) {
    if (Object* o = find(h)) o->selected += by;
}

HDC openContext(Surface* surface, HWND window, HFONT font) {
    Context c;
    c.surface = surface;
    c.window = window;
    c.font = font ? font : dialogFont();
    c.pen = HPEN{{stockObject(BLACK_PEN)}};
    c.brush = HBRUSH{{stockObject(WHITE_BRUSH)}};
    // The starting objects are counted like selected ones, because closeContext takes one off for
    // whatever stands in each slot.
    for (HGDIOBJ h : {HGDIOBJ(c.font), HGDIOBJ(c.pen), HGDIOBJ(c.brush)}) hold(h, 1);
    const HDC dc = contexts().next++;
    contexts().all.emplace(dc, c);
    return dc;
}

bool closeContext(HDC dc) {
    Context* c = contextOf(dc);
    if (!c) return false;
    // Each slot gives its count back before the context goes; otherwise DeleteObject would go on
    // refusing those objects for good.
    for (HGDIOBJ h : {HGDIOBJ(c->font), HGDIOBJ(c->pen), HGDIOBJ(c->brush), HGDIOBJ(c->bitmap)})
        hold(h, -1);
    contexts().all.erase(dc);
    return true;
}

struct WindowSurfaces {
    std::map<std::pair<HWND, SurfacePart>, Surface> all;
    // The windows that called BeginPaint since PaintWindow last took their mark away.
    std::set<HWND> paintedItself;
};

void forgetSurfacesOf(HWND hwnd);
void forgetAllSurfaces();

WindowSurfaces& windowSurfaces() {
    // A window that goes takes its surfaces with it.
    static WindowSurfaces& s = []() -> WindowSurfaces& {
        // Registered along with the first use, so the clean-up is in place before any surface
        // exists and is registered only once.
        watchWindowsForgotten({&forgetSurfacesOf, &forgetAllSurfaces});
        return *new WindowSurfaces;
    }();
    return s;
}

const LOGFONT& fontIn(const Context& c) {
    static const LOGFONT none = dialogLogFont();
    const Object* o = find(c.font, Object::Type::Font);
    // A handle that names no font measures and draws as the dialog font, so callers need no check.
    return o ? o->font : none;
}

int textWidthIn(const Context& c, std::string_view text) {
    return textExtent(fontIn(c), text);
}

Object* bitmapIn(const Context& c) {
    return find(c.bitmap, Object::Type::Bitmap);
}

void draw(Context& c, DrawnOp op) {
    // Without a surface the operation is dropped: a memory context deals in pixels, which
    // FillRect, StretchBlt and SetPixel write directly.
    if (c.surface) c.surface->add(std::move(op));
}

// One text at its cell's top left.
void drawText(Context& c, std::string_view text, Rect cell, UINT anchor, const Rect* clip) {
    DrawnOp op;
    op.kind = DrawnOp::Kind::Text;
    op.rect = cell;
    op.colour = c.text;
    op.text = text;
    // The font's description is copied, not its handle, so the operation stays whole after the
    // font is deleted or the context closed.
    op.font = fontIn(c);
    op.fontCell = fontMetrics(op.font).tmHeight;
    op.align = anchor;
    op.opaque = c.bkMode == OPAQUE;
    op.background = c.background;
    if (clip) {
        op.clipped = true;
        op.clip = *clip;
    }
    draw(c, std::move(op));
}

std::uint32_t rgbOfColour(COLORREF c) {
    // A COLORREF has red in its lowest byte, a bitmap's pixel has it in the highest of three:
    // RGB(1, 2, 3) is 0x030201 and becomes 0x010203.
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

COLORREF colourOfRgb(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void forgetSurfacesOf(HWND hwnd) {
    WindowSurfaces& s = windowSurfaces();
    // A part added to SurfacePart has to be listed here too, or its surface would outlast the
    // window.
    for (SurfacePart part : {SurfacePart::Client, SurfacePart::DroppedList, SurfacePart::PopupMenu,
                             SurfacePart::MenuBar})
        s.all.erase({hwnd, part});
    s.paintedItself.erase(hwnd);
}

void forgetAllSurfaces() {
    windowSurfaces().all.clear();
    windowSurfaces().paintedItself.clear();
}

}  // namespace

// ---- surfaces

void Surface::add(DrawnOp op) {
    // The platform draws focus rectangles by inverting, so a second one on the same rectangle
    // takes the first away: two calls leave nothing, a third shows it again. It must match
    // exactly; one moved by a pixel is added beside the first.
    if (op.kind == DrawnOp::Kind::FocusRect) {
        const auto standing = std::find_if(ops_.begin(), ops_.end(), [&](const DrawnOp& o) {
            return o.kind == DrawnOp::Kind::FocusRect && o.rect == op.rect;
        });
        if (standing != ops_.end()) {
            ops_.erase(standing);
            return;
        }
    }
    // Operations hidden whole go, which keeps the list from growing with every repaint; one hidden
    // in part stays. A text in {5, 5, 50, 18} goes when a fill of {0, 0, 100, 100} arrives, but a
    // fill of {0, 0, 20, 20} leaves it. The new operation is appended after this, so the list
    // keeps the order of drawing.
    if (const std::optional<Rect> cover = coverOf(op))
        std::erase_if(ops_, [&](const DrawnOp& o) { return inside(boundsOf(o), *cover); });
    ops_.push_back(std::move(op));
}

std::vector<DrawnOp> Surface::of(DrawnOp::Kind kind) const {
    std::vector<DrawnOp> out;
    for (const DrawnOp& o : ops_)
        if (o.kind == kind) out.push_back(o);
    return out;
}

std::vector<std::string> Surface::texts() const {
    std::vector<std::string> out;
    for (const DrawnOp& o : ops_) {
        if (o.kind != DrawnOp::Kind::Text) continue;
        // A text of blanks alone is left out, and the others lose the blanks at both ends: for two
        // blanks, "OK" and a blank, first is 2, last is 3, and the length is 3 - 2 + 1 = 2.
        const std::size_t first = o.text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        out.push_back(o.text.substr(first, o.text.find_last_not_of(' ') - first + 1));
    }
    return out;
}

std::vector<int> Surface::pictures() const {
    std::vector<int> out;
    // Bitmaps made in code have resource 0 and are left out; a picture drawn twice in different
    // places is listed twice.
    for (const DrawnOp& o : ops_)
        if ((o.kind == DrawnOp::Kind::Icon || o.kind == DrawnOp::Kind::Bitmap) && o.picture)
            out.push_back(o.picture);
    return out;
}

// Goes by boundsOf, so a clipped text counts only where it shows, and an operation that just
// touches the rectangle does not count.
bool Surface::drawnIn(const Rect& r) const {
    return std::any_of(ops_.begin(), ops_.end(),
                       [&](const DrawnOp& o) { return overlaps(boundsOf(o), r); });
}

Surface& surfaceOf(HWND hwnd, SurfacePart part) {
    // Makes an empty surface when there is none, where findSurface only looks. References into a
    // std::map last while other entries come and go, which the contexts need, as they keep a
    // pointer to their surface.
    return windowSurfaces().all[{hwnd, part}];
}

const Surface* findSurface(HWND hwnd, SurfacePart part) {
    const auto& all = windowSurfaces().all;
    const auto it = all.find({hwnd, part});
    return it == all.end() ? nullptr : &it->second;
}

// ---- objects

HFONT CreateFontIndirect(const LOGFONT& font) {
    Object o;
    o.type = Object::Type::Font;
    o.font = font;
    // The caller's array may be full to its last place, so the name is made to end there.
    o.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return HFONT{{add(std::move(o))}};
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 std::uint32_t italic, std::uint32_t underline, std::uint32_t strikeOut,
                 std::uint32_t charSet, std::uint32_t outPrecision, std::uint32_t clipPrecision,
                 std::uint32_t quality, std::uint32_t pitchAndFamily, std::string_view face) {
    LOGFONT f = fontOf(face, height, weight);
    f.lfWidth = width;
    f.lfEscapement = escapement;
    f.lfOrientation = orientation;
    // The call takes 32-bit numbers and the structure keeps a byte of each, so only the low eight
    // bits survive.
    f.lfItalic = static_cast<std::uint8_t>(italic);
    f.lfUnderline = static_cast<std::uint8_t>(underline);
    f.lfStrikeOut = static_cast<std::uint8_t>(strikeOut);
    f.lfCharSet = static_cast<std::uint8_t>(charSet);
    f.lfOutPrecision = static_cast<std::uint8_t>(outPrecision);
    f.lfClipPrecision = static_cast<std::uint8_t>(clipPrecision);
    f.lfQuality = static_cast<std::uint8_t>(quality);
    f.lfPitchAndFamily = static_cast<std::uint8_t>(pitchAndFamily);
    return CreateFontIndirect(f);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    Object o;
    o.type = Object::Type::Pen;
    o.penStyle = style;
    // A width of 0 or less becomes one pixel, as a width of 0 does on the platform.
    o.penWidth = std::max(1, width);
    o.colour = colour;
    return HPEN{{add(std::move(o))}};
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    Object o;
    o.type = Object::Type::Brush;
    o.colour = colour;
    return HBRUSH{{add(std::move(o))}};
}

HBRUSH GetSysColorBrush(int index) {
    // The brush follows the colour: one is made afresh when the colour changed.
    Objects& all = objects();
    const COLORREF colour = GetSysColor(index);
    if (const auto it = all.sysBrushes.find(index); it != all.sysBrushes.end())
        if (const Object* o = find(HGDIOBJ{it->second}); o && o->colour == colour)
            return HBRUSH{{it->second}};
    Object o;
    o.type = Object::Type::Brush;
    o.stock = true;
    o.colour = colour;
    const std::uintptr_t h = add(std::move(o));
    // The map moves on to the new brush, but the old one stays in the object table: a handle that
    // a caller still holds or has selected keeps its old colour and stays valid.
    all.sysBrushes[index] = h;
    return HBRUSH{{h}};
}

HGDIOBJ GetStockObject(int which) {
    return HGDIOBJ{stockObject(which)};
}

bool DeleteObject(HGDIOBJ object) {
    Object* o = find(object);
    // An object still selected is refused, so the caller must first select another in its place or
    // close the context. Unknown handles and stock objects answer false too.
    if (!o || o->stock || o->selected > 0) return false;
    objects().all.erase(object.value);
    return true;
}

bool GetObject(HFONT font, LOGFONT* out) {
    const Object* o = find(font, Object::Type::Font);
    if (!o || !out) return false;
    *out = o->font;
    return true;
}

HFONT dialogFont() {
    return HFONT{{stockObject(DEFAULT_GUI_FONT)}};
}

LOGFONT menuFontOfSystem() {
    return dialogLogFont();
}

HBITMAP CreateMappedBitmap(std::string_view module, int id, const std::vector<COLORMAP>& map) {
    const res::Module* m = res::findModule(module);
    // A bitmap that the module does not list gives an empty handle; one that is listed but has no
    // pixels goes on below.
    if (!m || !m->bitmaps.count(id)) return {};
    Object o;
    o.type = Object::Type::Bitmap;
    o.module = module;
    o.resource = id;
    std::vector<PixelMapping> colours;
    colours.reserve(map.size());
    // The cache works with pixels in 0xRRGGBB, so both colours of each pair are turned round from
    // COLORREF first.
    for (const COLORMAP& e : map) colours.push_back({rgbOfColour(e.from), rgbOfColour(e.to)});
    // A bitmap named without a file of pixels loads as the picture's grey.
    const std::string* file = res::loadBitmapFile(module, id);
    o.picture = pictureCache().mapped(file ? std::string_view(*file) : std::string_view(), colours);
    o.width = o.picture->width;
    o.height = o.picture->height;
    return HBITMAP{{add(std::move(o))}};
}

HBITMAP LoadBitmap(std::string_view module, int id) {
    return CreateMappedBitmap(module, id, {});
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    // Sizes outside 1 to 4096 give an empty handle. The upper bound also keeps the pixel index
    // within an int, since 4096 * 4096 is 16777216. The context is not read.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return {};
    Object o;
    o.type = Object::Type::Bitmap;
    o.width = width;
    o.height = height;
    return HBITMAP{{add(std::move(o))}};
}

Size bitmapSize(HBITMAP bitmap) {
    const Object* o = find(bitmap, Object::Type::Bitmap);
    return o ? Size{o->width, o->height} : Size{};
}

int bitmapResource(HBITMAP bitmap) {
    const Object* o = find(bitmap, Object::Type::Bitmap);
    return o ? o->resource : 0;
}

HICON LoadIcon(std::string_view module, int id) {
    if (!res::hasIcon(module, id)) return {};
    Objects& all = objects();
    const std::pair<std::string, int> key{std::string(module), id};
    // The same icon asked for again answers the same handle. Two maps are kept in step: `icons`
    // leads from module and id to the handle, `iconOf` back again for DrawIcon, iconModule and
    // iconResource.
    if (const auto it = all.icons.find(key); it != all.icons.end()) return HICON{it->second};
    const std::uintptr_t h = all.next++;
    all.icons.emplace(key, h);
    all.iconOf.emplace(h, key);
    return HICON{h};
}

std::string iconModule(HICON icon) {
    const auto& of = objects().iconOf;
    const auto it = of.find(icon.value);
    return it == of.end() ? std::string() : it->second.first;
}

int iconResource(HICON icon) {
    const auto& of = objects().iconOf;
    const auto it = of.find(icon.value);
    return it == of.end() ? 0 : it->second.second;
}

// ---- device contexts

HDC GetDC(HWND hwnd) {
    // Without a window the context has no surface: text can be measured in it, but operations
    // drawn in it are not kept.
    if (!hwnd) return openContext(nullptr, 0, {});
    if (!IsWindow(hwnd)) return 0;
    // The surface is not cleared here, unlike in BeginPaint, so drawing adds to what already
    // stands there.
    return openContext(&surfaceOf(hwnd), hwnd, {});
}

int ReleaseDC(HWND, HDC dc) {
    return closeContext(dc) ? 1 : 0;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    if (!IsWindow(hwnd)) return 0;
    Surface& s = surfaceOf(hwnd);
    // A paint starts from nothing, so operations of the last one do not linger where the new one
    // draws nothing.
    s.clear();
    // PaintWindow reads this mark after sending WM_PAINT to learn whether the window painted
    // itself.
    windowSurfaces().paintedItself.insert(hwnd);
    const HDC dc = openContext(&s, hwnd, {});
    contextOf(dc)->painting = true;
    if (ps) {
        ps->hdc = dc;
        ps->fErase = true;
        ps->rcPaint = GetClientRect(hwnd);
    }
    return dc;
}

bool EndPaint(HWND, const PAINTSTRUCT* ps) {
    // The context is found through the structure, so the one BeginPaint filled must come back
    // here; until then the context stays open and its objects count as selected.
    return ps && closeContext(ps->hdc);
}

bool paintedByItself(HWND hwnd) {
    return windowSurfaces().paintedItself.count(hwnd) != 0;
}

bool PaintWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return false;
    // The old mark goes first, or a window that painted itself last time would answer true without
    // having done so now.
    windowSurfaces().paintedItself.erase(hwnd);
    SendMessage(hwnd, WM_PAINT, 0, 0);
    return paintedByItself(hwnd);
}

bool InvalidateRect(HWND hwnd, const Rect*, bool) {
    if (!IsWindow(hwnd)) return false;
    // Painting happens at once, before the call returns, and covers the whole window: the
    // rectangle and the erase flag are not used. A control whose paint() answers true is done; any
    // other window is sent WM_PAINT, so a call from its own WM_PAINT handler starts that handler
    // again.
    if (const Control* c = controlOf(hwnd); c && c->paint(hwnd)) return true;
    PaintWindow(hwnd);
    return true;
}

HDC CreateCompatibleDC(HDC) {
    return openContext(nullptr, 0, {});
}

bool DeleteDC(HDC dc) {
    const Context* c = contextOf(dc);
    // Only contexts without a surface are closed here; those on a window end with ReleaseDC or
    // EndPaint.
    return c && !c->surface && closeContext(dc);
}

// The surface is not copied and has to outlive this object, which draws into it until the
// destructor closes the context.
DrawingContext::DrawingContext(Surface& surface, HFONT font) : surface_(&surface) {
    dc_ = openContext(surface_, 0, font);
}

DrawingContext::DrawingContext() : surface_(&own_) {
    dc_ = openContext(surface_, 0, {});
}

DrawingContext::~DrawingContext() {
    closeContext(dc_);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    Context* c = contextOf(dc);
    Object* o = find(object);
    // A null handle changes nothing. The first bitmap selected into a context gets an empty handle
    // back, and selecting that does not take the bitmap out: it stays held until another replaces
    // it or the context is closed.
    if (!c || !o) return {};
    // The typed handles derive from HGDIOBJ, so one pointer can stand for whichever slot the
    // object's type calls for.
    HGDIOBJ* slot = nullptr;
    switch (o->type) {
        case Object::Type::Font:
            slot = &c->font;
            break;
        case Object::Type::Pen:
            slot = &c->pen;
            break;
        case Object::Type::Brush:
            slot = &c->brush;
            break;
        case Object::Type::Bitmap:
            // Only a memory context takes a bitmap, and a bitmap goes into one at a time.
            if (c->surface || (o->selected > 0 && c->bitmap != object)) return {};
            slot = &c->bitmap;
            break;
    }
    const HGDIOBJ old = *slot;
    // One off the old and one on the new, so selecting the object that is already there leaves its
    // count as it was.
    hold(old, -1);
    *slot = object;
    hold(object, 1);
    return old;
}

HFONT SelectObject(HDC dc, HFONT font) {
    // The conversion to HGDIOBJ picks the general overload; without it this function would call
    // itself. The same holds for the three below.
    return HFONT{SelectObject(dc, HGDIOBJ(font))};
}
HPEN SelectObject(HDC dc, HPEN pen) {
    return HPEN{SelectObject(dc, HGDIOBJ(pen))};
}
HBRUSH SelectObject(HDC dc, HBRUSH brush) {
    return HBRUSH{SelectObject(dc, HGDIOBJ(brush))};
}
HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
    return HBITMAP{SelectObject(dc, HGDIOBJ(bitmap))};
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    Context* c = contextOf(dc);
    // The old colour is answered so that the caller can put it back; CLR_INVALID means there is no
    // such context.
    return c ? std::exchange(c->text, colour) : CLR_INVALID;
}
COLORREF GetTextColor(HDC dc) {
    const Context* c = contextOf(dc);
    return c ? c->text : CLR_INVALID;
}
COLORREF SetBkColor(HDC dc, COLORREF colour) {
    Context* c = contextOf(dc);
    return c ? std::exchange(c->background, colour) : CLR_INVALID;
}
COLORREF GetBkColor(HDC dc) {
    const Context* c = contextOf(dc);
    return c ? c->background : CLR_INVALID;
}
int SetBkMode(HDC dc, int mode) {
    Context* c = contextOf(dc);
    // Any other mode is refused with 0, and the one in force stays.
    if (!c || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    return std::exchange(c->bkMode, mode);
}
UINT SetTextAlign(HDC dc, UINT align) {
    Context* c = contextOf(dc);
    // Failure is all bits set because 0 is itself a valid alignment, TA_LEFT | TA_TOP.
    return c ? std::exchange(c->align, align) : 0xFFFFFFFFu;
}

plat::fonts::Font faceOf(const LOGFONT& font) {
    plat::fonts::FontRequest asked;
    // Bounded by the array, since the name may fill it without an ending zero.
    asked.family = std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    // A weight of 0 or less asks for no particular one and gets the normal; the rest are held
    // within 1 to 1000.
    asked.weight = font.lfWeight > 0 ? std::clamp(font.lfWeight, 1, 1000) : FW_NORMAL;
    asked.italic = font.lfItalic != 0;
    // The dialog font's em where the font gives no height.
    asked.pixels = font.lfHeight < 0 ? -static_cast<double>(font.lfHeight) : kDialogFontPixels;
    const plat::fonts::Font face(asked);
    // A negative height is the em in pixels, so -11 asks for 11 and the face is ready. A positive
    // one is the height of the whole cell, which only a face can turn into an em: the first face
    // does that, and a second is made in the size found.
    if (font.lfHeight <= 0) return face;
    asked.pixels = face.emOfCell(font.lfHeight);
    return plat::fonts::Font(asked);
}

double stretchOf(const LOGFONT& font) {
    // A width given is met by stretching the characters evenly: 6 for a face that averages 5 gives
    // 1.2. A width of 0 or less leaves the face as it is.
    return font.lfWidth > 0 ? static_cast<double>(font.lfWidth) / faceOf(font).averageWidth() : 1;
}

TEXTMETRIC fontMetrics(const LOGFONT& font) {
    const plat::fonts::Font face = faceOf(font);
    TEXTMETRIC tm;
    tm.tmHeight = face.height();
    tm.tmAscent = face.ascent();
    tm.tmDescent = face.descent();
    tm.tmInternalLeading = face.internalLeading();
    tm.tmExternalLeading = face.externalLeading();
    tm.tmAveCharWidth = font.lfWidth > 0 ? font.lfWidth : face.averageWidth();
    // The widest character is stretched in the same proportion as the average one: a maximum of 20
    // with an average of 5 asked for as 6 gives 20 * 6 / 5 = 24.
    tm.tmMaxCharWidth = static_cast<int>(std::lround(
        face.maxWidth() * static_cast<double>(tm.tmAveCharWidth) / face.averageWidth()));
    tm.tmWeight = font.lfWeight > 0 ? font.lfWeight : FW_NORMAL;
    return tm;
}

double textAdvance(const LOGFONT& font, std::string_view cp1251) {
    // Not rounded here; textExtent rounds once for the whole text, so errors do not add up from
    // character to character.
    return faceOf(font).advance(cp1251) * stretchOf(font);
}

// Part of a pixel counts as a whole one: 10.2 gives 11, while 10.0000000001 gives 10.
int textExtent(const LOGFONT& font, std::string_view cp1251) {
    // A hair's allowance, so that an advance whole in pixels is not rounded up past it.
    return static_cast<int>(std::ceil(textAdvance(font, cp1251) - 1e-9));
}

// Splits at line breaks first and then, with `wordBreak`, each piece by width. Empty lines are
// kept, as they take up height: a text with two line breaks in a row has an empty line between,
// and an empty text gives one empty line.
std::vector<std::string> brokenLines(const LOGFONT& font, std::string_view cp1251, int width,
                                     bool wordBreak) {
    const plat::fonts::Font face = faceOf(font);
    // The width is divided by the stretch once, so that the face's own advances can be compared
    // with it: 120 pixels at a stretch of 1.2 are room for 100.
    const double room = std::max(0, width) / stretchOf(font);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (true) {
        const std::size_t nl = cp1251.find('\n', at);
        std::string_view line = cp1251.substr(at, nl == std::string_view::npos ? nl : nl - at);
        // A carriage return before the line break belongs to the break and is not shown.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        while (wordBreak && face.advance(line) > room + 1e-9) {
            // The words that fit, up to the blank after the last of them; a word that does not
            // fit by itself is broken where it reaches the edge, one character at the least.
            const std::size_t fits = face.fitting(line, room);
            // With room for six characters, "ab cd ef" gives fits 6, which is the "e"; the search
            // back finds the blank at 5, so the line is "ab cd", the blank is dropped and "ef"
            // goes on to the next line.
            std::size_t cut = line[fits] == ' ' ? fits : line.rfind(' ', fits);
            if (cut == std::string_view::npos || cut == 0) cut = std::max<std::size_t>(1, fits);
            lines.emplace_back(line.substr(0, cut));
            line.remove_prefix(line[cut] == ' ' ? cut + 1 : cut);
        }
        lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        at = nl + 1;
    }
    return lines;
}

std::string endEllipsis(const LOGFONT& font, std::string_view cp1251, int width) {
    if (textExtent(font, cp1251) <= width) return std::string(cp1251);
    const plat::fonts::Font face = faceOf(font);
    const double stretch = stretchOf(font), room = std::max(0, width) / stretch;
    constexpr std::string_view dots = "...";
    const double dotsWide = face.advance(dots);
    // Too narrow even for the dots: as many of them as fit are answered, which may be none, and
    // nothing of the text.
    if (dotsWide > room + 1e-9) return std::string(dots.substr(0, face.fitting(dots, room)));
    // The kerning between the last character kept and the first dot counts too.
    std::size_t keep = face.fitting(cp1251, room - dotsWide);
    while (keep > 0 &&
           face.advance(std::string(cp1251.substr(0, keep)) + std::string(dots)) > room + 1e-9)
        --keep;
    return std::string(cp1251.substr(0, keep)) + std::string(dots);
}

LOGFONT dialogLogFont() {
    // The minus sign makes the height an em and not the height of the cell (see faceOf).
    return fontOf(kDialogFace, -kDialogFontPixels, FW_NORMAL);
}

bool GetTextExtentPoint32(HDC dc, std::string_view cp1251, Size* size) {
    const Context* c = contextOf(dc);
    if (!c || !size) return false;
    *size = {textWidthIn(*c, cp1251), fontMetrics(fontIn(*c)).tmHeight};
    return true;
}

bool GetTextMetrics(HDC dc, TEXTMETRIC* tm) {
    const Context* c = contextOf(dc);
    if (!c || !tm) return false;
    *tm = fontMetrics(fontIn(*c));
    return true;
}

bool TextOut(HDC dc, int x, int y, std::string_view cp1251) {
    return ExtTextOut(dc, x, y, 0, nullptr, cp1251);
}

bool ExtTextOut(HDC dc, int x, int y, UINT options, const Rect* r, std::string_view cp1251) {
    Context* c = contextOf(dc);
    if (!c) return false;
    // The rectangle is filled before the text is added, since operations show in the order they
    // are drawn.
    if ((options & ETO_OPAQUE) && r) {
        DrawnOp fill;
        fill.kind = DrawnOp::Kind::Fill;
        fill.rect = *r;
        fill.colour = c->background;
        draw(*c, std::move(fill));
    }
    // With this flag the position given in the call is set aside for the context's current one.
    if (c->align & TA_UPDATECP) {
        x = c->at.x;
        y = c->at.y;
    }
    const TEXTMETRIC tm = fontMetrics(fontIn(*c));
    const int w = textWidthIn(*c, cp1251);
    // TA_CENTER, 6, contains the bit of TA_RIGHT, 2, so it serves as the mask for the horizontal
    // choice, and the result must be compared whole, not bit by bit. TA_BASELINE, 24, does the
    // same for TA_BOTTOM, 8.
    const UINT horizontal = c->align & TA_CENTER;
    // Centred on x = 100, a text 31 wide starts at 100 - 15 = 85.
    const int left = horizontal == TA_CENTER ? x - w / 2 : horizontal == TA_RIGHT ? x - w : x;
    const UINT vertical = c->align & TA_BASELINE;
    const int top = vertical == TA_BASELINE ? y - tm.tmAscent
                    : vertical == TA_BOTTOM ? y - tm.tmHeight
                                            : y;
    // A left-aligned text moves the position to its right end, so that the next call goes on from
    // there.
    if (c->align & TA_UPDATECP) c->at.x = horizontal == TA_LEFT ? left + w : c->at.x;
    const bool clip = (options & ETO_CLIPPED) && r;
    // An empty text adds no operation, so with ETO_OPAQUE the call leaves just the fill.
    if (!cp1251.empty())
        drawText(*c, cp1251, {left, top, left + w, top + tm.tmHeight}, horizontal,
                 clip ? r : nullptr);
    return true;
}

int DrawText(HDC dc, std::string_view cp1251, Rect* r, UINT format) {
    Context* c = contextOf(dc);
    if (!c || !r) return 0;
    // The shortcut marks go before anything is measured, so they take no width in breaking,
    // centring or DT_CALCRECT.
    const std::string shown =
        (format & DT_NOPREFIX) ? std::string(cp1251) : withoutShortcutMarks(cp1251);
    const TEXTMETRIC tm = fontMetrics(fontIn(*c));
    // The lines: one for a single-line text, else broken at line breaks and, with DT_WORDBREAK,
    // between words that would run past the rectangle.
    const LOGFONT& font = fontIn(*c);
    std::vector<std::string> lines =
        (format & DT_SINGLELINE)
            ? std::vector<std::string>{shown}
            : brokenLines(font, shown, r->width(), (format & DT_WORDBREAK) != 0);
    // Each line is shortened by itself, and before the measuring below, so DT_CALCRECT answers the
    // width of what would be shown.
    if (format & DT_END_ELLIPSIS)
        for (std::string& line : lines) line = endEllipsis(font, line, r->width());
    const int height = tm.tmHeight * static_cast<int>(lines.size());
    // Measures only: left and top stay, right and bottom are set, nothing is drawn. Three lines of
    // 13 pixels give a height of 39. With DT_WORDBREAK the lines were broken to the width the
    // rectangle came in with, so the caller has to set that first.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const std::string& line : lines) widest = std::max(widest, textWidthIn(*c, line));
        r->right = r->left + widest;
        r->bottom = r->top + height;
        return height;
    }
    int top = r->top;
    // The vertical placing applies to a single line only, as on the platform; several lines start
    // at the top. In a rectangle 20 high, a line of 13 centred starts (20 - 13) / 2 = 3 below the
    // top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = r->top + (r->height() - tm.tmHeight) / 2;
        else if (format & DT_BOTTOM)
            top = r->bottom - tm.tmHeight;
    }
    // DT_CENTER wins when DT_RIGHT is given as well.
    const UINT anchor = (format & DT_CENTER) ? TA_CENTER : (format & DT_RIGHT) ? TA_RIGHT : TA_LEFT;
    for (const std::string& line : lines) {
        const int w = textWidthIn(*c, line);
        const int left = anchor == TA_CENTER  ? r->left + (r->width() - w) / 2
                         : anchor == TA_RIGHT ? r->right - w
                                              : r->left;
        // An empty line draws nothing but still moves the next one down. Text is clipped to the
        // rectangle unless DT_NOCLIP is given.
        if (!line.empty())
            drawText(*c, line, {left, top, left + w, top + tm.tmHeight}, anchor,
                     (format & DT_NOCLIP) ? nullptr : r);
        top += tm.tmHeight;
    }
    return height;
}

int FillRect(HDC dc, const Rect& r, HBRUSH brush) {
    Context* c = contextOf(dc);
    const Object* b = find(brush, Object::Type::Brush);
    if (!c || !b) return 0;
    // Having nothing to paint counts as success; 0 is kept for a bad context or brush.
    if (b->hollow || r.width() <= 0 || r.height() <= 0) return 1;
    if (Object* bitmap = c->surface ? nullptr : bitmapIn(*c)) {
        // Cut to the bitmap, so the loops cannot write outside its pixels: {5, 5, 20, 20} on a
        // bitmap of 10 by 10 fills 5 to 9 both ways.
        const Rect in = intersect(r, {0, 0, bitmap->width, bitmap->height});
        std::vector<std::uint32_t>& rgb = bitmap->drawnInto();
        for (int y = in.top; y < in.bottom; ++y)
            for (int x = in.left; x < in.right; ++x)
                rgb[static_cast<std::size_t>(y * bitmap->width + x)] = rgbOfColour(b->colour);
        return 1;
    }
    DrawnOp op;
    op.kind = DrawnOp::Kind::Fill;
    op.rect = r;
    op.colour = b->colour;
    draw(*c, std::move(op));
    return 1;
}

bool MoveToEx(HDC dc, int x, int y, Point* old) {
    Context* c = contextOf(dc);
    if (!c) return false;
    if (old) *old = c->at;
    c->at = {x, y};
    return true;
}

bool LineTo(HDC dc, int x, int y) {
    Context* c = contextOf(dc);
    if (!c) return false;
    const Object* pen = find(c->pen, Object::Type::Pen);
    if (pen && pen->penStyle != PS_NULL) {
        DrawnOp op;
        op.kind = DrawnOp::Kind::Line;
        op.from = c->at;
        op.to = {x, y};
        op.colour = pen->colour;
        op.penWidth = pen->penWidth;
        op.penStyle = pen->penStyle;
        draw(*c, std::move(op));
    }
    // The position moves even when the pen draws nothing, so a chain of LineTo calls keeps its
    // course.
    c->at = {x, y};
    return true;
}

namespace {

bool shape(HDC dc, DrawnOp::Kind kind, const Rect& r) {
    Context* c = contextOf(dc);
    if (!c) return false;
    const Object* pen = find(c->pen, Object::Type::Pen);
    const Object* brush = find(c->brush, Object::Type::Brush);
    DrawnOp op;
    op.kind = kind;
    op.rect = r;
    op.colour = pen ? pen->colour : 0;
    op.penWidth = pen ? pen->penWidth : 1;
    // A missing pen is recorded as PS_NULL and a missing brush as hollow, so neither is taken for
    // a black one.
    op.penStyle = pen ? pen->penStyle : PS_NULL;
    // Also decides, in coverOf, whether a rectangle hides what was drawn beneath it.
    op.hollow = !brush || brush->hollow;
    op.fill = brush ? brush->colour : 0;
    draw(*c, std::move(op));
    return true;
}

// `edge` and `sides` are recorded as given, and their meaning depends on the kind:
// DrawFrameControl passes its kind and state in them, DrawFocusRect zeros. The context's pen and
// brush are not read.
bool framed(HDC dc, DrawnOp::Kind kind, const Rect* r, UINT edge, UINT sides) {
    Context* c = contextOf(dc);
    if (!c || !r) return false;
    DrawnOp op;
    op.kind = kind;
    op.rect = *r;
    op.edge = edge;
    op.sides = sides;
    draw(*c, std::move(op));
    return true;
}

}  // namespace

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return shape(dc, DrawnOp::Kind::Rectangle, {left, top, right, bottom});
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return shape(dc, DrawnOp::Kind::Ellipse, {left, top, right, bottom});
}

bool DrawFocusRect(HDC dc, const Rect& r) {
    return framed(dc, DrawnOp::Kind::FocusRect, &r, 0, 0);
}

bool DrawEdge(HDC dc, Rect* r, UINT edge, UINT sides) {
    return framed(dc, DrawnOp::Kind::Edge, r, edge, sides);
}

bool DrawFrameControl(HDC dc, Rect* r, UINT kind, UINT state) {
    return framed(dc, DrawnOp::Kind::Frame, r, kind, state);
}

bool DrawIcon(HDC dc, int x, int y, HICON icon) {
    Context* c = contextOf(dc);
    const auto& of = objects().iconOf;
    const auto it = of.find(icon.value);
    if (!c || it == of.end()) return false;
    DrawnOp op;
    op.kind = DrawnOp::Kind::Icon;
    // The size is the system's icon size, whatever the resource's own.
    op.rect = {x, y, x + GetSystemMetrics(SM_CXICON), y + GetSystemMetrics(SM_CYICON)};
    op.module = it->second.first;
    op.picture = it->second.second;
    draw(*c, std::move(op));
    return true;
}

// Reads from the bitmap selected into `source`. A memory context has its own bitmap's pixels
// written; a surface gets one Bitmap operation with its own copy of them. The last argument is not
// read: pixels are always copied as they are. Sizes of 0 or less are refused, so there is no
// mirroring.
bool StretchBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                std::uint32_t) {
    Context* c = contextOf(dc);
    const Context* from = contextOf(source);
    const Object* bitmap = from ? bitmapIn(*from) : nullptr;
    if (!c || !bitmap || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return false;
    Object* target = c->surface ? nullptr : bitmapIn(*c);
    if (target && x <= 0 && y <= 0 && x + w >= target->width && y + h >= target->height) {
        // A bitmap drawn over whole with a picture shows that picture.
        target->module = bitmap->module;
        target->resource = bitmap->resource;
        // A picture of the cache stretched whole onto a bitmap whole is the cache's too.
        if (bitmap->picture && x == 0 && y == 0 && w == target->width && h == target->height &&
            sx == 0 && sy == 0 && sw == bitmap->width && sh == bitmap->height)
            if (PictureRef stretched = pictureCache().stretched(bitmap->picture, w, h)) {
                // Both bitmaps now rest on the cache and no pixel is copied; the first drawing
                // into this one makes its own copy. When the cache answers no picture, the pixels
                // are copied below instead.
                target->picture = std::move(stretched);
                target->own = {};
                return true;
            }
    }
    // The pixels asked for, as far as the bitmap has them (black beyond it).
    const std::vector<std::uint32_t>& shown = bitmap->rgb();
    // Copied out before the target is touched: source and target may be the same bitmap, and
    // drawnInto() may let go of the picture that `shown` refers to.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh),
                                      0);
    for (int py = 0; py < sh; ++py)
        for (int px = 0; px < sw; ++px) {
            const int bx = sx + px, by = sy + py;
            if (bx >= 0 && by >= 0 && bx < bitmap->width && by < bitmap->height)
                pixels[static_cast<std::size_t>(py * sw + px)] =
                    shown[static_cast<std::size_t>(by * bitmap->width + bx)];
        }
    if (target) {
        // Pixels outside the target are skipped, yet offsets still count from the corner asked
        // for, so the right part shows: with x = -5, tx starts at 0 and its offset is 5.
        std::vector<std::uint32_t>& rgb = target->drawnInto();
        for (int ty = std::max(0, y); ty < std::min(target->height, y + h); ++ty)
            for (int tx = std::max(0, x); tx < std::min(target->width, x + w); ++tx)
                rgb[static_cast<std::size_t>(ty * target->width + tx)] =
                    pixels[stretchedFrom(std::int64_t{tx} - x, std::int64_t{ty} - y, sw, sh, w, h)];
        return true;
    }
    DrawnOp op;
    op.kind = DrawnOp::Kind::Bitmap;
    op.rect = {x, y, x + w, y + h};
    op.module = bitmap->module;
    // 0 for a bitmap made in code, unless a picture was drawn over the whole of it;
    // Surface::pictures() leaves those with 0 out.
    op.picture = bitmap->resource;
    // The pixels are kept in the source's size, sw by sh, so this size is needed to read them;
    // only `rect` tells how large they are to show.
    op.pictureWidth = sw;
    op.pictureHeight = sh;
    op.pixels = std::move(pixels);
    draw(*c, std::move(op));
    return true;
}

bool BitBlt(HDC dc, int x, int y, int w, int h, HDC source, int sx, int sy, std::uint32_t rop) {
    return StretchBlt(dc, x, y, w, h, source, sx, sy, w, h, rop);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const Context* c = contextOf(dc);
    const Object* b = c ? bitmapIn(*c) : nullptr;
    // Only a bitmap has pixels to read. A context with a surface never holds one, as SelectObject
    // refuses it, and so answers CLR_INVALID.
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height) return CLR_INVALID;
    return colourOfRgb(b->rgb()[static_cast<std::size_t>(y * b->width + x)]);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    const Context* c = contextOf(dc);
    Object* b = c ? bitmapIn(*c) : nullptr;
    if (!b || x < 0 || y < 0 || x >= b->width || y >= b->height) return CLR_INVALID;
    // Rows follow one another without padding: in a bitmap 10 wide, the pixel at (3, 2) is number
    // 2 * 10 + 3 = 23.
    b->drawnInto()[static_cast<std::size_t>(y * b->width + x)] = rgbOfColour(colour);
    return colour;
}

}  // namespace plat::win
