// Table attributes written from a creation record, found by their keys, read as texts and
// deleted by a column name.
#include <algorithm>

#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

constexpr std::uint32_t kNumberKey = 1;  // the kind of a key given as a number
constexpr std::size_t kColumnNameSize = 10;

std::uint32_t noAttr() {
    return fail(LR_NOT_FOUND, "Атрибут не найден");
}

const Attribute* attrOf(Ref a) {
    return M().attribute(a);
}

}  // namespace

extern "C" {

// An attribute must have both keys. They are asked for without a position, so swapping key1 and
// key2 gives the same list, and passing one key twice searches for that key alone.
uint32_t lbCreateAttrKeyIterator(uint32_t object, uint32_t kind1, uint32_t key1, uint32_t kind2,
                                 uint32_t key2, uint32_t type) {
    logCall("lbCreateAttrKeyIterator", object, kind1, key1, kind2, key2, type);
    if (!M().exists(object)) return noObject();
    if (kind1 != kNumberKey || kind2 != kNumberKey) return badArgument("Неверный вид ключа");
    std::vector<Ref> list;
    for (Ref r : M().attributesOf(object))
        if (const Attribute* a = attrOf(r);
            a && (type == 0 || a->type() == type) && a->hasKey(key1) && a->hasKey(key2))
            list.push_back(r);
    return makeIterator(std::move(list));
}

// The column name is only a condition: when it matches, the whole attribute goes with all its
// rows, not just that column. Names are compared exactly, including case.
uint32_t lbDeleteAttrByColumn(uint32_t object, uint32_t attribute, const char* column) {
    logCall("lbDeleteAttrByColumn", object, attribute, column);
    if (!M().exists(object)) return noObject();
    const Attribute* a = attrOf(attribute);
    if (!a || M().obj(attribute).parent != object) return noAttr();
    if (!column) return badArgument("Нет имени колонки");
    const bool named = std::any_of(a->columns().begin(), a->columns().end(),
                                   [&](const AttrColumn& c) { return c.name == column; });
    if (!named) return fail(LR_NOT_FOUND, "Нет колонки атрибута");
    M().remove(attribute);
    return 1;
}

// Reads the text in the first column of a row, which is why `column` is always answered as 0.
uint32_t lbGetAttrText(uint32_t attribute, uint32_t row, uint32_t* column, uint32_t* length,
                       char* buffer, uint32_t size) {
    logCall("lbGetAttrText", attribute, row, LogOut{}, LogOut{}, LogOut{}, size);
    const Attribute* a = attrOf(attribute);
    if (!a) return noAttr();
    if (row >= a->rowCount() || a->columns().empty())
        return badArgument("Нет такой строки атрибута");
    if (!buffer || size == 0) return badArgument("Нет буфера");
    // The kept bytes end before the row's trailing zeros: the text ends there at the latest.
    const auto [bytes, kept] = a->kept(row);
    // Both limits matter: the width keeps the scan out of the next column, and `kept` keeps it
    // inside the stored bytes. With width 20 and 5 bytes kept, it stops at 5 even without a zero.
    const std::size_t width = std::min<std::size_t>(a->columns()[0].width, kept);
    std::size_t n = 0;
    while (n < width && bytes[n] != 0) ++n;
    // Leaves room for the closing zero. A text of 12 bytes in a buffer of 8 is cut to 7, still
    // answers 1, and `length` reports 7.
    n = std::min<std::size_t>(n, size - 1);
    // memcpy needs a valid source even for zero bytes, so an empty text skips it.
    if (n) std::memcpy(buffer, bytes, n);
    buffer[n] = 0;
    if (column) *column = 0;
    if (length) *length = static_cast<uint32_t>(n);
    return 1;
}

// Writes a one-column attribute with two number keys, taking all its rows at once. The attribute
// is added to the object only after every check has passed.
uint32_t lbWriteAttr(uint32_t object, const lbAttrCreateRecord* record, uint32_t type,
                     const char* library) {
    logCall("lbWriteAttr", object, LogBytes{record, sizeof(lbAttrCreateRecord)}, type, library);
    Model& m = M();
    if (!m.exists(object) || !isDrawable(m.obj(object).type)) return noObject();
    if (!record) return badArgument("Нет записи атрибута");
    // The copy is shallow: `table`, `more` and `rows` still point into the caller's memory.
    const lbAttrCreateRecord r = *record;
    if (r.keyKind1 != kNumberKey || r.keyKind2 != kNumberKey)
        return badArgument("Неверный вид ключа");
    if (!library || !m.attrLibrary(library))
        return fail(LR_NOT_FOUND, "Не найдена библиотека атрибутов");
    const Model::AttrType* t = nullptr;
    for (const auto& candidate : m.attrLibrary(library)->types)
        if (candidate.number == type) t = &candidate;
    if (!t) return fail(LR_NOT_FOUND, "Не найден тип атрибута");
    // A name that fills all ten bytes has no closing zero, so the length must be bounded.
    const std::string column(r.column, strnlen(r.column, kColumnNameSize));
    if (t->columns.size() != 1 || t->columns[0].name != column)
        return fail(LR_NOT_FOUND, "Нет колонки атрибута");
    if (r.more && *r.more != 0) return badArgument("Тип атрибута имеет одну колонку");
    const std::uint32_t width = t->columns[0].width;
    // The zero test on `width` must precede the remainder, which would otherwise divide by zero.
    // With width 20, 60 bytes make 3 rows and 50 are refused.
    if (!r.rows || r.rowsSize == 0 || width == 0 || r.rowsSize % width != 0) return wrongSize();
    const std::uint32_t count = r.rowsSize / width;
    const bool table = r.table && *r.table == 1;
    // A single row passes for any kind of type; two or more need both the record's flag at 1 and a
    // type of kind "table".
    if (count > 1 && (!table || t->kind != "table")) return badArgument("Атрибут не табличный");
    const std::uint32_t keys[] = {r.key1, r.key2};
    Attribute a(m.attrLayout(type, library, t->columns), keys);
    const auto* p = static_cast<const std::uint8_t*>(r.rows);
    // Rows are packed end to end, each exactly one column wide.
    for (std::uint32_t i = 0; i < count; ++i) a.addRow(p + static_cast<std::size_t>(i) * width);
    return m.addAttribute(object, std::move(a));
}

}  // extern "C"
