/*
 * Builds the list of named drawing calls for elements 3817 to 3831 that the drawing tests compare
 * with the expected drawings, check against the data folder and lay out on one sheet. Each case
 * pairs a name with a closure that calls a drawing function directly, with no dialog or stored
 * record between them. The closures run after the list has been built, so they hold their loop
 * values by copy, and the converted texts they point to are kept in a static list. An element's
 * bare number names its variant 0 case with the basic arguments; the other names add the variant
 * and whatever sets the case apart. A changed name or a new case therefore needs the matching
 * expected drawing.
 */
#include "tests/symbols/communication/wired2/wired2_cases.h"

#include <cstring>
#include <list>
#include <string>

#include "communication/broadcasting.h"
#include "communication/cable_ducts.h"
#include "communication/channel_switching.h"
#include "communication/distribution.h"
#include "communication/pole_supports.h"
#include "text/cp1251.h"

namespace wired2test {
namespace {

using drawingdata::Case;

// 3823 draws its first text from a buffer that it may empty.
void rasprustr(int variant, bool projected, const char* text1, const char* text2) {
    // A fresh writable copy for each call lets a case be drawn repeatedly with the same result,
    // and keeps the drawing function from writing into a string literal. The zero fill and the
    // minus one guarantee a terminator: strncpy adds none when the text fills its limit, so a text
    // is cut after 11 bytes.
    char buffer[12] = {};
    std::strncpy(buffer, text1, sizeof buffer - 1);
    orvw2::DrawPssRasprustr(variant, projected, buffer, text2);
}

// A Windows-1251 text kept alive for the cases that draw it.
const char* cp(const char* utf8) {
    // A list, because its nodes stay where they are when it grows. In a vector a reallocation
    // would move the strings, and pointers to short texts held inside the string objects would
    // dangle. Entries are not removed, so each call of wired2Cases() adds its converted texts
    // again.
    static std::list<std::string> kept;
    kept.push_back(plat::text::cp(utf8));
    return kept.back().c_str();
}

// Existing is the unmarked state: name(3817, 0, true) gives "3817-v0-projected" and name(3817, 6,
// false) gives "3817-v6".
std::string name(int id, int variant, bool projected, const std::string& more = "") {
    return std::to_string(id) + "-v" + std::to_string(variant) + (projected ? "-projected" : "") +
           more;
}

}  // namespace

// The closures capture by value because they outlive this function; for a text that copies the
// pointer, which stays valid through cp(). Names have to be unique, as they tell the cases apart
// in the tests and in the data folder.
std::vector<Case> wired2Cases() {
    std::vector<Case> c;
    const char* above = cp("ЦСПВ");

    // 3817: every variant existing and projected; the label only where a variant's table row
    // is read with one.
    c.push_back({"3817", [=] { orvw2::DrawPssSprovveh(0, false, above, "1", "1"); }});
    // Variant 0 gets the same three texts in both states, so the two drawings differ by the
    // projected flag alone.
    c.push_back({name(3817, 0, true), [=] { orvw2::DrawPssSprovveh(0, true, above, "1", "1"); }});
    for (int v = 1; v <= 5; ++v)
        for (bool p : {false, true})
            c.push_back({name(3817, v, p), [=] { orvw2::DrawPssSprovveh(v, p, "", "", ""); }});
    // Variant 6 stands outside the loop because it has an existing case only.
    c.push_back({name(3817, 6, false), [] { orvw2::DrawPssSprovveh(6, false, "", "", ""); }});

    // 3818: the width from the amplifier counts.
    const char* ous = cp("ОУС-1");
    // The flag of this function runs the other way round from that of 3817: true is existing, and
    // the cases named projected pass false.
    c.push_back({"3818", [=] { orvw2::DrawPssUsilstan(0, true, ous, 2, 0); }});
    c.push_back({"3818-v0-none", [] { orvw2::DrawPssUsilstan(0, true, "", 0, 0); }});
    // The two numbers that end the name are the two counts in argument order, here 1 and 2.
    c.push_back({"3818-v1-projected-1-2", [] { orvw2::DrawPssUsilstan(1, false, "", 1, 2); }});
    c.push_back({"3818-v2-3-0", [] { orvw2::DrawPssUsilstan(2, true, "", 3, 0); }});
    c.push_back({"3818-v3-1-1", [] { orvw2::DrawPssUsilstan(3, true, "", 1, 1); }});
    c.push_back({"3818-v3-projected-0-0", [] { orvw2::DrawPssUsilstan(3, false, "", 0, 0); }});

    // 3819: every variant existing, two projected.
    for (int v = 0; v <= 9; ++v)
        c.push_back(
            {v == 0 ? "3819" : name(3819, v, false), [=] { orvw2::DrawPssApprovveh(v, false); }});
    // The other eight variants have no projected case.
    for (int v : {1, 7})
        c.push_back({name(3819, v, true), [=] { orvw2::DrawPssApprovveh(v, true); }});

    // 3820: the grid both ways and the marks.
    c.push_back({"3820", [] { orvw2::DrawPssKnkabkan(0, true, 2, 2, "1"); }});
    // As with 3818, true means existing here. The name gives the two grid counts in argument
    // order, so this 3 by 1 grid tells them apart where the 2 by 2 of the first case could not.
    c.push_back({"3820-v0-3-1", [] { orvw2::DrawPssKnkabkan(0, true, 3, 1, "1"); }});
    c.push_back({"3820-v0-projected-1-1", [] { orvw2::DrawPssKnkabkan(0, false, 1, 1, "1"); }});
    c.push_back({"3820-v0-projected-2-1", [] { orvw2::DrawPssKnkabkan(0, false, 2, 1, "1"); }});
    // name() takes projected and the drawing call takes its opposite, which is why one gets false
    // and the other true for the same state.
    for (int v = 1; v <= 3; ++v)
        c.push_back({name(3820, v, false), [=] { orvw2::DrawPssKnkabkan(v, true, 2, 2, "1"); }});
    // The 12 in the name is the mark's text, not a count.
    c.push_back({"3820-v4-12", [] { orvw2::DrawPssKnkabkan(4, false, 9, 9, "12"); }});

    // 3821: the wells existing, and projected where it changes them.
    c.push_back({"3821", [] { orvw2::DrawPssKolkabkan(0, false, "2"); }});
    for (int v = 1; v <= 7; ++v)
        c.push_back({name(3821, v, false), [=] { orvw2::DrawPssKolkabkan(v, false, "2"); }});
    // From here on the flag means projected again, so the value given to name() and to the call is
    // the same.
    for (int v : {0, 1, 2, 3})
        c.push_back({name(3821, v, true), [=] { orvw2::DrawPssKolkabkan(v, true, "2"); }});

    // 3822: the cabinets and the schematic cabinet's strips and leads.
    c.push_back({"3822", [] { orvw2::DrawPssHkafkab(0, false, false, 3, "1"); }});
    c.push_back({"3822-v0-projected", [] { orvw2::DrawPssHkafkab(0, true, false, 3, "1"); }});
    c.push_back({"3822-v1", [] { orvw2::DrawPssHkafkab(1, false, false, 3, "1"); }});
    c.push_back({"3822-v1-projected", [] { orvw2::DrawPssHkafkab(1, true, false, 3, "1"); }});
    // The flag after projected turns the leads on, and this is the one case that sets it. The 3 in
    // the name is the count that follows the flag.
    c.push_back({"3822-v2-leads-3", [] { orvw2::DrawPssHkafkab(2, false, true, 3, "1"); }});
    c.push_back({"3822-v2-projected-2", [] { orvw2::DrawPssHkafkab(2, true, false, 2, "1"); }});
    // Here the number in the name is the text "15"; the count is still 3.
    c.push_back({"3822-v3-15", [] { orvw2::DrawPssHkafkab(3, false, false, 3, "15"); }});

    // 3823: every device existing, the ones that change projected, the stacked texts.
    c.push_back({"3823", [] { rasprustr(0, false, "", ""); }});
    // The four variant 0 cases go through the combinations of the two texts: neither, both, the
    // first alone and the second alone. An empty string stands for no text.
    c.push_back({"3823-v0-12-3", [] { rasprustr(0, false, "12", "3"); }});
    c.push_back({"3823-v0-12", [] { rasprustr(0, false, "12", ""); }});
    c.push_back({"3823-v0-projected-lower-3", [] { rasprustr(0, true, "", "3"); }});
    for (int v = 1; v <= 11; ++v)
        c.push_back({name(3823, v, false), [=] { rasprustr(v, false, "5", "12"); }});
    // The texts are left empty, so these drawings show the device alone, while the existing ones
    // above carry "5" and "12".
    for (int v : {5, 7, 8, 9, 10, 11})
        c.push_back({name(3823, v, true), [=] { rasprustr(v, true, "", ""); }});
    // Variant 9 once more with "0" as its first text and no second, beside the "5" and "12" it
    // gets in the loop.
    c.push_back({"3823-v9-0", [] { rasprustr(9, false, "0", ""); }});

    // 3824: every coupling existing, two projected.
    for (int v = 0; v <= 7; ++v)
        c.push_back(
            {v == 0 ? "3824" : name(3824, v, false), [=] { orvw2::DrawPssMuftkab(v, false); }});
    for (int v : {2, 3})
        c.push_back({name(3824, v, true), [=] { orvw2::DrawPssMuftkab(v, true); }});

    // 3825: every device existing, the ones that change projected.
    for (int v = 0; v <= 5; ++v)
        c.push_back(
            {v == 0 ? "3825" : name(3825, v, false), [=] { orvw2::DrawPssUstrelz(v, false); }});
    for (int v : {1, 4, 5})
        c.push_back({name(3825, v, true), [=] { orvw2::DrawPssUstrelz(v, true); }});

    // 3826: the pins and hooks from their counts, the dashed profiles.
    c.push_back({"3826", [] { orvw2::DrawPssProfopor(0, false, 2, 2, ""); }});
    // The name gives both counts in argument order. Unequal pairs such as 0 and 3, or 5 and 4,
    // would show the two being swapped, and the 0 covers a row with nothing in it.
    c.push_back({"3826-v0-projected-0-3", [] { orvw2::DrawPssProfopor(0, true, 0, 3, ""); }});
    c.push_back({"3826-v1-5-4", [] { orvw2::DrawPssProfopor(1, false, 5, 4, ""); }});
    c.push_back({"3826-v1-projected-1-1", [] { orvw2::DrawPssProfopor(1, true, 1, 1, ""); }});
    const char* tp = cp("ТП");
    c.push_back({"3826-v2", [=] { orvw2::DrawPssProfopor(2, false, 2, 2, tp); }});
    for (int v : {3, 4})
        for (bool p : {false, true})
            c.push_back({name(3826, v, p), [=] { orvw2::DrawPssProfopor(v, p, 2, 2, ""); }});
    c.push_back({"3826-v5", [] { orvw2::DrawPssProfopor(5, false, 2, 2, ""); }});

    // 3827: every pole existing, the ones that change projected, and a label.
    for (int v = 0; v <= 19; ++v)
        c.push_back(
            {v == 0 ? "3827" : name(3827, v, false), [=] { orvw2::DrawPssOporst(v, false, ""); }});
    // Variant 0 existing is the bare "3827" from the loop, so its projected case is the one that
    // carries "-v0" in the name.
    for (int v : {0, 11, 17, 19})
        c.push_back({name(3827, v, true), [=] { orvw2::DrawPssOporst(v, true, ""); }});
    const char* ab = cp("АБ");
    c.push_back({"3827-v6-label", [=] { orvw2::DrawPssOporst(6, false, ab); }});
    // Variant 20 lies past the loop's last value of 19 and is drawn only with a label.
    c.push_back({"3827-v20-label", [=] { orvw2::DrawPssOporst(20, false, ab); }});

    // 3828: every device existing, the ones that change projected.
    for (int v = 0; v <= 5; ++v)
        c.push_back(
            {v == 0 ? "3828" : name(3828, v, false), [=] { orvw2::DrawPssKatyash(v, false); }});
    for (int v : {1, 3})
        c.push_back({name(3828, v, true), [=] { orvw2::DrawPssKatyash(v, true); }});

    // 3829: the racks with counts 0 and 5, every designation.
    const char* ru = cp("РУ");
    c.push_back({"3829", [] { orvw2::DrawPssProboz(0, false, 5, ""); }});
    c.push_back({"3829-v0-projected", [] { orvw2::DrawPssProboz(0, true, 5, ""); }});
    c.push_back({"3829-v1-5-label", [=] { orvw2::DrawPssProboz(1, false, 5, ru); }});
    // A count of 0 is tried for each of variants 1, 2 and 3, next to a case of the same variant
    // with a count above 0.
    c.push_back({"3829-v1-0", [] { orvw2::DrawPssProboz(1, false, 0, ""); }});
    c.push_back({"3829-v1-projected-2", [] { orvw2::DrawPssProboz(1, true, 2, ""); }});
    c.push_back({"3829-v2-3-label", [=] { orvw2::DrawPssProboz(2, false, 3, ru); }});
    c.push_back({"3829-v2-0", [] { orvw2::DrawPssProboz(2, false, 0, ""); }});
    c.push_back({"3829-v3-2", [] { orvw2::DrawPssProboz(3, false, 2, ""); }});
    c.push_back({"3829-v3-0", [] { orvw2::DrawPssProboz(3, false, 0, ""); }});
    // These variants all get the same count of 5 and no label, so the name carries the variant
    // alone.
    for (int v = 4; v <= 11; ++v)
        c.push_back({name(3829, v, false), [=] { orvw2::DrawPssProboz(v, false, 5, ""); }});
    for (int v : {7, 8, 10})
        c.push_back({name(3829, v, true), [=] { orvw2::DrawPssProboz(v, true, 5, ""); }});

    // 3830: every device existing, the feeding lines projected.
    for (int v = 0; v <= 6; ++v)
        c.push_back(
            {v == 0 ? "3830" : name(3830, v, false), [=] { orvw2::DrawPssPereklpit(v, false); }});
    for (int v : {3, 6})
        c.push_back({name(3830, v, true), [=] { orvw2::DrawPssPereklpit(v, true); }});

    // 3831: the block's W, H and pins on four sides, and the loose parts.
    c.push_back({"3831", [] {
                     // The last three of the six flags are set or cleared together in all the 3831
                     // cases. The first three vary more: this case sets just the third of them.
                     orvw2::DrawPssPunklin(0, 1, false, false, true, false, false, false, 5, 5, 5.0,
                                           "1");
                 }});
    c.push_back(
        {"3831-v0-zones-8-5",
         [] { orvw2::DrawPssPunklin(0, 1, true, true, true, true, true, true, 5, 8, 5.0, "1"); }});
    // In the names "zones" goes with the first three flags all true, and "no-zone" with all three
    // false.
    c.push_back({"3831-v1-zones-3", [] {
                     orvw2::DrawPssPunklin(1, 1, true, true, true, false, false, false, 3, 2, 5.0,
                                           "1");
                 }});
    // The only block case that passes 2 as its second argument and sets the first flag without the
    // next two; its counts 2 and 4 appear in the name in argument order.
    c.push_back({"3831-v1-existing-top-2-4", [] {
                     orvw2::DrawPssPunklin(1, 2, true, false, false, true, true, true, 2, 4, 6.0,
                                           "1");
                 }});
    c.push_back({"3831-v0-no-zone-4-9", [] {
                     orvw2::DrawPssPunklin(0, 1, false, false, false, true, true, true, 1, 9, 4.0,
                                           "1");
                 }});
    c.push_back({"3831-v2", [] {
                     orvw2::DrawPssPunklin(2, 2, false, false, false, false, false, false, 5, 5,
                                           5.0, "1");
                 }});
    // The pitch is the floating-point argument before the text, 4.0 here against 5.0 in the first
    // case.
    c.push_back({"3831-v3-pitch-4", [] {
                     orvw2::DrawPssPunklin(3, 1, false, false, false, false, false, false, 5, 5,
                                           4.0, "12");
                 }});
    c.push_back({"3831-v4", [] {
                     orvw2::DrawPssPunklin(4, 1, false, false, false, false, false, false, 5, 5,
                                           4.0, "12");
                 }});
    c.push_back({"3831-v5", [] {
                     orvw2::DrawPssPunklin(5, 1, false, false, false, false, false, false, 5, 5,
                                           5.0, "7");
                 }});
    c.push_back({"3831-v6", [] {
                     orvw2::DrawPssPunklin(6, 2, false, false, false, false, false, false, 5, 5,
                                           5.0, "1");
                 }});

    return c;
}

}  // namespace wired2test
