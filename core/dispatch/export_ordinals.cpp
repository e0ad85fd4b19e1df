/*
 * Keeps the export bindings as one constant table and answers lookups in both directions by
 * passing it to the shared ordinal helpers. Every function here reads the same rows, so a binding
 * is changed in one place.
 */
#include "dispatch/export_ordinals.h"

#include <array>

namespace orvw2 {

namespace {
// The array size is written out: 21 rows for 1 to 21 and 14 for 100 to 113 make 35. A surplus row
// fails to compile, but a missing one compiles and leaves a default entry at the end.
constexpr std::array<ExportOrdinal, 35> kExports{{
    {1, "CreateFantomAndData"},
    {2, "GetNameAndSetParamTekStil"},
    {3, "SetParamNastrObozn"},
    {4, "IsScaleKlemma"},
    {5, "GetRadiusKlemma"},
    {6, "GetSysLineColor"},
    {7, "SetDopParamDrawOboznOrv"},
    {8, "ShowZastavka"},
    {9, "Dll_InitLibBase"},
    {10, "Dll_CloseLibBase"},
    {11, "WndYesNoOrv"},
    {12, "CreateFantomUkazaniem"},
    {13, "ErrorOboznahenie"},
    {14, "GetStrNaimTolkKontAvtDraw"},
    {15, "GetStrNaimFunkcKontAvtDraw"},
    {16, "Ravno"},
    {17, "GetTypeKontaktReference"},
    {18, "UzelOrv"},
    {19, "Dll_GetLibBaseDataOrv"},
    {20, "SaveLoadStrToDataCBox"},
    {21, "FantomMikros"},
    {100, "MESSAGEBASE"},
    {101, "YESNOBASE"},
    {102, "OBZOR"},
    {103, "NASTR"},
    {104, "SPRAVKA"},
    {105, "EDITFILESPRAVKA"},
    {106, "KORPUSELEMENTBASE"},
    {107, "GETIDELEMENT"},
    {108, "SHOWWINVIDELEMENT"},
    {109, "ENABLEDVIDELEMENT"},
    {110, "GETDOCOTRISELEMENT"},
    {111, "CREATEMENUTIPELEMENT"},
    {112, "SETDATAPOZOBOZBASE"},
    {113, "NEWMEMORYDATA"},
}};
}  // namespace

std::span<const ExportOrdinal> exportOrdinals() {
    return kExports;
}

std::string_view exportName(int ordinal) {
    return orvw::nameOfOrdinal(kExports, ordinal);
}

int exportOrdinal(std::string_view name) {
    return orvw::ordinalOfName(kExports, name);
}

}  // namespace orvw2
