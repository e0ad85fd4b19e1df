// The table of contents of a fragment library (its file format in persist.h), handed to the
// library as host arrays.
#include "fs/file_ops.h"
#include "host/api_util.h"
#include "host/persist.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

constexpr std::uint32_t kEntrySize = 72;  // char name[64], u32 kind @64, u32 sub-entries @68

Ref arrayOf(const std::vector<FragmentLibraryEntry>& entries) {
    Object o;
    o.type = ObjType::Array;
    o.i = kEntrySize;
    const Ref arr = M().addEntry(o);
    std::vector<std::uint8_t> items(entries.size() * kEntrySize, 0);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        void* item = items.data() + k * kEntrySize;
        wrText(item, 0, 64, entries[k].name);
        wr<std::uint32_t>(item, 64, entries[k].kind);
        wr<std::uint32_t>(
            item, 68,
            entries[k].kind == FragmentLibraryEntry::Section ? arrayOf(entries[k].children) : 0);
    }
    M().extra(arr).record = std::move(items);
    return arr;
}

}  // namespace

extern "C" {

uint32_t lbGetLibraryContents(const char* path) {
    logCall("lbGetLibraryContents", path);
    if (!path || !*path) return badArgument("Нет имени библиотеки фрагментов");
    if (!plat::fs::isFile(path)) return fail(LR_NOT_FOUND, "Не найдена библиотека фрагментов");
    const auto entries = readFragmentLibrary(path);
    if (!entries) return fail(LR_CANNOT, "Файл не является библиотекой фрагментов");
    return arrayOf(*entries);
}

}  // extern "C"
