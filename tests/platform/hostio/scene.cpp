// The drawing every file and picture test uses.
#include "scene.h"

#include <cstring>
#include <memory>

#include "host/lapi2d5.h"
#include "text/text.h"

namespace plat::host::scene {

namespace {

// Builds one fixed drawing through the host's C calls and returns a tally that tests can hold
// against what a file or picture contains. The order of calls matters: a macro, fill, table,
// hatch, paragraph or spline takes in the calls that follow until its EndObj, and each Mtr needs
// its DeleteMtr. The layer, the attribute and the line style are then added on the model directly.
// Raw records are filled by copying bytes at an offset, which works for unaligned fields such as a
// double at 2; the caller must leave room for the value.
template <class T>
void put(unsigned char* rec, std::size_t at, T v) {
    std::memcpy(rec + at, &v, sizeof v);
}

void square(double x, double y, double s) {
    LineSeg(x, y, x + s, y, 1);
    LineSeg(x + s, y, x + s, y + s, 1);
    LineSeg(x + s, y + s, x, y + s, 1);
    LineSeg(x, y + s, x, y, 1);
}

}  // namespace

Drawn drawEverything() {
    Drawn d;
    lbNewDocument(1, "");
    Mtr(10, 5, 30, 2);
    Mtr(3, 1, 90, 0.5);
    d.macro = Macro(1);
    LineSeg(0, 0, 10, 0, 1);
    LineSeg(10, 0, 10, 5, 3);
    d.segments += 2;
    Circle(5, 2, 1.5, 1);
    d.circles += 1;
    ArcByAngle(0, 0, 4, 10, 100, 1, 1);
    ArcByAngle(0, 0, 4, 10, 100, -1, 4);
    ArcByPoint(2, 2, 3, 5, 2, 2, 5, 1, 2);
    ArcByPoint(2, 2, 3, 5, 2, 2, 5, -1, 7);
    d.arcs += 4;
    lbColouring(0x0000FF);
    // These four lines bound the fill, so they are not added to d.segments. The first EndObj below
    // closes the fill, the one after the text closes the macro.
    square(1, 1, 2);
    EndObj();
    d.fills += 1;
    Text(1, 4, 15, 3.5, 0.8, 0, text::cp("Ключ \"К1\" & <x>").c_str());
    d.texts += 1;
    EndObj();
    DeleteMtr();
    DeleteMtr();
    unsigned char block[20] = {};
    put<std::uint32_t>(block, 0, 1101);
    put<std::uint32_t>(block, 4, 0x2000);
    put<std::uint32_t>(block, 8, 76);
    put<std::uint32_t>(block, 12, 2);
    SetMacroParam(d.macro, block, sizeof block, "ORVW\\orvw.mqx",
                  text::cp("Библиотека ORV").c_str(), 1101, 2);

    Table();
    LineSeg(40, 0, 60, 0, 2);
    d.segments += 1;
    EndObj();
    Hatch(0, 45, 1.5, 0, 0, 0);
    // The boundary's pieces are not all head to tail, as the libraries draw them.
    LineSeg(40, 10, 50, 10, 1);
    LineSeg(40, 20, 40, 10, 1);
    LineSeg(50, 10, 50, 20, 1);
    LineSeg(50, 20, 40, 20, 1);
    EndObj();
    d.hatches += 1;
    unsigned char para[50] = {};
    put<std::uint16_t>(para, 0, 0);
    put<double>(para, 2, 45.0);
    put<double>(para, 10, 30.0);
    put<std::uint32_t>(para, 26, 1);
    put<double>(para, 34, 20.0);
    put<double>(para, 42, 8.0);
    Paragraph(para);
    ::TextLine(0x1000, 0, nullptr, text::cp("Абзац").c_str());
    const std::int32_t one = 1;
    ::TextLine(17, 5, &one, "");
    EndObj();
    // One paragraph object, but two texts: the plain item and the special sign.
    d.paragraphs += 2;
    Nurbs(3, 0, 2);
    const double pts[4][3] = {{60, 0, 1}, {65, 10, 1}, {70, -10, 2}, {75, 0, 1}};
    for (const auto& p : pts) ::NurbsPoint(p);
    EndObj();
    d.splines += 1;

    Model& m = model();
    const Ref doc = m.currentDocument();
    m.addLayer(doc, 250, text::cp("Точки"), LayerOn);
    const Ref point = PointObj(7, 7, 0);
    // Uses the number of the layer added just above.
    m.obj(point).layer = 250;
    d.points += 1;
    const AttrColumn columns[] = {{text::cp("ТИП"), 4}, {"X", 2}};
    auto attr = std::make_unique<Attribute>(m.attrLayout(5, "C:\\ORVW\\orvw.mqa", columns),
                                            std::vector<std::uint32_t>{76, 1402});
    // Six bytes a row, matching the 4 and 2 of the two columns.
    const std::uint8_t rows[2][6] = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    for (const auto& row : rows) attr->addRow(row);
    // The model takes ownership; attr is empty afterwards.
    m.addAttribute(point, std::move(attr));

    Document& dd = *m.document(doc);
    dd.title = text::cp("Схема");
    dd.lineStyles.push_back({text::cp("Своя"), 0.35, {2, 1}, 0x00FF00, false});
    // The style's number is its index in the list, so the line must be drawn after the style is
    // appended.
    LineSeg(0, -10, 30, -10, static_cast<std::int32_t>(dd.lineStyles.size() - 1));
    d.segments += 1;
    return d;
}

}  // namespace plat::host::scene
