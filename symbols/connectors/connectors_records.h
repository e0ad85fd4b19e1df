// The parameter records of catalogue 35's elements, as placed symbols store them behind the
// block head (little-endian, packed).
#pragma once

#include <cstdint>

namespace orvw2 {

#pragma pack(push, 1)

// 3503 and 3504, the connection contacts: the terminal style whose diameter gives the size;
// 3504 also the chooser's variant (1 or 2; 0 in the terminals that the pass draws at pins).
struct ParKontaktRazem {
    char styleName[32];
    std::uint32_t variant;
};

// 3508, the multi-contact connector (dialog kDlgRazemMnogokont).
struct ParRazemMnogokont {
    std::uint32_t kindConnector = 1, kindPlug = 0, kindSocket = 0;  // radios 9971-9973
    std::uint32_t bindContacts = 1, bindRight = 0, bindLeft = 0;    // radios 9974-9976
    std::uint32_t linkNone = 0, linkDashed = 1, linkDouble = 0;     // radios 9977-9979
    char count[3] = "4";                                            // edit 9920
    char step[6] = "10.00";                                         // edit 9921
};

// 3519 and 3525, the tees: the pass-through kind and the branch kind.
struct ParTroinik {
    std::uint32_t passThrough[4] = {1, 0, 0, 0};  // radios 9971-9974
    std::uint32_t branchPinSocket = 1;            // radio 9975
    std::uint32_t branchSocketPin = 0;            // radio 9976
};

// 3527, the mechanical link of connector parts.
struct ParMehSvyazRazem {
    std::uint32_t dashed = 1, doubleLine = 0;             // radios 9971-9972
    std::uint32_t byEndPoints = 0, byConnectorParts = 1;  // radios 9973-9974
    std::uint32_t joinParts = 1;                          // check 9951
    std::uint32_t includeLink = 0;                        // check 9952
    std::uint32_t drawByCycle = 0;                        // check 9953
};

#pragma pack(pop)

static_assert(sizeof(ParKontaktRazem) == 36);
static_assert(sizeof(ParRazemMnogokont) == 45);
static_assert(sizeof(ParTroinik) == 24);
static_assert(sizeof(ParMehSvyazRazem) == 28);

// The record sizes of the two connection contacts: 3503 stores the name only.
inline constexpr std::uint32_t kKontaktFixedRecord = 32;
inline constexpr std::uint32_t kKontaktSeparableRecord = 36;

}  // namespace orvw2
