// What a slide drew into the host, as a drawing the pictures are made from.
#pragma once

#include "host/model.h"
#include "picture.h"

namespace orvw::pictures {

// The drawing of the members of a group (in the order they joined it), in the frame the host
// holds them in. Segments, circles, arcs and splines become lines (circles and arcs as
// polylines of short chords), solid fills areas of their colour, hatches the lines of their
// boundary. Texts, paragraphs and points are left out: at sixteen pixels a text is a blot and
// hot points are no part of the picture. Compound objects give their contents.
Drawing drawingOfGroup(const plat::host::Model& m, plat::host::Ref group);

// Whether the group writes a text (a text line or a paragraph, also inside a compound member).
bool groupWritesText(const plat::host::Model& m, plat::host::Ref group);
// The picture of a slide that only writes its symbol's name (the symbols that are drawn onto
// others or by the entry library's own processes): a capital T, the mark of a text.
Drawing textMark();

}  // namespace orvw::pictures
