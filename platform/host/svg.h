// Pictures of what was drawn: a document, a group or one object written as SVG.
//
// The picture is in millimetres (one SVG unit is one millimetre of the sheet) with the y axis
// turned over, since the drawing's y axis points up and SVG's down. Line styles are drawn with
// their weights, dash patterns and colours as the document's style table gives them; solid
// fills are filled, hatches are filled with a pattern of lines at the hatch's angle and step
// clipped to their boundary; texts are drawn as the host lays them out (text_layout.h: its
// notation, a paragraph's items, where a text stands), in UTF-8, escaped for XML, in a
// monospaced font and as long as the host measures them, so that a text stands in the box the
// drawing made for it. The viewBox is the bounding rectangle of everything drawn, grown by a
// margin.
//
// The output is deterministic: the same drawing gives the same bytes (numbers are written
// with at most four decimals, ids are numbered in drawing order).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/model.h"

namespace plat::host {

struct SvgOptions {
    double margin = 5.0;  // mm around the bounding rectangle
    // Point objects as small grey dots (the points of every symbol, hot points included), as
    // the host shows them on the screen. A print leaves them out: its page is the same, its
    // drawing has no dot and no rule for them.
    bool drawPoints = true;
};

// Takes the SVG text piece by piece as it is made, in order; false when a piece could not be
// taken, which ends the writing.
using SvgSink = std::function<bool(std::string_view piece)>;

// Writes the SVG text of `ref` into `sink` as it is made, so that no drawing is ever held
// whole: a document (0 = the current one) with all its top-level objects, a group with its
// members, or one drawable object (a macro with its contents). False when `ref` names none of
// these (the sink gets nothing) or the sink refused a piece.
bool writeSvgTo(Ref ref, const SvgSink& sink, const SvgOptions& options = {});

// The SVG text of `ref` whole (writeSvgTo into a string); empty when `ref` names nothing to
// draw.
std::string svgOf(Ref ref, const SvgOptions& options = {});

// Writes the SVG of `ref` to `path` (Windows-1251 or a Linux path, through plat::fs) as it is
// made, into a temporary file that then replaces the file atomically: a failed write leaves
// the old file as it was. False when there is nothing to write (no file is touched then) or the
// file cannot be written.
bool writeSvg(Ref ref, std::string_view path, const SvgOptions& options = {});

}  // namespace plat::host
