/*
 * Turns drawing requests into DrawCall records, appended to one list in the order they were made.
 * Each drawing method fills the fields its operation uses and leaves the others at their defaults,
 * so kind and flags have to be read together with op. Text is measured with a fixed character
 * width instead of real glyphs.
 */
#include "bases/orvw_draw_recorder.h"

namespace orvw {

FontModel menuFontOfPlatform() {
    return FontModel{"MS Sans Serif", 13, 6};
}

// Every byte counts as one character: in the menu font "File" gives 4 * 6 = 24 pixels.
int textWidth(const FontModel& font, std::string_view text) {
    return static_cast<int>(text.size()) * font.charWidth;
}

void DrawRecorder::FillRect(const Rect& r, COLORREF colour) {
    DrawCall c;
    c.op = DrawOp::FillRect;
    c.rect = r;
    c.colour = colour;
    calls.push_back(std::move(c));
}

void DrawRecorder::DrawEdge(const Rect& r, UINT edge, UINT sides) {
    DrawCall c;
    c.op = DrawOp::DrawEdge;
    c.rect = r;
    c.kind = edge;
    c.flags = sides;
    calls.push_back(std::move(c));
}

void DrawRecorder::DrawFrameControl(const Rect& r, UINT kind, UINT state) {
    DrawCall c;
    c.op = DrawOp::DrawFrameControl;
    c.rect = r;
    c.kind = kind;
    c.flags = state;
    calls.push_back(std::move(c));
}

void DrawRecorder::DrawText(std::string_view text, const Rect& r, UINT format, COLORREF colour,
                            const FontModel& font) {
    DrawCall c;
    c.op = DrawOp::DrawText;
    c.rect = r;
    c.kind = format;
    c.colour = colour;
    c.text = text;
    c.font = font;
    calls.push_back(std::move(c));
}

void DrawRecorder::DrawFocusRect(const Rect& r) {
    DrawCall c;
    c.op = DrawOp::DrawFocusRect;
    c.rect = r;
    calls.push_back(std::move(c));
}

void DrawRecorder::StretchBlt(const Rect& r, const COrvwBitmap& picture, COLORREF background,
                              bool greyed, COLORREF greyColour) {
    DrawCall c;
    c.op = DrawOp::StretchBlt;
    c.rect = r;
    // A picture that is not loaded is still recorded, with id 0 and sourceSize 0.
    c.picture = picture.id;
    c.sourceSize = picture.width;
    c.background = background;
    c.greyed = greyed;
    c.greyColour = greyColour;
    calls.push_back(std::move(c));
}

// The result holds copies, so later recording does not change it.
std::vector<DrawCall> DrawRecorder::of(DrawOp op) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

}  // namespace orvw
