// The drawing calls: primitives, compound objects and local systems.
#include <cmath>

#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace plat::host::api {

// A style is an index into the current document's line styles, and index 0 is refused: with 5
// entries the styles 1 to 4 pass. Without a current document no style is valid.
bool lineStyleValid(std::int32_t style) {
    const Document* d = M().document(S().document());
    return style >= 1 && d && static_cast<std::size_t>(style) < d->lineStyles.size();
}

// The common end of the drawing calls: takes the place from the session, turns local coordinates
// into sheet coordinates and adds the object. `o` itself is changed by the mapping, so a caller
// must not pass the same object twice. A refusal adds nothing to the model.
Ref addDrawn(Object& o) {
    Session& s = S();
    const Placement at = s.placement();
    // Only an object inside another one is checked for depth; one without a parent passes at once.
    if (at.parent && M().levelOf(at.parent) >= kMaxNesting)
        return fail(LR_CANNOT, "Слишком глубокая вложенность объектов");
    // No extra data is passed, as the object has none yet. Points that arrive later, such as those
    // of a spline, have to be mapped by their own call.
    if (s.inFrame()) mapObject(o, nullptr, s.frame());
    // Finite numbers can still leave the range of a double in a local system of a large scale:
    // such an object is refused like one given with non-finite numbers.
    for (double x : o.v)
        if (!std::isfinite(x)) return badArgument("Неверные координаты");
    return M().add(o, at);
}

}  // namespace plat::host::api

namespace {

std::uint32_t badStyle() {
    return badArgument("Неверный стиль линии");
}

bool finite(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// Checks the arguments every arc call shares; sets the error when one is out of range.
bool arcValid(std::int32_t style, double r, std::int32_t direction, bool finiteNumbers) {
    // The comma sets the error first and then gives false as the result, so a caller can just
    // return 0 without naming the error again.
    if (!lineStyleValid(style)) return badStyle(), false;
    // The finite check is needed beside `r <= 0`, because a comparison with NaN is false and would
    // let it through.
    if (!finiteNumbers || r <= 0) return badArgument("Неверный радиус"), false;
    if (direction != 1 && direction != -1) return badArgument("Неверное направление дуги"), false;
    return true;
}

// The form tells how to read the numbers the caller puts into `v`: centre, radius and two angles
// (5 numbers), or centre, radius and two points (7 numbers).
Object arc(ArcForm form, std::int32_t style, std::int32_t direction) {
    Object o;
    o.type = ObjType::Arc;
    o.form = form;
    o.style = static_cast<std::uint16_t>(style);
    o.i = direction;
    return o;
}

// The Open flag and the session's stack go together: both are set here and both are undone by
// EndObj. A refused object gets neither, so the stack stays as it was.
Ref openCompound(Object& o) {
    const Ref r = addDrawn(o);
    if (!r) return 0;
    M().obj(r).flags |= Open;
    S().open().push_back(r);
    return r;
}

// The innermost open object when it is of type t.
Ref openOf(ObjType t) {
    // Only the top of the stack counts. A paragraph with another object opened inside it is not
    // found until that inner object is closed.
    auto& open = S().open();
    if (open.empty() || M().obj(open.back()).type != t) return 0;
    return open.back();
}

}  // namespace

extern "C" {

uint32_t LineSeg(double x1, double y1, double x2, double y2, int32_t style) {
    logCall("LineSeg", x1, y1, x2, y2, style);
    if (!lineStyleValid(style)) return badStyle();
    if (!finite({x1, y1, x2, y2})) return badArgument("Неверные координаты");
    Object o;
    o.type = ObjType::Segment;
    o.style = static_cast<std::uint16_t>(style);
    // Still the caller's local coordinates; addDrawn maps them to the sheet.
    o.v = {x1, y1, x2, y2};
    return addDrawn(o);
}

uint32_t Circle(double xc, double yc, double r, int32_t style) {
    logCall("Circle", xc, yc, r, style);
    if (!lineStyleValid(style)) return badStyle();
    if (!finite({xc, yc, r}) || r <= 0) return badArgument("Неверный радиус");
    Object o;
    o.type = ObjType::Circle;
    o.style = static_cast<std::uint16_t>(style);
    o.v = {xc, yc, r};
    return addDrawn(o);
}

uint32_t ArcByAngle(double xc, double yc, double r, double angle1, double angle2, int32_t direction,
                    int32_t style) {
    logCall("ArcByAngle", xc, yc, r, angle1, angle2, direction, style);
    if (!arcValid(style, r, direction, finite({xc, yc, r, angle1, angle2}))) return 0;
    Object o = arc(ArcByAngleForm, style, direction);
    // The angles are normalised before the mapping, so addDrawn gets them in the usual range
    // however many turns the caller gave.
    o.v = {xc, yc, r, normAngle(angle1), normAngle(angle2)};
    return addDrawn(o);
}

uint32_t ArcByPoint(double xc, double yc, double r, double x1, double y1, double x2, double y2,
                    int32_t direction, int32_t style) {
    logCall("ArcByPoint", xc, yc, r, x1, y1, x2, y2, direction, style);
    if (!arcValid(style, r, direction, finite({xc, yc, r, x1, y1, x2, y2}))) return 0;
    Object o = arc(ArcByPointForm, style, direction);
    o.v = {xc, yc, r, x1, y1, x2, y2};
    return addDrawn(o);
}

uint32_t Text(double x, double y, double angle, double height, double narrowing, int32_t flags,
              const char* text) {
    logCall("Text", x, y, angle, height, narrowing, flags, text);
    if (!text) return badArgument("Нет текста");
    if (!finite({x, y, angle, height, narrowing}) || height <= 0 || narrowing <= 0)
        return badArgument("Неверная высота текста");
    Object o;
    o.type = ObjType::Text;
    // The call has no style argument: the text takes the style current in the session at this
    // moment.
    o.style = static_cast<std::uint16_t>(S().currentTextStyle);
    o.i = flags;
    o.v = {x, y, normAngle(angle), height, narrowing};
    const Ref r = addDrawn(o);
    M().extra(r).text = text;
    return r;
}

uint32_t PointObj(double x, double y, int32_t style) {
    logCall("PointObj", x, y, style);
    // A point style is not looked up in the document, unlike a line style. It only has to fit the
    // 16-bit field, so 0 to 65535 pass.
    if (style < 0 || style > 0xFFFF) return badArgument("Неверный стиль точки");
    if (!finite({x, y})) return badArgument("Неверные координаты");
    Object o;
    o.type = ObjType::Point;
    o.style = static_cast<std::uint16_t>(style);
    o.v = {x, y};
    return addDrawn(o);
}

// The macro stays open, on top of the stack, until EndObj closes it.
uint32_t Macro(int32_t kind) {
    logCall("Macro", kind);
    Object o;
    o.type = ObjType::Macro;
    o.i = kind;
    return openCompound(o);
}

uint32_t Table(void) {
    logCall("Table");
    Object o;
    o.type = ObjType::Table;
    return openCompound(o);
}

uint32_t Hatch(int32_t style, double angle, double step, double a, double b, double c) {
    logCall("Hatch", style, angle, step, a, b, c);
    if (!finite({angle, step, a, b, c}) || step <= 0) return badArgument("Неверный шаг штриховки");
    // The range is checked because the cast below would silently wrap a larger number: 65536 would
    // become style 0.
    if (style < 0 || style > 0xFFFF) return badArgument("Неверный стиль штриховки");
    Object o;
    o.type = ObjType::Hatch;
    o.style = static_cast<std::uint16_t>(style);
    o.v = {normAngle(angle), step, a, b, c};
    return openCompound(o);
}

uint32_t lbColouring(uint32_t colour) {
    logCall("lbColouring", colour);
    Object o;
    o.type = ObjType::Fill;
    // Keeps the low 24 bits, so 0xFF123456 is stored as 0x123456. The result also fits a signed
    // 32-bit number without turning negative.
    o.i = static_cast<std::int32_t>(colour & 0xFFFFFFu);
    return openCompound(o);
}

uint32_t Paragraph(const void* record50) {
    logCall("Paragraph", LogBytes{record50, 50});
    if (!record50) return badArgument("Нет записи абзаца");
    Object o;
    o.type = ObjType::Paragraph;
    o.style = rd<std::uint16_t>(record50, 0);
    // The record holds the 2-byte style at 0 and then doubles at 2, 10 and 18. They are packed
    // without padding, so they are read by offset and not through a struct.
    o.v = {rd<double>(record50, 2), rd<double>(record50, 10), normAngle(rd<double>(record50, 18))};
    if (!finite({o.v[0], o.v[1], o.v[2]})) return badArgument("Неверные координаты");
    const Ref r = openCompound(o);
    // The 50 bytes are kept as the caller gave them, beside the numbers in `v`, which addDrawn may
    // have mapped to the sheet. In a local system the two can therefore differ.
    const auto* p = static_cast<const std::uint8_t*>(record50);
    M().extra(r).record.assign(p, p + 50);
    return r;
}

uint32_t TextLine(uint32_t flags, int32_t a, const void* b, const char* text) {
    logCall("TextLine", flags, a, LogBytes{b, 4}, text);
    const Ref p = openOf(ObjType::Paragraph);
    if (!p) return fail(LR_NOTHING_OPEN, "Нет открытого абзаца");
    // The qualified name is needed: inside this function plain TextLine means the call itself, not
    // the type.
    plat::host::TextLine line;
    line.flags = flags;
    line.a = a;
    // Tells a missing `b` from one that points to zero, since both leave 0 in `line.b`.
    line.hasB = b != nullptr;
    line.b = b ? rd<std::int32_t>(b, 0) : 0;
    line.text = text ? text : "";
    M().extra(p).lines.push_back(std::move(line));
    return p;
}

// Only opens the spline; its points come one by one through NurbsPoint until EndObj.
uint32_t Nurbs(int32_t degree, int32_t b, int32_t c) {
    logCall("Nurbs", degree, b, c);
    if (degree < 1) return badArgument("Неверная степень сплайна");
    Object o;
    o.type = ObjType::Nurbs;
    o.i = degree;
    o.v = {static_cast<double>(b), static_cast<double>(c)};
    return openCompound(o);
}

uint32_t NurbsPoint(const void* point24) {
    logCall("NurbsPoint", LogBytes{point24, 24});
    const Ref n = openOf(ObjType::Nurbs);
    if (!n) return fail(LR_NOTHING_OPEN, "Нет открытого сплайна");
    if (!point24) return badArgument("Нет точки сплайна");
    // The 24 bytes are three doubles: x at 0, y at 8 and the weight at 16.
    plat::host::NurbsPoint p{rd<double>(point24, 0), rd<double>(point24, 8),
                             rd<double>(point24, 16)};
    if (!finite({p.x, p.y, p.weight})) return badArgument("Неверные координаты");
    // The spline was mapped when it was opened, before it had points, so each point is mapped here
    // with the local system in force now. The weight is no coordinate and stays as given.
    if (S().inFrame()) S().frame().apply(p.x, p.y);
    M().extra(n).nurbs.push_back(p);
    return n;
}

// Closes the innermost open object of whatever type and returns its number, so nested objects are
// closed from the inside out.
uint32_t EndObj(void) {
    logCall("EndObj");
    auto& open = S().open();
    if (open.empty()) return fail(LR_NOTHING_OPEN, "Нет открытого объекта");
    const Ref r = open.back();
    open.pop_back();
    M().obj(r).flags &= static_cast<std::uint8_t>(~Open);
    return r;
}

uint32_t lbOpenMacro(uint32_t macro) {
    logCall("lbOpenMacro", macro);
    if (!M().exists(macro)) return noObject();
    Object& o = M().obj(macro);
    // A macro that is still open must not be opened again: it would stand on the stack twice, and
    // the first EndObj would clear its flag while it was still there.
    if (o.type != ObjType::Macro || (o.flags & Open))
        return fail(LR_CANNOT, "Это не закрытый макрообъект");
    o.flags |= Open;
    S().open().push_back(macro);
    return macro;
}

uint32_t Mtr(double x, double y, double angle, double scale) {
    logCall("Mtr", x, y, angle, scale);
    // The scale has to be above zero because the editing calls use the inverse of the local
    // system, which a zero scale does not have.
    if (!finite({x, y, angle, scale}) || scale <= 0)
        return badArgument("Неверная локальная система");
    S().pushFrame(Affine::frame(x, y, angle, scale));
    return 1;
}

// Objects already drawn do not move when a local system goes away: their coordinates were mapped
// to the sheet when they were added.
uint32_t DeleteMtr(void) {
    logCall("DeleteMtr");
    if (!S().popFrame()) return fail(LR_MTR_EMPTY, "Нет локальной системы для удаления");
    return 1;
}

}  // extern "C"
