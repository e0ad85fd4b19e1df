// Nesting read from outside is bounded with a clear message, and every walk through what was
// read stays within the bound: documents, hives and the menus of the resource compiler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/persist.h"
#include "host/recorder.h"
#include "host/session.h"
#include "host/svg.h"
#include "registry/hive_format.h"
#include "registry/key_node.h"
#include "registry/registry.h"
#include "resource_text.h"

namespace {

namespace fs = std::filesystem;

// The folder is emptied first, so a file left by an earlier run cannot make a check pass. Each
// test needs a name of its own, because a second call with the same name wipes what the first
// one's user wrote.
fs::path scratch(const std::string& name) {
    const fs::path dir = fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A document of macros nested `levels` deep, a segment in the innermost.
std::string nestedDocument(std::size_t levels) {
    // Depth is told by indentation alone, two spaces a level, with no closing lines. For 2 levels
    // the header is followed by a macro at column 0, a macro indented by 2 and the segment
    // indented by 4, so the segment itself stands on level 3.
    std::string text = "limbor-document 1 sheet\n";
    for (std::size_t k = 0; k < levels; ++k) text += std::string(2 * k, ' ') + "macro 0\n";
    text += std::string(2 * levels, ' ') + "seg 0 0 1 1 s1\n";
    return text;
}

TEST(Nesting, DocumentsNestedDeeperThanTheBoundAreRefusedAndTheRestWrittenWhole) {
    const fs::path dir = scratch("documents");
    plat::host::resetHost();
    // The segment counts as a level too: 99 macros and the segment make exactly 100 levels and
    // load, while 100 macros put the segment on level 101.
    struct Case {
        std::size_t levels;  // macros around the segment
        bool loads;
    } cases[] = {
        {plat::host::kMaxNesting - 1, true}, {plat::host::kMaxNesting, false}, {3000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        const fs::path file = dir / ("nested-" + std::to_string(c.levels) + ".lim");
        std::ofstream(file) << nestedDocument(c.levels);
        const auto loaded = plat::host::loadDocument(file.string());
        ASSERT_EQ(static_cast<bool>(loaded), c.loads) << loaded.error;
        if (!c.loads) {
            EXPECT_EQ(loaded.line, static_cast<int>(plat::host::kMaxNesting) + 2);
            EXPECT_EQ(loaded.error, "objects nested deeper than 100 levels");
            continue;
        }
        // What was read is dumped, drawn and saved again as it is.
        const auto lines = plat::host::dumpDocument(plat::host::model(), loaded.doc);
        // One line for each object: 99 macros and the segment give 100.
        EXPECT_EQ(lines.size(), c.levels + 1);
        EXPECT_TRUE(plat::host::writeSvg(loaded.doc, (dir / "nested.svg").string()));
        EXPECT_TRUE(plat::host::saveDocument(loaded.doc, (dir / "again.lim").string()));
        std::ifstream again(dir / "again.lim");
        EXPECT_TRUE(plat::host::loadDocument((dir / "again.lim").string()));
    }
    plat::host::resetHost();
}

TEST(Nesting, TheHostMakesNoObjectDeeperThanTheBound) {
    plat::host::resetHost();
    ASSERT_NE(lbNewDocument(1, ""), 0u);
    // Each macro stays open until its EndObj, so the next one is made inside it.
    for (std::size_t k = 0; k < plat::host::kMaxNesting; ++k) ASSERT_NE(Macro(0), 0u) << k;
    // Nothing more on the 101st level, neither a compound nor a primitive.
    EXPECT_EQ(Macro(0), 0u);
    // Asked before the next call to the host, so that the result is the one the refused Macro
    // left.
    EXPECT_EQ(ReturnResult(), static_cast<std::uint32_t>(LR_CANNOT));
    EXPECT_EQ(LineSeg(0, 0, 1, 1, 1), 0u);
    // All 100 macros can still be closed, so the refused calls took no open level away. Once they
    // are closed, new objects go to the top of the document again.
    for (std::size_t k = 0; k < plat::host::kMaxNesting; ++k) EXPECT_NE(EndObj(), 0u) << k;
    // Joining adds a level above both objects: a join that would pass the bound is refused.
    const plat::host::Document* d = plat::host::model().document(0);
    // The outermost macro, 100 levels high, is the document's only top-level object at this point.
    // It is taken before LineSeg adds a second.
    const plat::host::Ref deep = d->objects.front();
    const plat::host::Ref other = LineSeg(5, 5, 6, 6, 1);
    EXPECT_EQ(lbJoinObjects(deep, other), 0u);
    plat::host::resetHost();
}

TEST(Nesting, HiveKeysNestedDeeperThanTheBoundAreRefused) {
    using plat::registry::kMaxKeyDepth;
    // Builds a key path with a separator before each name but the first: 3 levels give k0\k1\k2.
    auto path = [](std::size_t levels) {
        std::string p;
        for (std::size_t k = 0; k < levels; ++k) p += (k ? "\\k" : "k") + std::to_string(k);
        return p;
    };
    const auto deepest =
        plat::registry::parseHive("[" + path(kMaxKeyDepth) + "]\n\"v\"=dword:00000001\n");
    ASSERT_TRUE(deepest.root) << deepest.error;
    // Written again, it reads back as it was.
    const std::string text = plat::registry::formatHive(*deepest.root, "HKEY_CURRENT_USER");
    EXPECT_TRUE(plat::registry::parseHive(text).root);
    const auto deeper = plat::registry::parseHive("; x\n[" + path(kMaxKeyDepth + 1) + "]\n");
    EXPECT_FALSE(deeper.root);
    EXPECT_EQ(deeper.errorLine, 2);
    EXPECT_EQ(deeper.error, "a key nested deeper than 512 levels");

    const fs::path dir = scratch("hive");
    plat::registry::Registry reg((dir / "registry").string());
    reg.setReporter(nullptr);
    // The bound holds for keys made by call as well as for those read from text; otherwise a saved
    // hive could hold a key that parseHive refuses.
    ASSERT_TRUE(reg.createKey(plat::registry::HiveId::CurrentUser, path(kMaxKeyDepth)));
    EXPECT_FALSE(reg.createKey(plat::registry::HiveId::CurrentUser, path(kMaxKeyDepth + 1)));
}

TEST(Nesting, TheResourceCompilerRefusesDeepPopupsAndBitmapsOutsideItsFolder) {
    std::string menu = "menu 400\n";
    for (int k = 0; k <= 17; ++k) menu += "popup \"P\"\n";
    menu += "item 1 \"A\"\n";
    for (int k = 0; k <= 17; ++k) menu += "end\n";
    menu += "end\n";
    try {
        rescomp::readResources("m", {{"a.txt", menu}});
        ADD_FAILURE() << "deep pop-ups were read";
    } catch (const rescomp::ResourceError& e) {
        EXPECT_EQ(std::string(e.what()), "a.txt:18: pop-ups nested deeper than 16 levels");
    }

    const fs::path dir = scratch("bitmaps");
    // The file exists, so a refusal of its name cannot be put down to a missing file.
    std::ofstream(dir / "outside.bmp") << "BM";
    fs::create_directories(dir / "module");
    // The names climb out directly, start from the root, or go down first and then climb:
    // sub/../../outside.bmp comes to ../outside.bmp, which a look at the start of the name alone
    // would miss.
    for (const char* name : {"../outside.bmp", "/etc/passwd", "sub/../../outside.bmp"})
        for (const bool icon : {false, true}) {
            // A new module each round holds this one name, as an icon or as a bitmap, so both
            // tables are shown to be checked by themselves.
            plat::res::Module m;
            (icon ? m.icons : m.bitmaps)[7] = name;
            try {
                rescomp::readPictureFiles(m, dir / "module");
                ADD_FAILURE() << name << " was read";
            } catch (const rescomp::ResourceError& e) {
                EXPECT_NE(std::string(e.what()).find("lies outside the module's folder"),
                          std::string::npos)
                    << e.what();
            }
        }
}

}  // namespace
