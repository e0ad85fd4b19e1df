// Services of the entry library orvw for the symbol library orvw2 (the ORV_ group).
// orvw2 imports them by name. Texts are Windows-1251.
#pragma once

#include <cstdint>

#include "export.h"
#include "par_data_orvw.h"

// The task access switch: 1 when it changed the state, 0 when the host's state already was the
// wanted one.
ORVW_EXPORT std::int32_t ORV_EnableTaskAccessOrvwWnd(std::int32_t enable);
// Opens the library's help file at a context.
ORVW_EXPORT void ORV_WinHelp(std::uint32_t context);
// The help file was found at start-up.
ORVW_EXPORT bool ORV_IsFileHelpOrv();
// The settings block, read and changed in place.
ORVW_EXPORT orvw::ParDataOrvw* ORV_GetParDataOrvw();
// Clamps a window position to the screen.
ORVW_EXPORT void ORV_AnalizPosWnd(std::int32_t* x, std::int32_t* y);
// The library's message box: kind 0 an error, any other kind a notice.
ORVW_EXPORT void ORV_MessageOrv(const char* text, std::int32_t kind);
// Copies the system folder with its terminating zero (at most 1024 bytes); answers the bytes
// copied.
ORVW_EXPORT std::uint32_t ORV_GetPathSysFileOrv(char* buffer);
// The system folder accepted the test file at start-up.
ORVW_EXPORT bool ORV_IsSavePathSysFileOrv();
// The stored path of a catalogue index, in the shared text buffer (valid until its next use).
ORVW_EXPORT const char* ORV_GetPathParamKat(std::int32_t index);
// The stored type of a catalogue index, -1 when none is stored.
ORVW_EXPORT std::int32_t ORV_GetTypeParamKat(std::int32_t index);
ORVW_EXPORT void ORV_SetPathParamKat(std::int32_t index, const char* path);
ORVW_EXPORT void ORV_SetTypeParamKat(std::int32_t index, std::int32_t type);
// A placed symbol is being edited through the host's element command.
ORVW_EXPORT bool ORV_EditMacroMode();
// The preview window.
ORVW_EXPORT bool ORV_CreateVievWnd(std::uint32_t a, std::uint32_t b, std::uint32_t c);
ORVW_EXPORT void ORV_DeleteVievWnd();
ORVW_EXPORT void ORV_SetGRGroupVievWnd(std::uint32_t group);
ORVW_EXPORT void ORV_SetGRMqhVievWnd(const char* fragmentFile);
// The attribute-type library orvw.mqa was found at start-up.
ORVW_EXPORT bool ORV_GetpMqa();
ORVW_EXPORT void ORV_SetStrIDElementStrKorpus(const char* elementText, const char* packageText,
                                              std::uint32_t n);
