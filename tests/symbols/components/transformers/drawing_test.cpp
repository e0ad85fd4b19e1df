// DrawTransformator and DrawObmotka called directly under an open macro: what the host
// received, in order with styles in the symbol's frame, and the hot points reported, against
// tests/data/transformers; the slide of the magnetic core, which the entry library draws
// between two points otherwise.
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "components/transformers.h"
#include "placement/obj_gr.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace {

using drawingdata::Case;

// Checks the transformer symbols by drawing them and comparing the result with stored expected
// drawings in the catalogue folder named here. One table pairs the name of an expected drawing
// with a call that draws it; the parameterized test runs one entry at a time on the fixture's
// symbol object and compares the lines and the hot points. A separate test sets the same table
// against the folder, so a new entry needs its file and a new file needs its entry.
constexpr const char* kCatalogue = "transformers";

// Building the list draws nothing, because each entry holds only a name and a lambda that runs
// later. The function is called twice, once to generate the parameterized tests and once for the
// folder check, so it must return the same names both times.
std::vector<Case> transformerCases() {
    // A numeric name is the id of a catalogue element; the other names spell out the arguments, so
    // subtype-3-variant-minus-2 is DrawTransformator(3, -2, 0). A call already listed under an id
    // is not repeated: DrawObmotka(4) appears only as 2916, and the two groups together cover the
    // arguments 0 to 23 once each.
    return {
        {"2901", [] { orvw2::DrawTransformator(0, 5, 0); }},
        {"2902", [] { orvw2::DrawTransformator(1, 5, 0); }},
        {"2903", [] { orvw2::DrawTransformator(2, 1, 0); }},
        {"2904", [] { orvw2::DrawTransformator(3, 0, 0); }},
        {"2905", [] { orvw2::DrawTransformator(3, -1, 0); }},
        {"2906", [] { orvw2::DrawTransformator(2, 3, 0); }},
        {"2907", [] { orvw2::DrawTransformator(4, 1, 10); }},
        {"2908", [] { orvw2::DrawTransformator(5, 0, 0); }},
        {"2909", [] { orvw2::DrawTransformator(6, 0, 0); }},
        {"2910", [] { orvw2::DrawTransformator(7, 0, 0); }},
        {"2911", [] { orvw2::DrawTransformator(8, 0, 0); }},
        {"2912", [] { orvw2::DrawTransformator(9, 0, 0); }},
        {"2913", [] { orvw2::DrawTransformator(10, 1, 0); }},
        {"2915", [] { orvw2::DrawObmotka(1); }},
        {"2916", [] { orvw2::DrawObmotka(4); }},
        {"2917", [] { orvw2::DrawObmotka(8); }},
        {"2918", [] { orvw2::DrawObmotka(14); }},
        {"2919", [] { orvw2::DrawObmotka(21); }},
        {"2920", [] { orvw2::DrawObmotka(22); }},
        {"obmotka-0", [] { orvw2::DrawObmotka(0); }},
        {"obmotka-10", [] { orvw2::DrawObmotka(10); }},
        {"obmotka-11", [] { orvw2::DrawObmotka(11); }},
        {"obmotka-12", [] { orvw2::DrawObmotka(12); }},
        {"obmotka-13", [] { orvw2::DrawObmotka(13); }},
        {"obmotka-15", [] { orvw2::DrawObmotka(15); }},
        {"obmotka-16", [] { orvw2::DrawObmotka(16); }},
        {"obmotka-17", [] { orvw2::DrawObmotka(17); }},
        {"obmotka-18", [] { orvw2::DrawObmotka(18); }},
        {"obmotka-19", [] { orvw2::DrawObmotka(19); }},
        {"obmotka-2", [] { orvw2::DrawObmotka(2); }},
        {"obmotka-20", [] { orvw2::DrawObmotka(20); }},
        {"obmotka-23", [] { orvw2::DrawObmotka(23); }},
        {"obmotka-3", [] { orvw2::DrawObmotka(3); }},
        {"obmotka-5", [] { orvw2::DrawObmotka(5); }},
        {"obmotka-6", [] { orvw2::DrawObmotka(6); }},
        {"obmotka-7", [] { orvw2::DrawObmotka(7); }},
        {"obmotka-9", [] { orvw2::DrawObmotka(9); }},
        {"subtype-1-variant-0", [] { orvw2::DrawTransformator(1, 0, 0); }},
        {"subtype-1-variant-1", [] { orvw2::DrawTransformator(1, 1, 0); }},
        {"subtype-1-variant-99", [] { orvw2::DrawTransformator(1, 99, 0); }},
        {"subtype-1-variant-minus-5", [] { orvw2::DrawTransformator(1, -5, 0); }},
        {"subtype-10-variant-2", [] { orvw2::DrawTransformator(10, 2, 0); }},
        {"subtype-10-variant-3", [] { orvw2::DrawTransformator(10, 3, 0); }},
        {"subtype-11-variant-1", [] { orvw2::DrawTransformator(11, 1, 0); }},
        {"subtype-2-variant-2", [] { orvw2::DrawTransformator(2, 2, 0); }},
        {"subtype-2-variant-4", [] { orvw2::DrawTransformator(2, 4, 0); }},
        {"subtype-3-variant-1", [] { orvw2::DrawTransformator(3, 1, 0); }},
        {"subtype-3-variant-2", [] { orvw2::DrawTransformator(3, 2, 0); }},
        {"subtype-3-variant-3", [] { orvw2::DrawTransformator(3, 3, 0); }},
        {"subtype-3-variant-minus-2", [] { orvw2::DrawTransformator(3, -2, 0); }},
        {"subtype-3-variant-minus-3", [] { orvw2::DrawTransformator(3, -3, 0); }},
        {"subtype-4-variant-1-distance-5", [] { orvw2::DrawTransformator(4, 1, 5); }},
        {"subtype-4-variant-2-distance-10", [] { orvw2::DrawTransformator(4, 2, 10); }},
        {"subtype-4-variant-2-distance-50", [] { orvw2::DrawTransformator(4, 2, 50); }},
        {"subtype-4-variant-3-distance-10", [] { orvw2::DrawTransformator(4, 3, 10); }},
        {"subtype-4-variant-4-distance-20", [] { orvw2::DrawTransformator(4, 4, 20); }},
        {"subtype-minus-1-variant-1", [] { orvw2::DrawTransformator(-1, 1, 0); }},
        {"2914",
         [] {
             // The core has no direct call here: its subtype and variant come from the slide
             // settings of its own catalogue row, so a change in that row changes this drawing.
             const orvw2::CreatorRow* core = orvw2::CreatorRowOf(2914);
             // The assertion returns from the lambda only, which is possible because the lambda
             // returns void; the null row is then not dereferenced and the case is already marked
             // as failed.
             ASSERT_NE(core, nullptr);
             core->draw(core->slide.subtype, static_cast<std::uint32_t>(core->slide.variant), "");
         }},
    };
}

// The symbol object comes from the first base and the table entry from the second.
class TransformerDrawing : public componenttest::SymbolObjectTest,
                           public ::testing::WithParamInterface<Case> {};

TEST_P(TransformerDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Transformers, TransformerDrawing, ::testing::ValuesIn(transformerCases()),
                         drawingdata::testNameOf);

// The plural suite name is needed: GoogleTest does not let a plain TEST share a suite with TEST_P
// tests that use a fixture class.
TEST(TransformerDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, transformerCases()));
}

}  // namespace
