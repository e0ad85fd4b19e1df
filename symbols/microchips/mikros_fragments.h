// Microchips written from the editor and read back into it: the writing dialog with its three
// targets (a catalogue file, a host fragment library, separate fragment files) and the readers
// of a library's fragment, a fragment file and the placed microchip a fragment holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvw2 {

class TParWinMikros;

// "Запись..." and "Чтение..." of the editor.
void WriteOboznMikros(TParWinMikros* editor);
void ReadOboznMikros(TParWinMikros* editor);

// The file chooser of a catalogue file to write into; true when one was chosen (it is then the
// editor's writeKatalogPath).
bool ChooseKatalogWriteMikros(TParWinMikros* editor);
// Writes the chosen parts into fragment files, each asked for.
void SaveMikrosToFragment(TParWinMikros* editor);
// Writes the chosen parts as fragments of the library at `libraryPath`.
void WriteMikrosToLibrary(TParWinMikros* editor, const std::string& libraryPath);

// The file chooser of reading: true when a file was chosen (the editor's readPath, with
// readKind 1 a catalogue file, 2 a fragment library, 3 a fragment file).
bool ChooseFileReadMikros(TParWinMikros* editor);
// The readers: true asks for another file, false ends reading (the symbol was read).
bool ReadMikrosFromLibrary(TParWinMikros* editor);
bool ReadMikrosFromFragment(TParWinMikros* editor);
bool ReadMikrosFromMakro(TParWinMikros* editor, std::uint32_t macro);

// `name`, followed by "." and `number` when that is not 0.
std::string MakeNameNomer(std::string_view name, std::int32_t number);
// A designation as a proposed file or fragment name: its line markers "\n" become blanks and
// the characters a file name (or a fragment library's path) may not hold become "_".
std::string NameFromDesignation(std::string_view designation);

}  // namespace orvw2
