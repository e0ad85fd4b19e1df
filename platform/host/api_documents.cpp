// Documents opened by name, the title block of a sheet, the host's file and fragment choosers,
// fragment libraries open in the host, drawing a group into a window and the work window's
// colour.
#include <algorithm>
#include <optional>

#include "fs/fs.h"
#include "host/api_util.h"
#include "host/persist.h"
#include "host/protocol.h"
#include "host/window_view.h"
#include "text/letter_case.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/questions.h"
#include "user/waiting.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// The answers of the fragment chooser: a drawing chosen, or a place (a section) that needs a
// "|" before the name of a new fragment.
constexpr std::uint32_t kChoicePlace = 2, kChoiceFragment = 3;
// An item of the title block goes out as a record of 415 bytes with its text in the tail: the text
// starts at byte 283, which leaves 415 - 283 = 132 bytes for it.
constexpr std::uint32_t kStampItemSize = 415;
constexpr std::size_t kStampTextAt = 283;
constexpr std::size_t kStampTextSize = kStampItemSize - kStampTextAt;

// The size of one item is kept in the object's `i` and the bytes in its extra record. No count is
// stored, so the number of items is the bytes divided by the item size, and `items` has to hold
// whole items. An empty vector still makes an array, with no items in it.
Ref newArray(std::uint32_t itemSize, std::vector<std::uint8_t> items) {
    Object o;
    o.type = ObjType::Array;
    o.i = static_cast<std::int32_t>(itemSize);
    const Ref arr = M().addEntry(o);
    M().extra(arr).record = std::move(items);
    return arr;
}

// Copies `text` with its zero into `buffer`; false when it does not fit.
bool copyOut(std::string_view text, char* buffer, std::uint32_t size) {
    // `size` counts the closing zero too: a text of 10 characters needs a buffer of at least 11. A
    // text that does not fit is not cut short; the buffer stays as it was.
    if (!buffer || text.size() >= size) return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = 0;
    return true;
}

// A reference to the list in the session's settings, not a copy, so an erase or an addition
// through it changes the settings themselves.
std::vector<std::string>& openLibraries() {
    return S().settings.openFragmentLibraries;
}

// Apart from letter case the paths are compared as text, so two different spellings of the path to
// one file count as two libraries. The iterator holds only until the list changes.
std::vector<std::string>::iterator findOpenLibrary(std::string_view path) {
    return std::find_if(openLibraries().begin(), openLibraries().end(),
                        [&](const std::string& p) { return plat::text::equalsNoCase(p, path); });
}

// For texts that go to the journal and to the description of a waiting question. Names handed to
// the file and library functions stay in the code page they came in.
std::string u8(std::string_view cp1251) {
    return plat::text::u8(cp1251);
}

// What the person's answer in the fragment chooser names: "section\fragment" an existing
// fragment (3, "library|section|fragment"), "section\" an existing section as the place of a
// new fragment (2, "library|section", the new name follows a bar), "\" the library's top (1,
// "library|", the new name follows directly). 0: nothing of the library.
struct LibraryChoice {
    std::uint32_t answer = 0;
    std::string reference;
};
// With a section "Bolts" holding a fragment "M8", the answer "Bolts\M8" gives 3 and
// "library|Bolts|M8", while "Bolts\" gives 2 and "library|Bolts". The answer must not be empty:
// the caller takes an empty one as a cancel before it gets here.
LibraryChoice libraryChoice(const std::vector<FragmentLibraryEntry>& top,
                            const std::string& library, const std::string& answer) {
    // This has to come before the split: a lone backslash would split into two empty names, and
    // the walk refuses an empty name.
    if (answer == "\\") return {1, library + "|"};
    std::vector<std::string> names;
    // Splits at each backslash and always yields at least one name, so `names.back()` below is
    // valid. "A\B" gives "A" and "B"; "A\" gives "A" and an empty name.
    for (std::size_t from = 0;;) {
        const std::size_t slash = answer.find('\\', from);
        names.push_back(answer.substr(from, slash == std::string::npos ? slash : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    // A closing backslash shows up as an empty last name. It is dropped once noted, or the walk
    // would look for a section without a name.
    const bool place = names.back().empty();
    if (place) names.pop_back();
    // The path down the sections; the last name a fragment, or a section when `asPlace`.
    auto walk = [&](bool asPlace) -> LibraryChoice {
        std::string reference = library;
        // Points into the caller's tree and moves down one level per name, so the entries must not
        // change during the walk.
        const std::vector<FragmentLibraryEntry>* at = &top;
        for (std::size_t k = 0; k < names.size(); ++k) {
            const bool last = k + 1 == names.size();
            // Names before the last one have to be sections; just the last may be a fragment, and
            // only when no place is asked for.
            const auto kind =
                last && !asPlace ? FragmentLibraryEntry::Fragment : FragmentLibraryEntry::Section;
            const auto found = std::find_if(at->begin(), at->end(), [&](const auto& e) {
                return e.kind == kind && plat::text::equalsNoCase(e.name, names[k]);
            });
            // One name that is empty or not found refuses the whole path, so no partial reference
            // gets out. An answer such as "\Bolts" or "Bolts\\M8" fails here.
            if (names[k].empty() || found == at->end()) return {};
            // The name is taken as the library spells it, not as the person typed it: "bolts\m8"
            // still gives "library|Bolts|M8".
            reference += "|" + found->name;
            at = &found->children;
        }
        return {asPlace ? 2u : 3u, reference};
    };
    if (place) return walk(true);
    // A section named without its closing backslash is a place too, unless a fragment of that
    // name is there.
    const LibraryChoice fragment = walk(false);
    // When neither walk finds anything the second one's empty choice is returned, with answer 0,
    // and the caller asks again.
    return fragment.answer ? fragment : walk(true);
}

}  // namespace

extern "C" {

uint32_t OpenDocument(const char* path, int32_t mode) {
    logCall("OpenDocument", path, mode);
    if (!path || !*path) return badArgument("Нет имени документа");
    if (mode != 0 && mode != 1) return badArgument("Неверный режим открытия документа");
    // The detailed reason of a failed load goes to the journal, while the caller gets only the
    // general error.
    LoadResult loaded = loadDocument(path);
    if (!loaded) {
        plat::user::journal().write("host",
                                    "document \"" + u8(path) + "\" not opened: " + loaded.error);
        return fail(LR_NOT_FOUND, "Документ не открыт");
    }
    // A document just loaded counts as unmodified, whatever the loading did to the flag.
    M().document(loaded.doc)->modified = false;
    return loaded.doc;
}

// The title block is read in a fixed order: OpenStamp, ColumnNumber, GetStampColumnText, then
// CloseStamp. One title block is open at a time in the session, and opening another simply
// replaces it.
uint32_t OpenStamp(uint32_t document) {
    logCall("OpenStamp", document);
    const Document* d = M().document(document);
    if (!d) return noObject();
    if (d->stamp.empty()) return fail(LR_NOT_FOUND, "У документа нет основной надписи");
    // Column 0 means that none is chosen yet, so a column picked in an earlier title block does
    // not carry over to this one.
    S().stamp = {d->ref, 0};
    return 1;
}

uint32_t ColumnNumber(int32_t n) {
    logCall("ColumnNumber", n);
    // The session keeps the document's number, not a pointer, and looks it up at each call. A
    // number that no longer names a document is answered as if no title block were open.
    const Document* d = S().stamp.document ? M().document(S().stamp.document) : nullptr;
    if (!d) return fail(LR_NOTHING_OPEN, "Основная надпись не открыта");
    // The column is stored only after a line with that number is found, so a refused number leaves
    // the earlier choice in force.
    const bool has = std::any_of(d->stamp.begin(), d->stamp.end(),
                                 [&](const StampLine& l) { return l.column == n; });
    if (!has) return fail(LR_NOT_FOUND, "Нет такой графы основной надписи");
    S().stamp.column = n;
    return 1;
}

// Returns an array of arrays: the outer one has a 4-byte number for each line of the chosen
// column, and each number names an inner array with that line's items. Two lines of 1 and 3 items
// give inner arrays of 415 and 1245 bytes and an outer one of 8 bytes.
uint32_t GetStampColumnText(void) {
    logCall("GetStampColumnText");
    const Document* d = S().stamp.document ? M().document(S().stamp.document) : nullptr;
    if (!d) return fail(LR_NOTHING_OPEN, "Основная надпись не открыта");
    if (S().stamp.column == 0) return fail(LR_NOT_FOUND, "Графа основной надписи не выбрана");
    std::vector<std::uint8_t> lines;
    for (const StampLine& line : d->stamp) {
        if (line.column != S().stamp.column) continue;
        // The records start as zeros, so the 283 bytes before each text are zero for the reader.
        std::vector<std::uint8_t> items(line.items.size() * kStampItemSize, 0);
        for (std::size_t k = 0; k < line.items.size(); ++k)
            wrText(items.data() + k * kStampItemSize, kStampTextAt, kStampTextSize, line.items[k]);
        const Ref arr = newArray(kStampItemSize, std::move(items));
        // The old length is the offset of the new number; it has to be taken before the vector
        // grows by 4 bytes.
        const std::size_t at = lines.size();
        lines.resize(at + 4);
        wr<std::uint32_t>(lines.data(), at, arr);
    }
    return newArray(4, std::move(lines));
}

// Forgets the document and the column together. Arrays already handed out by GetStampColumnText
// are not touched here.
uint32_t CloseStamp(void) {
    logCall("CloseStamp");
    if (!S().stamp.document) return fail(LR_NOTHING_OPEN, "Основная надпись не открыта");
    S().stamp = {};
    return 1;
}

uint32_t lbGetWorkWindowColor(void) {
    logCall("lbGetWorkWindowColor");
    return S().settings.workWindowColour;
}

uint32_t lbDrawLimborGroup(uint32_t window, uint32_t group) {
    logCall("lbDrawLimborGroup", window, group);
    if (!M().exists(group, ObjType::Group)) return noObject();
    if (groupStillOpen(group))
        protocolBreach("lbDrawLimborGroup: group " + std::to_string(group) +
                       " is drawn into a window while it is still open");
    // The group is recorded under its window before it is drawn, and a later call for the same
    // window replaces the record.
    S().settings.drawnGroups[window] = group;
    drawGroupIntoWindow(window, group);
    return 1;
}

// Returns 1 with the path in `buffer`, or 0 when the person cancels or three answers in a row are
// refused. The buffer is written only when an answer is accepted.
uint32_t lbChoiceFileAppointedDir(const char* firstPattern, const char* filter, char* buffer,
                                  uint32_t size, int32_t mustExist, int32_t options) {
    logCall("lbChoiceFileAppointedDir", firstPattern, filter, LogOut{}, size, mustExist, options);
    if (!buffer || size == 0) return badArgument("Нет буфера для имени файла");
    plat::user::FileQuestion q;
    q.filter = filter ? filter : "";
    q.initialName = firstPattern ? firstPattern : "";
    // The scope lasts until the function returns, so it covers all three attempts. Its lambda
    // holds `q` by reference, which is why `q` is declared first and outlives it.
    const plat::user::WaitingScope waits(plat::user::WaitingKind::FileChooser, [&q] {
        return plat::user::chooserWaiting(
            plat::user::WaitingKind::FileChooser, plat::user::describe(q),
            {{"kind", "the host's"}, {"filter", u8(q.filter)}, {"name", u8(q.initialName)}}, "file",
            "<path>", "file", "", {});
    });
    auto& j = plat::user::journal();
    // A person who names a file that cannot be taken is asked again, a few times at most, as
    // the platform's choosers do.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<std::string> answer = plat::user::current().chooseFile(q);
        if (!answer || answer->empty()) {
            j.write("host-file", "cancelled");
            return 0;
        }
        // Only the value 1 demands an existing file; with any other value the name may be that of
        // a file still to be made.
        if (mustExist == 1 && !plat::fs::isFile(*answer)) {
            j.write("host-file", "\"" + u8(*answer) + "\" refused: the file does not exist");
            continue;
        }
        // A path that does not fit uses up an attempt and the person is asked again, so a shorter
        // one can still be given.
        if (!copyOut(*answer, buffer, size)) {
            j.write("host-file", "\"" + u8(*answer) + "\" refused: the path is too long");
            continue;
        }
        j.write("host-file", "\"" + u8(*answer) + "\"");
        return 1;
    }
    return 0;
}

// Mode 0 asks whether the library is in the session's list of open ones and does not read the
// file; mode 1 asks whether the file can be read as a fragment library, open or not.
uint32_t lbCheckFragmentLibrary(const char* path, int32_t mode) {
    logCall("lbCheckFragmentLibrary", path, mode);
    if (!path || !*path) return badArgument("Нет имени библиотеки фрагментов");
    if (mode == 0) return findOpenLibrary(path) != openLibraries().end() ? 1 : 0;
    if (mode == 1) return fragmentLibraryIndex(path) ? 1 : 0;
    return badArgument("Неверный режим");
}

// Mode 0 closes a library, 1 opens it and 5 creates its file. Opening and closing change only the
// list in the settings, not the file.
uint32_t lbFragmentLibrary(const char* path, int32_t mode) {
    logCall("lbFragmentLibrary", path, mode);
    if (!path || !*path) return badArgument("Нет имени библиотеки фрагментов");
    // Looked up once for both closing and opening. Each of those branches changes the list at most
    // once and then returns, so the iterator is not used after it has gone stale.
    const auto open = findOpenLibrary(path);
    if (mode == 0) {
        if (open == openLibraries().end()) return fail(LR_NOT_FOUND, "Библиотека не открыта");
        openLibraries().erase(open);
        return 1;
    }
    if (mode == 5) {
        // A new, empty library; an existing file is left alone.
        if (plat::fs::exists(path)) return fail(LR_CANNOT, "Файл библиотеки уже есть");
        // Creating does not open: the new library enters the list only through a later call with
        // mode 1.
        if (!plat::fs::writeFileAtomic(path, fragmentLibraryText({})))
            return fail(LR_CANNOT, "Библиотека фрагментов не создана");
        return 1;
    }
    if (mode != 1) return badArgument("Неверный режим");
    if (!fragmentLibraryIndex(path)) return fail(LR_NOT_FOUND, "Это не библиотека фрагментов");
    // Opening a library that is already open succeeds without a second entry, so a single close is
    // enough to take it off the list.
    if (open == openLibraries().end()) openLibraries().emplace_back(path);
    return 1;
}

uint32_t lbChoiceFragmentFromLib(const char* path, char* buffer, uint32_t size) {
    logCall("lbChoiceFragmentFromLib", path, LogOut{}, size);
    if (!path || !*path || !buffer || size == 0) return badArgument("Нет библиотеки или буфера");
    // The library is the text before the first bar: a caller may hand its last choice back.
    const std::string library(std::string_view(path).substr(0, std::string_view(path).find('|')));
    // The tree is read once, before the person is asked, so all attempts are checked against the
    // same contents.
    const auto entries = readFragmentLibrary(library);
    auto& j = plat::user::journal();
    if (!entries) {
        j.write("fragment", "\"" + u8(library) + "\" is no fragment library");
        return fail(LR_NOT_FOUND, "Это не библиотека фрагментов");
    }
    plat::user::FileQuestion q;
    q.title = plat::text::cp("Выбор фрагмента");
    q.initialFolder = library;
    q.libraryEntry = true;
    // The person names a fragment by the path of its sections in the library.
    const plat::user::WaitingScope waits(plat::user::WaitingKind::FileChooser, [&q, &library] {
        std::vector<std::string> fragments;
        for (const FragmentEntry& f : fragmentLibraryIndex(library).fragments)
            fragments.push_back(u8(f.section.empty() ? f.name : f.section + "\\" + f.name));
        return plat::user::chooserWaiting(
            plat::user::WaitingKind::FileChooser, plat::user::describe(q),
            {{"kind", "the host's fragment chooser"}, {"library", u8(library)}}, "file",
            "<section>\\<fragment>", "fragment", "", fragments);
    });
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<std::string> answer = plat::user::current().chooseFile(q);
        if (!answer || answer->empty()) {
            j.write("fragment", "cancelled");
            return 0;
        }
        const LibraryChoice choice = libraryChoice(*entries, library, *answer);
        if (choice.answer == 0) {
            j.write("fragment", "\"" + u8(*answer) + "\" refused: no such fragment or section");
            continue;
        }
        // Unlike the file chooser, this one does not ask again when the result is too long; it
        // returns 0 at once.
        if (!copyOut(choice.reference, buffer, size)) {
            j.write("fragment", "\"" + u8(*answer) + "\" refused: the name is too long");
            return 0;
        }
        j.write("fragment", "\"" + u8(choice.reference) + "\" " + std::to_string(choice.answer));
        return choice.answer;
    }
    return 0;
}

uint32_t lbExistFragmentInLibrary(const char* reference) {
    logCall("lbExistFragmentInLibrary", reference);
    if (!reference || !*reference) return badArgument("Нет ссылки на фрагмент");
    // Without a bar the text names no fragment inside a library, so the answer is a plain 0 with
    // no error set here.
    if (std::string_view(reference).find('|') == std::string_view::npos) return 0;
    return fragmentDocumentText(reference) ? 1 : 0;
}

uint32_t lbAddFragmentToLibrary(const char* reference, const char* file) {
    logCall("lbAddFragmentToLibrary", reference, file);
    if (!reference || !*reference || !file || !*file)
        return badArgument("Нет имени фрагмента или файла");
    // The file is read in full before the library is touched, so a missing file leaves the library
    // as it was.
    const auto text = plat::fs::readFile(file);
    if (!text) return fail(LR_NOT_FOUND, "Не найден файл фрагмента");
    std::string why;
    if (!addFragmentToLibrary(reference, *text, &why)) {
        plat::user::journal().write("fragment", "\"" + u8(reference) + "\" not added: " + why);
        return fail(LR_CANNOT, "Фрагмент не добавлен в библиотеку");
    }
    plat::user::journal().write("fragment", "\"" + u8(reference) + "\" added");
    return 1;
}

}  // extern "C"
