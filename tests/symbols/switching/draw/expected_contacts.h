// What the contact drawings must give, written out from the drawing tables of the contacts:
// recorder lines built from the tables' numbers, per type or per group of types.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "draw_fixture.h"

namespace swdraw::expect {

// Recorder lines of one primitive: numbers with at most four decimals, no trailing zeros.
std::string num(double v);
std::string seg(double x1, double y1, double x2, double y2, int style = 1);
std::string circle(double xc, double yc, double r, int style = 1);
std::string arcp(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                 int dir, int style = 1);
// A thin rod piece on x = 7.5.
std::string rod(double y1, double y2);

Lines join(std::initializer_list<Lines> parts);

// The base contact of `type`, long or shortened, its line at y = -offset.
Lines base(std::int32_t type, bool shortened, double offset);
// The form an actuator with its contact draws: shortened except for the closed types.
Lines baseShortUnlessClosed(std::int32_t type);

// The actuator pieces, without the contact.
Lines tyaga(std::int32_t type);
Lines srabArc(std::int32_t type);
Lines vozvrArc(std::int32_t type);
Lines bezFiks(std::int32_t type);
Lines nezavFiks(std::int32_t type, bool tall);
// The dependent latching's button (the lowest rod piece lengthened) and its return button.
Lines zavisFiks(std::int32_t type);
Lines zavisReturn(std::int32_t type);
// The circles at the contact points: the buttons' order and the toggle's.
Lines buttonRings(std::int32_t type);
Lines toggleRings(std::int32_t type);
Lines tumblerBar(std::int32_t type);
Lines meh(std::int32_t type);
Lines gerkonEnvelope(std::int32_t type);
Lines telefHook(std::int32_t type);
Lines telefLatch(std::int32_t type);

// The standard hot points of one contact with its line at y = -offset.
std::vector<Point> standardPoints(std::int32_t type, double offset = 0);

}  // namespace swdraw::expect
