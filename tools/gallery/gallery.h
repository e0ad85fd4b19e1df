// The gallery: every symbol of the library on one sheet, catalogue by catalogue under the
// catalogue's name, each symbol under its element id and name. The gallery test and the
// orvw_gallery program both draw it with these pieces; the test checks each symbol on the way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "user/programmable_person.h"

namespace orvw::gallery {

// One element of the gallery, as its catalogue window offers it.
struct Element {
    std::int32_t id = 0;
    // The creator's row; null for a creator that takes its id (the logic gates, the fragment
    // catalogues).
    const orvw2::CreatorRow* row = nullptr;
    // Shown as its slide: a symbol drawn onto one already placed (by pointing or a link), the
    // frame drawn around a placed symbol, the commutation table, the microchip composed in its
    // editor and the fragment catalogues, which run processes of their own.
    bool slideOnly = false;
    std::string name;  // the element's name (Windows-1251)
};

// Every element whose creator has landed, catalogue by catalogue in the order of the ids.
std::vector<Element> elements();

// The catalogue an element belongs to (its hundred) and the catalogue's name (Windows-1251).
std::int32_t catalogueOf(std::int32_t id);
std::string catalogueName(std::int32_t catalogue);

// A dialog is answered with its defaults: OK where it can be pressed, else (a chooser, or a
// dialog whose OK waits for a first entry) its first picture button.
plat::user::DialogAction defaultAnswer(const plat::user::DialogView& view);
void answerWithDefaults(plat::user::ProgrammablePerson& person);

// The last top-level object of the current document (0 when it has none).
std::uint32_t lastObject();
// The top-level macros of the current document drawn after its top-level object `last` (all of
// them for 0), in drawing order: what was placed since `last` was the last, found from the end
// of the document without a walk of the rest.
std::vector<std::uint32_t> macrosAfter(std::uint32_t last);

// Places element `e` as a new symbol fixed at (x, y) (a symbol drawn between two points takes
// its second one 10 mm to the right and 20 mm up); a symbol that repeats is ended after its
// first copy. Answers the macro it placed, 0 when it placed none (or more than one).
std::uint32_t place(const Element& e, plat::user::ProgrammablePerson& person, double x, double y);

// Where the elements and the catalogue names stand on the sheet.
struct Place {
    double x = 0, y = 0;
};
// Catalogues are laid out in bands: a band is a row of catalogues, each under its name, and a
// catalogue with more elements than a row holds takes a band of its own over several rows.
class Layout {
  public:
    static constexpr int kColumns = 20;
    static constexpr double kCellWidth = 45, kCellHeight = 42, kHeading = 12, kHeadingHeight = 4;

    // `columns` cells a row (the gallery's 20 when not given).
    explicit Layout(const std::vector<Element>& all, int columns = kColumns);
    // The place of the next element (its symbol's insertion point), of catalogue `catalogue`;
    // the elements come catalogue by catalogue.
    Place next(std::int32_t catalogue);
    // Something drawn in the current row (a symbol, its label) reaches down to `lowest`: the
    // next row or band starts below it.
    void reach(double lowest);
    // The element just placed reaches right to `right`: the next one of its catalogue starts in
    // the first cell clear of it (in the next row when none is left in this one).
    void reachRight(double right);
    // The catalogue headings passed so far: (catalogue, where its name is written).
    const std::vector<std::pair<std::int32_t, Place>>& headings() const { return headings_; }

  private:
    std::vector<std::pair<std::int32_t, int>> counts_;  // elements a catalogue
    std::int32_t catalogue_ = -1;
    int columns_ = kColumns;
    int column_ = 0, end_ = 0;  // the next cell; the first cell after the catalogue's block
    double bandTop_ = 0, rowTop_ = 0, bandBottom_ = 0;
    bool bandShared_ = true;  // whether a further catalogue may join the band
    std::vector<std::pair<std::int32_t, Place>> headings_;
};

// Writes the element's id and name under its symbol placed at `at`, lower when the placed
// `symbol` (0: none) reaches below the label's usual place; answers the label's lowest point.
// And a catalogue's name.
double labelElement(const Element& e, Place at, std::uint32_t symbol = 0);
void labelCatalogue(std::int32_t catalogue, Place at);

// Draws the element's slide; with `keepAt` the slide's drawing is put into the document there,
// else it is discarded. Answers false when the slide failed or drew nothing.
bool slide(const Element& e, const Place* keepAt);

// The whole gallery drawn into the current document: every element placed at its place (the
// slide-only ones as their slides), labelled, under its catalogue's name. Answers the elements
// that failed to draw (none when all went well).
std::vector<std::int32_t> drawAll(plat::user::ProgrammablePerson& person);

}  // namespace orvw::gallery
