// The catalogue of ready symbols: element 4800 places a drawing of a catalogue folder of host
// fragment files or fragment libraries as a symbol of this library (a macro that remembers
// where its drawing came from), element 1408 inserts a package drawing of a microchip as a host
// fragment. Both run one creator and one catalogue dialog (11920).
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvw2 {

inline constexpr std::size_t kGrafKatPathSize = 512;
inline constexpr std::uint32_t kGrafKatRecordSize = 260;
// The buffer in which the full reference goes to the current symbol object.
inline constexpr std::uint32_t kGrafKatReferenceSize = 1024;

// The kinds of catalogue: fragment libraries, fragment files, fragment libraries opened in the
// host's library window.
enum GrafKatKind : std::int32_t { kKindLibraries = 1, kKindFiles = 2, kKindLibraryWindow = 3 };

#pragma pack(push, 1)
// The block of one command and the transfer buffer of the catalogue dialog (its first nine
// fields).
struct TDataGrafKat {
    std::uint32_t libraries;           // radio 9971
    std::uint32_t files;               // radio 9972
    std::uint32_t fromCurrentLibrary;  // check 9951: the chooser of the same library again
    std::uint32_t cycle;               // check 9952: the dialog again after each placement
    std::uint32_t preview;             // check 9953
    std::uint32_t asLibrarySymbol;     // check 9954
    std::uint32_t libraryWindow;       // check 9955
    std::uint32_t fragmentCycle;       // check 9956: the chosen drawing again and again
    char folder[kGrafKatPathSize];     // edit 9920, read only
    char name[kGrafKatPathSize];       // the chosen file (written by OK)
    char startPath[kGrafKatPathSize];  // a reference to use at once, without the dialog
};
#pragma pack(pop)
static_assert(sizeof(TDataGrafKat) == 8 * 4 + 3 * kGrafKatPathSize);

// The creator of elements 4800 and 1408.
void CreateFantomGrafKatalog(std::int32_t elementId);

// Copies the element's catalogue folder into `folder` (kGrafKatPathSize bytes) and answers its
// kind (GrafKatKind) from the catalogue settings.
std::int32_t GetKatalogFolder(std::int32_t elementId, char* folder);

// Runs the catalogue dialog on the block; the dialog keeps `kind` up to date. True on OK.
bool ExecParWinGrafKat(std::int32_t elementId, std::int32_t* kind, TDataGrafKat* block);

// The direction bits of the placement window's rotation pictures from the drawing's extent:
// 0x800, 0x400, 0 or 0x200 (0 also when the drawing cannot be read).
std::uint32_t FragmentExtentFlag(const char* reference);

// Whether a stored reference relative to the catalogue folder stays inside it: no "..", no
// drive and no absolute path.
bool ReferenceInsideFolder(const char* reference);

}  // namespace orvw2
