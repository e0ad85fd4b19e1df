// An open registry key.
//
// A Key names a key of a hive by its path; it stays valid as a name, and each operation finds
// the key again, so operations on a key that was deleted meanwhile fail as on Windows. Names
// of keys and values are Windows-1251 and compared ignoring case; they keep the case they were
// created with. Every change is written to the hive's file before the call returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/value.h"

namespace plat::registry {

class Hive;

class Key {
  public:
    Key(Hive& hive, std::vector<std::string> path) : hive_(&hive), path_(std::move(path)) {}

    // The path from the hive's root, names joined by backslashes ("" for the root).
    std::string path() const;
    bool exists() const;

    // A key below this one (`path` may hold several names between backslashes).
    std::optional<Key> openSubKey(std::string_view path) const;
    // The same, creating the missing keys; nullopt when this key is gone or the hive cannot be
    // written.
    std::optional<Key> createSubKey(std::string_view path) const;
    // Deletes a key below this one with all its subkeys.
    bool deleteSubKey(std::string_view path) const;

    bool setValue(std::string_view name, ValueType type, std::string_view bytes) const;
    bool setBinary(std::string_view name, std::string_view bytes) const {
        return setValue(name, ValueType::Binary, bytes);
    }
    bool setDword(std::string_view name, std::uint32_t value) const;
    // Stores the text with a terminating zero byte, as Windows does.
    bool setString(std::string_view name, std::string_view text) const;

    std::optional<Value> getValue(std::string_view name) const;
    // The bytes of the value only when it holds exactly `size` bytes, whatever its type.
    std::optional<std::string> getValueSized(std::string_view name, std::size_t size) const;
    // A REG_DWORD value of four bytes.
    std::optional<std::uint32_t> getDword(std::string_view name) const;
    // A REG_SZ value, up to its first zero byte.
    std::optional<std::string> getString(std::string_view name) const;

    bool deleteValue(std::string_view name) const;

    // Names as stored, in the order of their upper-case forms.
    std::vector<std::string> subKeyNames() const;
    std::vector<std::string> valueNames() const;

  private:
    Hive* hive_;
    std::vector<std::string> path_;
};

}  // namespace plat::registry
