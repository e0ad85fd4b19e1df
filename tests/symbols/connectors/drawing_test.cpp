// The drawing of every connector shape, of the multi-contact connector and of the terminal the
// pass draws at pins as the host receives them, against the family's expected drawings
// (tests/data/connectors).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "connectors/razem_draw.h"
#include "connectors/tabl_razem_draw.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace conntest {
namespace {

using drawingdata::Case;

// Pairs a case name with a drawing call and holds each pair against the expected drawing of that
// name under kCatalogue. connectorCases builds the table; the parameterised test draws its entries
// one by one and passes on the hot points the symbol object collected, and a plain test builds the
// table again to compare its names with the folder. ConnectorShapes covers what has no expected
// drawing: arguments that must draw nothing, and the hot points and origin of one multi-contact
// connector.
constexpr const char* kCatalogue = "connectors";

Case razem(std::string name, int subtype, double a = 0) {
    // The call is stored and runs later inside a test, so subtype and a are captured by value; a
    // reference would outlive this function's arguments.
    return {std::move(name), [=] { orvw2::DrawRazem(subtype, a); }};
}

std::vector<Case> connectorCases() {
    // The names are keys, not labels: the creator tests look up their slides here by element
    // number, and the placed jumper as "subtype-6". That one and "3505" are the same subtype 6,
    // with offset 0 and offset 1, so renaming either breaks tests in another file.
    std::vector<Case> cases = {
        razem("3502", 0),
        razem("3501", 1),
        razem("pin-on-lead", 0, 10),
        razem("3506", 2),
        razem("connector-on-right-lead", 2, -10),
        razem("3507", 3),
        razem("3504", 4, 1),
        razem("3503", 5, 1),
        razem("subtype-47", 47, 1),
        razem("contact-radius-1.5", 4, 1.5),
        razem("3505", 6, 1),
        razem("subtype-6", 6),
        razem("subtype-7", 7),
        razem("subtype-8", 8),
        razem("subtype-9", 9),
        razem("3511", 10),
        razem("3512", 11),
        razem("3513", 12),
        razem("3509", 13),
        razem("3510", 14),
        razem("3514", 15),
        razem("3515", 16),
        razem("3520", 17),
        razem("3521", 18),
        razem("3516", 19),
        razem("subtype-20", 20),
        razem("3522", 21),
        razem("subtype-22", 22),
        razem("3517", 23),
        razem("subtype-24", 24),
        razem("subtype-25", 25),
        razem("subtype-26", 26),
        razem("3523", 27),
        razem("subtype-28", 28),
        razem("subtype-29", 29),
        razem("subtype-30", 30),
        razem("3518", 31),
        razem("subtype-32", 32),
        razem("subtype-33", 33),
        razem("subtype-34", 34),
        razem("3524", 35),
        razem("subtype-36", 36),
        razem("subtype-37", 37),
        razem("subtype-38", 38),
        razem("3519", 39),
        razem("subtype-40", 40),
        razem("subtype-41", 41),
        razem("subtype-42", 42),
        razem("tee-branch-socket-pin", 39, 1),
        razem("3525", 43),
        razem("subtype-44", 44),
        razem("subtype-45", 45),
        razem("subtype-46", 46),
        razem("coaxial-tee-branch-socket-pin", 43, 1),
    };
    cases.push_back({"3508", [] { orvw2::DrawRazemMnogokont(0, 0, 0, 4, 10.0); }});
    cases.push_back(
        {"multi-contact-right-leads-dashed", [] { orvw2::DrawRazemMnogokont(0, 1, 1, 3, 7.5); }});
    cases.push_back({"multi-contact-plug-left-leads-double",
                     [] { orvw2::DrawRazemMnogokont(1, 2, 2, 2, 10.0); }});
    cases.push_back(
        {"multi-contact-socket-dashed", [] { orvw2::DrawRazemMnogokont(2, 2, 1, 2, 5.0); }});
    cases.push_back({"pass-terminal-separable", [] { orvw2::DrawPassTerminal(false, 1.0); }});
    cases.push_back({"pass-terminal-fixed", [] { orvw2::DrawPassTerminal(true, 1.0); }});
    // type is captured by value because the calls run long after the loop has ended.
    for (int type = 1; type <= 23; ++type)
        cases.push_back({"header-picture-" + std::to_string(type),
                         [type] { orvw2::DrawKontaktTablRazem(type, 0, 0, 10, 20); }});
    // Picture 1 once more with 10, -2 and 5.5 where the loop passes 0, 0 and 10, so that a picture
    // ignoring its position or size arguments is noticed.
    cases.push_back(
        {"header-picture-1-scale-0.5", [] { orvw2::DrawKontaktTablRazem(1, 10, -2, 5.5, 20); }});
    return cases;
}

class ConnectorDrawing : public componenttest::SymbolObjectTest,
                         public ::testing::WithParamInterface<Case> {};

TEST_P(ConnectorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Connectors, ConnectorDrawing, ::testing::ValuesIn(connectorCases()),
                         drawingdata::testNameOf);

// A case added without its file, or a file left behind when its case is removed, fails here. The
// parameterised test would not notice the stray file, since it starts from the table.
TEST(ConnectorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, connectorCases()));
}

class ConnectorShapes : public componenttest::SymbolObjectTest {};

TEST_F(ConnectorShapes, ArgumentsOutsideTheirRangesDrawNothing) {
    // Subtypes -1 and 48 lie directly beside the range 0 to 47 that the table above draws, and
    // kind 3, binding -1 and link 3 beside the values 0 to 2.
    const struct {
        const char* what;
        std::function<void()> draw;
    } cases[] = {
        {"subtype -1", [] { orvw2::DrawRazem(-1, 0); }},
        {"subtype 48", [] { orvw2::DrawRazem(48, 0); }},
        {"offset not a number", [] { orvw2::DrawRazem(0, std::nan("")); }},
        {"kind 3", [] { orvw2::DrawRazemMnogokont(3, 0, 0, 4, 10); }},
        {"binding -1", [] { orvw2::DrawRazemMnogokont(0, -1, 0, 4, 10); }},
        {"link 3", [] { orvw2::DrawRazemMnogokont(0, 0, 3, 4, 10); }},
        {"no contact", [] { orvw2::DrawRazemMnogokont(0, 0, 0, 0, 10); }},
        {"4e9 contacts", [] { orvw2::DrawRazemMnogokont(0, 0, 0, 2000000000, 10); }},
        {"radius 0", [] { orvw2::DrawPassTerminal(true, 0); }},
    };
    for (const auto& c : cases) {
        nextRow();
        // Both results are checked, as a call that gave up halfway could leave hot points without
        // lines, or lines without hot points.
        EXPECT_TRUE(drawingdata::drawnInMacro(c.draw).empty()) << c.what;
        EXPECT_TRUE(collected().empty()) << c.what;
    }
}

TEST_F(ConnectorShapes, TheMultiContactConnectorOfThreeContactsHasSixPinsAndThreeReferences) {
    // The returned drawing is ignored, as the points are what counts here: type 1 is counted as a
    // pin and type 3 as a reference. Three contacts give 3 * 2 = 6 pins and 3 references.
    drawingdata::drawnInMacro([] { orvw2::DrawRazemMnogokont(0, 1, 0, 3, 10.0); });
    int pins = 0, references = 0;
    for (const auto& p : collected()) {
        pins += p.type == 1 ? 1 : 0;
        references += p.type == 3 ? 1 : 0;
    }
    EXPECT_EQ(pins, 6);
    EXPECT_EQ(references, 3);
    // On its right leads, the right lead ends lie on the insertion point's vertical.
    EXPECT_DOUBLE_EQ(obj_->m_hp.xOrigin, -10.0);
}

}  // namespace
}  // namespace conntest
