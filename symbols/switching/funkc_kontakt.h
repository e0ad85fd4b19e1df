// Catalogue 27, the functions of switching devices: the qualifying marks that stand on a
// contact's blade (contactor, switch, disconnector, tripping, limit switch, self-return, delay,
// impulse, arc quenching, thermal, inertial, mercury), their records, their parameter dialog and
// the marks drawn onto a contact the user points at (element 2719).
#pragma once

#include <cstdint>

#include "dialogs/par_win_opc_data.h"

namespace orvw2 {

#pragma pack(push, 1)

// The record of the marks 2701 to 2714, 2716 and 2717, in three lengths: 16 bytes (base point
// and direction, radios 9971-9974), 28 bytes (and the contact type, 9975-9977) and 32 bytes (and
// check 9951).
struct ParFunkcKontakt {
    std::uint32_t baseOnContact = 1, baseOnFunction = 0;  // "Базовая точка функции контакта "
    std::uint32_t rightContact = 1, leftContact = 0;  // "Направление контакта "
    std::uint32_t open = 1, closed = 0, changeover = 0;  // "Тип контакта "
    std::uint32_t correctContact = 1;  // "Корректировать контакт при отрисовке "
};

// The record of the mercury mark 2718 (radios 9971-9974).
struct ParFunkcKontaktRtut {
    std::uint32_t baseOnContact = 1, baseOnFunction = 0;
    std::uint32_t openOrChangeover = 1, closed = 0;
};

// The record of element 2719: the function kind as one word per element 2701 ... 2718 (radios
// 9971-9988), then the check boxes 9951-9955.
struct ParAvtoFunkcKontakt {
    std::uint32_t flag[18] = {1};
    std::uint32_t includeInContact = 1;  // "Функцию включать в контакт"
    std::uint32_t correctContact = 1;    // "Корректировать контакт"
    std::uint32_t contactorMirrored = 0;  // "Функцию "Контактор" - зеркально"
    std::uint32_t selfReturnOnChangeover = 1;  // "С самовозвратом" on a changeover contact
    std::uint32_t drawByCycle = 1;             // pointing repeats, back to the dialog
};

#pragma pack(pop)

static_assert(sizeof(ParFunkcKontakt) == 32);
static_assert(sizeof(ParFunkcKontaktRtut) == 16);
static_assert(sizeof(ParAvtoFunkcKontakt) == 92);

inline constexpr std::int32_t kFirstFunkcId = 2701, kLastFunkcId = 2718;
inline constexpr std::int32_t kAvtoFunkcId = 2719;

// Draws the mark of `code` (-15 .. 41) into the open host object with the main line, in the
// current frame, then adds one reference hot point at the origin. `x` is by code a position
// along the contact, a side sign or a height; `s` a side sign or a height. A code without a
// mark draws only the hot point. `arcDirection` is the direction of the contactor's half circle
// (code 1).
void DrawFunkcKontakt(std::int32_t code, double x, double s, std::int32_t arcDirection = 1);

// The marks' shapes alone, without the hot point; `arcDirection` is the direction of the
// contactor's half circle (code 1).
void DrawFunkcKontaktShape(std::int32_t code, double x, double s, std::int32_t arcDirection = 1);

// The letter "t" of the thermal contact: a one-line paragraph of text style `style` at (x, y).
void DrawBukvaT(double x, double y, std::int32_t style);

// The record size of a mark element (0 for 2715, which has none); -1 for any other id.
std::int32_t FunkcRecordSize(std::int32_t elementId);

// The parameter dialog of the marks: template `dialogId` on the descriptor, captioned with the
// text of string `captionStringId`. `mode` 0 applies every enabling rule; another mode leaves
// the direction radios alone, and mode 2 also the correction check. True when closed with OK.
bool RunParWinOpcKomf(std::int32_t dialogId, orvw::ParWinOpcData* descriptor,
                      std::int32_t captionStringId, std::int32_t mode);

// Case 2719 of CreateFantomUkazaniem: the mark of element `functionId` onto the pointed
// `contact` with the options of `record` (a ParAvtoFunkcKontakt). Without a record it only
// corrects the contact under a mark that was placed by hand and answers false.
bool UkazFunkcKontakt(void* record, std::uint32_t contact, std::int32_t functionId);

// Reads the contact, draws the mark (when `draw`), mirrors it as the contact is and corrects
// the contact (when `correct`) to leave room for it. True when a mark object was made; it is
// left open for the entry library to close.
bool AvtoDrawFunkcKontakt(std::uint32_t contact, std::int32_t functionId, bool draw, bool correct,
                          bool include, bool option);

// Draws the mark of `functionId` for a contact of `contactType` whose base point is (x, y),
// turned by `angle` and scaled by `scale`, closes it as an object of its own with its block and
// writes it to `newObject` (0 when none was made). True when the contact is to be corrected.
// `mirroredAfter`: the caller mirrors the mark across the contact line once it is made, which
// turns a contactor's half circle the other way round; its block says how it then stands.
bool DrawFunkcKontaktNaKontakte(std::int32_t functionId, std::int32_t contactType, double x,
                                double y, double angle, std::uint32_t* newObject, bool option,
                                double scale, std::uint32_t contact, bool include,
                                bool mirroredAfter = false);

}  // namespace orvw2
