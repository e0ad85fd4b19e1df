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

}  // namespace orvw::pictures
