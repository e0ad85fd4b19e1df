// The fixture of the catalogue dialogs' tests: the microchip editor opened on a symbol of two
// parts with two designations, and a catalogue prepared beside it:
//
//   30  record "ЛА3" (one designation, two rows), 198 bytes
//   228 record "ЛА4", 198 bytes
//   426 contents: section "Логика" (level 0) with symbols "ЛА3" -> 30 and "ЛА4" -> 228
//       (level 1, "ЛА4" with the comment "Четыре 2И-НЕ"), then the empty section "Пустой"
//       (level 0)
#pragma once

#include <string>
#include <vector>

#include "microchips/mikros_katalog_file.h"
#include "tests/symbols/microchips/editor/editor_fixture.h"
#include "win/types.h"

namespace katalogtest {

// A point of a control's client area as a mouse message carries it.
inline plat::win::LPARAM at(int x, int y) {
    return static_cast<plat::win::LPARAM>(
        plat::win::MAKEWPARAM(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

// One entry of the contents as "name level offset".
std::vector<std::string> contents(const std::string& path);

// The record of the prepared catalogue: designation `name`, rows upper and lower boundary.
std::string preparedRecord(const std::string& name);
std::string preparedKatalog();

class KatalogDialogTest : public miked::EditorTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the editor on its symbol: two parts, designations "К155ЛА3" (selected) and
    // "К555ЛА3", both extra fields on, function "&", part comment "Два элемента".
    void openEditor();
    // Puts the prepared catalogue at path_.
    void prepare();
    std::string fileBytes() const;

    const std::string path_ = "C:\\kat\\" + miked::cp("Логика") + ".zqj";
    std::vector<orvw2::TMikros> symbolRows_;
};

}  // namespace katalogtest
