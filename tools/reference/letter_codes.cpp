#include "letter_codes.h"

#include <set>

#include "keyed_texts.h"

namespace orvw::reference {

namespace {

// Elements that take one code.
struct Coded {
    const char* code;
    std::vector<std::int32_t> elements;
};

// Elements that draw no device, and what they are.
struct NotADevice {
    const char* what;
    std::vector<std::int32_t> elements;
};

// The code of every element that draws a device, catalogue by catalogue, as an engineer gives
// it on a circuit diagram. Where the device an element draws is told by its name, the name
// decides; where its use decides (a contact belongs to a relay or a switch, an instrument shows
// the quantity written into it, a chooser offers devices of several kinds), the element takes
// the code its name says, and the choice is noted beside it.
const std::vector<Coded>& codedElements() {
    static const std::vector<Coded> rows = {
        // 11 devices of functional diagrams. The device outline drawn by two corners (1101)
        // stands for a device or a functional group as a whole. An amplifier is A, as the
        // standard has it; 1108 names a modulator, a demodulator and a discriminator at once
        // (UB, UR, UI), so it takes the group's U. The attenuator (WU) and the phase shifter
        // (WT) take the codes the standard gives them among the microwave elements, the power
        // divider that group's W; a low-frequency attenuator or phase shifter built as a unit of
        // its own is an A.
        {"A", {1101, 1102, 1105, 1109, 1112, 1115, 1120, 1121, 1126}},
        {"G", {1103, 1116}},
        {"U", {1104, 1108}},
        {"UB", {1119}},
        {"UZ", {1117, 1118}},
        {"Z", {1106, 1107, 1111, 1113, 1114, 1122}},
        {"ZL", {1125}},
        {"WU", {1110}},
        {"WT", {1123}},
        {"W", {1124}},
        // 12 acoustic devices. A recording or reproducing head (1201) and a hydrophone (1214)
        // are transducers without a two-letter code of their own.
        {"B", {1201, 1214}},
        {"BA", {1202}},
        {"BF", {1203, 1204}},
        {"BM", {1205, 1206}},
        {"HA", {1207, 1208, 1209, 1210, 1211, 1212, 1213}},
        // 13 capacitors.
        {"C",
         {1301, 1302, 1303, 1304, 1305, 1306, 1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315,
          1316, 1317, 1318}},
        // 14 microchips: the stored and the composed microchip, the logic gates, and the package
        // drawing of a microchip. A microchip's code follows what it is: DD for a digital one and
        // a logic element, DA for an analogue one; the library's microchips are drawn as logic
        // circuits (pins by their logic kinds), so they take DD.
        {"DD", {1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408}},
        // 16 igniting devices: the spark plugs, for which the standard has no two-letter code,
        // are miscellaneous elements (E); an electric squib is an ET; the heater is an EK.
        {"E", {1601, 1602}},
        {"ET", {1603, 1604}},
        // 17 heaters and furnaces: each is a heating device. A furnace (1704 to 1706) and the
        // electrothermal device (1707) take the heating element's code, as the heater is what
        // the circuit feeds.
        {"EK", {1605, 1701, 1702, 1703, 1704, 1705, 1706, 1707, 2519}},
        // 18 fuses, fuse-switches and arresters. The breakdown fuse (1807) protects as an
        // arrester does, but its name says fuse: FU. The fuse-switch (1808) and the
        // fuse-disconnector (1809) are fuses that switch: FU; the switch-disconnector with a fuse
        // (1810) is a disconnector: QS. Spark gaps protect as arresters: FV.
        {"FU", {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808, 1809, 1811, 1812, 1813, 1814}},
        {"QS", {1810}},
        {"FV",
         {1815, 1816, 1817, 1818, 1819, 1820, 1821, 1822, 1823, 1824, 1825, 1826, 1827, 1828, 1829,
          1830, 1831}},
        // 19 power sources. A single galvanic cell is a power source (G), batteries of cells,
        // thermocouples or photocells are GB. The thermoelectric converters (1904, 1905, and 2409
        // of the instruments) are thermocouples, which a circuit uses as temperature sensors: BK.
        // The photocell (1907, and 2009 of the lamps) is the standard's BL, also where it feeds
        // a circuit.
        {"G", {1902, 2308}},
        {"GB", {1901, 1903, 1906}},
        {"BK", {1904, 1905, 2409}},
        {"BL", {1907, 2009}},
        // 20 lamps. The signal and the neon lamp are light signalling devices (HL); the lamp with
        // a reflecting layer is a lighting lamp (EL). The kinescope is an electron tube (VL). The
        // starter of gas-discharge lamps is a glow switch whose bimetal contact closes by heat:
        // a switch operated by temperature, SK.
        {"HL", {2001, 2002}},
        {"EL", {2003}},
        {"VL", {2007}},
        {"SK", {2008}},
        // 21 relays: a relay and its coil are K. The winding kind (2104: I or U, with their
        // maximum and minimum) makes a current (KA) or a voltage (KV) relay and the relay type
        // (2105) with a slow operation or release a time relay (KT): both are chosen in the
        // element's dialog, and its name says a relay, K. The thermal relay and its heater,
        // drawn in the power circuit, are KK.
        {"K", {2101, 2102, 2104, 2105, 2106, 2107, 2108, 2109, 2110, 2111}},
        {"KK", {2103, 2112}},
        // 22 inductors and chokes, and the choke's single-line symbol of the transformers.
        {"L", {2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208, 2908}},
        // 23 motors; the generator with a manual drive is a G (above).
        {"M", {2301, 2302, 2303, 2307}},
        // 24 measuring instruments. The indicating instrument shows the quantity written into
        // it (V at its defaults): PV, PA, PW, ... by that letter; its name says an instrument,
        // P, as for the non-standard instrument, the oscilloscope and the electrometer. The
        // recording instrument is PS, the integrating one a meter of energy (PI; PK for
        // reactive energy), the clock PT, the pulse counter PC.
        {"P", {2401, 2404, 2405, 2406}},
        {"PS", {2402}},
        {"PI", {2403}},
        {"PT", {2407}},
        {"PC", {2408}},
        // 25 resistors. A variable, trimming, photo-, magneto- or strain-sensitive resistor is an
        // R; the potentiometers (RP), the thermistor (RK), the varistor (RU) and the shunt (RS)
        // have codes of their own; the heating element (2519) is an EK (above).
        {"R", {2501, 2502, 2503, 2504, 2505, 2506, 2509, 2510, 2511, 2512, 2513, 2517, 2518, 2520}},
        {"RK", {2507}},
        {"RU", {2508}},
        {"RP", {2514, 2515}},
        {"RS", {2516}},
        // 26 switching devices. A contact takes the code of the device it belongs to: the
        // contacts without a mark of their own are a relay's (K); a contactor's (KM) is 2601 with
        // the contactor mark 2704 drawn onto it, a switch's (SA) 2613 to 2615. The contacts with
        // a delay are a time relay's (KT). The reed contact is a reed relay's (K); a reed switch
        // worked by a magnet on a mechanism is a position switch (SQ). The button worked
        // mechanically (2610) is a position switch, SQ. The sliding contact is the standard's
        // XA.
        {"K", {2601, 2616, 2618, 2619}},
        {"KT", {2602, 2603, 2604}},
        {"QF", {2605}},
        {"SB", {2606, 2607, 2608, 2609, 2611, 2612}},
        {"SQ", {2610}},
        {"SA", {2613, 2614, 2615, 2620, 2621}},
        {"XA", {2617, 2801, 2802, 2803, 2804}},
        // 29 transformers: a transformer, an autotransformer and its winding with a tap (2901),
        // and their single-line symbols are T; the current transformers TA. A transformer drawn
        // as one is a T whatever it transforms; a voltage transformer of a measuring circuit is
        // a TV.
        {"T", {2901, 2903, 2906, 2907, 2909, 2910, 2911, 2912}},
        {"TA", {2904, 2905, 2913}},
        // 30 diodes. The light-emitting diode (3002) is an HL: drawn on a circuit diagram on its
        // own, it shows a state to the person, a light signalling device; an LED that lights a
        // photodetector is a VD, and is drawn as an optocoupler's channel (3101). The bridge and
        // the diode module are diode assemblies (VD). The Hall sensor is a transducer of the
        // magnetic field, B.
        {"VD", {3001, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3013}},
        {"HL", {3002}},
        {"B", {3014}},
        // 31 optocouplers, drawn whole: U.
        {"U", {3109, 3110, 3111, 3112, 3113}},
        // 32 thyristors, the diode thyristors among them; 33 transistors.
        {"VS", {3201, 3202, 3203, 3204, 3205, 3206, 3207, 3208, 3209, 3210, 3211}},
        {"VT",
         {3301, 3302, 3303, 3304, 3305, 3306, 3307, 3308, 3309, 3310, 3311, 3312, 3313, 3314,
          3315}},
        // 34 antennas, the vibrators (dipoles) among them; a radio station is a device, A.
        {"WA", {3401, 3402, 3403, 3404, 3406, 3407, 3408, 3409, 3410, 3411,
                3412, 3413, 3414, 3415, 3416, 3417, 3418, 3419, 3420, 3421}},
        {"A", {3422, 3423}},
        // 35 connectors. A socket is an XS and a pin or plug an XP; the coaxial (high-frequency)
        // ones are XW; a detachable contact is a terminal (XT). The symbols that draw both halves
        // of a connection (a connector, a contact connection, a pass-through, an adapter, a
        // tee), the jumper and the contact of a fixed connection take the group's X, their
        // halves XS and XP where they are designated apart. The connector table draws a connector
        // or a terminal strip as a table: X, XS or XP for a connector's socket or plug, XT for a
        // terminal strip.
        {"XS", {3501, 3509, 3510, 3515}},
        {"XP", {3502, 3511, 3512, 3513, 3514}},
        {"X", {3503, 3505, 3506, 3508, 3516, 3517, 3518, 3519, 3526}},
        {"XT", {3504}},
        {"XW", {3507, 3520, 3521, 3522, 3523, 3524, 3525}},
        // 36 piezo elements and delay lines. The quartz resonator is the crystal that sets a
        // circuit's frequency, a quartz filter's ZQ; a piezo element that converts (a
        // transducer) is BQ. A delay line is a delay device, DT; the magnetostrictive element is
        // a BB.
        {"ZQ", {3601}},
        {"BQ", {3602, 3603}},
        {"DT", {3604, 3605, 3606, 3608}},
        {"BB", {3607}},
        // 37 designations on plans that draw a device. A panel, a cabinet, an electrical device,
        // the control apparatus (a bell, a siren, a starter, a breaker, a limit switch, a brake,
        // chosen in its dialog), the switchyard apparatus (a transformer, a breaker, a
        // disconnector, a reactor, chosen likewise) and the block of a switch with a socket are
        // A; a switch and a command controller SA; a socket XS; a luminaire and a lamp holder
        // (standing for its lamp) EL; a call board HL; a push-button station SB.
        {"A", {3702, 3703, 3707, 3712, 3716, 3717}},
        {"SA", {3704, 3705, 3715}},
        {"XS", {3706}},
        {"EL", {3708, 3709, 3710, 3711}},
        {"HL", {3713}},
        {"SB", {3714}},
        // 38 wired communication: the apparatus and equipment of a network's plans and schemes
        // (conversion and transit equipment, telephone, telegraph and broadcasting apparatus,
        // switching devices, electroprotection devices, digital transmission equipment) are
        // devices, A; the coils of a line (drainage, blocking and loading coils, chosen in the
        // element's dialog with the autotransformer T and the loading box) are L.
        {"A", {3803, 3804, 3808, 3810, 3813, 3814, 3815, 3819, 3825, 3831}},
        {"L", {3828}},
        // 44 telemechanics devices; the primary converter is a sensor, B.
        {"A", {4401, 4402, 4403, 4404}},
        {"B", {4405, 4506}},
        // 45 signalling devices. The devices that switch a signal on (by hand, automatically)
        // are switching devices of a signalling circuit, S (SB for a manual call point); the one
        // that switches at a temperature is an SK; the contact devices of doors and windows are
        // position switches, SQ; the devices that respond to light, pressure, vibration or
        // ultrasound (4506, with the primary converter above) are sensors, B. The signalling
        // devices and the indicators are H, the optical devices HL; the object-monitoring device
        // and the signalling post are A.
        {"S", {4501}},
        {"SK", {4502}},
        {"SQ", {4505}},
        {"H", {4503, 4508}},
        {"HL", {4507}},
        {"A", {4504, 4509}},
    };
    return rows;
}

const std::vector<NotADevice>& notDevices() {
    static const std::vector<NotADevice> rows = {
        {"a function mark drawn onto a device",
         {1127, 1128, 1129, 1130, 1131, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224,
          1225, 1226, 1227, 1228, 1229, 1708, 1709, 1710, 1711, 1712, 1713, 1714, 1715, 1716, 1717,
          1718, 1719, 1720, 1721, 1722, 1723, 1724, 2521, 2915, 2916, 2917, 2918, 2919, 2920, 4406,
          4407, 4408, 4409, 4410, 4411, 4412, 4413, 4414, 4510, 4511, 4512, 4513}},
        {"a mark drawn onto a contact",
         {2622, 2701, 2702, 2703, 2704, 2705, 2706, 2707, 2708, 2709,
          2710, 2711, 2712, 2713, 2714, 2715, 2716, 2717, 2718, 2719}},
        {"a mark", {1319, 1501, 1505, 1506, 1507, 1508, 1509, 1510, 1520, 1521, 1832, 3114}},
        {"a body, earth or equipotential connection", {1502, 1503, 1504, 3405}},
        {"a line", {1511, 1512, 1513, 1514, 1515, 1516, 1517, 1518}},
        {"a node", {1519}},
        // The parts a device is put together from on the drawing: the device they make takes its
        // code (a tube VL, a machine M or G, a transformer T, an optocoupler U); a housing drawn
        // onto a diode, thyristor or transistor is that device's.
        {"a part of an electron tube",
         {2004, 2005, 2006, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019}},
        {"a part of an electric machine", {2304, 2305, 2306, 2309, 2310, 2311, 2312, 2313, 2314}},
        {"a part of a transformer", {2902, 2914}},
        {"a part of an optocoupler", {3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108}},
        {"a housing drawn onto a device", {3012, 3212, 3316}},
        {"a mechanical link", {2623, 3527}},
        {"a table blank", {2624}},
        {"a frame", {4514}},
        // Designations on plans: of boxes, of the kinds of wiring and laying, of bus-bar elements;
        // of a communication network's nodes, stations, channels and cable structures.
        {"a plan designation of no device",
         {3701, 3718, 3719, 3720, 3721, 3722, 3801, 3802, 3805, 3806, 3807, 3809, 3811,
          3812, 3816, 3817, 3818, 3820, 3821, 3822, 3823, 3824, 3826, 3827, 3829, 3830}},
        // A ready drawing takes the code of the device it draws.
        {"a catalogue of ready drawings", {4800}},
    };
    return rows;
}

}  // namespace

const std::vector<LetterCode>& letterCodes() {
    static const std::vector<LetterCode> codes = {
        {"A", "device (general): amplifier, telemechanics device, assembly", nullptr},
        {"B", "transducer of a non-electrical quantity into an electrical one, sensor", nullptr},
        {"BA", "loudspeaker", nullptr},
        {"BB", "magnetostrictive element", nullptr},
        {"BF", "telephone (earpiece)", nullptr},
        {"BK", "thermal sensor", nullptr},
        {"BL", "photocell", nullptr},
        {"BM", "microphone", nullptr},
        {"BQ", "piezoelectric element", nullptr},
        {"C", "capacitor", nullptr},
        {"DA", "analogue integrated circuit",
         "an analogue microchip is composed in the microchip editor (1402) or taken from the "
         "microchip catalogue (1401), as a digital one is"},
        {"DD", "digital integrated circuit, logic element", nullptr},
        {"DT", "delay device", nullptr},
        {"E", "miscellaneous element", nullptr},
        {"EK", "heating element", nullptr},
        {"EL", "lighting lamp", nullptr},
        {"ET", "pyrotechnic igniter (squib)", nullptr},
        {"FU", "fuse", nullptr},
        {"FV", "arrester, spark gap", nullptr},
        {"G", "generator, power source", nullptr},
        {"GB", "battery", nullptr},
        {"H", "indicating and signalling device", nullptr},
        {"HA", "sound signalling device", nullptr},
        {"HL", "light signalling device", nullptr},
        {"K", "relay, contactor, starter", nullptr},
        {"KA", "current relay", "a relay with its winding kind (2104) set to a current winding"},
        {"KK", "electrothermal relay", nullptr},
        {"KM", "contactor, magnetic starter",
         "its coil is drawn as a relay's (2101, 2111), its contacts as 2601 with the contactor "
         "mark 2704 drawn onto them"},
        {"KT", "time relay",
         "its coil is a relay with its type (2105) set to a slow operation or release"},
        {"KV", "voltage relay", "a relay with its winding kind (2104) set to a voltage winding"},
        {"L", "inductor, choke, reactor", nullptr},
        {"M", "motor", nullptr},
        {"P", "measuring instrument", nullptr},
        {"PA", "ammeter", "the indicating instrument (2401) with A written into it"},
        {"PC", "pulse counter", nullptr},
        {"PI", "active energy meter", nullptr},
        {"PS", "recording instrument", nullptr},
        {"PT", "clock, time meter", nullptr},
        {"PV", "voltmeter", "the indicating instrument (2401) with V written into it"},
        {"PW", "wattmeter", "the indicating instrument (2401) with W written into it"},
        {"QF", "circuit breaker", nullptr},
        {"QS", "disconnector", nullptr},
        {"R", "resistor", nullptr},
        {"RK", "thermistor", nullptr},
        {"RP", "potentiometer", nullptr},
        {"RS", "measuring shunt", nullptr},
        {"RU", "varistor", nullptr},
        {"S", "switching device in a control, signalling or measuring circuit", nullptr},
        {"SA", "switch, changeover switch", nullptr},
        {"SB", "push-button switch", nullptr},
        {"SK", "switch operated by temperature", nullptr},
        {"SQ", "position (limit) switch", nullptr},
        {"T", "transformer, autotransformer", nullptr},
        {"TA", "current transformer", nullptr},
        {"TV", "voltage transformer", "a transformer (2903, 2909) in a measuring circuit"},
        {"U", "converter of electrical quantities, optocoupler", nullptr},
        {"UB", "modulator", nullptr},
        {"UZ", "frequency converter, rectifier", nullptr},
        {"VD", "diode, Zener diode", nullptr},
        {"VL", "electron tube",
         "a tube is put together from its envelope (2004 to 2006) and its electrodes (2010 to "
         "2019)"},
        {"VS", "thyristor", nullptr},
        {"VT", "transistor", nullptr},
        {"W", "microwave line element", nullptr},
        {"WA", "antenna", nullptr},
        {"WT", "phase shifter", nullptr},
        {"WU", "attenuator", nullptr},
        {"X", "contact connection", nullptr},
        {"XA", "current collector, sliding contact", nullptr},
        {"XP", "pin (plug)", nullptr},
        {"XS", "socket", nullptr},
        {"XT", "detachable connection, terminal", nullptr},
        {"XW", "high-frequency connector", nullptr},
        {"Z", "filter, terminal device, line simulator", nullptr},
        {"ZL", "limiter", nullptr},
        {"ZQ", "quartz filter, quartz resonator", nullptr},
    };
    return codes;
}

const std::map<std::int32_t, std::string>& elementCodes() {
    static const KeyedTexts codes =
        byElement(codedElements(), [](const Coded& row) { return std::string(row.code); });
    return codes;
}

std::string letterCodeOf(std::int32_t element) {
    return textOf(elementCodes(), element);
}

const std::map<std::int32_t, std::string>& noDevices() {
    static const KeyedTexts what =
        byElement(notDevices(), [](const NotADevice& row) { return std::string(row.what); });
    return what;
}

std::vector<std::int32_t> givenMoreThanOnce() {
    std::set<std::int32_t> seen, twice;
    const auto see = [&](std::int32_t element) {
        if (!seen.insert(element).second) twice.insert(element);
    };
    for (const Coded& row : codedElements())
        for (std::int32_t element : row.elements) see(element);
    for (const NotADevice& row : notDevices())
        for (std::int32_t element : row.elements) see(element);
    return {twice.begin(), twice.end()};
}

}  // namespace orvw::reference
