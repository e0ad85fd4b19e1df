// Every drawing case of the switching devices against its expected drawing in
// tests/data/switching: the base contacts, the contact symbols of every kind and type, the
// actuators alone, the link between contacts, the sliding contact, the multi-contact button,
// the pusher and the commutation table, each with its hot points.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_records.h"
#include "tests/symbols/drawing_data.h"

namespace swdraw {
namespace {

using drawingdata::Case;

// Collects named cases into one vector, each pairing a name with a closure that makes the drawing
// call when it is run. The add functions append in a fixed order, and switchingCases hands the
// result to two readers: the parameterised test, which passes each case on with the hot points of
// the fixture's object, and the folder test, which holds the same names against the stored files.
// The name ties a case to its expected drawing, so renaming, adding or dropping a case has to go
// with the same change in the data folder.
constexpr const char* kCatalogue = "switching";

// The sign becomes a word and the magnitude is printed with %g: 10.0 gives "10", 7.5 gives "7.5"
// and -10 gives "minus-10". %g keeps six significant digits, so values that differ only beyond
// them would share a name.
std::string numberName(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v < 0 ? -v : v);
    return (v < 0 ? "minus-" : "") + std::string(text);
}

// Six types, two forms and two offsets give 24 cases, and the three outside the range make 27. The
// closures capture by copy because the loop variables are gone by the time a case runs.
void addBaseContacts(std::vector<Case>& cases) {
    for (std::int32_t t = 1; t <= 6; ++t)
        for (std::int32_t shortened : {0, 1})
            for (double offset : {0.0, 10.0})
                cases.push_back({"base-contact-" + std::to_string(t) +
                                     (shortened ? "-shortened" : "") + "-offset-" +
                                     numberName(offset),
                                 [=] { orvw2::DrawKontaktBazov(t, shortened, offset); }});
    // Types outside 1 to 6.
    cases.push_back({"base-contact-0-offset-0", [] { orvw2::DrawKontaktBazov(0, 0, 0); }});
    cases.push_back({"base-contact-7-offset-0", [] { orvw2::DrawKontaktBazov(7, 0, 0); }});
    cases.push_back(
        {"base-contact-minus-1-shortened-offset-5", [] { orvw2::DrawKontaktBazov(-1, 1, 5); }});
}

// The kinds that draw one contact through an actuator, of every contact type; type 1 is the
// element's slide.
void addOneContactKinds(std::vector<Case>& cases) {
    // Kinds 10 to 14 and 17 to 20 are absent here and stand in addOwnKinds; the two tables
    // together cover 0 to 20.
    const struct {
        std::int32_t kind;
        const char* element;
    } kinds[] = {{0, "2601"}, {1, "2604"}, {2, "2603"}, {3, "2602"}, {4, "2606"},  {5, "2607"},
                 {6, "2608"}, {7, "2613"}, {8, "2610"}, {9, "2616"}, {15, "2612"}, {16, "2611"}};
    // For kind 0 this gives "2601" for type 1, then "contact-kind-0-type-2" up to
    // "contact-kind-0-type-6". The kind is copied into the closure, as the table is local to this
    // function.
    for (const auto& k : kinds)
        for (std::int32_t t = 1; t <= 6; ++t)
            cases.push_back(
                {t == 1 ? std::string(k.element)
                        : "contact-kind-" + std::to_string(k.kind) + "-type-" + std::to_string(t),
                 [kind = k.kind, t] { orvw2::DrawKontakt(kind, t, 0); }});
}

// The actuators without their contact (as the multi-contact button and the pusher draw them),
// and the tall latching button with it.
void addActuators(std::vector<Case>& cases) {
    // Lambdas without captures convert to plain function pointers, so routines with different
    // parameter lists fit one column. The rows pass 0 as the second argument to leave the contact
    // out; DrawTyagaKontakta takes just the type and needs no wrapper.
    const struct {
        const char* name;
        void (*draw)(std::int32_t t);
    } actuators[] = {
        {"delay-on-operation", [](std::int32_t t) { orvw2::DrawZaderzhkaSrab(t, 0); }},
        {"delay-on-return", [](std::int32_t t) { orvw2::DrawZaderzhkaVozvr(t, 0); }},
        {"both-delays", [](std::int32_t t) { orvw2::DrawZaderzhkaSrabVozvr(t, 0); }},
        {"button", [](std::int32_t t) { orvw2::DrawKnopkaBezFiks(t, 0); }},
        {"latching-button", [](std::int32_t t) { orvw2::DrawKnopkaNezavFiks(t, 0, 0); }},
        {"tall-latching-button", [](std::int32_t t) { orvw2::DrawKnopkaNezavFiks(t, 0, 1); }},
        {"toggle", [](std::int32_t t) { orvw2::DrawTumbler(t, 0); }},
        {"mechanical-action", [](std::int32_t t) { orvw2::DrawMehVozdeistvie(t, 0); }},
        {"rods", orvw2::DrawTyagaKontakta},
    };
    for (const auto& a : actuators)
        for (std::int32_t t = 1; t <= 6; ++t)
            cases.push_back({"actuator-" + std::string(a.name) + "-type-" + std::to_string(t),
                             [draw = a.draw, t] { draw(t); }});
    // The second argument is 1 here, where the table above passes 0, so the contact is drawn with
    // the button. The last argument, 1 as in the tall row, picks the tall form.
    for (std::int32_t t = 1; t <= 6; ++t)
        cases.push_back({"tall-latching-button-with-contact-type-" + std::to_string(t),
                         [t] { orvw2::DrawKnopkaNezavFiks(t, 1, 1); }});
}

// The kinds with drawings of their own; the elements' are their default drawings.
void addOwnKinds(std::vector<Case>& cases) {
    // The meaning of t depends on the kind: a count in the rows named by count and step, a contact
    // type in those named by type. The counts 0 and 1 cover the short ends of a repeated drawing.
    const struct {
        const char* name;
        std::int32_t kind, t;
        double s;
    } own[] = {
        {"2614", 10, 0, 0},
        {"contact-kind-11-count-3-step-10", 11, 3, 10},
        {"contact-kind-12-count-2-step-7.5", 12, 2, 7.5},
        {"2605", 13, 3, 10},
        {"contact-kind-13-count-1-step-10", 13, 1, 10},
        {"contact-kind-13-count-0-step-10", 13, 0, 10},
        {"contact-kind-14-count-2-step-8", 14, 2, 8},
        {"2618", 17, 1, 0},
        {"contact-kind-17-type-2", 17, 2, 0},
        {"contact-kind-17-type-3", 17, 3, 0},
        {"contact-kind-17-type-4", 17, 4, 0},
        {"contact-kind-18-count-3-step-10", 18, 3, 10},
        {"contact-kind-18-count-0-step-10", 18, 0, 10},
        {"2621", 19, 0, 0},
        {"2619", 20, 5, 0},
        {"contact-kind-20-type-6", 20, 6, 0},
    };
    // The name is taken as written and not built from the row's numbers, so a changed kind, count
    // or step needs its name changed by hand.
    for (const auto& k : own)
        cases.push_back(
            {k.name, [kind = k.kind, t = k.t, s = k.s] { orvw2::DrawKontakt(kind, t, s); }});
}

void addLinks(std::vector<Case>& cases) {
    const struct {
        std::int32_t dashed, t1, t2;
        double yLast;
    } links[] = {{1, 1, 1, -10}, {1, 3, 4, -10}, {1, 5, 3, -20}, {0, 1, 1, -10},
                 {0, 2, 6, -10}, {0, 3, 4, -15}, {0, 5, 3, -12}};
    // The row {1, 1, 1, -10} becomes "link-dashed-1-to-1-at-minus-10".
    for (const auto& l : links)
        cases.push_back({std::string("link-") + (l.dashed ? "dashed-" : "double-") +
                             std::to_string(l.t1) + "-to-" + std::to_string(l.t2) + "-at-" +
                             numberName(l.yLast),
                         [l] { orvw2::DrawSvyazKontaktov(l.dashed, l.t1, l.t2, l.yLast); }});
}

void addSlidingContacts(std::vector<Case>& cases) {
    cases.push_back({"2617", [] { orvw2::DrawKontaktSkolz(1, 0, 0); }});
    // Forms 0 and 5 lie just outside 1 to 4, and form 4 is also tried with a count of zero and a
    // negative one. Form 1 has its case above, under the element's number.
    const struct {
        std::int32_t form, n;
        double s;
    } forms[] = {{2, 2, 10}, {3, 0, 0}, {4, 3, 99}, {4, 0, 0}, {4, -1, 0}, {0, 3, 10}, {5, 3, 10}};
    // The count goes through numberName because it can be negative: {4, -1, 0} is named
    // "sliding-form-4-count-minus-1-step-0".
    for (const auto& f : forms)
        cases.push_back({"sliding-form-" + std::to_string(f.form) + "-count-" + numberName(f.n) +
                             "-step-" + numberName(f.s),
                         [f] { orvw2::DrawKontaktSkolz(f.form, f.n, f.s); }});
}

void addMultiContactButtons(std::vector<Case>& cases) {
    // The number of contacts is passed apart from the list, so the two can disagree: one row asks
    // for 5 contacts from a list of 2, and the last passes an empty list with 0.
    const struct {
        const char* name;
        orvw2::KontaktList list;
        std::int32_t buttonType, linkType, n;
    } buttons[] = {
        {"independent-latching-one-group", {{1, 0.0}}, 4, 1, 1},
        {"dependent-latching-last-closed", {{1, 0.0}, {3, 10.0}}, 5, 1, 2},
        {"dependent-latching-last-open", {{2, 0.0}, {6, 12.0}}, 5, 3, 2},
        {"without-latching-three-groups", {{5, 0.0}, {2, 8.0}, {6, 7.0}}, 3, 2, 3},
        {"no-type-two-groups", {{1, 0.0}, {1, 10.0}}, 1, 3, 2},
        {"mechanical-action", {{3, 0.0}}, 2, 1, 1},
        {"manual-switching", {{3, 0.0}}, 6, 1, 1},
        {"by-pulling", {{1, 0.0}}, 7, 1, 1},
        {"unknown-button-type", {{1, 0.0}}, 9, 1, 1},
        {"count-beyond-the-list", {{1, 0.0}, {1, 10.0}}, 3, 1, 5},
        {"empty-list", {}, 4, 1, 0},
    };
    for (const auto& b : buttons)
        cases.push_back({"multi-contact-" + std::string(b.name), [b] {
                             orvw2::DrawKnopkaMnogokont(b.list, b.buttonType, b.linkType, b.n);
                         }});
}

// At the contact's origin the pusher is drawn in a local system at the point, turned: read in
// that system. Off it, the contact's blade midpoint lies at the outer origin: read in the
// system whose origin is that midpoint.
void addPushers(std::vector<Case>& cases) {
    // Eleven kinds with three types give 33 cases. The frame repeats the point (20, 10) and the
    // angle 90 of the call, so a change to one must be made to the other.
    for (std::int32_t k = 0; k <= 10; ++k)
        for (std::int32_t t : {1, 4, 5})
            cases.push_back({"pusher-kind-" + std::to_string(k) + "-type-" + std::to_string(t),
                             [k, t] { orvw2::DrawTolkatel(k, t, 1, 20, 10, 90, 1); },
                             plat::host::DumpFrame{20, 10, 90}});
    for (std::int32_t t = 1; t <= 6; ++t) {
        // The blade midpoint of a contact is at (7.5, 1.73), or (7.5, -1.73) for the closed types
        // 3 and 4. With that midpoint at the outer origin, the contact's own origin falls at the
        // negated values, (-7.5, -1.73) for type 1, which is the frame given below. The point (30,
        // 40) of the call has no part in it.
        const double bladeY = (t == 3 || t == 4) ? 1.73 : -1.73;
        cases.push_back({"pusher-kind-4-type-" + std::to_string(t) + "-off-contact-origin",
                         [t] { orvw2::DrawTolkatel(4, t, 0, 30, 40, 0, 1); },
                         plat::host::DumpFrame{-7.5, bladeY, 0}});
    }
}

// A commutation table's record with the texts of its four edits.
orvw2::ParTablKommut withTexts(orvw2::ParTablKommut rec, const char* columns, const char* rows,
                               const char* subHeader, const char* extraRow) {
    // snprintf cuts a text that is too long for its field and still ends it with a zero. The
    // record came in by value, so the caller's own copy keeps its texts.
    std::snprintf(rec.columns, sizeof rec.columns, "%s", columns);
    std::snprintf(rec.rows, sizeof rec.rows, "%s", rows);
    std::snprintf(rec.subHeaderText, sizeof rec.subHeaderText, "%s", subHeader);
    std::snprintf(rec.extraRowText, sizeof rec.extraRowText, "%s", extraRow);
    return rec;
}

void addCommutationTables(std::vector<Case>& cases) {
    // The closures hold a copy of the record and take its address when they run, so the pointer
    // stays valid after this function has returned.
    const orvw2::ParTablKommut defaults;
    cases.push_back(
        {"commutation-table-default", [defaults] { orvw2::DrawTablKommut(&defaults); }});
    orvw2::ParTablKommut single;
    single.numbersPairs = 0, single.numbersSingle = 1, single.header = 0, single.rightColumn = 1;
    cases.push_back(
        {"commutation-table-single-numbers-right-column",
         [rec = withTexts(single, "2", "2", "Pos", "X")] { orvw2::DrawTablKommut(&rec); }});
    orvw2::ParTablKommut bare;
    // The sub-header is switched off but its text is filled in, so a drawing that used it all the
    // same would show the word and miss its expected file.
    bare.noNumbers = 1, bare.numbersPairs = 0, bare.numberColumn = 0, bare.subHeader = 0;
    cases.push_back(
        {"commutation-table-no-number-column",
         [rec = withTexts(bare, "2", "1", "unused", "unused")] { orvw2::DrawTablKommut(&rec); }});
}

// Built twice, for the parameterised suite and for the folder test, so it must give the same list
// on each call. Nothing is drawn while it is built, since no fixture object exists at that point.
std::vector<Case> switchingCases() {
    std::vector<Case> cases;
    addBaseContacts(cases);
    addOneContactKinds(cases);
    addActuators(cases);
    addOwnKinds(cases);
    addLinks(cases);
    addSlidingContacts(cases);
    addMultiContactButtons(cases);
    addPushers(cases);
    addCommutationTables(cases);
    return cases;
}

// DrawTest is already a googletest fixture and brings obj_, so the parameter comes in through
// WithParamInterface and not through a second fixture base.
class SwitchingDrawing : public DrawTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SwitchingDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

// googletest accepts only letters, digits and underscores in a parameter's name, while case names
// hold hyphens and, as in "step-7.5", a dot. testNameOf supplies the accepted form, and the
// results must stay distinct.
INSTANTIATE_TEST_SUITE_P(Switching, SwitchingDrawing, ::testing::ValuesIn(switchingCases()),
                         drawingdata::testNameOf);

// A plain TEST, because it compares a list of names with a folder and needs no symbol object.
TEST(SwitchingDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, switchingCases()));
}

}  // namespace
}  // namespace swdraw
