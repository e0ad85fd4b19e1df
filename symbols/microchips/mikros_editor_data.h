// The data block of the microchip editor: what the creator of element 1402 hands the editor and
// gets back on OK (the transfer words of its check boxes and radio buttons, the records of its
// write and read sub-dialogs, the parts chosen, the designations, the label pick lists and the
// function text), and the part context of one microchip placement.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "microchips/mikros_model.h"
#include "styles/stil_data.h"
#include "win/owl/tlistdata.h"

namespace orvw2 {

using plat::win::TCheckListItem;
using plat::win::TComboBoxData;

// The 24 transfer words of the editor, in control order (1 = checked).
enum MikrosWord : int {
    kWordLeftExtra = 0,  // 9951 "Дополнительное поле" of the inputs
    kWordRightExtra,     // 9952 "Дополнительное поле" of the outputs
    kWordCycle,          // 9953 "Отрисовка по циклу"
    kWordSeveral,        // 9954 "Несколько обозначений"
    kWordInBoundary,     // 9955
    kWordOutBoundary,    // 9956
    kWordGraphics,       // 9957 "Графика"
    kWordInPin,  // 9971 "Вывод входа", then 9972 "Интервал", 9973 "Граница зоны"
    kWordInIndicator = 10,   // 9974..9980: inKind 2..8
    kWordOutPin = 17,        // 9981 "Вывод выхода", then 9982, 9983
    kWordOutIndicator = 20,  // 9984..9987: outKind 2..5
    kMikrosWords = 24,
};

// The parts chosen for drawing or writing.
struct PartBlockMikros {
    std::vector<TCheckListItem> partItems;  // one per part, in row order; checked = chosen
    std::int32_t partCount = 0;
    std::int32_t currentPart = 0;
    char partComment[126] = {};

    void Release() {
        partItems.clear();
        partCount = 0;
    }
};

// The words of the write dialog's record, in control order (1 = chosen or checked).
enum SaveWord : int {
    kToKatalog = 0,     // 9971 "В каталог микросхем"
    kToLibrary,         // 9972 "В библиотеку микросхем"
    kToFragment,        // 9973 "В отдельный фрагмент"
    kTextDesignations,  // 9951 "Текстовые обозначения"
    kDefaultNames,      // 9952 "Имена по умолчанию"
    kNoDialog,          // 9953 "Не выводить данное окно"
    kSaveWords,
};

// The write dialog's record and the read settings; the catalogue files fill them in.
#pragma pack(push, 1)
struct ParSaveMikros {
    std::uint32_t words[kSaveWords] = {};
    char folder[511] = {};
};
struct MikrosReadData {
    std::uint32_t addToCurrent = 0;
    std::uint32_t preview = 0;
    char folder[512] = {};
};
#pragma pack(pop)
static_assert(sizeof(ParSaveMikros) == 535);
static_assert(sizeof(MikrosReadData) == 520);

struct DataParWinMikros {
    std::array<std::uint32_t, kMikrosWords>* transferWords = nullptr;
    ParSaveMikros* saveData = nullptr;
    MikrosReadData* readData = nullptr;
    PartBlockMikros* partData = nullptr;
    TComboBoxData designations;
    TComboBoxData inLabels;
    TComboBoxData outLabels;
    char functionText[12] = {};
};

// The context of one microchip placement, given to GR_DrawOboznMikros and handed back to
// FantomMikros for each part. It lives in the caller's frame for the placement.
struct TDataFantomMikros {
    const MikrosRows* rows = nullptr;
    std::int32_t extraMode = 0;
    std::int32_t partCount = 0;
    const TCheckListItem* parts = nullptr;  // partCount items; a checked part is placed
    const char* functionText = nullptr;
    TDataOboznMikros* record = nullptr;
    const orvw::StilData* style = nullptr;
    std::int32_t currentRow = 0;
    std::int32_t currentPart = 0;
    std::int32_t rowCount = 0;
    std::int32_t savedRow = 0;
    std::int32_t savedPart = 0;
};

// The next chosen part of the placement drawn into the current document (FantomMikros).
std::uint32_t NextMikrosPart(TDataFantomMikros& context, void* recordOut, bool repeat);

// Stores the designation list as that of the host object (0: the symbol edited), or appends the
// stored one to the list.
void SaveLoadAttrMikros(std::uint32_t object, TComboBoxData* list, bool save);

}  // namespace orvw2
