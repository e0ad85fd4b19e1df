// Document files of the host: a whole document saved and loaded in one readable text format.
//
// The format is diffable text in UTF-8, one object a line, close to the recorder's canonical
// lines; the contents of a compound object and the properties of an object (its macro
// parameters, its attributes) stand under it, indented two spaces a level:
//
//   limbor-document 3 sheet                      header: format name, version, document type
//   title "..."                                  (sheet, assembly, fragment, text, spreadsheet,
//                                                product)
//   comment "..."
//   stamp 2 "ЭЛ.001" "Э3"                        a line of a title-block column: column, items
//   view 0 0 1 800 600                           centre x y, scale, width, height
//   layer 0 3 "0"                                number, state, name
//   linestyle 12 0.35 255 0 "name" 4 1.5         number, weight, colour, wavy, name, dashes
//   textstyle 1 <656 hex digits>                 number, the whole 328-byte record
//   seg 4.5 0 0 0 s1                             x1 y1 x2 y2, line style
//   circle 0 0 0.75 s1                           xc yc r
//   arc 0 0 5 0 90 1 s1                          xc yc r angle1 angle2 direction (ArcByAngle)
//   arcp 0 0 5 5 0 0 5 -1 s1                     xc yc r x1 y1 x2 y2 direction (ArcByPoint)
//   text 0 0 0 3.5 1 0 t0 "text"                 x y angle height narrowing flags, text style
//   point 0 0 s7                                 x y, point style
//   macro 1                                      kind; its contents follow, indented
//     params 1101 2 "ORVW\\orvw.mqx" "name" 4d000000...   element id, mode, file, name, block
//     attr 5 "C:\\lib.mqa" 76                    type, attribute library, keys
//       col "NAME" 4                             column name, width
//       row 0100000001(768)                      a row's bytes
//   table
//   hatch 0 45 2 0 0 0                           style angle step a b c; boundary follows
//   fill 0xff                                    colour 0x00BBGGRR; boundary follows
//   paragraph 0 0 0 t1 <100 hex digits>          x y angle, text style, the 50-byte record
//     line 0x1000 0 - "text"                     flags a b ("-" when none), text
//   nurbs 3 0 2 s1                               degree b c, line style
//     np 0 0 1                                   x y weight
//   end-of-document                              the last line: the document ends here
//
// An object not on layer 0 carries "lN" (its layer number) at the end of its line. Blank lines
// and lines starting with '#' are skipped. Records (text styles, paragraph records, macro
// parameter blocks, attribute rows) are hex digits, two a byte, "-" for none; each run of eight
// or more zero bytes is written "(N)", N the count, as far as the file allows (all its runs
// together stand for at most 1024 zero bytes a byte of the file, and 64 MiB at least). A file of
// version 1 holds hex digits only and reads as it always did; "(N)" is no record there. Numbers
// are written in their shortest form that reads back to the same double, so a file loads to
// exactly the document that was saved. Texts are Windows-1251 in the model and UTF-8 in the
// file, quoted, with \\ \" \n \r \t and \xHH escapes.
//
// From version 3 on, a file shows where its document ends: its last line is "end-of-document"
// with its line feed, and nothing follows. A file cut short anywhere (between lines, within a
// line, within a record) is refused at the line where it ends. Files of versions 1 and 2 have no
// end mark and read as they always did.
//
// A fragment file is a document of type "fragment". A fragment library is a file of sections,
// nested as deep as wanted, each closed by "end" at its own indentation, and of named
// fragments, each its document's lines (without the header and the end mark) closed by "end" at
// the fragment's indentation:
//
//   limbor-fragment-library 1
//   section Корпуса
//     fragment DIP14
//       seg 0 0 10 0 s1
//     end
//   end
//
// Groups are not stored: they are collections of the running session (selections, the
// temporary group of a phantom), not part of the drawing. Temporary objects are not stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/model.h"

namespace plat::host {

inline constexpr int kDocumentFormatVersion = 3;
// The last line of a document file from version 3 on.
inline constexpr std::string_view kEndOfDocument = "end-of-document";

// The file text of a document (0 = the current one); empty when there is no such document.
std::string documentText(Ref doc);

// Saves a document to `path` (Windows-1251 or Linux path) through plat::fs, replacing the file
// atomically. False when there is no such document or the file cannot be written.
bool saveDocument(Ref doc, std::string_view path);

struct LoadResult {
    Ref doc = 0;        // the new document, 0 on failure
    int line = 0;       // on failure: the number of the bad line (from 1), 0 = the file itself
    std::string error;  // on failure: what was wrong, UTF-8
    explicit operator bool() const { return doc != 0; }
};

// Builds a new document from a file's text. On failure nothing is left of the document and
// the result names the first bad line. `path` becomes the document's file name.
LoadResult parseDocument(std::string_view text, std::string_view path = {},
                         bool makeCurrent = true);

// Reads the file at `path` (through plat::fs) and parses it.
LoadResult loadDocument(std::string_view path, bool makeCurrent = true);

inline constexpr std::string_view kFragmentLibraryHeader = "limbor-fragment-library 1";

// An entry of a fragment library: a section with its entries, or a fragment (names in
// Windows-1251).
struct FragmentLibraryEntry {
    enum Kind : std::uint32_t { Section = 1, Fragment = 2 };
    std::string name;
    Kind kind = Fragment;
    std::vector<FragmentLibraryEntry> children;
    std::vector<std::string> body;  // a fragment's document lines (UTF-8), indented from 0
};
// The entries of the fragment library at `path` in the file's order; nullopt (and the reason,
// UTF-8, in `error` when given) when the file cannot be read or is no fragment library.
std::optional<std::vector<FragmentLibraryEntry>> readFragmentLibrary(std::string_view path,
                                                                     std::string* error = nullptr);

// A fragment of a library: the path of its sections ("Корпуса\DIP", "\" between them) and its
// name.
struct FragmentEntry {
    std::string section;
    std::string name;
};
struct FragmentIndex {
    std::vector<FragmentEntry> fragments;  // in file order
    std::string error;                     // on failure: what was wrong, UTF-8; empty = read
    explicit operator bool() const { return error.empty(); }
};
// Every fragment of the fragment library at `path` with the path of its sections.
FragmentIndex fragmentLibraryIndex(std::string_view path);

// A reference to a fragment of a library, "library|section|...|fragment", cut at its bars.
std::vector<std::string> splitFragmentReference(std::string_view reference);
// The file text of a fragment library of these entries.
std::string fragmentLibraryText(const std::vector<FragmentLibraryEntry>& entries);
// The document file text of the fragment a reference names; nullopt (and the reason, UTF-8)
// when the library, a section or the fragment is not there.
std::optional<std::string> fragmentDocumentText(std::string_view reference,
                                                std::string* error = nullptr);
// Adds the fragment document of file text `documentFileText` to the entries of a library as the
// fragment `name` of the sections named (which must be there; the name must be new in the last);
// false, with the reason (UTF-8) in `error`, when it cannot. Nothing is written.
bool addFragmentEntry(std::vector<FragmentLibraryEntry>& library,
                      const std::vector<std::string>& sections, std::string_view name,
                      std::string_view documentFileText, std::string* error = nullptr);
// Adds the fragment document of file text `documentFileText` to the library under the reference
// (its sections must exist, its name must be new there) and rewrites the library atomically.
bool addFragmentToLibrary(std::string_view reference, std::string_view documentFileText,
                          std::string* error = nullptr);

}  // namespace plat::host
