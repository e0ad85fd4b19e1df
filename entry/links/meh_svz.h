// Mechanical links: the line that shows that several parts of one device move together (the
// contacts and the relay coil of a switching device, the inserts of a connector). The link is
// drawn with the host's cursor process, either point by point or part by part with the route
// between the parts found automatically, into a macro of its own that carries the element's
// parameter block.
#pragma once

#include <cstdint>

namespace orvw {

class COrvwObjGR;

// The elements that draw a mechanical link: between the parts of a switching device and between
// the inserts of a connector.
inline constexpr std::uint32_t kLinkSwitching = 2623;
inline constexpr std::uint32_t kLinkConnector = 3527;

// The parts a link recognises by the element id of their stored block.
inline constexpr std::uint32_t kPartContact = 2601;
inline constexpr std::uint32_t kPartCoilFirst = 2101;
inline constexpr std::uint32_t kPartCoilLast = 2111;
inline constexpr std::uint32_t kPartPin = 3501;
inline constexpr std::uint32_t kPartSocket = 3502;

// The state of the link being drawn, for one call of GR_CreateAndDrawFantomMehSvz.
struct MehSvzContext {
    std::uint8_t doubleLine = 0;     // two lines in the main style, else one dashed line
    std::uint32_t firstSegment = 1;  // until the first piece has set lastDirection
    double lastDirection = 0;        // whole degrees 0 .. 359
    std::uint32_t lastLineA = 0;     // the last piece's lines (the single line in A)
    std::uint32_t lastLineB = 0;
    double partX = 0, partY = 0;    // attachment point of the last part
    double part2X = 0, part2Y = 0;  // the second candidate point of a relay coil
    double partDirection = 0;
    double gap = 0.75;  // half distance of the double lines, unit of the routing tolerances
    std::uint8_t coilTaken = 0;
};

// What a link takes from one part: its attachment point (a relay coil has two candidates), its
// direction, its orientation (0 for a coil or a connector insert, 1 to 4 for a contact) and the
// gap that it sets as the first part of a link.
struct LinkPart {
    bool coil = false;
    double x = 0, y = 0;
    double x2 = 0, y2 = 0;
    double direction = 0;
    std::uint32_t orientation = 0;
    double gap = 0;
};

// The host's direction of two points rounded to a whole degree (a fraction above one half
// rounds up), 360 counting as 0.
double LinkDirection(double x1, double y1, double x2, double y2);
// An angle difference brought into (-180, 180].
double ReduceAngle(double degrees);
// The orientation 1..4 of a contact of type 1..6 whose blade turns by `bladeAngle` from the
// contact's direction; 0 for a type outside 1..6.
std::uint32_t ContactOrientation(std::uint32_t type, double bladeAngle);

// The attachment geometry of a placed part: a contact (element 2601), a relay coil or a
// connector insert; false (nothing shown) when it cannot be taken.
bool TakeContact(std::uint32_t macro, LinkPart* part);
bool TakeCoil(std::uint32_t macro, LinkPart* part);
bool TakeInsert(std::uint32_t macro, LinkPart* part);

// One straight piece of the link from (*sx, *sy) to (ex, ey) in direction `direction`, with the
// orientations of a contact at the start and at the end (0 for none), into `macro`. On success
// the end becomes the start; false (with message kErrLinkOverlap shown) when a double line would
// turn back onto itself, in which case nothing is drawn.
bool DrawLinkPiece(MehSvzContext& link, std::uint32_t macro, double* sx, double* sy, double ex,
                   double ey, double direction, std::uint32_t startOrientation,
                   std::uint32_t endOrientation);

// Draws one link of the current element (2623 or 3527) of `obj` with its flags word and
// parameter data, and answers the object's state afterwards: 0 the creator stops, 2 it shows
// its dialog again before the next link.
std::uint32_t DrawMehSvz(COrvwObjGR& obj, bool doubleLine, bool byParts, bool join, bool include);

// The handlers of the link's cursor process (bound into the symbol object's seams): a part
// pointed at, and a point of the link fixed. Non-zero keeps the process running.
std::int32_t LinkByParts(COrvwObjGR& obj, double x, double y);
std::int32_t LinkByPoints(COrvwObjGR& obj, double* startX, double* startY, double x, double y,
                          double angle);

}  // namespace orvw
