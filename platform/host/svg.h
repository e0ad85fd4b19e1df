// Pictures of what was drawn: a document, a group or one object written as SVG.
//
// The picture is in millimetres (one SVG unit is one millimetre of the sheet) with the y axis
// turned over, since the drawing's y axis points up and SVG's down. Line styles are drawn with
// their weights, dash patterns and colours as the document's style table gives them; solid
// fills are filled, hatches are filled with a pattern of lines at the hatch's angle and step
// clipped to their boundary; texts are written in UTF-8, escaped for XML, in a monospaced font
// and as long as the host measures them (textLength), so that a text stands in the box the
// drawing made for it. The viewBox is the bounding rectangle of everything drawn, grown by a
// margin.
//
// The output is deterministic: the same drawing gives the same bytes (numbers are written
// with at most four decimals, ids are numbered in drawing order).
#pragma once

#include <string>
#include <string_view>

#include "host/model.h"

namespace plat::host {

struct SvgOptions {
    double margin = 5.0;     // mm around the bounding rectangle
    bool drawPoints = true;  // point objects as small dots (hot points included)
};

// The SVG text of `ref`: a document (0 = the current one) with all its top-level objects, a
// group with its members, or one drawable object (a macro with its contents). Empty when
// `ref` names none of these.
std::string svgOf(Ref ref, const SvgOptions& options = {});

// Writes svgOf(ref) to `path` (Windows-1251 or a Linux path, through plat::fs, replacing the
// file atomically). False when there is nothing to write or the file cannot be written.
bool writeSvg(Ref ref, std::string_view path, const SvgOptions& options = {});

}  // namespace plat::host
