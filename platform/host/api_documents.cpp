// Documents opened by name, the title block of a sheet, the host's file and fragment choosers,
// fragment libraries open in the host, drawing a group into a window and the work window's
// colour.
#include <algorithm>
#include <optional>

#include "fs/fs.h"
#include "host/api_util.h"
#include "host/persist.h"
#include "text/letter_case.h"
#include "text/text.h"
#include "user/journal.h"
#include "user/person.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// The answers of the fragment chooser: a drawing chosen, or a place (a section) that needs a
// "|" before the name of a new fragment.
constexpr std::uint32_t kChoicePlace = 2, kChoiceFragment = 3;
constexpr std::uint32_t kStampItemSize = 415;
constexpr std::size_t kStampTextAt = 283;
constexpr std::size_t kStampTextSize = kStampItemSize - kStampTextAt;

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
    if (!buffer || text.size() >= size) return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = 0;
    return true;
}

std::vector<std::string>& openLibraries() {
    return S().settings.openFragmentLibraries;
}

std::vector<std::string>::iterator findOpenLibrary(std::string_view path) {
    return std::find_if(openLibraries().begin(), openLibraries().end(),
                        [&](const std::string& p) { return plat::text::equalsNoCase(p, path); });
}

std::string u8(std::string_view cp1251) {
    return plat::text::u8(cp1251);
}

}  // namespace

extern "C" {

uint32_t OpenDocument(const char* path, int32_t mode) {
    logCall("OpenDocument", path, mode);
    if (!path || !*path) return badArgument("Нет имени документа");
    if (mode != 0 && mode != 1) return badArgument("Неверный режим открытия документа");
    LoadResult loaded = loadDocument(path);
    if (!loaded) {
        plat::user::journal().write("host",
                                    "document \"" + u8(path) + "\" not opened: " + loaded.error);
        return fail(LR_NOT_FOUND, "Документ не открыт");
    }
    M().document(loaded.doc)->modified = false;
    return loaded.doc;
}

uint32_t OpenStamp(uint32_t document) {
    logCall("OpenStamp", document);
    const Document* d = M().document(document);
    if (!d) return noObject();
    if (d->stamp.empty()) return fail(LR_NOT_FOUND, "У документа нет основной надписи");
    S().stamp = {d->ref, 0};
    return 1;
}

uint32_t ColumnNumber(int32_t n) {
    logCall("ColumnNumber", n);
    const Document* d = S().stamp.document ? M().document(S().stamp.document) : nullptr;
    if (!d) return fail(LR_NOTHING_OPEN, "Основная надпись не открыта");
    const bool has = std::any_of(d->stamp.begin(), d->stamp.end(),
                                 [&](const StampLine& l) { return l.column == n; });
    if (!has) return fail(LR_NOT_FOUND, "Нет такой графы основной надписи");
    S().stamp.column = n;
    return 1;
}

uint32_t GetStampColumnText(void) {
    logCall("GetStampColumnText");
    const Document* d = S().stamp.document ? M().document(S().stamp.document) : nullptr;
    if (!d) return fail(LR_NOTHING_OPEN, "Основная надпись не открыта");
    if (S().stamp.column == 0) return fail(LR_NOT_FOUND, "Графа основной надписи не выбрана");
    std::vector<std::uint8_t> lines;
    for (const StampLine& line : d->stamp) {
        if (line.column != S().stamp.column) continue;
        std::vector<std::uint8_t> items(line.items.size() * kStampItemSize, 0);
        for (std::size_t k = 0; k < line.items.size(); ++k)
            wrText(items.data() + k * kStampItemSize, kStampTextAt, kStampTextSize, line.items[k]);
        const Ref arr = newArray(kStampItemSize, std::move(items));
        const std::size_t at = lines.size();
        lines.resize(at + 4);
        wr<std::uint32_t>(lines.data(), at, arr);
    }
    return newArray(4, std::move(lines));
}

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
    S().settings.drawnGroups[window] = group;
    return 1;
}

uint32_t lbChoiceFileAppointedDir(const char* firstPattern, const char* filter, char* buffer,
                                  uint32_t size, int32_t mustExist, int32_t options) {
    logCall("lbChoiceFileAppointedDir", firstPattern, filter, LogOut{}, size, mustExist, options);
    if (!buffer || size == 0) return badArgument("Нет буфера для имени файла");
    plat::user::FileQuestion q;
    q.filter = filter ? filter : "";
    q.initialName = firstPattern ? firstPattern : "";
    auto& j = plat::user::journal();
    // A person who names a file that cannot be taken is asked again, a few times at most, as
    // the platform's choosers do.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<std::string> answer = plat::user::current().chooseFile(q);
        if (!answer || answer->empty()) {
            j.write("host-file", "cancelled");
            return 0;
        }
        if (mustExist == 1 && !plat::fs::isFile(*answer)) {
            j.write("host-file", "\"" + u8(*answer) + "\" refused: the file does not exist");
            continue;
        }
        if (!copyOut(*answer, buffer, size)) {
            j.write("host-file", "\"" + u8(*answer) + "\" refused: the path is too long");
            continue;
        }
        j.write("host-file", "\"" + u8(*answer) + "\"");
        return 1;
    }
    return 0;
}

uint32_t lbCheckFragmentLibrary(const char* path, int32_t mode) {
    logCall("lbCheckFragmentLibrary", path, mode);
    if (!path || !*path) return badArgument("Нет имени библиотеки фрагментов");
    if (mode == 0) return findOpenLibrary(path) != openLibraries().end() ? 1 : 0;
    if (mode == 1) return fragmentLibraryIndex(path) ? 1 : 0;
    return badArgument("Неверный режим");
}

uint32_t lbFragmentLibrary(const char* path, int32_t mode) {
    logCall("lbFragmentLibrary", path, mode);
    if (!path || !*path) return badArgument("Нет имени библиотеки фрагментов");
    const auto open = findOpenLibrary(path);
    if (mode == 0) {
        if (open == openLibraries().end()) return fail(LR_NOT_FOUND, "Библиотека не открыта");
        openLibraries().erase(open);
        return 1;
    }
    if (mode != 1) return badArgument("Неверный режим");
    if (!fragmentLibraryIndex(path)) return fail(LR_NOT_FOUND, "Это не библиотека фрагментов");
    if (open == openLibraries().end()) openLibraries().emplace_back(path);
    return 1;
}

uint32_t lbChoiceFragmentFromLib(const char* path, char* buffer, uint32_t size) {
    logCall("lbChoiceFragmentFromLib", path, LogOut{}, size);
    if (!path || !*path || !buffer || size == 0) return badArgument("Нет библиотеки или буфера");
    // The chooser opens on the library named at the start of `path` (which may be the buffer
    // itself, holding the last choice).
    const std::string given(path);
    const std::string library = given.substr(0, given.find('|'));
    const FragmentIndex index = fragmentLibraryIndex(library);
    auto& j = plat::user::journal();
    if (!index) {
        j.write("fragment", "\"" + u8(library) + "\" is no fragment library: " + index.error);
        return fail(LR_NOT_FOUND, "Это не библиотека фрагментов");
    }
    plat::user::FileQuestion q;
    q.title = plat::text::cp("Выбор фрагмента");
    q.initialFolder = library;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<std::string> answer = plat::user::current().chooseFile(q);
        if (!answer || answer->empty()) {
            j.write("fragment", "cancelled");
            return 0;
        }
        // The person names a fragment, or a section as the place of a new one, by its path in
        // the library ("section\\fragment"; "|" may stand for "\\"; "\\" alone is the top).
        std::string inside = *answer;
        for (char& c : inside)
            if (c == '|') c = '\\';
        while (!inside.empty() && inside.front() == '\\') inside.erase(0, 1);
        while (!inside.empty() && inside.back() == '\\') inside.pop_back();
        std::string chosen;
        uint32_t kind = 0;
        for (const auto& f : index.fragments)
            if (plat::text::equalsNoCase(f.section.empty() ? f.name : f.section + "\\" + f.name,
                                         inside)) {
                chosen = library + "|" + (f.section.empty() ? f.name : f.section + "|" + f.name);
                for (std::size_t k = library.size(); k < chosen.size(); ++k)
                    if (chosen[k] == '\\') chosen[k] = '|';
                kind = kChoiceFragment;
            }
        if (!kind) {
            bool section = inside.empty();
            for (const auto& f : index.fragments)
                section =
                    section || plat::text::equalsNoCase(f.section, inside) ||
                    plat::text::equalsNoCase(f.section.substr(0, inside.size() + 1), inside + "\\");
            if (section) {
                chosen = library + (inside.empty() ? "" : "|" + inside);
                for (std::size_t k = library.size(); k < chosen.size(); ++k)
                    if (chosen[k] == '\\') chosen[k] = '|';
                kind = kChoicePlace;
            }
        }
        if (!kind) {
            j.write("fragment", "\"" + u8(*answer) + "\" refused: no such fragment or section");
            continue;
        }
        if (!copyOut(chosen, buffer, size)) {
            j.write("fragment", "\"" + u8(*answer) + "\" refused: the name is too long");
            return 0;
        }
        j.write("fragment", "\"" + u8(chosen) + "\"" + (kind == kChoicePlace ? " (a place)" : ""));
        return kind;
    }
    return 0;
}

uint32_t lbExistFragmentInLibrary(const char* reference) {
    logCall("lbExistFragmentInLibrary", reference);
    if (!reference || !*reference) return badArgument("Нет ссылки на фрагмент");
    const auto ref = splitLibraryReference(reference);
    if (!ref) return 0;
    return libraryFragmentText(ref->library, ref->section, ref->name) ? 1 : 0;
}

}  // extern "C"
