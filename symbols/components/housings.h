// The housings of the semiconductors: elements 3012 (diode housing), 3212 (thyristor housing)
// and 3316 (transistor housing). A housing is placed by hand like any symbol, with the shape
// and size chosen in its dialog, or fitted by pointing around a diode, thyristor or transistor
// already placed by this library, with the shape, scale, angle and side that the pointed symbol
// determines.
#pragma once

#include <cstdint>

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

#pragma pack(push, 1)
// The record of 3012 and 3212, laid out as their dialogs transfer it.
struct ParKorpDiodTir {
    std::uint32_t oblongShape;       // radio 9971: horizontal oblong
    std::uint32_t verticalShape;     // radio 9972: vertical oblong
    std::uint32_t circleShape;       // radio 9973: circle
    std::uint32_t onHousing;         // radio 9974: insertion point on the housing
    std::uint32_t onSymbol;          // radio 9975: insertion point on the enclosed symbol
    std::uint32_t drawInPlace;       // check 9951: 1 placed by hand, 0 fitted by pointing
    std::uint32_t include;           // check 9952: included into the pointed symbol
    std::uint32_t cycle;             // check 9953: housings drawn in a cycle
    std::uint32_t standardDiameter;  // check 9954
    char diameter[6];                // edit 9920, mm as decimal text
    char spare[2];
};
static_assert(sizeof(ParKorpDiodTir) == 44);

// The record of 3316.
struct ParKorpTrn {
    std::uint32_t shape[6];  // radios 9971 to 9976: housing shape 0 to 5
    std::uint32_t onHousing;
    std::uint32_t onSymbol;
    std::uint32_t drawInPlace;
    std::uint32_t include;
    std::uint32_t cycle;
    std::uint32_t standardDiameter;
    char diameter[6];      // edit 9920
    char emitterCount[2];  // edit 9921: the emitters of shape 5
};
static_assert(sizeof(ParKorpTrn) == 56);
#pragma pack(pop)

// The standard radius of a diode or thyristor housing, and of transistor housing shape 0 to 5.
inline constexpr double kStandardRadiusDiodTir = 4.5;
double StandardRadiusTrn(std::uint32_t shape);

// The housings in the current local frame, each with its reference point. The diode's shape is
// 0 circle, 1 horizontal oblong, 2 vertical oblong, centred on x0 + r; the thyristor's a circle
// or (vertical) the vertical oblong. The transistor's shape 0 to 5 sits round the transistor or,
// with onHousing, with its left end at the origin; shape 5 is the oblong of a multi-emitter
// transistor of n emitters drawn downwards. Other shapes draw nothing.
void DrawKorpusDiod(std::uint32_t shape, double x0, double r);
void DrawKorpusTiristor(std::uint32_t vertical, double x0, double r);
void DrawKorpusTranzistor(std::uint32_t shape, std::uint32_t onHousing, double r, std::int32_t n);

// The housing dialogs (10650 diode, 10651 thyristor; 10708 transistor) on a descriptor whose
// transfer record is the element's record: true when closed with OK.
bool ExecuteParWinKorpDiodTir(std::int32_t dialogId, orvw::ParWinOpcData* descriptor);
bool ExecuteParWinKorpTrn(orvw::ParWinOpcData* descriptor);

// The pointing routines of CreateFantomUkazaniem. Without an object they answer whether the
// housing is to be fitted by pointing (the record's drawInPlace is 0). With the pointed symbol
// `object` of element `pointedId` they draw the housing into the open macro round it and answer
// true; a symbol that lacks what they read (its first line segment; for a transistor its first
// point, and for a multi-emitter transistor its second segment) or gives no usable scale shows
// the program's error, ends the pass and answers false, so that nothing is left.
bool UkazKorpusDiod(void* record, std::uint32_t object, std::int32_t pointedId);
bool UkazKorpusTiristor(void* record, std::uint32_t object, std::int32_t pointedId);
bool UkazKorpusTranzistor(void* record, std::uint32_t object, std::int32_t pointedId);

}  // namespace orvw2
