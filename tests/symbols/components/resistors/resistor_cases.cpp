#include "resistor_cases.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace restest {

namespace {

using Lines = std::vector<std::string>;
using Points = std::vector<HotPointSeen>;

Lines join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Points join(std::initializer_list<Points> parts) {
    Points out;
    for (const Points& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The body: rectangle 10 by 4 mm from x = 5 to 15, leads to 0 and 20; its leads are the pins.
const Lines kBody = {
    "seg 20 0 15 0 s1", "seg 15 -2 15 2 s1", "seg 15 2 5 2 s1",
    "seg 5 2 5 -2 s1",  "seg 5 -2 15 -2 s1", "seg 5 0 0 0 s1",
};
const Points kBodyPins = {{0, 0, 1}, {20, 0, 1}};

const Lines kSlider = {"seg 10 2 10 7 s1", "seg 9.2 5 10 2 s1", "seg 10 2 10.8 5 s1"};
const Lines kSliderTaps = {"seg 7.5 -2 7.5 -6 s1", "seg 12.5 -2 12.5 -6 s1"};

const Lines kSlanted = {"seg 5 -5 15 5 s1"};
const Lines kSlantedBend = {"seg 1 -5 5 -5 s1"};
const Lines kHeater = {"seg 11 -5.5 11 -8 s1", "seg 15 -5.5 15 -8 s1",
                       "arcp 13 -5.5 2 11 -5.5 15 -5.5 -1 s1"};

const Lines kLightArrows = {
    "seg 4.26 5.49 6.94 3.94 s1", "seg 6.94 3.94 2.69 8.19 s1", "seg 6.94 3.94 5.38 6.63 s1",
    "seg 6.37 7.62 9.06 6.06 s1", "seg 9.06 6.06 4.81 10.31 s1", "seg 9.06 6.06 7.51 8.74 s1",
};

const Lines kRheostat = {"seg 13.31 4.44 16 6 s1", "seg 16 6 14.45 3.31 s1",
                         "seg 16 6 5 -5 s1"};

// A picture on the body: the body, then the subtype's own lines; the body's pins, then its own.
Picture onBody(Lines own, Points pins = {}) {
    return {join({kBody, own}), join({kBodyPins, pins})};
}

std::vector<DrawingCase> makeCases() {
    std::vector<DrawingCase> c;
    auto add = [&c](std::string what, std::int32_t subtype, std::uint32_t variant, Picture p,
                    std::string text = {}) {
        c.push_back({std::move(what), subtype, variant, std::move(text), std::move(p)});
    };

    add("fixed", 0, 0, onBody({}));
    add("fixed, a text is not read", 0, 0, onBody({}), "abc");

    // 1: the power marks, the buttons of dialog 10501 in order.
    add("power, no mark for variant 0", 1, 0, onBody({}));
    add("power 0,05 W", 1, 1,
        onBody({"seg 7 1 9 -1 s1", "seg 13 -1 11 1 s1", "seg 9 1 11 -1 s1"}));
    add("power 0,125 W", 1, 2, onBody({"seg 8 1 10 -1 s1", "seg 12 -1 10 1 s1"}));
    add("power 0,25 W", 1, 3, onBody({"seg 9 1 11 -1 s1"}));
    add("power 0,5 W", 1, 4, onBody({"seg 7.5 0 12.5 0 s1"}));
    add("power 1,0 W", 1, 5, onBody({"seg 10 -1 10 1 s1"}));
    add("power 2,0 W", 1, 6, onBody({"seg 9 -1 9 1 s1", "seg 11 1 11 -1 s1"}));
    add("power 5,0 W", 1, 7, onBody({"seg 9 1 10 -1 s1", "seg 10 -1 11 1 s1"}));
    add("power, no mark past the last button", 1, 8, onBody({}));
    add("power, no mark for the largest variant", 1, 0xFFFFFFFFu, onBody({}));

    add("trimmer", 2, 0, onBody({"seg 10 2 10 6 s1", "seg 10 4 20 4 s1"}, {{20, 4, 1}}));

    add("variable", 3, 0, onBody(kSlider, {{10, 7, 1}}));
    add("variable with taps", 3, 1,
        onBody(join({kSlider, kSliderTaps}), {{10, 7, 1}, {7.5, -6, 1}, {12.5, -6, 1}}));
    add("variable, any variant but 0 has taps", 3, 0x80000000u,
        onBody(join({kSlider, kSliderTaps}), {{10, 7, 1}, {7.5, -6, 1}, {12.5, -6, 1}}));

    // 4: the slanted stroke, bent from variant 2 on, and the mark of the variant.
    add("functional, cross (magnetosensitive)", 4, 0,
        onBody(join({kSlanted, {"seg 8.5 -3.5 11.5 -6.5 s1", "seg 11.5 -3.5 8.5 -6.5 s1"}})));
    add("functional, p on the straight stroke (strain gauge, linear)", 4, 1,
        onBody(join({kSlanted, paragraph("8", "-7", "p")})));
    add("functional, p on the bent stroke (strain gauge, nonlinear)", 4, 2,
        onBody(join({kSlanted, kSlantedBend, paragraph("8", "-7", "p")})));
    add("functional, U (varistor)", 4, 3,
        onBody(join({kSlanted, kSlantedBend, paragraph("8", "-7", "U")})));
    add("functional, t (thermistor +TKS, direct)", 4, 4,
        onBody(join({kSlanted, kSlantedBend, signParagraph("8", "-7", "t")})));
    add("functional, -t (thermistor -TKS, direct)", 4, 5,
        onBody(join({kSlanted, kSlantedBend, signParagraph("8", "-7", "-t")})));
    add("functional, heater and t (thermistor +TKS, indirect)", 4, 6,
        onBody(join({kSlanted, kSlantedBend, kHeater, signParagraph("1", "-10", "t")})));
    add("functional, heater and -t (thermistor -TKS, indirect)", 4, 7,
        onBody(join({kSlanted, kSlantedBend, kHeater, signParagraph("1", "-10", "-t")})));
    add("functional, bent stroke alone (functional resistor)", 4, 8,
        onBody(join({kSlanted, kSlantedBend})));
    add("functional, bent stroke alone past variant 8", 4, 100,
        onBody(join({kSlanted, kSlantedBend})));

    add("photoresistor", 5, 0, onBody(kLightArrows));
    add("photoresistor, differential", 5, 1,
        onBody(join({kLightArrows, {"seg 10 -5 10 -2 s1"}}), {{10, -5, 1}}));

    // 6: the taps, the buttons of dialog 10503 in order.
    add("tapped, no tap for variant 0", 6, 0, onBody({}));
    add("tapped, symmetric", 6, 1, onBody({"seg 10 5 10 2 s1"}, {{10, 5, 1}}));
    add("tapped, asymmetric", 6, 2, onBody({"seg 7.5 5 7.5 2 s1"}, {{7.5, 5, 1}}));
    add("tapped, two taps", 6, 3, onBody({"seg 12.5 5 12.5 2 s1", "seg 7.5 5 7.5 2 s1"},
                                         {{12.5, 5, 1}, {7.5, 5, 1}}));
    add("tapped, no tap past the last button", 6, 4, onBody({}));

    add("shunt: potential leads without pins", 7, 0,
        onBody({"seg 5 2 5 5 s1", "seg 15 5 15 2 s1"}));
    add("heating element", 8, 0,
        onBody({"seg 7.5 -2 7.5 2 s1", "seg 10 2 10 -2 s1", "seg 12.5 -2 12.5 2 s1"}));

    // 9: the text is written for variant 0 only, and only when it is not empty.
    add("rheostat, nonlinear, empty text", 9, 0, onBody(join({kRheostat, {"seg 5 -5 1 -5 s1"}})));
    add("rheostat, nonlinear, with text", 9, 0,
        onBody(join({kRheostat, {"seg 5 -5 1 -5 s1"}, paragraph("8", "-7", "lg")})), "lg");
    add("rheostat, nonlinear, six characters", 9, 0,
        onBody(join({kRheostat, {"seg 5 -5 1 -5 s1"}, paragraph("8", "-7", "Лог(t)")})),
        cp("Лог(t)"));
    add("rheostat, linear", 9, 1, onBody(kRheostat));
    add("rheostat, linear, a text is not written", 9, 1, onBody(kRheostat), "lg");

    add("functional potentiometer", 10, 0,
        {{"seg 15 2 15 7 s1", "seg 14.2 5 15 2 s1", "seg 15 2 15.8 5 s1", "seg 30 0 25 0 s1",
          "seg 25 2 5 2 s1", "seg 5 2 5 -2 s1", "seg 5 -2 25 -2 s1", "seg 25 -2 25 2 s1",
          "seg 5 0 0 0 s1"},
         {{0, 0, 1}, {30, 0, 1}, {15, 7, 1}}});
    add("functional potentiometer, the variant is not read", 10, 3, c.back().picture);
    add("ring functional potentiometer", 11, 0,
        {{"circle 12.5 0 5 s1", "circle 12.5 0 9 s1", "seg 25 0 21.5 0 s1",
          "seg 22.5 10 18.864 6.364 s1", "seg 21.554 7.917 18.864 6.364 s1",
          "seg 18.864 6.364 20.418 9.054 s1", "seg 3.5 0 0 0 s1"},
         {{0, 0, 1}, {25, 0, 1}, {22.5, 10, 1}}});
    add("with open position", 12, 0,
        {join({kSlider,
               {"seg 15 -2 15 2 s1", "seg 15 2 5 2 s1", "seg 5 2 5 -2 s1", "seg 5 -2 15 -2 s1",
                "seg 5 0 0 0 s1", "seg 16.5 -2 16.5 2 s1", "seg 16.5 2 18.5 2 s1",
                "seg 18.5 2 18.5 -2 s1", "seg 18.5 -2 16.5 -2 s1"}}),
         {{0, 0, 1}, {10, 7, 1}}});
    add("step-control mark", 13, 0,
        {{"seg -1.5 -1.5 -1.5 0 s1", "seg -1.5 0 1.5 0 s1", "seg 1.5 0 1.5 1.5 s1"},
         {{0, 0, 3}}});

    add("no subtype below 0", -1, 0, {});
    add("no subtype past 13", 14, 0, {});
    add("no subtype far past 13", 0x7FFFFFFF, 1, {});
    return c;
}

}  // namespace

std::vector<std::string> paragraph(const std::string& x, const std::string& y,
                                   const std::string& text) {
    return {"paragraph " + x + " " + y + " 0 tS", "  line 0x1000 0 - \"" + text + "\""};
}

std::vector<std::string> signParagraph(const std::string& x, const std::string& y,
                                       const std::string& text) {
    std::vector<std::string> p = paragraph(x, y, text);
    p.push_back("  line 0x11 5 1 \"\"");
    return p;
}

const std::vector<DrawingCase>& drawingCases() {
    static const std::vector<DrawingCase> cases = makeCases();
    return cases;
}

const Picture& expectedPicture(std::int32_t subtype, std::uint32_t variant,
                               const std::string& text) {
    for (const DrawingCase& c : drawingCases())
        if (c.subtype == subtype && c.variant == variant && c.text == text) return c.picture;
    ADD_FAILURE() << "no drawing case for subtype " << subtype << " variant " << variant;
    static const Picture none;
    return none;
}

}  // namespace restest
