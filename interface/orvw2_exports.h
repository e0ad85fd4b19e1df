// Exports of the symbol library orvw2: ordinals 1 to 21 for the entry library and the
// upper-case exports 100 to 113 for the element-database program (their numbers are in
// core/export_ordinals.cpp). Texts are Windows-1251; window handles are the window layer's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "export.h"

// ---- for the entry library
ORVW_EXPORT void CreateFantomAndData(std::int32_t elementId);                  // 1
// With C linkage the parameter types are not part of the exported name. A changed signature still
// binds to a library built with the old one, so both sides must be changed and built together.
ORVW_EXPORT void GetNameAndSetParamTekStil(std::int32_t styleKind);            // 2
ORVW_EXPORT void SetParamNastrObozn(std::int32_t selector);                    // 3
ORVW_EXPORT bool IsScaleKlemma();                                              // 4
ORVW_EXPORT double GetRadiusKlemma(bool first);                                // 5
// The style is passed in 16 bits: a larger number is cut at the call, so 65537 would arrive as 1.
ORVW_EXPORT std::uint32_t GetSysLineColor(std::uint16_t lineStyle);            // 6
// The record is untyped, so the compiler accepts a pointer to anything; caller and library have to
// agree on its layout. The last pointer is writable, unlike the four flags before it, which go in
// by value.
ORVW_EXPORT bool SetDopParamDrawOboznOrv(void* record, std::uint8_t disable1,  // 7
                                         std::uint8_t disable2, std::uint8_t disable3,
                                         std::uint8_t disable4, std::uint8_t* styleOpened);
ORVW_EXPORT void ShowZastavka(const char* picturePath, std::uint32_t parentWindow);  // 8
// The window travels as a 32-bit number, as the window layer's handles do; a native 64-bit pointer
// would not fit.
ORVW_EXPORT std::int32_t Dll_InitLibBase(std::uint32_t window, const char* path,     // 9
                                         std::int32_t flag);
ORVW_EXPORT std::int32_t Dll_CloseLibBase();                                             // 10
// The entry library passes null for the name and the suffix when the prefix holds the whole
// question, so both must stay optional. It goes ahead with the action only on true.
ORVW_EXPORT bool WndYesNoOrv(const char* prefix, const char* name, const char* suffix);  // 11
ORVW_EXPORT bool CreateFantomUkazaniem(std::int32_t elementId, void* record,             // 12
                                       std::uint32_t pointedObject, std::int32_t extra);
ORVW_EXPORT void ErrorOboznahenie(std::uint32_t hostObject);                   // 13
ORVW_EXPORT void GetStrNaimTolkKontAvtDraw(void* pusherRecord, char* text);    // 14
// Neither the text nor the element id comes with a size, so the caller must provide room for both
// before the call.
ORVW_EXPORT void GetStrNaimFunkcKontAvtDraw(void* functionRecord, char* text,  // 15
                                            std::int32_t* elementId);
ORVW_EXPORT bool Ravno(double a, double b);                                       // 16
ORVW_EXPORT std::uint32_t GetTypeKontaktReference(std::uint32_t hostObject);      // 17
ORVW_EXPORT void UzelOrv(double x, double y);                                     // 18
// All six arguments are plain 32-bit numbers passed by value; a 64-bit address cannot be carried
// in them.
ORVW_EXPORT std::int32_t Dll_GetLibBaseDataOrv(std::uint32_t a, std::uint32_t b,  // 19
                                               std::uint32_t c, std::uint32_t d, std::uint32_t e,
                                               std::uint32_t f);
ORVW_EXPORT const char* SaveLoadStrToDataCBox(void* list, std::int32_t index,  // 20
                                              const char* text);
// The last argument is a byte, so a number such as 256 would arrive as 0; pass only 0 to 255.
ORVW_EXPORT std::uint32_t FantomMikros(void* partContext, void* record,  // 21
                                       std::uint8_t repeat);

// ---- for the element-database program
// The buffers these exports fill hold at least: a path (OBZOR, NASTR) 1024 bytes, a package
// name (KORPUSELEMENTBASE) 127 bytes, the record of GETDOCOTRISELEMENT 420 bytes, the text of
// CREATEMENUTIPELEMENT 158 bytes. Nothing is written past them.
inline constexpr std::size_t kMaxDatabasePath = 1024;
inline constexpr std::size_t kMaxPackageName = 127;
inline constexpr std::size_t kDocumentRecordMin = 420;
ORVW_EXPORT std::int32_t MESSAGEBASE(const char* text, std::int32_t kind);   // 100
ORVW_EXPORT std::int32_t YESNOBASE(const char* text);                        // 101
// No length is passed with the buffer, so the library cannot notice a short one. Callers size it
// with kMaxDatabasePath.
ORVW_EXPORT std::int32_t OBZOR(char* path, std::int32_t mode);               // 102
ORVW_EXPORT std::int32_t NASTR(char* out, std::int32_t which);               // 103
ORVW_EXPORT void SPRAVKA(std::int32_t topic);                                // 104
ORVW_EXPORT void EDITFILESPRAVKA(const char* fileName, std::int32_t which);  // 105
ORVW_EXPORT std::int32_t KORPUSELEMENTBASE(char* out, std::int32_t which);   // 106
ORVW_EXPORT std::int32_t GETIDELEMENT(char* identifier, std::int32_t mode);  // 107
ORVW_EXPORT void SHOWWINVIDELEMENT(std::int32_t show, std::uint32_t n,       // 108
                                   const char* packageText, const char* elementText);
ORVW_EXPORT void ENABLEDVIDELEMENT(std::uint32_t a, std::uint32_t b);            // 109
// Callers must provide at least kDocumentRecordMin bytes, which the untyped pointer does not
// enforce. This is not the 788-byte document record that the main window reads from the host.
ORVW_EXPORT std::int32_t GETDOCOTRISELEMENT(std::int32_t kind, void* record);    // 110
// The selection bounds are passed by pointer, so the call can change them together with the text.
ORVW_EXPORT void CREATEMENUTIPELEMENT(char* text, std::int32_t* selectionStart,  // 111
                                      std::int32_t* selectionEnd);
ORVW_EXPORT void SETDATAPOZOBOZBASE(std::uint32_t a, std::uint32_t b, std::uint32_t c);  // 112
// The arguments go in by value and nothing is returned, so the call itself does not tell the
// caller whether it succeeded.
ORVW_EXPORT void NEWMEMORYDATA(std::uint32_t a, std::uint32_t b, std::uint32_t c,        // 113
                               std::uint32_t d);
