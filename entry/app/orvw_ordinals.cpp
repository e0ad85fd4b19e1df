/*
 * Keeps a fixed table of export names and their ordinals and looks it up in both directions.
 */
#include "app/orvw_ordinals.h"

#include <array>

namespace orvw {

namespace {
// The size is written out: a twentieth row would not compile until it is raised, and a removed row
// would leave an empty entry at the end unless it is lowered.
constexpr std::array<ServiceOrdinal, 19> kServices{{
    {100, "ORV_EnableTaskAccessOrvwWnd"},
    {101, "ORV_WinHelp"},
    {102, "ORV_IsFileHelpOrv"},
    {103, "ORV_GetParDataOrvw"},
    {104, "ORV_AnalizPosWnd"},
    {105, "ORV_MessageOrv"},
    {106, "ORV_GetPathSysFileOrv"},
    {107, "ORV_IsSavePathSysFileOrv"},
    {108, "ORV_GetPathParamKat"},
    {109, "ORV_GetTypeParamKat"},
    {110, "ORV_SetPathParamKat"},
    {111, "ORV_SetTypeParamKat"},
    {112, "ORV_EditMacroMode"},
    {113, "ORV_CreateVievWnd"},
    {114, "ORV_DeleteVievWnd"},
    {115, "ORV_SetGRGroupVievWnd"},
    {116, "ORV_SetGRMqhVievWnd"},
    {118, "ORV_GetpMqa"},
    {119, "ORV_SetStrIDElementStrKorpus"},
}};
}  // namespace

std::span<const ServiceOrdinal> serviceOrdinals() {
    return kServices;
}

std::string_view serviceName(int ordinal) {
    return nameOfOrdinal(kServices, ordinal);
}

int serviceOrdinal(std::string_view name) {
    return ordinalOfName(kServices, name);
}

}  // namespace orvw
