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
    ASSERT_EQ(ReturnResult(), 0);
    const auto before = dumpDocument(model(), original);
    const std::string saved = documentText(original);
    const std::string path = file("drawing.lim");
    ASSERT_TRUE(saveDocument(original, path));
    EXPECT_FALSE(model().document(original)->modified);

    const LoadResult loaded = loadDocument(path);
    ASSERT_TRUE(loaded) << "line " << loaded.line << ": " << loaded.error;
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
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(b.size(), a.size());
    GetMacroParam(drawn.macro, a.data(), static_cast<uint32_t>(a.size()));
    GetMacroParam(macro, b.data(), static_cast<uint32_t>(b.size()));
    EXPECT_EQ(a, b);

    // The picture of the loaded document is the picture of the drawn one.
    EXPECT_EQ(svgOf(loaded.doc), svgOf(original));
}

TEST_F(PersistTest, ThePictureHoldsEveryObject) {
    const scene::Drawn drawn = scene::drawEverything();
    const std::string svg = svgOf(0);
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
        const LoadResult r = parseDocument(documentText(doc));
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(model().document(r.doc)->type, t);
        EXPECT_EQ(documentText(r.doc), documentText(doc));
    }
}

}  // namespace
}  // namespace plat::host
