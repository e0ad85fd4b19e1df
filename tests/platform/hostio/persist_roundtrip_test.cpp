// Saving a document and loading it back gives the same drawing.
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "hostio_fixture.h"
#include "scene.h"
#include "svg_lines.h"
#include "text/text.h"

namespace plat::host {
namespace {

using PersistTest = HostIoTest;

TEST_F(PersistTest, ADocumentSavedAndLoadedBackDumpsTheSame) {
    const scene::Drawn drawn = scene::drawEverything();
    const Ref original = model().currentDocument();
    // No call of the scene may have failed, or the comparison would be of a lesser drawing.
    ASSERT_EQ(ReturnResult(), 0);
    // Taken before the save, so that the loaded document is compared with the drawing as it stood
    // then.
    const auto before = dumpDocument(model(), original);
    const std::string saved = documentText(original);
    const std::string path = file("drawing.lim");
    ASSERT_TRUE(saveDocument(original, path));
    EXPECT_FALSE(model().document(original)->modified);

    const LoadResult loaded = loadDocument(path);
    ASSERT_TRUE(loaded) << "line " << loaded.line << ": " << loaded.error;
    // Loading opens a second document beside the original and makes it current; both stay open, so
    // their macros and pictures can be compared below.
    EXPECT_NE(loaded.doc, original);
    EXPECT_EQ(model().currentDocument(), loaded.doc);
    EXPECT_EQ(joinLines(dumpDocument(model(), loaded.doc)), joinLines(before));
    // The file reads back to exactly what was saved: every number, text and record.
    EXPECT_EQ(documentText(loaded.doc), saved);
    const Document& d = *model().document(loaded.doc);
    EXPECT_EQ(d.title, text::cp("Схема"));
    EXPECT_EQ(d.path, path);
    EXPECT_TRUE(model().findLayer(loaded.doc, 250));

    // The macro parameter block comes back through the interface.
    const Ref macro = d.objects.at(0);
    ASSERT_EQ(GetObjType(macro), LT_MACRO);
    std::vector<unsigned char> a(GetMacroParamSize(drawn.macro)), b(GetMacroParamSize(macro));
    // Two missing blocks would compare equal, so the size is pinned to 20 first.
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(b.size(), a.size());
    GetMacroParam(drawn.macro, a.data(), static_cast<uint32_t>(a.size()));
    GetMacroParam(macro, b.data(), static_cast<uint32_t>(b.size()));
    EXPECT_EQ(a, b);

    // The picture of the loaded document is the picture of the drawn one.
    EXPECT_EQ(svgOf(loaded.doc), svgOf(original));
}

// Symbols of one library and attributes of one layout, one after another, at other depths and
// with others between them: every line of each is written as it stands, and the file written
// whole, in pieces or read back and written again is the same text.
TEST_F(PersistTest, LinesOfSymbolsAndAttributesAlikeAreWrittenForEach) {
    Model& m = model();
    // Rows of the first layout take 4 + 3 = 7 bytes, those of the second 2.
    const AttrColumn hp[] = {{"N", 4}, {text::cp("ИМЯ"), 3}};
    const AttrColumn table[] = {{"T", 2}};
    const auto one = m.attrLayout(1, "L:\\a.mqa", hp);
    const auto other = m.attrLayout(9, "L:\\b.mqa", table);
    // addRow gets only a pointer, so row must hold as many bytes as the layout's columns make. The
    // layout is shared between attributes, while the keys belong to each one.
    auto attach = [&](Ref point, const std::shared_ptr<const AttrLayout>& layout,
                      std::vector<std::uint32_t> keys, std::vector<std::uint8_t> row) {
        Attribute a(layout, keys);
        a.addRow(row.data());
        m.addAttribute(point, std::move(a));
    };
    const std::uint8_t block[] = {1, 0, 76, 0};
    const std::string lib = text::cp("Библиотека");
    // Returns the point inside the macro, not the macro, since the attributes are hung on the
    // point. The params are set once the macro is closed.
    auto symbol = [&](std::uint32_t element, const std::string& name) {
        const Ref macro = Macro(1);
        const Ref point = PointObj(0, 0, 0);
        EndObj();
        SetMacroParam(macro, block, sizeof block, "F\\f.mqx", name.c_str(), element, 2);
        return point;
    };
    attach(symbol(1301, lib), one, {76}, {1, 0, 0, 0, 'A', 0, 0});
    attach(PointObj(5, 0, 0), one, {76}, {2, 0, 0, 0, 'B', 'C', 0});
    const Ref top = PointObj(6, 0, 0);
    attach(top, other, {1, 2}, {3, 4});
    // Seven zero bytes stay as 14 digits: only runs of eight or more are written short.
    attach(top, one, {76}, {0, 0, 0, 0, 0, 0, 0});
    // Differs from the first symbol in its element number alone, and the last one below in its
    // name alone, so a params line repeated from an earlier symbol would show.
    const Ref second = symbol(1302, lib);
    attach(second, other, {5}, {0, 6});
    attach(second, one, {76, 1}, {7, 0, 0, 0, 0, 0, 0});
    attach(symbol(1301, lib), one, {76}, {8, 0, 0, 0, 0, 0, 9});
    attach(symbol(1301, "other"), one, {76}, {10, 0, 0, 0, 0, 0, 0});

    // The file doubles each backslash of a text, and the C++ literal doubles it again: four here
    // are one in the model. 76 in the block is 4c in hex.
    const std::string params = "  params 1301 2 \"F\\\\f.mqx\" \"Библиотека\" 01004c00\n";
    // The same attribute stands two spaces deeper under a macro's point than under a point at the
    // top, so its lines cannot be reused without their indentation.
    const std::string expected =
        "macro 1\n" + params +
        "  point 0 0 s0\n    attr 1 \"L:\\\\a.mqa\" 76\n      col \"N\" 4\n      col \"ИМЯ\" 3\n"
        "      row 01000000410000\n"
        "point 5 0 s0\n  attr 1 \"L:\\\\a.mqa\" 76\n    col \"N\" 4\n    col \"ИМЯ\" 3\n"
        "    row 02000000424300\n"
        "point 6 0 s0\n  attr 9 \"L:\\\\b.mqa\" 1 2\n    col \"T\" 2\n    row 0304\n"
        "  attr 1 \"L:\\\\a.mqa\" 76\n    col \"N\" 4\n    col \"ИМЯ\" 3\n    row 00000000000000\n"
        "macro 1\n  params 1302 2 \"F\\\\f.mqx\" \"Библиотека\" 01004c00\n"
        "  point 0 0 s0\n    attr 9 \"L:\\\\b.mqa\" 5\n      col \"T\" 2\n      row 0006\n"
        "    attr 1 \"L:\\\\a.mqa\" 76 1\n      col \"N\" 4\n      col \"ИМЯ\" 3\n"
        "      row 07000000000000\n"
        "macro 1\n" +
        params +
        "  point 0 0 s0\n    attr 1 \"L:\\\\a.mqa\" 76\n      col \"N\" 4\n      col \"ИМЯ\" 3\n"
        "      row 08000000000009\n"
        "macro 1\n  params 1301 2 \"F\\\\f.mqx\" \"other\" 01004c00\n"
        "  point 0 0 s0\n    attr 1 \"L:\\\\a.mqa\" 76\n      col \"N\" 4\n      col \"ИМЯ\" 3\n"
        "      row 0a000000000000\n"
        "end-of-document\n";
    const std::string text = documentText(m.currentDocument());
    // Drops the header and whatever else comes before the first macro.
    const std::string body = text.substr(text.find("macro 1\n"));
    EXPECT_EQ(body, expected);
    const std::string path = file("alike.lim");
    ASSERT_TRUE(saveDocument(m.currentDocument(), path));
    // An unreadable file counts as empty and so fails the comparison.
    EXPECT_EQ(fs::readFile(path).value_or(""), text);
    const LoadResult loaded = parseDocument(text);
    ASSERT_TRUE(loaded) << loaded.line << ": " << loaded.error;
    EXPECT_EQ(documentText(loaded.doc), text);
}

TEST_F(PersistTest, ThePictureHoldsEveryObject) {
    const scene::Drawn drawn = scene::drawEverything();
    const std::string svg = svgOf(0);
    // Several kinds share an element and are told apart by attribute: circles and points by class,
    // arcs, fills and hatches by class or fill. Each hatch also brings one pattern of its own.
    EXPECT_EQ(countElements(svg, "<line ", "class=\"s"), drawn.segments);
    EXPECT_EQ(countElements(svg, "<circle ", "class=\"s"), drawn.circles);
    EXPECT_EQ(countElements(svg, "<path ", "class=\"s"), drawn.arcs);
    EXPECT_EQ(countElements(svg, "<path ", "fill=\"#ff0000\""), drawn.fills);
    EXPECT_EQ(countElements(svg, "<path ", "fill=\"url(#hatch"), drawn.hatches);
    EXPECT_EQ(countElements(svg, "<pattern "), drawn.hatches);
    EXPECT_EQ(countElements(svg, "<polyline "), drawn.splines);
    EXPECT_EQ(countElements(svg, "<circle ", "class=\"pt\""), drawn.points);
    EXPECT_EQ(countElements(svg, "<text "), drawn.texts + drawn.paragraphs);
    EXPECT_EQ(countElements(svg, "<g class=\"macro\">"), 1u);
    // Texts are UTF-8 escaped for XML.
    EXPECT_NE(svg.find("Ключ &quot;К1&quot; &amp; &lt;x&gt;"), std::string::npos);
    EXPECT_NE(svg.find(">Абзац</text>"), std::string::npos);
}

TEST_F(PersistTest, SavingGoesThroughTheWindowsFileSystem) {
    scene::drawEverything();
    const std::string path = text::cp("C:\\Чертежи\\Схема.lim");
    ASSERT_TRUE(fs::createDirectory(text::cp("C:\\Чертежи")));
    ASSERT_TRUE(saveDocument(0, path));
    // The same file under another case of its name.
    const LoadResult r = loadDocument(text::cp("c:\\ЧЕРТЕЖИ\\схема.LIM"), false);
    ASSERT_TRUE(r) << r.error;
    EXPECT_NE(model().currentDocument(), r.doc);
    EXPECT_TRUE(fs::isFile(path));
}

TEST_F(PersistTest, AFragmentKeepsItsTypeAndAnEmptyDocumentRoundTrips) {
    for (DocType t : {DocType::Fragment, DocType::Sheet}) {
        const Ref doc = model().newDocument(t, "");
        // With no objects the text is still a whole file, header and end mark, and must read as
        // one.
        const LoadResult r = parseDocument(documentText(doc));
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(model().document(r.doc)->type, t);
        EXPECT_EQ(documentText(r.doc), documentText(doc));
    }
}

}  // namespace
}  // namespace plat::host
