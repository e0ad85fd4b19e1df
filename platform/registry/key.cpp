/*
 * Carries out operations on a key by handing a small function to Hive::view for reads or
 * Hive::modify for changes. Inside it the path is looked up again from the root, so no pointer
 * into the tree outlives the hive's lock and results are copied out. The function's answer decides
 * what happens next: Refused becomes a failed call, None succeeds without a write, and Made has
 * the hive save the tree.
 */
#include "registry/key.h"

#include "registry/hive.h"
#include "registry/key_node.h"

namespace plat::registry {
namespace {

using Change = Hive::Change;

// With a base of A and a path of \B\\C the result is A, B, C; an empty path gives the base itself.
std::vector<std::string> below(const std::vector<std::string>& base, std::string_view path) {
    std::vector<std::string> out = base;
    for (auto& name : splitKeyPath(path)) out.push_back(std::move(name));
    return out;
}

}  // namespace

std::string Key::path() const {
    std::string out;
    for (const auto& name : path_) out += (out.empty() ? "" : "\\") + name;
    return out;
}

bool Key::exists() const {
    bool found = false;
    hive_->view([&](const KeyNode& root) { found = root.find(path_) != nullptr; });
    return found;
}

std::optional<Key> Key::openSubKey(std::string_view path) const {
    Key sub(*hive_, below(path_, path));
    // This check and any later use take the lock separately, so the key may be gone by the time it
    // is used.
    if (!sub.exists()) return std::nullopt;
    return sub;
}

std::optional<Key> Key::createSubKey(std::string_view path) const {
    const auto names = splitKeyPath(path);
    // Counted from the root, and before the tree is touched: 510 names here and 3 more make 513,
    // over the limit of 512.
    if (path_.size() + names.size() > kMaxKeyDepth) return std::nullopt;
    const bool ok = hive_->modify([&](KeyNode& root) {
        KeyNode* node = root.find(path_);
        if (!node) return Change::Refused;
        // Stays None when every name exists already, so the call then costs no write and succeeds
        // even if the hive takes no changes.
        Change made = Change::None;
        for (const auto& name : names) {
            if (!node->child(name)) made = Change::Made;
            node = &node->childOrNew(name);
        }
        return made;
    });
    if (!ok) return std::nullopt;
    return Key(*hive_, below(path_, path));
}

bool Key::deleteSubKey(std::string_view path) const {
    const auto names = splitKeyPath(path);
    // An empty path would mean this key itself, and names.back() below needs at least one name.
    if (names.empty()) return false;
    return hive_->modify([&](KeyNode& root) {
        KeyNode* parent = root.find(path_);
        // Stops one name short: for A\B it walks to A, from whose map B is then erased with
        // everything under it.
        for (std::size_t i = 0; parent && i + 1 < names.size(); ++i)
            parent = parent->child(names[i]);
        if (!parent || !parent->child(names.back())) return Change::Refused;
        parent->children.erase(foldName(names.back()));
        return Change::Made;
    });
}

bool Key::setValue(std::string_view name, ValueType type, std::string_view bytes) const {
    return hive_->modify([&](KeyNode& root) {
        KeyNode* node = root.find(path_);
        if (!node) return Change::Refused;
        Value value{type, std::string(bytes)};
        auto [it, added] = node->values.try_emplace(foldName(name));
        // An equal value ends here without a file write. The entry was not added in that case, so
        // the tree is unchanged, as None requires.
        if (!added && it->second.value == value) return Change::None;
        // A value written again takes the case of the name it is written with, as on Windows.
        it->second = {std::string(name), std::move(value)};
        return Change::Made;
    });
}

bool Key::setDword(std::string_view name, std::uint32_t value) const {
    return setValue(name, ValueType::Dword, dwordBytes(value));
}

bool Key::setString(std::string_view name, std::string_view text) const {
    std::string bytes(text);
    bytes += '\0';
    return setValue(name, ValueType::String, bytes);
}

std::optional<Value> Key::getValue(std::string_view name) const {
    std::optional<Value> out;
    hive_->view([&](const KeyNode& root) {
        const KeyNode* node = root.find(path_);
        if (const auto* nv = node ? node->value(name) : nullptr) out = nv->value;
    });
    return out;
}

std::optional<std::string> Key::getValueSized(std::string_view name, std::size_t size) const {
    auto value = getValue(name);
    if (!value || value->bytes.size() != size) return std::nullopt;
    return std::move(value->bytes);
}

std::optional<std::uint32_t> Key::getDword(std::string_view name) const {
    const auto value = getValue(name);
    if (!value || value->type != ValueType::Dword) return std::nullopt;
    return dwordOf(value->bytes);
}

std::optional<std::string> Key::getString(std::string_view name) const {
    const auto value = getValue(name);
    if (!value || value->type != ValueType::String) return std::nullopt;
    // Without a zero byte find gives npos, and substr then returns all the bytes.
    return value->bytes.substr(0, value->bytes.find('\0'));
}

bool Key::deleteValue(std::string_view name) const {
    return hive_->modify([&](KeyNode& root) {
        KeyNode* node = root.find(path_);
        if (!node || node->values.erase(foldName(name)) == 0) return Change::Refused;
        return Change::Made;
    });
}

std::vector<std::string> Key::subKeyNames() const {
    std::vector<std::string> names;
    hive_->view([&](const KeyNode& root) {
        // A key that is gone gives an empty list, the same answer as a key without subkeys.
        if (const KeyNode* node = root.find(path_)) {
            for (const auto& [folded, child] : node->children) names.push_back(child->name);
        }
    });
    return names;
}

std::vector<std::string> Key::valueNames() const {
    std::vector<std::string> names;
    hive_->view([&](const KeyNode& root) {
        if (const KeyNode* node = root.find(path_)) {
            for (const auto& [folded, nv] : node->values) names.push_back(nv.name);
        }
    });
    return names;
}

}  // namespace plat::registry
