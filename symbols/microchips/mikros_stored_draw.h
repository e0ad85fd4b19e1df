// Placing a microchip stored outside the editor: a symbol record of a microchip catalogue file,
// or a placed microchip of this library kept in a fragment file or in a fragment of a fragment
// library. The symbol is read, the person chooses its parts and text designation, and the parts
// are placed through the entry library's microchip placement as microchips of element 1402.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "microchips/designation_choice.h"
#include "microchips/mikros_model.h"

namespace orvw2 {

// Reads the catalogue record at `offset` of the file at `path`: its rows appended to `rows`, its
// extra mode, function text and a new designation list (the record's designation selected) in
// `head`. False after the message of what failed (20264: the file does not read, 20256: the
// record or the file is damaged); nothing is appended then.
bool ReadMikrosRecord(MikrosRows* rows, TDataKatMikros* head, const std::string& path,
                      std::int32_t offset);

// A catalogue symbol being read for drawing: its rows, and the head that holds its extra mode,
// function text and designations and, once chosen, its parts.
struct StoredMikros {
    StoredMikros() {
        head.designations = &designations;
        head.parts = &parts;
    }
    StoredMikros(const StoredMikros&) = delete;
    StoredMikros& operator=(const StoredMikros&) = delete;

    // ReadMikrosRecord into these rows and this head.
    bool Read(const std::string& path, std::int32_t offset) {
        return ReadMikrosRecord(&rows, &head, path, offset);
    }

    MikrosRows rows{10, 0, 5};
    TComboBoxData designations;
    std::vector<TCheckListItem> parts;
    TDataKatMikros head;
};

// The answers of the drawing functions: GR_DrawOboznMikros's (0 nothing placed, 1 the last
// chosen part placed, 2 the person left the placement through the placement window), and 2
// after every failure or cancellation before the placement.
std::uint32_t DrawOboznMikrosKatalog(const std::string& path, std::int32_t offset,
                                     bool exitAfterDrawing);
std::uint32_t ChooseFragmentMikros(bool cycleFromLibrary, const std::string& libraryPath,
                                   bool exitAfterDrawing);
// `fragmentPath` is a fragment file or a library's fragment ("library|section|name").
std::uint32_t DrawFragmentMikros(const std::string& fragmentPath, bool exitAfterDrawing);

}  // namespace orvw2
