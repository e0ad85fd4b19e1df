// Fragment insertion: a drawing of the catalogue of ready symbols inserted into the current
// document as a host fragment, taken into the document, as an external reference or exploded
// into its objects, onto the current layer or onto the layers of its source.
#pragma once

#include <cstdint>

namespace orvw2 {

#pragma pack(push, 1)
// The transfer record of the insertion dialog (11921).
struct TDataOtrisMqh {
    std::uint32_t intoDocument;       // radio 9971
    std::uint32_t externalReference;  // radio 9972
    std::uint32_t explode;            // radio 9973
    std::uint32_t currentLayer;       // radio 9974
    std::uint32_t sourceLayers;       // radio 9975
    char fileName[501];               // edit 9920, read only
    char insertionName[511];          // edit 9921
};
#pragma pack(pop)
static_assert(sizeof(TDataOtrisMqh) == 20 + 501 + 511);

// Asks how the fragment `reference` (a fragment file, or "library|section|...|fragment") is to
// be inserted and hands the answer to the entry library's fragment placement; nothing on Cancel.
void ExecWinOtrisMqh(const char* reference);

}  // namespace orvw2
