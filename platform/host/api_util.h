// Helpers shared by the sources of the C interface (not installed for the libraries).
#pragma once

#include <cstring>
#include <string_view>

#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/session.h"

namespace plat::host::api {

inline Model& M() {
    return model();
}
// The model for reading: an object looked at through it is not marked as changed, so that what
// only reads a symbol (its parameter block) does not make the spatial index file it anew.
inline const Model& CM() {
    return model();
}
inline Session& S() {
    return session();
}

inline std::uint32_t fail(std::int32_t code, std::string_view textUtf8) {
    return S().fail(code, textUtf8);
}
inline std::uint32_t noObject() {
    return fail(LR_NO_OBJECT, "Объект не существует");
}
inline std::uint32_t wrongSize() {
    return fail(LR_WRONG_SIZE, "Неверный размер данных");
}
inline std::uint32_t badArgument(std::string_view what) {
    return fail(LR_BAD_ARGUMENT, what);
}

// Fixed-offset access to the little-endian records of the interface.
template <class T>
T rd(const void* p, std::size_t at) {
    T v;
    std::memcpy(&v, static_cast<const unsigned char*>(p) + at, sizeof v);
    return v;
}
template <class T>
void wr(void* p, std::size_t at, T v) {
    std::memcpy(static_cast<unsigned char*>(p) + at, &v, sizeof v);
}
// A zero-terminated text of at most `max` bytes at `at`.
std::string rdText(const void* p, std::size_t at, std::size_t max);
void wrText(void* p, std::size_t at, std::size_t max, std::string_view text);

// True when `style` is a line style of the current document.
bool lineStyleValid(std::int32_t style);

// Maps a new object from the current local system to the sheet and adds it where new objects
// go. Answers its reference.
Ref addDrawn(Object& o);

// Copies an object with its contents, extras and attributes to `at`, mapped through `m`.
Ref copyTree(Ref r, const Placement& at, const Affine& m);

// An iterator entry over `list`.
Ref makeIterator(std::vector<Ref> list);

// The record size of an object's parameters (0: none).
std::uint32_t paramSize(const Object& o);
// Writes the object's parameters, mapped through `m`, into `buf` (paramSize bytes).
void encodeParams(Ref r, const Affine& m, void* buf);
// Reads parameters given in the local system `m` maps from; false when they are invalid.
bool decodeParams(Ref r, const Affine& m, const void* buf);

}  // namespace plat::host::api
