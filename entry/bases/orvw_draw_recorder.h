// A recording device context: the owner-drawn parts of the library's windows draw into it,
// and each drawing call is kept as data (its rectangle, colours, text and picture), since
// nothing is painted on this machine. The `hDC` of an owner-draw record carries its address.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bases/orvw_bitmap.h"
#include "win/types.h"

namespace orvw {

using plat::win::COLORREF;
using plat::win::Rect;
using plat::win::UINT;

// Edge kinds and sides, frame-control kinds and text formats, with the platform's values.
inline constexpr UINT BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4,
                      BDR_SUNKENINNER = 0x8;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
                      EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
                      EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr UINT BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF;
inline constexpr UINT DFC_BUTTON = 4, DFCS_BUTTONPUSH = 0x10, DFCS_INACTIVE = 0x100,
                      DFCS_PUSHED = 0x200;
inline constexpr UINT DT_LEFT = 0x0, DT_CENTER = 0x1, DT_VCENTER = 0x4, DT_SINGLELINE = 0x20;

// A font as the drawing model knows it: its face, height and average character width.
struct FontModel {
    std::string face;
    int height = 0;
    int charWidth = 0;
    bool operator==(const FontModel&) const = default;
};

// The platform's non-client menu font.
FontModel menuFontOfPlatform();
// The width of a single-line text in a font, in pixels.
int textWidth(const FontModel& font, std::string_view text);

enum class DrawOp { FillRect, DrawEdge, DrawFrameControl, DrawText, StretchBlt, DrawFocusRect };

struct DrawCall {
    DrawOp op = DrawOp::FillRect;
    Rect rect;            // the destination
    COLORREF colour = 0;  // FillRect: the brush; DrawText: the text colour
    UINT kind = 0;        // DrawEdge: the edge; DrawFrameControl: the kind; DrawText: format
    UINT flags = 0;       // DrawEdge: the sides; DrawFrameControl: the state
    std::string text;     // DrawText
    FontModel font;       // DrawText
    // StretchBlt: the picture drawn, from a square of `sourceSize` pixels, on `background`;
    // with `greyed` every pixel that is not the background is drawn in `greyColour`.
    int picture = 0;
    int sourceSize = 0;
    COLORREF background = 0;
    bool greyed = false;
    COLORREF greyColour = 0;
};

class DrawRecorder {
  public:
    std::uintptr_t handle() { return reinterpret_cast<std::uintptr_t>(this); }
    static DrawRecorder* fromHandle(std::uintptr_t dc) {
        return reinterpret_cast<DrawRecorder*>(dc);
    }

    void FillRect(const Rect& r, COLORREF colour);
    void DrawEdge(const Rect& r, UINT edge, UINT sides);
    void DrawFrameControl(const Rect& r, UINT kind, UINT state);
    void DrawText(std::string_view text, const Rect& r, UINT format, COLORREF colour,
                  const FontModel& font);
    void DrawFocusRect(const Rect& r);
    // Stretches `picture` into `r`, over `background`; greyed as described at DrawCall.
    void StretchBlt(const Rect& r, const COrvwBitmap& picture, COLORREF background, bool greyed,
                    COLORREF greyColour);

    // The calls of one kind, in drawing order.
    std::vector<DrawCall> of(DrawOp op) const;
    std::vector<DrawCall> calls;
};

}  // namespace orvw
