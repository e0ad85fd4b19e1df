// Every contact-function mark as the host receives it, against the expected drawings in
// tests/data/contact-functions: each code of the mark drawer, each element's slide, the
// drawings the elements make of the records their dialogs write, and the mark of every
// function drawn onto a pointed contact of every type, in the contact's own frame.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "functions_fixture.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "placement/obj_gr.h"
#include "switching/funkc_kontakt.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/switching/placed_contact.h"

namespace functest {
namespace {

using drawingdata::Case;

std::string codeName(std::int32_t code) {
    return code < 0 ? "minus-" + std::to_string(-code) : std::to_string(code);
}

// The mark drawer, code by code: every listed code at x 2 and s 1 unless the code reads its
// numbers another way; a few codes a second time where the numbers choose another shape; the
// codes without a mark inside and outside the accepted range.
void addMarks(std::vector<Case>& cases) {
    for (std::int32_t code = -16; code <= 42; ++code)
        cases.push_back({"mark-" + codeName(code), [code] {
                             const double x = code == 4 ? 1 : 2;
                             orvw2::DrawFunkcKontakt(code, x, 1);
                         }});
    const struct {
        const char* name;
        std::int32_t code;
        double x, s;
    } more[] = {
        {"mark-4-left", 4, -1, 0},         {"mark-7-left", 7, 2, -1},
        {"mark-8-left", 8, 2, -1},         {"mark-18-on-the-axis", 18, 0.5, -1},
        {"mark-27-upright", 27, 2, 0.05},  {"mark-33-below-the-axis", 33, 2, -1},
        {"mark-20-on-the-axis", 20, 0, 1}, {"mark-22-on-the-axis", 22, 0.5, 1},
    };
    for (const auto& m : more)
        cases.push_back({m.name, [m] { orvw2::DrawFunkcKontakt(m.code, m.x, m.s); }});
}

// The slide of each element: the current symbol object in slide mode, the element's creator.
void addSlides(std::vector<Case>& cases) {
    for (std::int32_t id = orvw2::kFirstFunkcId; id <= orvw2::kLastFunkcId; ++id)
        cases.push_back({std::to_string(id), [id] {
                             orvw::COrvwObjGR* obj = orvw::CurrentObjGR();
                             const std::uint32_t mode = obj->m_mode;
                             obj->m_mode = orvw::kModeSlide;
                             CreateFantomAndData(id);
                             obj->m_mode = mode;
                         }});
}

// A mark element's record: base point on the function (B), left (L), the contact state
// ('o', 'c', 'p'); the check box off.
std::vector<std::uint8_t> markRecord(bool onFunction, bool left, char state) {
    orvw2::ParFunkcKontakt r;
    r.baseOnContact = onFunction ? 0 : 1;
    r.baseOnFunction = onFunction ? 1 : 0;
    r.rightContact = left ? 0 : 1;
    r.leftContact = left ? 1 : 0;
    r.open = state == 'o';
    r.closed = state == 'c';
    r.changeover = state == 'p';
    r.correctContact = 0;
    std::vector<std::uint8_t> bytes(sizeof r);
    std::memcpy(bytes.data(), &r, sizeof r);
    return bytes;
}

// The drawing an element makes of a record (its row's rule), as a placed symbol draws it.
void addRecords(std::vector<Case>& cases) {
    const struct {
        const char* name;
        std::int32_t id;
        bool onFunction, left;
        char state;
    } records[] = {
        {"2701-right", 2701, false, false, 'o'},
        {"2701-left", 2701, false, true, 'o'},
        {"2701-on-the-function", 2701, true, false, 'o'},
        {"2702-right", 2702, false, false, 'o'},
        {"2702-left", 2702, false, true, 'o'},
        {"2702-on-the-function", 2702, true, true, 'o'},
        {"2703-on-the-function-closed", 2703, true, false, 'c'},
        {"2703-on-the-function-open", 2703, true, false, 'o'},
        {"2703-right-open", 2703, false, false, 'o'},
        {"2703-right-closed", 2703, false, false, 'c'},
        {"2703-left-changeover", 2703, false, true, 'p'},
        {"2704-left", 2704, false, true, 'o'},
        {"2706-left-closed", 2706, false, true, 'c'},
        {"2707-right-open", 2707, false, false, 'o'},
        {"2707-on-the-function-closed", 2707, true, false, 'c'},
        {"2707-left-changeover", 2707, false, true, 'p'},
        {"2708-right-closed", 2708, false, false, 'c'},
        {"2708-on-the-function-changeover", 2708, true, false, 'p'},
        {"2709-on-the-function-closed", 2709, true, false, 'c'},
        {"2709-left-closed", 2709, false, true, 'c'},
        {"2710-right-changeover", 2710, false, false, 'p'},
        {"2711-right-closed", 2711, false, false, 'c'},
        {"2711-on-the-function-closed", 2711, true, false, 'c'},
        {"2713-left-open", 2713, false, true, 'o'},
        {"2714-left", 2714, false, true, 'o'},
        {"2714-on-the-function-left", 2714, true, true, 'o'},
        {"2716-right-open", 2716, false, false, 'o'},
        {"2716-on-the-function-closed", 2716, true, false, 'c'},
        {"2717-left-closed", 2717, false, true, 'c'},
    };
    for (const auto& r : records)
        cases.push_back({r.name, [r] {
                             const orvw2::CreatorRow* row = orvw2::CreatorRowOf(r.id);
                             ASSERT_NE(row, nullptr);
                             const auto bytes = markRecord(r.onFunction, r.left, r.state);
                             row->custom(*row, bytes.data());
                         }});
    // The mercury mark's record of its own, on a closed contact.
    cases.push_back({"2718-closed", [] {
                         const orvw2::CreatorRow* row = orvw2::CreatorRowOf(2718);
                         ASSERT_NE(row, nullptr);
                         const orvw2::ParFunkcKontaktRtut r{1, 0, 0, 1};
                         std::uint8_t bytes[sizeof r];
                         std::memcpy(bytes, &r, sizeof r);
                         row->custom(*row, bytes);
                     }});
}

std::vector<Case> drawingCases() {
    std::vector<Case> cases;
    addMarks(cases);
    addSlides(cases);
    addRecords(cases);
    return cases;
}

// ---- the marks drawn onto a pointed contact, read in the contact's frame

struct OnContact {
    std::string name;
    std::int32_t functionId, type;
    bool option;  // the contactor mirrored off / self-return on the closed side on
};

void PrintTo(const OnContact& c, std::ostream* out) {
    *out << c.name;
}

std::vector<OnContact> onContactCases() {
    std::vector<OnContact> cases;
    for (std::int32_t id = orvw2::kFirstFunkcId; id <= orvw2::kLastFunkcId; ++id)
        for (std::int32_t type = 1; type <= 6; ++type)
            cases.push_back({"on-contact-" + std::to_string(id) + "-type-" + std::to_string(type),
                             id, type, true});
    // The contactor's half circle opens the other way, and the self-return of a changeover
    // contact stands on its open side, when their options are off.
    for (std::int32_t type : {1, 2})
        cases.push_back(
            {"on-contact-2704-type-" + std::to_string(type) + "-mirrored", 2704, type, false});
    for (std::int32_t type : {5, 6})
        cases.push_back(
            {"on-contact-2707-type-" + std::to_string(type) + "-open-side", 2707, type, false});
    return cases;
}

class FunctionDrawing : public FunctionsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FunctionDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(ContactFunctions, FunctionDrawing, ::testing::ValuesIn(drawingCases()),
                         drawingdata::testNameOf);

class OnContactDrawing : public FunctionsTest, public ::testing::WithParamInterface<OnContact> {};

TEST_P(OnContactDrawing, IsItsExpectedDrawing) {
    const OnContact& c = GetParam();
    // A contact at the sheet's origin, unturned and at scale 1: the sheet is its frame. The
    // correction is off, so that the mark alone is compared.
    const std::uint32_t contact = swtest::placeContact(c.type, 0, 0, 0, 1, false);
    orvw2::ParAvtoFunkcKontakt r = avtoRecord(c.functionId);
    r.correctContact = 0;
    if (c.functionId == 2704) r.contactorMirrored = c.option ? 1 : 0;
    if (c.functionId == 2707) r.selfReturnOnChangeover = c.option ? 1 : 0;
    const Pointed p = pointOnto(contact, r, c.functionId);
    EXPECT_EQ(p.answer, p.mark != 0);
    const drawingdata::ExpectedDrawing expected = drawingdata::readCase(kCatalogue, c.name);
    EXPECT_TRUE(
        drawingdata::sameDrawing(expected, drawingdata::caseLines(p.lines, obj_->m_hp.points)));
}

INSTANTIATE_TEST_SUITE_P(ContactFunctions, OnContactDrawing, ::testing::ValuesIn(onContactCases()),
                         [](const ::testing::TestParamInfo<OnContact>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(ContactFunctionDrawings, TheFolderHoldsTheCasesOfTheTablesAndNoOther) {
    std::vector<Case> all = drawingCases();
    for (const OnContact& c : onContactCases()) all.push_back({c.name, nullptr});
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, all));
}

}  // namespace
}  // namespace functest
