// The parameter records that the switching devices of catalogue 26 keep in their placed
// symbols, and the contact groups of the multi-contact button. All integers are little-endian,
// all texts zero-terminated Windows-1251 strings in fixed fields; the records are packed, so
// their sizes are those stored in documents.
#pragma once

#include <cstdint>
#include <vector>

namespace orvw2 {

#pragma pack(push, 1)

// One contact group of the multi-contact button: the contact type 1..6 (open, closed,
// changeover, each right then left) and the step in mm from the previous group's contact line
// (0 for the first group). A new group is zero-filled.
struct TKontakt {
    std::int32_t kind = 0;
    double step = 0.0;
};

// The head of the multi-contact button's record (2609); `count` groups of TKontakt follow it.
struct ParKnopkaMnogokontHead {
    std::uint32_t count = 0;
    std::uint32_t buttonType = 1;  // 1..7
    std::uint32_t linkType = 1;    // 1..3
};

// 2605, the automatic switch.
struct ParAvtomat {
    std::uint32_t onePhase = 0, twoPhase = 0, threePhase = 1;  // radios 9971-9973
    std::uint32_t right = 1, left = 0;                         // radios 9974-9975
    char step[6] = "10.00";                                    // edit 9920
};

// 2615, the multi-position switch.
struct ParPereklMnogopoz {
    std::uint32_t breakBeforeMake = 1, makeBeforeBreak = 0;  // radios 9971-9972
    char count[3] = "5";                                     // edit 9920
    char step[6] = "10.00";                                  // edit 9921
};

// 2617, the sliding contact (not in the transfer layout: its dialog converts it to texts).
struct ParSkolz {
    std::uint32_t form = 1;  // 1 linear over one surface, 2 linear over n surfaces,
                             // 3 ring over one surface, 4 ring over n surfaces
    std::uint32_t count = 0;
    double step = 0.0;  // mm
};

// 2620, the switch of independent circuits.
struct ParPereklNezavCepei {
    char count[3] = "5";     // edit 9920
    char step[6] = "10.00";  // edit 9921
};

// 2622, the pusher.
struct ParTolkatel {
    std::uint32_t flag[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // one-hot kind, radios 9971-9980
    std::uint32_t baseOnContact = 1, baseOnPusher = 0;        // radios 9981-9982
    std::uint32_t rightContact = 1, leftContact = 0;          // radios 9983-9984
    std::uint32_t open = 1, closed = 0, changeover = 0;       // radios 9985-9987
    std::uint32_t manualDrawing = 0;                          // check 9951
    std::uint32_t includeInContact = 1;                       // check 9952
    std::uint32_t drawByCycle = 1;                            // check 9953
};

// 2623, the mechanical link of contacts.
struct ParMehSvyazKontakt {
    std::uint32_t dashed = 1, doubleLine = 0;           // radios 9971-9972
    std::uint32_t byEndPoints = 0, byContactParts = 1;  // radios 9973-9974
    std::uint32_t joinParts = 1;                        // check 9951
    std::uint32_t includeLink = 0;                      // check 9952
    std::uint32_t drawByCycle = 0;                      // check 9953
};

// 2624, the blank of a switch's commutation table (dialog kDlgTablPerekl).
struct ParTablKommut {
    std::uint32_t noNumbers = 0, numbersSingle = 0, numbersPairs = 1;  // radios 9971-9973
    std::uint32_t header = 1;                                          // check 9951
    std::uint32_t extraRow = 1;                                        // check 9952
    std::uint32_t subHeader = 1;                                       // check 9953
    std::uint32_t rightColumn = 0;                                     // check 9954
    std::uint32_t numberColumn = 1;                                    // check 9955
    char columns[3] = "3";                                             // edit 9920
    char rows[3] = "10";                                               // edit 9921
    char subHeaderText[64] = "";                                       // edit 9922
    char extraRowText[32] = "";                                        // edit 9923
};

#pragma pack(pop)

static_assert(sizeof(TKontakt) == 12);
static_assert(sizeof(ParKnopkaMnogokontHead) == 12);
static_assert(sizeof(ParAvtomat) == 26);
static_assert(sizeof(ParPereklMnogopoz) == 17);
static_assert(sizeof(ParSkolz) == 16);
static_assert(sizeof(ParPereklNezavCepei) == 9);
static_assert(sizeof(ParTolkatel) == 80);
static_assert(sizeof(ParMehSvyazKontakt) == 28);
static_assert(sizeof(ParTablKommut) == 134);

// The groups of a multi-contact button, index 0 the top group.
using KontaktList = std::vector<TKontakt>;

// The index of the one word of `n` that is 1 while all others are 0, -1 for any other set of
// words: a group of radio buttons stored with no choice or with several answers none.
inline int OneSetWord(const std::uint32_t* words, int n) {
    int set = -1;
    for (int i = 0; i < n; ++i) {
        if (words[i] == 0) continue;
        if (words[i] != 1 || set >= 0) return -1;
        set = i;
    }
    return set;
}

// The pusher kind 0..9 of a record: the sum of i x flag[i].
inline std::int32_t TolkatelKind(const ParTolkatel& r) {
    std::uint32_t k = 0;
    for (std::uint32_t i = 0; i < 10; ++i) k += i * std::uint32_t{r.flag[i]};
    return static_cast<std::int32_t>(k);
}

// The contact type 1..6 the pusher is drawn on: open + left + 3 x closed + 5 x changeover.
inline std::int32_t TolkatelContactType(const ParTolkatel& r) {
    return static_cast<std::int32_t>(std::uint32_t{r.open} + std::uint32_t{r.leftContact} +
                                     3 * std::uint32_t{r.closed} + 5 * std::uint32_t{r.changeover});
}

}  // namespace orvw2
