// The tree of keys of one hive in memory.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "registry/value.h"

namespace plat::registry {

// Keys stand at most this many levels below their hive's root, as on Windows.
inline constexpr std::size_t kMaxKeyDepth = 512;

// One key. Subkeys and values are found by name ignoring case (Windows-1251 rules); each keeps
// the name it was created with.
struct KeyNode {
    struct NamedValue {
        std::string name;
        Value value;
    };

    KeyNode() = default;
    // A copy is deep: the copied tree shares no key with this one.
    KeyNode(const KeyNode& other);
    KeyNode& operator=(const KeyNode& other);
    KeyNode(KeyNode&&) noexcept = default;
    KeyNode& operator=(KeyNode&&) noexcept = default;
    ~KeyNode() = default;

    std::string name;
    // By upper-case name. The subkeys are held by pointer: a standard map of a type that is
    // not yet complete (KeyNode itself) is not defined by the language.
    std::map<std::string, std::unique_ptr<KeyNode>> children;
    std::map<std::string, NamedValue> values;  // by upper-case name

    KeyNode* child(std::string_view childName);
    const KeyNode* child(std::string_view childName) const;
    // The child, created when missing.
    KeyNode& childOrNew(std::string_view childName);

    // The key at `path` (names between backslashes, below this one), or null.
    KeyNode* find(const std::vector<std::string>& path);
    const KeyNode* find(const std::vector<std::string>& path) const;

    const NamedValue* value(std::string_view valueName) const;
};

// The names of a backslash path; empty names (doubled or outer backslashes) are skipped.
std::vector<std::string> splitKeyPath(std::string_view path);

// The key used to file a name in the maps above.
std::string foldName(std::string_view name);

}  // namespace plat::registry
