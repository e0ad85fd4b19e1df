// How an object lies against a rectangle, by what it really draws (not by its extent): the
// geometry behind selecting by a rectangle.
//
// The rectangle is axis-parallel in a local system; `toLocal` maps the sheet (where objects are
// stored) into that system. The host's local systems are similarities, so a rectangle of a
// turned system is a turned rectangle on the sheet; mapping the object instead keeps every
// test against an axis-parallel box.
#pragma once

#include "host/geometry.h"
#include "host/model.h"

namespace plat::host {

// The rectangle with its corners in order (x1 <= x2, y1 <= y2), in the local system.
struct SelectRect {
    double x1, y1, x2, y2;
    static SelectRect of(double ax, double ay, double bx, double by);
};

// True when everything the object draws lies in the closed rectangle. A compound object lies
// in it when it has contents and all of them do.
bool liesInside(const Model& model, Ref r, const Affine& toLocal, const SelectRect& rect);

// True when something the object draws lies in the closed rectangle (inside it or crossing
// its border). A compound object meets it when one of its contents does.
bool meets(const Model& model, Ref r, const Affine& toLocal, const SelectRect& rect);

}  // namespace plat::host
