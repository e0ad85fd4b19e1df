/*
 * Builds the expected text of contact drawings from literal coordinates, for contact types 1 to 6.
 * Types 1 and 2 are open, 3 and 4 closed, 5 and 6 changeover, and an even type has its contact
 * side at x 4.5 instead of 10.5. The small formatters turn numbers into primitive lines; the shape
 * functions return lists of those, which join puts together. Since the results are plain strings
 * in a list, both the order of the lines and the order of the endpoints within a line count.
 */
#include "expected_contacts.h"

#include <cmath>
#include <cstdio>

namespace swdraw::expect {

// Rounds to four decimals and drops what carries no value: 2.5 goes "2.5000" to "2.5". Zeros are
// stripped before the point, so 10 goes "10.0000", "10.", "10" and keeps its own zero.
std::string num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A negative zero, or a tiny negative such as -0.00001, ends up as "-0" here; base() produces
    // one by negating an offset of 0.
    if (s == "-0") s = "0";
    return s;
}

std::string seg(double x1, double y1, double x2, double y2, int style) {
    return "seg " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " s" +
           std::to_string(style);
}
std::string circle(double xc, double yc, double r, int style) {
    return "circle " + num(xc) + " " + num(yc) + " " + num(r) + " s" + std::to_string(style);
}
std::string arcp(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                 int dir, int style) {
    return "arcp " + num(xc) + " " + num(yc) + " " + num(r) + " " + num(x1) + " " + num(y1) +
           " " + num(x2) + " " + num(y2) + " " + std::to_string(dir) + " s" +
           std::to_string(style);
}
// The dashes of the actuating rod lie on the middle line x = 7.5, in style 2.
std::string rod(double y1, double y2) { return seg(7.5, y1, 7.5, y2, 2); }

Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

namespace {
bool open(std::int32_t t) { return t == 1 || t == 2; }
bool closed(std::int32_t t) { return t == 3 || t == 4; }
bool changeover(std::int32_t t) { return t == 5 || t == 6; }
double xc(std::int32_t t) { return t % 2 == 1 ? 10.5 : 4.5; }
}  // namespace

// The offset moves the whole contact towards smaller y. Shortening pulls the contact-side lead
// back by 0.75, the radius of the rings, so for type 1 it starts at 11.25, the edge of a ring
// centred at 10.5. A type outside 1 to 6 gets just the two leads of an even type.
Lines base(std::int32_t t, bool shortened, double offset) {
    const double y = -offset, e = shortened ? 0.75 : 0;
    const bool right = t == 1 || t == 3 || t == 5;
    Lines out;
    if (right) {
        out = {seg(4.5, y, 0, y), seg(15, y, 10.5 + e, y)};
    } else {
        out = {seg(15, y, 10.5, y), seg(4.5 - e, y, 0, y)};
    }
    switch (t) {
        // The arm slopes at 30 degrees: 6 * tan 30 gives 3.46 across the gap, and the 7 long arms
        // of types 3 to 6 give 4.04.
        case 1: out.push_back(seg(4.5, y, 10.5, y + 3.46)); break;
        case 2: out.push_back(seg(4.5, y + 3.46, 10.5, y)); break;
        case 3:
            out.push_back(seg(4.5, y, 11.5, y - 4.04));
            out.push_back(seg(10.5, y - 4.0, 10.5, y));
            break;
        case 4:
            out.push_back(seg(3.5, y - 4.04, 10.5, y));
            out.push_back(seg(4.5, y - 4.0, 4.5, y));
            break;
        case 5:
            out.push_back(seg(4.5, y, 11.5, y + 4.04));
            // Shortened, the fixed contact starts at 2.0 + 1.25 = 3.25, the top of the ring
            // centred at 2.5 with radius 0.75.
            out.push_back(seg(10.5, y + 2.0 + 1.25 * (shortened ? 1 : 0), 10.5, y + 6.0));
            out.push_back(seg(10.5, y + 6.0, 15, y + 6.0));
            break;
        case 6:
            out.push_back(seg(3.5, y + 4.04, 10.5, y));
            out.push_back(seg(4.5, y + 2.0 + 1.25 * (shortened ? 1 : 0), 4.5, y + 6.0));
            out.push_back(seg(4.5, y + 6.0, 0, y + 6.0));
            break;
        default: break;
    }
    return out;
}

// Closed types keep the full lead because their ring sits at y -4.75, away from the lead.
Lines baseShortUnlessClosed(std::int32_t t) { return base(t, !closed(t), 0); }

// Each of the two lines starts on the sloping arm. For type 1, x 6.75 is 2.25 from the pivot,
// giving 1.3, and x 8.25 is 3.75 away, giving 2.16; even types swap the two and closed types
// negate them.
Lines tyaga(std::int32_t t) {
    double a = 0, b = 0, top = 0;
    switch (t) {
        case 1: a = 1.3, b = 2.16, top = 7; break;
        case 2: a = 2.16, b = 1.3, top = 7; break;
        case 3: a = -1.3, b = -2.16, top = 5; break;
        case 4: a = -2.16, b = -1.3, top = 5; break;
        case 5: a = 1.3, b = 2.16, top = 9; break;
        case 6: a = 2.16, b = 1.3, top = 9; break;
        default: return {};
    }
    return {seg(6.75, a, 6.75, top, 2), seg(8.25, b, 8.25, top, 2)};
}

Lines srabArc(std::int32_t t) {
    // The last branch also catches types outside 1 to 6, so the check below is what returns an
    // empty list for them.
    const double c = open(t) ? 4.5 : closed(t) ? 2.5 : 6.5;
    if (!open(t) && !closed(t) && !changeover(t)) return {};
    // The radius follows from the ends: they lie 2.5 across and 0.75 up from the centre, and
    // sqrt(6.25 + 0.5625) is 2.61.
    return {arcp(7.5, c, 2.61, 5.0, c + 0.75, 10.0, c + 0.75, -1)};
}

// Mirrors srabArc: the centre is 5 higher, the ends lie 0.75 below it and the direction is
// reversed.
Lines vozvrArc(std::int32_t t) {
    const double c = open(t) ? 9.5 : closed(t) ? 7.5 : 11.5;
    if (!open(t) && !closed(t) && !changeover(t)) return {};
    return {arcp(7.5, c, 2.61, 5.0, c - 0.75, 10.0, c - 0.75, 1)};
}

// The last dash stops on the arm, which at x 7.5 is 3 * tan 30 = 1.73 from the lead's level,
// negative for closed types.
Lines bezFiks(std::int32_t t) {
    if (open(t))
        return {seg(4.5, 8, 10.5, 8), seg(4.5, 8, 4.5, 6), seg(10.5, 8, 10.5, 6),
                rod(8, 6.5),          rod(5.5, 4.0),       rod(3.0, 1.73)};
    if (closed(t))
        return {seg(4.5, 5, 10.5, 5), seg(4.5, 5, 4.5, 3), seg(10.5, 5, 10.5, 3),
                rod(5.0, 3.5),        rod(2.0, 0.5),       rod(-1.0, -1.73)};
    if (changeover(t))
        return {seg(4.5, 10, 10.5, 10), seg(4.5, 10, 4.5, 8), seg(10.5, 10, 10.5, 8),
                rod(10, 8.5),           rod(7.0, 5.5),        rod(4.0, 1.73)};
    return {};
}

namespace {
// The closed figure is the open one moved down by 4, apart from the low end of the rod, which the
// caller gives per group. The rod is left out between 5.5 and 8.0 (1.5 and 4.0 when closed), where
// two slanted lines meet at x 4.5. A tall button only lengthens the side strokes by 2.
Lines latchButton(std::int32_t t, bool tall, double lowOpen, double lowClosed) {
    if (open(t) || changeover(t)) {
        const double L = tall ? 14 : 12;
        return {seg(4.5, 12, 10.5, 12), seg(4.5, L, 4.5, 10), seg(10.5, L, 10.5, 10),
                rod(10.5, 12),          rod(8.0, 9.0),        rod(4.5, 5.5),
                rod(lowOpen, 3.0),      seg(7.5, 5.5, 4.5, 6.75, 2), seg(7.5, 8.0, 4.5, 6.75, 2)};
    }
    if (closed(t)) {
        const double L = tall ? 10 : 8;
        return {seg(4.5, 8, 10.5, 8), seg(4.5, L, 4.5, 6), seg(10.5, L, 10.5, 6),
                rod(lowClosed, -1.0), rod(0.5, 1.5),       rod(4.0, 5.0),
                rod(6.5, 8.0),        seg(7.5, 4.0, 4.5, 2.75, 2), seg(7.5, 1.5, 4.5, 2.75, 2)};
    }
    return {};
}
}  // namespace

Lines nezavFiks(std::int32_t t, bool tall) { return latchButton(t, tall, 1.73, -1.73); }
// The rod runs past the arm to 0 or -4, and the dashes of zavisReturn carry on from there after a
// gap of 1.5.
Lines zavisFiks(std::int32_t t) { return latchButton(t, false, 0.0, -4.0); }

Lines zavisReturn(std::int32_t t) {
    if (open(t) || changeover(t))
        return {seg(4.5, -6, 10.5, -6), seg(4.5, -6, 4.5, -4), seg(10.5, -6, 10.5, -4),
                rod(-6.0, -4.5), rod(-3.0, -1.5)};
    if (closed(t))
        return {seg(4.5, -10, 10.5, -10), seg(4.5, -8, 4.5, -10), seg(10.5, -8, 10.5, -10),
                rod(-10.0, -8.5), rod(-7.0, -5.5)};
    return {};
}

// A closed ring is centred at -4.0 - 0.75 = -4.75, so it touches the end of the contact stroke
// drawn by base().
Lines buttonRings(std::int32_t t) {
    if (open(t)) return {circle(xc(t), 0, 0.75)};
    if (closed(t)) return {circle(xc(t), -4.75, 0.75)};
    if (changeover(t)) return {circle(xc(t), 2.5, 0.75), circle(xc(t), 0, 0.75)};
    return {};
}

// Differs from buttonRings only for changeover types, where the two rings come in the opposite
// order.
Lines toggleRings(std::int32_t t) {
    if (open(t)) return {circle(xc(t), 0, 0.75)};
    if (closed(t)) return {circle(xc(t), -4.75, 0.75)};
    if (changeover(t)) return {circle(xc(t), 0, 0.75), circle(xc(t), 2.5, 0.75)};
    return {};
}

// The bar's heights equal the top values in tyaga, so it closes the two lines there.
Lines tumblerBar(std::int32_t t) {
    if (open(t)) return {seg(4.5, 7, 10.5, 7)};
    if (closed(t)) return {seg(4.5, 5, 10.5, 5)};
    if (changeover(t)) return {seg(4.5, 9, 10.5, 9)};
    return {};
}

// The rod starts at the circle's lower edge, for instance 8.75 - 0.75 = 8.0.
Lines meh(std::int32_t t) {
    if (open(t)) return {circle(7.5, 8.75, 0.75), rod(8.0, 6.5), rod(5.5, 4.0), rod(3.0, 1.73)};
    if (closed(t)) return {circle(7.5, 5.75, 0.75), rod(5.0, 3.5), rod(2.0, 0.5), rod(-1.0, -1.73)};
    if (changeover(t)) return {circle(7.5, 9.75, 0.75), rod(9.0, 7.5), rod(6.0, 4.5), rod(3.0, 1.73)};
    return {};
}

// Two half circles of radius 5 reach x 0 and 15, where the leads end; changeover types shift the
// outline up by 2.5.
Lines gerkonEnvelope(std::int32_t t) {
    if (open(t) || closed(t))
        return {arcp(5, 0, 5, 5, -5, 5, 5, -1), arcp(10, 0, 5, 10, -5, 10, 5, 1),
                seg(5, -5, 10, -5), seg(5, 5, 10, 5)};
    if (changeover(t))
        return {arcp(5, 2.5, 5, 5, -2.5, 5, 7.5, -1), arcp(10, 2.5, 5, 10, -2.5, 10, 7.5, 1),
                seg(5, -2.5, 10, -2.5), seg(5, 7.5, 10, 7.5)};
    return {};
}

// Starts at the arm's tip as base() draws it with offset 0. Even types mirror the odd ones about x
// 7.5, so 11.8 becomes 3.2.
Lines telefHook(std::int32_t t) {
    switch (t) {
        case 1: return {seg(10.5, 3.46, 10.5, 4.96), seg(10.5, 4.96, 11.8, 4.21)};
        case 2: return {seg(4.5, 3.46, 4.5, 4.96), seg(4.5, 4.96, 3.2, 4.21)};
        case 3: return {seg(11.5, -4.04, 12.8, -3.29), seg(12.8, -3.29, 12.8, -4.79)};
        case 4: return {seg(3.5, -4.04, 2.2, -3.29), seg(2.2, -3.29, 2.2, -4.79)};
        case 5: return {seg(11.5, 4.04, 11.5, 5.54), seg(11.5, 5.54, 12.8, 4.79)};
        case 6: return {seg(3.5, 4.04, 3.5, 5.54), seg(3.5, 5.54, 2.2, 4.79)};
        default: return {};
    }
}

namespace {
Lines chain(std::initializer_list<double> xy) {
    std::vector<double> v(xy);
    Lines out;
    // Eight numbers are four points and give three segments; writing the bound as i + 3 also keeps
    // an empty list from wrapping the unsigned size.
    for (std::size_t i = 0; i + 3 < v.size(); i += 2) out.push_back(seg(v[i], v[i + 1], v[i + 2], v[i + 3]));
    return out;
}
}  // namespace

Lines telefLatch(std::int32_t t) {
    switch (t) {
        case 1: return chain({10.5, 3.46, 10.558, 4.36, 11.424, 4.86, 12.232, 4.46});
        case 2: return chain({4.5, 3.46, 4.442, 4.36, 3.576, 4.86, 2.768, 4.46});
        case 3: return chain({11.5, -4.04, 12.308, -3.64, 13.174, -4.14, 13.232, -5.04});
        case 4: return chain({3.5, -4.04, 2.692, -3.64, 1.826, -4.14, 1.768, -5.04});
        case 5: return chain({11.5, 4.04, 11.558, 4.94, 12.424, 5.44, 13.232, 5.04});
        case 6: return chain({3.5, 4.04, 3.442, 4.94, 2.576, 5.44, 1.768, 5.04});
        default: return {};
    }
}

// Points sit at the outer ends of the leads in base(), so the offset is subtracted here too: type
// 5 with offset 2 gets its third point at (15, 4).
std::vector<Point> standardPoints(std::int32_t t, double offset) {
    std::vector<Point> out = {{0, -offset, 1}, {15, -offset, 1}};
    if (t == 5) out.push_back({15, 6 - offset, 1});
    if (t == 6) out.push_back({0, 6 - offset, 1});
    return out;
}

}  // namespace swdraw::expect
