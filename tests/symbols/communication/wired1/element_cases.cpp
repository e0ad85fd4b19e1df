/*
 * Builds the lists of named drawing calls that a drawing test can run and hold against stored
 * drawings. Nothing is drawn while a list is built: each case pairs a name with a lambda, and the
 * drawing function runs when that lambda is called. Every list starts with hand-written cases, for
 * element numbers and for argument mixes of interest, and loops then add the plain variants in one
 * or both states. The texts and generated names live in static stores, so the lambdas and cases
 * can outlast the function that made them.
 */
#include "element_cases.h"

#include <deque>
#include <string>

#include "communication/svyaz_drawings.h"
#include "text/cp1251.h"

namespace svyaztest {
namespace {
using drawingdata::Case;
using namespace orvw2;

// Converts a UTF-8 literal to code page 1251 and returns a pointer that stays valid until the
// program ends. The deque matters: push_back leaves its existing elements where they are, while a
// growing vector would move the strings and could leave earlier pointers dangling. Each call adds
// an entry, even for a text already kept.
const char* cp(const char* utf8) {
    static std::deque<std::string> kept;
    kept.push_back(plat::text::cp(utf8));
    return kept.back().c_str();
}
// Joins stem, variant and state, so ("usp", 0, true) gives "usp-0-projected" and ("usp", 1, false)
// gives "usp-1". The reference stays good for the same reason as the pointers of cp(). The suffix
// follows the projected state, so a caller that loops over `existing` has to pass its negation.
const std::string& name(const char* stem, int v, bool projected) {
    static std::deque<std::string> kept;
    kept.push_back(std::string(stem) + "-" + std::to_string(v) + (projected ? "-projected" : ""));
    return kept.back();
}
}  // namespace

std::vector<Case> stationCases() {
    const char* tsu = cp("ТСУ-1");
    const char* opu = cp("ОПУ");
    const char* k = cp("К");
    const char* op = cp("ОП");
    const char* abv = cp("АБВ");
    const char* a = cp("А");
    const char* b = cp("Б");
    // The lambdas capture by value because they run after this function has returned; the copied
    // pointers still lead to texts kept by cp(). By the case names, true as second argument means
    // projected for okstan but existing for usstan and regstan: compare okstan-upr-projected with
    // usstan-common-projected.
    std::vector<Case> cases = {
        {"3801", [=] { DrawPssUsp(0, false, tsu, opu, ""); }},
        {"3802", [] { DrawPssOkstan(0, false, 1, 30, ""); }},
        {"okstan-full-both-cables", [=] { DrawPssOkstan(0, false, 3, 30, op); }},
        {"okstan-full-point-projected", [=] { DrawPssOkstan(1, true, 0, 20, abv); }},
        {"okstan-upr-no-cable", [] { DrawPssOkstanUpr(0, false, 0, 30); }},
        {"okstan-upr-projected", [] { DrawPssOkstanUpr(0, true, 0, 30); }},
        {"okstan-upr-point-8", [] { DrawPssOkstanUpr(1, false, 1, 8); }},
        {"okstan-upr-point-both-8", [] { DrawPssOkstanUpr(1, false, 3, 8); }},
        {"okstan-upr-second-cable-40", [] { DrawPssOkstanUpr(0, false, 2, 40); }},
        {"3805", [=] { DrawPssUsstan(1, true, 0, 0, true, k, k); }},
        {"usstan-aru-and-off", [=] { DrawPssUsstan(1, true, 1, 2, false, k, k); }},
        {"usstan-aru-projected", [] { DrawPssUsstan(1, false, 2, 0, true, "", ""); }},
        {"usstan-texts", [=] { DrawPssUsstan(1, true, 3, 3, false, a, b); }},
        {"usstan-common", [=] { DrawPssUsstan(0, true, 3, 1, true, a, b); }},
        {"usstan-common-projected", [=] { DrawPssUsstan(0, false, 0, 0, false, k, k); }},
        {"3806", [] { DrawPssRegstan(0, true, true, false, false, true); }},
        {"regstan-both-cables", [] { DrawPssRegstan(0, true, true, true, true, true); }},
        {"regstan-1-no-cable", [] { DrawPssRegstan(1, true, false, false, true, false); }},
        {"regstan-2-projected", [] { DrawPssRegstan(2, false, false, true, false, true); }},
    };
    for (int v = 0; v < 9; ++v)
        for (bool projected : {false, true}) {
            // Variant 0 not projected is already case 3801, with its own texts, so the nine
            // variants in two states add 17 cases here, not 18.
            if (v == 0 && !projected) continue;
            cases.push_back(
                {name("usp", v, projected), [=] { DrawPssUsp(v, projected, "A", "B", "C"); }});
        }
    return cases;
}

std::vector<Case> transmissionCases() {
    std::vector<Case> cases = {
        {"3803", [] { DrawPssAppreobr(0, false, true, true, 2, 5.0); }},
        {"appreobr-1-input", [] { DrawPssAppreobr(1, false, true, true, 1, 5.0); }},
        {"appreobr-no-inputs-no-output", [] { DrawPssAppreobr(0, false, false, false, 2, 5.0); }},
        {"appreobr-inputs-only", [] { DrawPssAppreobr(2, true, true, false, 4, 5.0); }},
        {"appreobr-upr-11-inputs", [] { DrawPssAppreobrUpr(11, false, true, true, 2, 5.0); }},
        {"appreobr-upr-output-only-projected",
         [] { DrawPssAppreobrUpr(3, true, false, true, 3, 5.0); }},
        {"3804", [] { DrawPssTranzit(0, true, false); }},
        {"tranzit-1-inout", [] { DrawPssTranzit(1, true, true); }},
        {"tranzit-2-projected", [] { DrawPssTranzit(2, false, true); }},
        {"tranzit-3", [] { DrawPssTranzit(3, true, false); }},
        {"3807", [] { DrawPssKanpd(0, true); }},
        {"3808", [] { DrawPssApsvpr(0, false, "", cp("УСС")); }},
    };
    for (int v = 0; v < 13; ++v) {
        // Case 3803 makes this very call for variant 0, so only variants 1 to 12 are added under
        // the stem appreobr. The upr form below has no numbered case and runs from 0.
        if (v != 0)
            cases.push_back({name("appreobr", v, false),
                             [=] { DrawPssAppreobr(v, false, true, true, 2, 5.0); }});
        cases.push_back({"appreobr-upr-" + std::to_string(v),
                         [=] { DrawPssAppreobrUpr(v, false, true, true, 2, 5.0); }});
    }
    for (int v = 0; v < 8; ++v)
        for (bool projected : {false, true}) {
            // Here the projected state of variant 0 is the one left out, since 3807 draws it:
            // kanpd-0 is added and kanpd-0-projected is not.
            if (v == 0 && projected) continue;
            cases.push_back({name("kanpd", v, projected), [=] { DrawPssKanpd(v, projected); }});
        }
    for (int v = 0; v < 6; ++v)
        for (bool projected : {false, true}) {
            // Case 3808 stands for variant 0 not projected, though with an empty first text; the
            // loop uses plain ASCII texts, which read the same in code page 1251 and need no cp().
            if (v == 0 && !projected) continue;
            cases.push_back(
                {name("apsvpr", v, projected), [=] { DrawPssApsvpr(v, projected, "AB", "C"); }});
        }
    return cases;
}

std::vector<Case> telephoneCases() {
    const char* uak = cp("УАК 1");
    const char* bsp = cp("БСП");
    const char* b = cp("Б");
    std::vector<Case> cases = {
        {"3809", [=] { DrawPssUstrtels(0, false, uak, bsp); }},
        {"3810", [] { DrawPssTelapp(0, false, "", ""); }},
        {"telapp-9-projected", [=] { DrawPssTelapp(9, true, "A", b); }},
    };
    for (int v = 0; v < 9; ++v)
        for (bool projected : {false, true}) {
            if (v == 0 && !projected) continue;
            cases.push_back(
                {name("ustrtels", v, projected), [=] { DrawPssUstrtels(v, projected, "A", bsp); }});
        }
    for (int v = 0; v < 10; ++v)
        for (bool projected : {false, true}) {
            // Projected drawings are added for variants 3, 4 and 5 only, which makes 13 cases;
            // variant 9 projected is listed by hand above. Variant 0 is kept here because 3810
            // draws it with empty texts, while telapp-0 carries both.
            if (projected && (v < 3 || v > 5)) continue;
            cases.push_back(
                {name("telapp", v, projected), [=] { DrawPssTelapp(v, projected, "A", b); }});
        }
    return cases;
}

std::vector<Case> telegraphCases() {
    const char* u1 = cp("У-1");
    std::vector<Case> cases = {
        {"3811", [=] { DrawPssTeluzl(0, true, u1, cp("СКО"), cp("АЧКС")); }},
        {"3812", [] { DrawPssStkomk(0, false); }},
        {"3813", [] { DrawPssApdisksig(0, false, true, true, 2, 5.0, ""); }},
        {"apdisksig-0-projected-text",
         [] { DrawPssApdisksig(0, true, false, false, 3, 5.0, cp("ДК")); }},
        {"apdisksig-1", [] { DrawPssApdisksig(1, false, true, true, 3, 4.0, cp("К")); }},
        {"apdisksig-1-no-inputs", [] { DrawPssApdisksig(1, false, false, true, 2, 5.0, ""); }},
        {"apdisksig-2", [] { DrawPssApdisksig(2, false, true, true, 3, 5.0, cp("АТС")); }},
        {"apdisksig-2-projected", [] { DrawPssApdisksig(2, true, false, false, 2, 5.0, ""); }},
        {"apdisksig-3", [] { DrawPssApdisksig(3, false, true, true, 2, 5.0, "12"); }},
        {"apdisksig-3-bare", [] { DrawPssApdisksig(3, false, false, false, 2, 5.0, ""); }},
        {"apdisksig-4", [] { DrawPssApdisksig(4, false, true, true, 2, 5.0, cp("Рг")); }},
        {"apdisksig-4-projected", [] { DrawPssApdisksig(4, true, false, true, 2, 5.0, ""); }},
        {"apdisksig-5", [] { DrawPssApdisksig(5, false, true, true, 2, 5.0, cp("ТИП")); }},
    };
    for (int v = 0; v < 4; ++v)
        for (bool existing : {true, false}) {
            // This drawing function takes `existing`, the reverse of the flag in the other loops
            // of this list. Case 3811 is variant 0 existing, so teluzl-0-projected is the only
            // variant 0 case added, and the name gets !existing.
            if (v == 0 && existing) continue;
            cases.push_back(
                {name("teluzl", v, !existing), [=] { DrawPssTeluzl(v, existing, "A", "B", "C"); }});
        }
    for (int v = 0; v < 7; ++v)
        for (bool projected : {false, true}) {
            if (v == 0 && !projected) continue;
            cases.push_back({name("stkomk", v, projected), [=] { DrawPssStkomk(v, projected); }});
        }
    return cases;
}

std::vector<Case> switchingCases() {
    std::vector<Case> cases = {
        {"3814", [] { DrawPssUstrkom(0, false, ""); }},
        {"3815", [] { DrawPssTelegrapp(0, false); }},
        {"3816", [] { DrawPssTelegrkan(0, true); }},
    };
    for (int v = 0; v < 8; ++v)
        for (bool projected : {false, true}) {
            if (v == 0 && !projected) continue;
            cases.push_back(
                {name("ustrkom", v, projected), [=] { DrawPssUstrkom(v, projected, "AB"); }});
        }
    for (int v = 0; v < 12; ++v)
        for (bool projected : {false, true}) {
            if (v == 0 && !projected) continue;
            cases.push_back(
                {name("telegrapp", v, projected), [=] { DrawPssTelegrapp(v, projected); }});
        }
    for (int v = 0; v < 7; ++v)
        for (bool existing : {true, false}) {
            // As with teluzl, the flag is `existing`: 3816 already draws variant 0 existing, and
            // the loop adds the other 13 of the 14 combinations.
            if (v == 0 && existing) continue;
            cases.push_back(
                {name("telegrkan", v, !existing), [=] { DrawPssTelegrkan(v, existing); }});
        }
    return cases;
}

}  // namespace svyaztest
