// Placement services of the entry library for the symbol library: the GR_ group, which acts on
// the one current symbol object, and the HP_ group, which acts on its hot points. orvw2 imports
// them by name. Texts are Windows-1251.
#pragma once

#include <cstdint>

#include "export.h"

namespace orvw {

// The error ids that GR_SeterrorID takes besides a message of the entry library's string table,
// which the entry library shows when the pass ends: a cancelled dialog (no message, nothing is
// placed), and a stored record that the element's dialog could not have written, which is the
// entry library's message kErrWrongRecord ("ОШИБКА ПАРАМЕТРОВ ОБОЗНАЧЕНИЯ!").
inline constexpr std::uint32_t kErrorCancelled = static_cast<std::uint32_t>(-1);
inline constexpr std::uint32_t kErrorWrongRecord = 20033;

}  // namespace orvw

// ---- the current symbol object and the creator protocol
ORVW_EXPORT bool GR_IsCreateSlide();
ORVW_EXPORT bool GR_IsEditParam();
ORVW_EXPORT void GR_SeterrorID(std::uint32_t id);
ORVW_EXPORT void GR_Setpf(std::uint32_t mask, std::uint32_t bits);
// The flags word of the current object: the creator's own in mode 0, the stored symbol's when it
// is redrawn or edited (modes 2 and 3), with what GR_Setpf changed since.
ORVW_EXPORT std::uint32_t GR_Getpf();
// While a placed symbol is redrawn or edited (modes 2 and 3), until the edit stores the symbol: a
// copy of it as the document held it, kept out of the document, for its creator to read what it
// drew where its block does not say; else 0.
ORVW_EXPORT std::uint32_t GR_GetEditedSymbol();
ORVW_EXPORT std::int32_t GR_GetsizedataF();
ORVW_EXPORT void GR_InitDataOrvwObjGR(const void* record, std::uint32_t size);
ORVW_EXPORT bool GR_SetDataToFantomGR(std::uint32_t flags, void* record, std::uint32_t size);
ORVW_EXPORT void GR_SetFuncShowVievWnd(bool end);
ORVW_EXPORT void GR_SetIDnfNullOneCikl();

// ---- macro parameter blocks of any host object
ORVW_EXPORT bool GR_SaveDataOrvwObjGR(std::uint32_t hostObject, std::uint32_t elementId,
                                      std::uint32_t flags, const void* record, std::uint32_t size);
ORVW_EXPORT bool GR_GetMacroParamOrvFunck(std::uint32_t hostObject, std::uint32_t* flags,
                                          std::uint32_t* elementId);

// ---- placement processes that the symbol library starts itself
ORVW_EXPORT void GR_CreateAndDrawFantomMqh(const char* path, const char* name,
                                           std::uint32_t currentLayer, std::uint32_t mode);
ORVW_EXPORT std::uint32_t GR_CreateAndDrawFantomMqhToObj();
ORVW_EXPORT std::uint32_t GR_CreateAndDrawFantomMehSvz(std::uint8_t doubleLine,
                                                       std::uint8_t byParts, std::uint8_t join,
                                                       std::uint8_t include);
ORVW_EXPORT void GR_SaveLoadAttrOboznMik(std::uint32_t object, void* list, std::int32_t count);
ORVW_EXPORT std::uint32_t GR_DrawOboznMikros(void* context, const void* data, std::uint32_t size);

// ---- hot points
ORVW_EXPORT void HP_AddHotPoint(double x, double y, std::int32_t type, const char* name,
                                std::uint32_t object, const char* text2);
ORVW_EXPORT void HP_SetMtrHotPoint(double x, double y);
ORVW_EXPORT bool HP_CreateHotPoints(std::uint32_t macro);
ORVW_EXPORT void HP_SetYesNoAddHotPoint(bool on);
