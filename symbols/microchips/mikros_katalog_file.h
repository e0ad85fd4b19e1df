// The microchip catalogue file (".zqj"): a 30-byte head, the symbol records one behind the
// other, and at its end the table of contents (TOglavKatMikros entries) that names every section
// and symbol, gives the tree by levels and points each symbol entry at its record.
//
// Integers are 32-bit little-endian, texts Windows-1251, zero-terminated and zero-padded to their
// field. A catalogue file is outside input: its head, its contents offset, the entry offsets and
// the counts of a record are checked against the file before anything of it is used.
//
// A catalogue holds a user's work, so it is never changed in place: a save composes the new file
// in memory (KatalogImage) from the old one and replaces the old file by it in one step, after
// the backup copy has been made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "microchips/mikros_model.h"
#include "support/array_as_vector.h"
#include "win/owl/tlistdata.h"
#include "win/tree_items.h"

namespace orvw2 {

#pragma pack(push, 1)
// One entry of the table of contents, the same in memory and in the file.
struct TOglavKatMikros {
    char name[48];
    char comment[128];
    std::int32_t offset;  // file offset of the symbol's record; 0 marks a section
    std::int32_t level;   // depth in the tree; 0 directly under the catalogue

    // Two entries are equal when offset, name and comment are (the level is not compared).
    bool operator==(const TOglavKatMikros& o) const;
};
#pragma pack(pop)
static_assert(sizeof(TOglavKatMikros) == 184);

using OglavKatMikros = orvw::TArrayAsVector<TOglavKatMikros>;

inline constexpr std::int32_t kKatalogHeadSize = 30;  // the head; the first record starts here
inline constexpr std::int32_t kKatalogTag = 76;       // the i32 at file offset 26
inline constexpr std::size_t kKatalogHeadTextChars = 19;
inline constexpr std::size_t kOglavEntrySize = sizeof(TOglavKatMikros);
inline constexpr std::size_t kOglavNameChars = 46;
inline constexpr std::size_t kOglavCommentChars = 126;
inline constexpr std::size_t kRecordTextSize = 48;   // a designation field of a record
inline constexpr std::size_t kRecordFixedSize = 74;  // a record without designations and rows

// A zero-filled entry; a section when `offset` is 0.
TOglavKatMikros MakeOglavEntry(std::string_view name, std::string_view comment,
                               std::int32_t offset = 0);
inline bool IsSectionEntry(const TOglavKatMikros& e) {
    return e.offset == 0;
}

// One stored microchip as its record holds it.
struct MikrosRecord {
    std::int32_t extraMode = 0;  // bit 0: the inputs' extra field, bit 1: the outputs'
    char functionText[12] = {};
    std::string current;                    // the selected designation, "" when none
    std::vector<std::string> designations;  // in list order, each at most 47 characters
    MikrosRows rows{10, 0, 5};
};

// The rows a record keeps of a symbol made of `parts` (one item per part, checked = written):
// with fewer than two items every row; otherwise the marked parts in their order, each followed
// by the empty rows that stood behind it, except the last marked one; none when no part is
// marked.
MikrosRows RowsToWriteMikros(const MikrosRows& rows,
                             const std::vector<plat::win::TCheckListItem>& parts);

// The record of the editor's microchip: its extra-field options, function text, designation list
// with its selection, and the rows of the marked parts.
MikrosRecord MakeMikrosRecord(std::int32_t extraMode, const char (&functionText)[12],
                              const plat::win::TComboBoxData& designations, const MikrosRows& rows,
                              const std::vector<plat::win::TCheckListItem>& parts);

// The bytes of a record: 74 + 48 N + 38 M.
std::string MikrosRecordBytes(const MikrosRecord& record);

// What reading a catalogue found.
enum class KatalogStatus {
    Ok,
    NotOpened,     // the file does not exist or cannot be read
    BadStructure,  // wrong tag or header text (20256)
    BadContents,   // the table of contents does not lie where the head puts it
    BadRecord,     // a record offset or counts that the file cannot hold
};

// The message of a catalogue that does not open: 20256 for a wrong head, else 20249.
int KatalogOpenError(KatalogStatus status);
// The message of a record that cannot be read: 20256 for a wrong head, else 20264.
int KatalogRecordError(KatalogStatus status);

// A catalogue as read: the table of contents in file order, its offset and the file's size.
struct KatalogMikros {
    OglavKatMikros oglav{100, 0, 50};
    std::int32_t oglavOffset = kKatalogHeadSize;
    std::uint64_t size = 0;
};

// Checks the bytes of a whole catalogue file and takes its table of contents (a short piece
// after the last whole entry is dropped): the head must be a catalogue's and the contents offset
// lie in [30, size]. One damaged entry costs no other: an entry whose record offset lies outside
// [30, contents offset) is kept pointing at no record (kNoRecord), refused when it is read and
// never made to point at a record written later; a level below 0 is taken as 0.
KatalogStatus ParseKatalogMikros(std::string_view bytes, KatalogMikros& out);

// The record offset of a symbol entry whose record is not in the file.
inline constexpr std::int32_t kNoRecord = -1;
// Whether a symbol entry's offset points at a record of a file whose contents start at
// `oglavOffset`.
bool PointsAtRecord(std::int32_t offset, std::int32_t oglavOffset);

// Reads the record at `offset` of a catalogue's bytes; the record must end at or before `limit`
// (the contents offset): an offset or counts that run past it are a record that cannot be read.
KatalogStatus ParseMikrosRecord(std::string_view bytes, std::int64_t offset, std::int64_t limit,
                                MikrosRecord& out);

// Reads and checks the catalogue at `path` (a Windows path), without a word.
KatalogStatus ReadKatalogMikros(std::string_view path, KatalogMikros& out);

// Opens the catalogue at `path` for the dialogs: false after the message of what failed (20249
// when it or its table of contents does not read, 20256 when its head is wrong).
bool OpenKatalogFile(std::string_view path, KatalogMikros& out);

// Reads the record at `offset` of the catalogue at `path`, the file's head and contents offset
// checked again (the file may have changed since its contents were read).
KatalogStatus ReadKatalogRecord(std::string_view path, std::int32_t offset, MikrosRecord& out);

// Shows 20249 and answers false.
bool ErrorWriteKatalog();

// The 30 bytes of an empty catalogue.
std::string EmptyKatalogBytes();

// Makes the empty catalogue at `path` (only when nothing is there); false after 20249.
bool CreateKatalogMikros(std::string_view path);

// Whether the volume of `path` has more free bytes than three times `fileSize`; false after
// 20250 when it has not.
bool CheckSpaceKatalog(std::string_view path, std::uint64_t fileSize);

// The backup of a catalogue: the path with what follows the last dot of its file name replaced
// by "bak" (appended to a file name without a dot).
std::string BackupPathKatalog(std::string_view path);
// Copies the catalogue to its backup path, replacing an older backup; false when that fails.
bool BackupKatalog(std::string_view path);

// A catalogue being composed during a save: the old file's bytes, cut, added to and compacted in
// memory, then written over the old file in one step.
struct KatalogImage {
    std::string bytes;

    std::int32_t size() const { return static_cast<std::int32_t>(bytes.size()); }
};

// Cuts the image to `length` bytes; false when it is shorter.
bool TruncKatalog(KatalogImage& image, std::int32_t length);

// Appends a record at the end and answers its offset (-1 when the file would outgrow the 32-bit
// offsets).
std::int32_t WriteMikrosRecord(KatalogImage& image, const MikrosRecord& record);

// Writes the entries of the items below `item` of the tree depth-first, each item carrying the
// index of its entry in `oglav` as its item data; the level of each written entry is set.
void WriteOglavKatalog(KatalogImage& image, const plat::win::TreeItems& tree,
                       plat::win::HTREEITEM item, OglavKatMikros& oglav, std::int32_t& level);

// Puts `oglavOffset` into bytes 0 to 3.
void SetOglavOffset(KatalogImage& image, std::int32_t oglavOffset);

// Removes the records that no live entry uses. `deleted` holds the record offsets of the deleted
// symbol entries (sorted ascending, repetitions kept) and is emptied; `live[i]` tells whether
// entry i is still in the tree. A removed record's bytes go, the records behind it move down and
// every offset above it (of the entries and of the list) decreases by its length. The image holds
// the head and the records only (the table of contents is written after). False when an offset
// lies outside the image.
bool CompactKatalog(KatalogImage& image, std::vector<std::uint32_t>& deleted, OglavKatMikros& oglav,
                    const std::vector<bool>& live);

// Builds the tree below `parent` from the table of contents, from entry `index` on while the
// entries' level is not below `level`: a symbol becomes an item (image 2), a section an item
// (image 1) with its contents below it; item data is the entry's index; items are inserted sorted
// by name under their parent.
void AddTreeOglav(plat::win::TreeItems& tree, plat::win::HTREEITEM parent,
                  const OglavKatMikros& oglav, std::int32_t& index, std::int32_t& level,
                  std::int32_t count);

// The tree of a catalogue dialog: the top item "Микросхемы" (image 0) as the last item of the
// root with the table of contents below it, expanded and selected; answers the top item.
plat::win::HTREEITEM FillTreeOglav(plat::win::TreeItems& tree, const OglavKatMikros& oglav);

// The caption of a catalogue dialog: "Каталог микросхем - [" the file name "]".
std::string KatalogCaption(std::string_view path);

// Replaces the catalogue at `path` by the image, whole or not at all.
bool ReplaceKatalog(std::string_view path, const KatalogImage& image);

}  // namespace orvw2
