/*
 * Searches, extends and copies a tree of keys whose maps are filed by folded name. Lookups fold
 * the name they are given first, so it finds its entry in whatever case it is written. Pointers
 * handed out lead into the tree itself and last only until the entry is erased or the tree
 * replaced.
 */
#include "registry/key_node.h"

#include <algorithm>

#include "text/letter_case.h"

namespace plat::registry {

std::string foldName(std::string_view name) {
    return text::toUpper(name);
}

KeyNode::KeyNode(const KeyNode& other) : name(other.name), values(other.values) {
    for (const auto& [folded, child] : other.children)
        children.emplace(folded, std::make_unique<KeyNode>(*child));
}

KeyNode& KeyNode::operator=(const KeyNode& other) {
    // The copy is made in full before this tree is given up, so a copy that throws changes
    // nothing; assigning the temporary picks the move operator, not this one again.
    if (this != &other) *this = KeyNode(other);
    return *this;
}

KeyNode* KeyNode::child(std::string_view childName) {
    auto it = children.find(foldName(childName));
    return it == children.end() ? nullptr : it->second.get();
}

const KeyNode* KeyNode::child(std::string_view childName) const {
    return const_cast<KeyNode*>(this)->child(childName);
}

KeyNode& KeyNode::childOrNew(std::string_view childName) {
    auto [it, added] = children.try_emplace(foldName(childName));
    if (added) {
        // try_emplace leaves a null pointer in a new entry, which must be filled before the
        // dereference below.
        it->second = std::make_unique<KeyNode>();
        it->second->name = std::string(childName);
    }
    return *it->second;
}

KeyNode* KeyNode::find(const std::vector<std::string>& path) {
    KeyNode* node = this;
    for (const auto& name : path) {
        node = node->child(name);
        if (!node) return nullptr;
    }
    return node;
}

const KeyNode* KeyNode::find(const std::vector<std::string>& path) const {
    return const_cast<KeyNode*>(this)->find(path);
}

const KeyNode::NamedValue* KeyNode::value(std::string_view valueName) const {
    auto it = values.find(foldName(valueName));
    return it == values.end() ? nullptr : &it->second;
}

std::vector<std::string> splitKeyPath(std::string_view path) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        const std::size_t end = std::min(path.find('\\', pos), path.size());
        // A backslash at pos makes end equal to pos, so \A\\B yields only A and B.
        if (end > pos) names.emplace_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    return names;
}

}  // namespace plat::registry
