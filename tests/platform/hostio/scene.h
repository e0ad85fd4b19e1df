// A drawing that holds every kind of object the document files and pictures must keep.
#pragma once

#include "host/model.h"

namespace plat::host::scene {

struct Drawn {
    Ref macro = 0;
    std::size_t segments = 0;  // drawn as lines (boundaries not counted)
    std::size_t circles = 0;
    std::size_t arcs = 0;
    std::size_t fills = 0;
    std::size_t hatches = 0;
    std::size_t texts = 0;       // text objects
    std::size_t paragraphs = 0;  // texts the paragraphs draw: items' texts and special signs
    std::size_t splines = 0;
    std::size_t points = 0;
};

// Draws through the C interface, in a new sheet: a macro with segments, a circle, arcs in both
// directions (by angles and by points), a solid fill and a text under two nested local
// systems, with a macro parameter block; beside it a table, a hatch, a paragraph, a spline, a
// point on layer 250 with an attribute, and a line style of its own.
Drawn drawEverything();

}  // namespace plat::host::scene
