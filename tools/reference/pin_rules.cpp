/*
 * Holds the prose rules for where an element's pins stand once its dialog's choices move them, and
 * answers them by element number. The rules are written as rows that pair a list of elements with
 * one text, so elements that behave alike share a single wording. On first use the rows are turned
 * into a KeyedTexts, which is then kept for the life of the program, and a lookup for one element
 * goes through that same object. The texts are for reading: no code here computes a pin's place,
 * so a change to how an element is drawn has to be carried into its text by hand.
 */
#include "pin_rules.h"

#include <vector>

#include "keyed_texts.h"

namespace orvw::reference {

namespace {

// Elements whose pins follow one rule.
struct SameRule {
    // The numbers of the elements that share the text, at least one in every row below. The inner
    // braces of a row fill this vector: {2609} is a list holding the one number 2609, not a vector
    // of that size. An element stands in one row only, so before adding a number look through the
    // other rows for it; a rule that differs even in one quoted caption needs a row of its own.
    std::vector<std::int32_t> elements;
    // Points at a string literal, which lives as long as the program, so the row owns nothing and
    // can be copied freely. It must not be null, since pinRules() builds a std::string from it,
    // and must not point into a temporary string. The rows are filled by position, {elements,
    // rule}, so the two members have to keep this order. The header promises UTF-8, so the build
    // has to keep the Cyrillic of these plain literals in that encoding.
    const char* rule;
};

// The rows as written, in an order that keeps related elements together and not by number: 2609
// stands before 2605, and the gates from 1403 on come after the contacts. Lookups therefore go
// through pinRules() and not through this list. Places are in millimetres from the base point (0,
// 0), x to the right and y upwards, so a pin further down has a smaller y. A number such as 9920
// after a caption has its meaning only within its own row: it is a step for 2605 and a count for
// 2615.
const std::vector<SameRule>& table() {
    // When a text changes, check its formula with small numbers. Breaker 2605, pole 2, s = 10:
    // pins 3 and 4 at (0, −10) and (15, −10). A gate with three inputs, p = 5: inputs at y 0, −5
    // and −10, output at −(3 − 1)·5/2 = −5, level with the middle input. Diode module 3013, n = 5:
    // ⌊4/2⌋ = 2, so the leads run up from y −8 to 8. Station 3818 at its defaults: (2 + 0)·3.5 +
    // 2.5 = 9.5. Adjacent literals join with nothing between them, so each piece keeps its own
    // space at the break.
    static const std::vector<SameRule> rows = {
        // The contacts whose type is chosen by the six buttons of the contact chooser.
        {{2601, 2602, 2603, 2604, 2606, 2607, 2608, 2610, 2611, 2612, 2613, 2616},
         "The contact's type is the button pressed in its chooser «Контакт коммутирующего "
         "устройства» (11200). A right type («Разомкнутый. Правый» 9901, the default, «Замкнутый. "
         "Правый» 9903, «Переключающий. Правый» 9905) hinges the blade on pin 1 at the base "
         "point, so that pin 2 at (15, 0) is the switched end; a left type (9902, 9904, 9906) "
         "hinges it on pin 2, and pin 1 is the switched end. The open types (9901, 9902) are "
         "normally open, the closed ones (9903, 9904) normally closed. A changeover type adds pin "
         "3, the end of its second fixed contact, 6 mm above the contact line on the side away "
         "from the hinge, (15, 6) for 9905 and (0, 6) for 9906: the blade rests on it (normally "
         "closed), and the switched end on the contact line is the normally open one."},
        // The groups of the multi-contact button, stacked downwards as they are added.
        {{2609},
         "A contact group is added for each picture button of «Кнопка, переключатель "
         "многоконтактные» (11202) pressed, of the contact type the button names, as for the "
         "contact 2601 («Разомкнутый. Правый» 9901 to «Переключающий. Левый» 9906: a right type "
         "hinges the blade on the group's left pin, a left type on its right one), after the "
         "group selected in the dialog's list, which is the one added last. The first group's "
         "contact line runs through the base point; each further group stands lower than the one "
         "before by the step «Шаг, мм.:» (9920) as it was when its button was pressed (10 once "
         "the list holds a group; 5 to 100). With o the sum of the steps down to a group, its "
         "pins, numbered on from the group above, are its two ends at (0, −o) and (15, −o) and, "
         "for a changeover group, a third at (15, 6 − o) (9905) or (0, 6 − o) (9906). The "
         "button's type (9971 to 9977) and the link (9978 to 9980) do not move them."},
        // The circuit breaker's poles, one under the other.
        {{2605},
         "The poles are as many as «Тип выключателя» says: one with «Однофазный выключатель» "
         "(9971), two with «Двухфазный выключатель» (9972), three with «Трехфазный "
         "выключатель» (9973, the default). Pole k's contact line lies (k − 1)·s below the base "
         "point, s the step «Шаг контактов, мм.» (9920; 10 by default, 5 to 50; not asked for "
         "one pole), with its pins 2k − 1 at (0, −(k − 1)·s) and 2k at (15, −(k − 1)·s). With "
         "«Правый» (9974, the default) the blades are hinged on the left pins 2k − 1, with "
         "«Левый» (9975) on the right ones 2k."},
        // The multi-position switch: the common lead, then the positions side by side.
        {{2615},
         "Pin 1, the common lead, stands at the base point; the positions are as many as "
         "«Количество контактов» (9920; 5 by default, 2 to 50), position k's pin k + 1 at "
         "(5 + (k − 1)·s, 15), s the step «Шаг контактов, мм.» (9921; 10 by default, 5 to 30). "
         "The order of switching («С размыканием до замыкания» 9971, «С замыканием до "
         "размыкания» 9972) does not move them."},
        // The switch of independent circuits: the circuits side by side.
        {{2620},
         "The circuits are as many as «Количество контактов» (9920; 5 by default, 2 to 50), s "
         "apart, s the step «Шаг контактов, мм.» (9921; 10 by default, 2 to 30): circuit k's two "
         "pins are 2k − 1 at ((k − 1)·s, 0) and 2k at ((k − 1)·s, 15)."},
        // The sliding contact by its form.
        {{2617},
         "The form is chosen in «Тип контакта» (11204). «Линейный по 1 поверхности» (9971, the "
         "default): pin 1, the track's lead, at the base point, and pin 2, the slider, at (10, "
         "10). «Линейный по N поверхностям» (9972): pin 1, the slider, at (0, 10), and pins 2 to "
         "n + 1, the leads of the n surfaces («Количество поверхностей», 9920; 2 when the form "
         "is chosen, 2 to 15), at ((k − 1)·s, 0), s «Шаг выводов, мм.» (9921; 6, 6 to 12). "
         "«Кольцевой по 1 поверхности» (9973): pins 1 (0, 0) and 2 (20, 0), the leads left and "
         "right of the ring. «Кольцевой по N поверхностям» (9974): pin 1, the slider's lead, at "
         "the base point, and pins 2 to n + 1, the surfaces' leads (n 2 when the form is chosen, "
         "2 to 8; no step), 12.5 mm from the ring's centre (12.5, 0) at the angles "
         "180 − k·360/(n + 1) degrees, k = 1 to n: spread evenly round the ring from its upper "
         "left clockwise, the slider's side left free."},
        // The contact with double closure: its second fixed contact by the type.
        {{2618},
         "The type is the button pressed in «Двойной контакт» (11210). Pin 3 is the end of the "
         "second fixed contact that the blade closes onto beside the first, 5 mm off the contact "
         "line: (15, −5) for «Разомкнутый. Правый» (9901, the default), (0, −5) for «Разомкнутый. "
         "Левый» (9902), (15, 5) for «Замкнутый. Правый» (9903), (0, 5) for «Замкнутый. Левый» "
         "(9904). A right type hinges the blade on pin 1 at the base point, a left type on pin 2 "
         "at (15, 0)."},
        {{2619},
         "The side is the button pressed in «Переключающий без размыкания» (11214). With "
         "«Переключающий. Правый» (9901, the default) the blade is hinged on pin 1 at the base "
         "point and pin 3, the end it rests on, stands at (15, 6); with «Переключающий. Левый» "
         "(9902) it is hinged on pin 2 at (15, 0) and pin 3 stands at (0, 6). Pin 2, or pin 1, "
         "on the contact line is the end it closes onto."},
        // The logic gates: the inputs down the left side, the output on the right.
        {{1403, 1404, 1405, 1406},
         "The inputs are as many as the boxes «1» to «8» of the gate's dialog (11300) that are "
         "checked: «1» and «2» are always on, checking box k (9950 + k) checks those up to it "
         "and makes k inputs, clearing it leaves k − 1. Input i is pin i at (0, −(i − 1)·p), p "
         "the logic-element style's «Шаг между выводами, мм.» (5); the output is the last pin, "
         "25 mm to the right (the style's «Длина вывода элемента, мм.» twice and «Ширина поля "
         "элемента, мм.»), level with the middle of the n inputs, at −(n − 1)·p/2, with «Цен.» "
         "(9980, the default), or level with input k with the radio button 9980 + k."},
        // Three leads side by side, as far apart as typed.
        {{2207},
         "The three leads, pins 1 to 3, stand d apart along the base line, at (0, 0), (d, 0) and "
         "(2d, 0), d «Введите расстояние между выводами:» (9920; 10 by default, 4 to 30)."},
        {{2301},
         "The three leads, pins 1 to 3, stand d apart along the base line, at (0, 0), (d, 0) and "
         "(2d, 0), d «Введите расстояние между выводами :» (9920; 10 by default, 4 to 30)."},
        // The brush on a rotor of the diameter typed, its reference point the rotor's centre.
        {{2309},
         "The reference point at the base point is the centre of the rotor the brush rests on, "
         "and pin 1, the brush's lead, ends at (D/2 + 5, 0), D «Диаметр ротора, мм.» (9920; 9 by "
         "default, 0 to 50): a brush placed with its base point on the centre of a rotor of that "
         "diameter touches it. Both kinds («Щетка на контактном кольце» 9971, «Щетка на "
         "коллекторе» 9972) alike."},
        // The winding's length by its half circles.
        {{2902},
         "Pin 2 stands 4 mm below pin 1 for each half circle of «Введите количество "
         "\"полуокружностей\" :» (9920; 5 by default, 1 to 99): at (0, −4n)."},
        // The three windings on either side, as far apart as typed.
        {{2907},
         "The leads of the three windings stand d apart downwards, d «Расстояние между "
         "обмотками, мм.» (9920; 10 by default, 5 to 50): pins 1 to 3 on the left at (0, "
         "−(k − 1)·d), pins 4 to 6 on the right at (55, −(k − 1)·d). The connection of the "
         "windings (9971 to 9974) does not move them."},
        // The diode module: the common lead, then a lead for each diode.
        {{3013},
         "Pin 1, the common lead, stands at the base point; the leads of the n diodes («Кол. "
         "диодов», 9920; 3 by default, 2 to 50), pins 2 to n + 1, stand at x 10, 4 mm apart, up "
         "from (10, −4·⌊(n − 1)/2⌋): pin 2 at (10, 0) for two diodes, at (10, −4) for three or "
         "four. «Общий анод» (9972) joins the anodes in place of the cathodes and moves none."},
        // The multi-emitter transistor: the emitters one under the other.
        {{3314},
         "Pin 1, the base, stands at the base point; the collector, point 2, at (10, 4), and the "
         "n emitters («Кол. эмиттеров», 9920; 2 by default, 2 to 8), points 3 to n + 2, from "
         "(10, −4) down, 2.5 mm apart, at (10, −4 − 2.5(k − 1)). «Отрисовать вверх» (9974) "
         "mirrors them: the collector at (10, −4), the emitters from (10, 4) up. The collector "
         "and the emitters are numbered points without terminals."},
        // The multi-contact connector: a plug's and a socket's pin for each contact.
        {{3508},
         "Contact k of n («Количество», 9920; 4 by default, 2 to 99), s apart («Шаг, мм.», 9921; "
         "10, 5 to 90), has the plug's pin 2k − 1 at (−10, −(k − 1)·s) and the socket's pin 2k "
         "at (10, −(k − 1)·s), with a reference point between them, at the default insertion "
         "point «На контактах» (9974). «На выводах справа» (9975) and «На выводах слева» (9976) "
         "shift the drawing so that the base point is on the first contact's right or left pin; "
         "«Вилка» (9972) and «Розетка» (9973) draw one half alone, pin k at (−10, −(k − 1)·s) "
         "or (10, −(k − 1)·s)."},
        // The connector table: two points a row, the rows those its editor holds.
        {{3526},
         "The table has the rows its editor «Таблица разъема» (10915) holds: «Контакт ...» "
         "(9901) opens «Номера контактов» (10905), which writes the numbers from «Начальный № "
         "контакта» (9921) to «Конечный № контакта» (9922), one a row, into the rows from "
         "«Начальный № строки» (9923) on, adding the rows it needs («Добавить» adds blank "
         "ones). Row k has points 2k − 1 and 2k at either side of it: with «Курсор - слева от "
         "таблицы» (9971, the default) at (0, −10(k − 1)) and (18.5, −10(k − 1)) in the default "
         "connector-table style, the base point on the left end of the first row; the other "
         "choices below place the table about the base point otherwise; «Создавать как таблицу "
         "Лимбора» on, «Создавать с точками выводов» off, or more than one part side by side "
         "(«Частей таблицы:», 9920, which switches those points off) leave it without points."},
        // The row of cabinets.
        {{3703},
         "Points 1 and 2 are the ends of the row of n cabinets («Количество шкафов», 9920; 1 by "
         "default, 1 to 99), at (0, 0) and (6n, 0); then each cabinet, from the last back to the "
         "first, has two points at the middle of its top and its bottom: the k-th from the right "
         "at (6n − 6k + 3, 3) and (6n − 6k + 3, −3)."},
        // The inputs of the conversion apparatus and of the discrete-channel equipment.
        {{3803},
         "The n inputs («Количество входов аппарата», 9920; 2 by default, 1 to 50), pins 1 to n, "
         "stand 14 mm left of the output, p apart («Шаг входов аппарата, мм», 9921; 5, 2 to "
         "100), downwards from (−14, (n − 1)·p/2); the output, pin n + 1, is at the base point. "
         "«Упрощенное обозначение аппарата» (9951) brings the inputs to 9 mm left of it, "
         "«Отрисовать "
         "выход аппарата» (9953) off to 10 mm with the base point a numbered point without "
         "terminal, and with «Отрисовать входа аппарата» (9952) off the output is the only pin."},
        {{3813},
         "The n inputs («Количество входов аппарата», 9920; 2 by default, 1 to 50), pins 1 to n, "
         "stand p apart («Шаг входов аппарата, мм», 9921; 5, 2 to 100), downwards from (x, "
         "(n − 1)·p/2); the output, pin n + 1, is at the base point. x is −15 for «Дискретных "
         "каналов» (9971, the default), 15 for «Концентратор» (9972) and −25 for «Станция на "
         "АТС» (9973); «Номер каналов ТЧ» (9974) and «Регенератор» (9975) have two pins of their "
         "own on the base line. With «Отрисовать выхода аппарата» (9952) off the inputs stand "
         "10 mm left of the base point, a numbered point without terminal then, and with "
         "«Отрисовать входа аппарата» (9951) off the output is the only pin."},
        // The amplifier station: its width by its amplifiers.
        {{3818},
         "Point 1 is at the base point and point 2 at (W, 0), the station's other end: "
         "W = (a + r)·t + m, a and r the working and reserve amplifiers («Количество рабочих "
         "усилителей» 9921, 2 by default, and «Количество резервных усилителей» 9922, 0; 0 to "
         "9 each), t = 3.5 for the 5 kW stations (9971, the default, and 9973) and 4.5 for the "
         "15 kW ones (9972, 9974), m = 2.5 for the reference stations (9971, 9972) and 4.5 for "
         "the amplifier stations (9973, 9974); W = 8 without amplifiers."},
    };
    // The reference stays good after the return because the rows are static. Rows 2207 and 2301
    // look like doubles but quote their prompts differently, one with a space before the colon, so
    // joining them into one row would misquote one of the two dialogs.
    return rows;
}

}  // namespace

// Gives the whole set at once, for a caller that goes through all the rules instead of asking for
// one element. It is the only user of table(), and pinRule() reads the same object, so the two
// ways of asking cannot disagree.
const KeyedTexts& pinRules() {
    // Built on the first call and kept, so later calls pay nothing for it; the language makes this
    // first initialisation safe when several threads arrive together. The lambda gives byElement
    // the text of a row as a std::string of its own, while the element numbers reach it in the
    // rows themselves. Every element of a row gets the same text: 1403 to 1406 all read the gate
    // rule.
    static const KeyedTexts rules =
        byElement(table(), [](const SameRule& row) { return std::string(row.rule); });
    // Handed out by const reference: callers share this one object and must not change it. Holding
    // on to the reference is fine, as the object stays until the program's statics are destroyed;
    // code run from another static's destructor should not count on it.
    return rules;
}

// Answers for one element, with a string the caller owns and may alter without touching the shared
// rules. Any number may be asked for, including one that stands in no row, such as 2614; an empty
// answer then means that no rule is written here, not that the element has no pins.
std::string pinRule(std::int32_t element) {
    // Going through pinRules() and not a static of its own makes the order of calls irrelevant:
    // whichever of the two functions is called first builds the texts. For example, 2601 and 2616
    // both give the contact chooser's rule, while 2605, whose number lies between them, gives the
    // breaker's.
    return textOf(pinRules(), element);
}

}  // namespace orvw::reference
