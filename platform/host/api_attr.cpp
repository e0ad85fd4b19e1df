// Attribute-type libraries, host arrays and the attributes of objects.
#include "host/api_util.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// Layout of an item: type number at 0, column count at 4, name in the 128 bytes from 8, so 8 + 128
// = 136.
constexpr std::uint32_t kTypeItemSize = 136;

std::uint32_t noAttr() {
    return fail(LR_NOT_FOUND, "Атрибут не найден");
}

const Attribute* attrOf(Ref a) {
    return M().attribute(a);
}

}  // namespace

extern "C" {

// Answers the library's types as an array object: its `i` holds the size of an item, and its extra
// record holds the items end to end. GetArrayCount and GetArrayItem rely on just these two, so
// they need not know what an item contains. A library without types gives an array of count 0, not
// an error.
uint32_t lbOpenAttrLibrary(const char* path) {
    logCall("lbOpenAttrLibrary", path);
    if (!path) return badArgument("Нет имени библиотеки атрибутов");
    const Model::AttrLibrary* lib = M().attrLibrary(path);
    if (!lib) return fail(LR_NOT_FOUND, "Не найдена библиотека атрибутов");
    Object o;
    o.type = ObjType::Array;
    o.i = kTypeItemSize;
    const Ref arr = M().addEntry(o);
    auto& items = M().extra(arr).record;
    // The items start as zeros, so bytes that the writes below leave alone read as zeros.
    items.assign(lib->types.size() * kTypeItemSize, 0);
    for (std::size_t k = 0; k < lib->types.size(); ++k) {
        void* item = items.data() + k * kTypeItemSize;
        wr<std::uint32_t>(item, 0, lib->types[k].number);
        wr<std::uint32_t>(item, 4, static_cast<std::uint32_t>(lib->types[k].columns.size()));
        wrText(item, 8, 128, lib->types[k].name);
    }
    return arr;
}

uint32_t GetArrayCount(uint32_t array) {
    logCall("GetArrayCount", array);
    if (!M().exists(array, ObjType::Array)) return noObject();
    // The item size is the divisor, so an array object must never be made with `i` at 0. Three
    // library types take 408 bytes, and 408 / 136 gives 3.
    const auto item = static_cast<std::size_t>(M().obj(array).i);
    return static_cast<uint32_t>(M().findExtra(array)->record.size() / item);
}

// Copies one item and answers its size in bytes. The index counts from 0, and `size` must equal
// the item size exactly; a larger buffer is refused as well.
uint32_t GetArrayItem(uint32_t array, uint32_t index, void* buffer, uint32_t size) {
    logCall("GetArrayItem", array, index, LogOut{}, size);
    if (!M().exists(array, ObjType::Array)) return noObject();
    const auto item = static_cast<std::uint32_t>(M().obj(array).i);
    const auto& items = M().findExtra(array)->record;
    if (size != item) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    // The index is widened before multiplying, so a large one cannot wrap round to a valid offset.
    // With 408 bytes of 136-byte items, index 2 starts at 272 and passes; index 3 gives 408 and is
    // refused.
    if (static_cast<std::size_t>(index) * item >= items.size())
        return badArgument("Нет такого элемента");
    std::memcpy(buffer, items.data() + static_cast<std::size_t>(index) * item, item);
    return item;
}

uint32_t DeleteArray(uint32_t array) {
    logCall("DeleteArray", array);
    // The type is checked too, so a reference to another kind of object is not removed through
    // this call.
    if (!M().exists(array, ObjType::Array)) return noObject();
    M().remove(array);
    return 1;
}

// Creates an attribute with one key and its first row. The object, library, type and sizes are
// checked in that order, and the attribute joins the object only in the last step, so a refused
// call adds none.
uint32_t CreateAttr(uint32_t object, uint32_t type, uint32_t key, uint32_t columns,
                    const void* record, uint32_t size, const char* library) {
    logCall("CreateAttr", object, type, key, columns, LogBytes{record, size}, size, library);
    Model& m = M();
    if (!m.exists(object) || !isDrawable(m.obj(object).type)) return noObject();
    if (!library || !m.attrLibrary(library))
        return fail(LR_NOT_FOUND, "Не найдена библиотека атрибутов");
    const Model::AttrType* t = nullptr;
    // The loop runs to the end, so of several types with the same number the last one is taken.
    for (const auto& candidate : m.attrLibrary(library)->types)
        if (candidate.number == type) t = &candidate;
    if (!t) return fail(LR_NOT_FOUND, "Не найден тип атрибута");
    Attribute a(m.attrLayout(type, library, t->columns), std::span(&key, 1));
    // The expected column count and row size come from the attribute just built on the type's
    // layout, so the caller's idea of the record is tested before addRow reads from it.
    if (columns != a.columns().size() || size != a.rowSize() || !record) return wrongSize();
    a.addRow(static_cast<const std::uint8_t*>(record));
    return m.addAttribute(object, std::move(a));
}

uint32_t AddAttrRow(uint32_t attribute, const void* record, uint32_t size) {
    logCall("AddAttrRow", attribute, LogBytes{record, size}, size);
    Attribute* found = M().attribute(attribute);
    if (!found) return noAttr();
    Attribute& a = *found;
    if (size != a.rowSize() || !record) return wrongSize();
    a.addRow(static_cast<const std::uint8_t*>(record));
    // The answer is the new row count; the row just added has the index one below it.
    return static_cast<uint32_t>(a.rowCount());
}

// Answers the first match in the order of attributesOf. Type 0 accepts every type, but the key
// must always match.
uint32_t FindAttr(uint32_t object, uint32_t type, uint32_t key) {
    logCall("FindAttr", object, type, key);
    if (!M().exists(object)) return noObject();
    for (Ref r : M().attributesOf(object)) {
        const Attribute* a = attrOf(r);
        if (a && (type == 0 || a->type() == type) && a->hasKey(key)) return r;
    }
    return noAttr();
}

uint32_t GetAttrRecord(uint32_t attribute, uint32_t row, void* buffer, uint32_t size) {
    logCall("GetAttrRecord", attribute, row, LogOut{}, size);
    const Attribute* a = attrOf(attribute);
    if (!a) return noAttr();
    if (row >= a->rowCount()) return badArgument("Нет такой строки атрибута");
    // The whole row is copied, so the size must be the exact row size, the sum the caller can also
    // use for AddAttrRow.
    if (size != a->rowSize()) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    a->copy(row, 0, size, static_cast<std::uint8_t*>(buffer));
    return size;
}

uint32_t GetAttrColumn(uint32_t attribute, uint32_t row, uint32_t column, void* buffer,
                       uint32_t size) {
    logCall("GetAttrColumn", attribute, row, column, LogOut{}, size);
    const Attribute* a = attrOf(attribute);
    if (!a) return noAttr();
    const std::vector<AttrColumn>& columns = a->columns();
    if (row >= a->rowCount() || column >= columns.size())
        return badArgument("Нет такой ячейки атрибута");
    if (size != columns[column].width) return wrongSize();
    if (!buffer) return badArgument("Нет буфера");
    // Cells lie in a row without gaps, so a column starts at the sum of the widths before it: with
    // widths 4, 8 and 2, column 2 starts at byte 12.
    std::size_t at = 0;
    for (std::uint32_t c = 0; c < column; ++c) at += columns[c].width;
    a->copy(row, at, size, static_cast<std::uint8_t*>(buffer));
    return size;
}

uint32_t GetAttrSize(uint32_t attribute, uint32_t* rows, uint32_t* columns) {
    logCall("GetAttrSize", attribute, LogOut{}, LogOut{});
    const Attribute* a = attrOf(attribute);
    if (!a) return noAttr();
    // Either output may be null when the caller wants just the other number.
    if (rows) *rows = static_cast<uint32_t>(a->rowCount());
    if (columns) *columns = static_cast<uint32_t>(a->columns().size());
    return 1;
}

// Takes type 0 as every type, like FindAttr, but finding nothing is no error here: makeIterator
// then gets an empty list.
uint32_t CreateAttrIterator(uint32_t object, uint32_t type) {
    logCall("CreateAttrIterator", object, type);
    if (!M().exists(object)) return noObject();
    std::vector<Ref> list;
    for (Ref r : M().attributesOf(object))
        if (const Attribute* a = attrOf(r); a && (type == 0 || a->type() == type))
            list.push_back(r);
    return makeIterator(std::move(list));
}

uint32_t DeleteAttr(uint32_t object, uint32_t attribute) {
    logCall("DeleteAttr", object, attribute);
    if (!M().exists(object)) return noObject();
    // The attribute must hang on the object named in the call; one that belongs to another object
    // is answered as not found. attrOf comes first, so the parent is read only from a reference
    // known to be an attribute.
    if (!attrOf(attribute) || M().obj(attribute).parent != object) return noAttr();
    M().remove(attribute);
    return 1;
}

}  // extern "C"
