/*
 * Turns a tree of keys into lines of text and back. Writing walks the tree depth first and gives
 * each key its full path, so reading needs no nesting: a key line picks the current node and the
 * value lines after it fill that node. Names and texts pass through encodeName on the way out and
 * decodeName on the way in, which keeps quotes, brackets and backslashes free to act as
 * delimiters. Parsing stops at the first bad line and then yields no tree.
 */
#include "registry/hive_format.h"

#include <cstdio>

#include "text/cp1251.h"

namespace plat::registry {
namespace {

// Besides control bytes, this covers the characters the parser splits on; a raw quote in a name
// would end the name early. The percent sign is included because it starts an escape.
bool mustEscape(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x98 || b == '%' || b == '"' || b == '[' || b == ']' ||
           b == '\\';
}

std::string encodeName(std::string_view cp1251) {
    std::string out;
    for (char c : cp1251) {
        const auto b = static_cast<unsigned char>(c);
        if (mustEscape(b)) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        } else {
            out += text::toUtf8(std::string_view(&c, 1));
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Text shown as UTF-8 back to Windows-1251; nullopt when a character has no byte there.
std::optional<std::string> fromShown(std::string_view utf8) {
    std::string bytes = text::fromUtf8(utf8);
    // The conversion is checked by running it backwards: if the bytes do not give the same UTF-8
    // again, something was lost or replaced and the text is refused.
    if (text::toUtf8(bytes) != utf8) return std::nullopt;
    return bytes;
}

// Passes plain runs through fromShown and turns each %XX into one byte. For a%5Cb the run a is
// added at i = 1, then the byte 0x5C; i moves to 3 and the next run starts at 4. The index goes
// one past the end so that the last run is added as well.
std::optional<std::string> decodeName(std::string_view shown) {
    std::string out;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= shown.size(); ++i) {
        if (i < shown.size() && shown[i] != '%') continue;
        const auto run = fromShown(shown.substr(runStart, i - runStart));
        if (!run) return std::nullopt;
        out += *run;
        if (i == shown.size()) break;
        if (i + 2 >= shown.size()) return std::nullopt;
        const int hi = hexDigit(shown[i + 1]);
        const int lo = hexDigit(shown[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        runStart = i + 1;
    }
    return out;
}

std::string hexBytes(std::string_view bytes) {
    std::string out;
    char hex[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(hex, sizeof hex, i ? ",%02x" : "%02x", static_cast<unsigned char>(bytes[i]));
        out += hex;
    }
    return out;
}

std::optional<std::string> parseHexBytes(std::string_view s) {
    std::string out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (pos + 2 > s.size()) return std::nullopt;
        const int hi = hexDigit(s[pos]);
        const int lo = hexDigit(s[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        pos += 2;
        if (pos < s.size() && s[pos++] != ',') return std::nullopt;
        // A comma must be followed by another byte, so "64," is refused, while an empty text gives
        // zero bytes.
        if (pos == s.size() && s.back() == ',') return std::nullopt;
    }
    return out;
}

std::string formatData(const Value& v) {
    const std::string_view b = v.bytes;
    if (const auto d = dwordOf(b); v.type == ValueType::Dword && d) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "dword:%08x", *d);
        return hex;
    }
    // The quoted form is used only when the single zero byte is the last one, because parseData
    // puts back exactly one; other strings fall through to the hex form with their type number.
    if (v.type == ValueType::String && !b.empty() && b.back() == '\0' &&
        b.find('\0') == b.size() - 1) {
        return "sz:\"" + encodeName(b.substr(0, b.size() - 1)) + "\"";
    }
    if (v.type == ValueType::Binary) return "hex:" + hexBytes(b);
    return "hex(" + std::to_string(static_cast<std::uint32_t>(v.type)) + "):" + hexBytes(b);
}

std::optional<Value> parseData(std::string_view s) {
    Value v;
    if (s.starts_with("dword:")) {
        s.remove_prefix(6);
        if (s.size() != 8) return std::nullopt;
        std::uint32_t d = 0;
        for (char c : s) {
            const int h = hexDigit(c);
            if (h < 0) return std::nullopt;
            d = d * 16 + static_cast<std::uint32_t>(h);
        }
        v.type = ValueType::Dword;
        v.bytes = dwordBytes(d);
        return v;
    }
    if (s.starts_with("sz:\"")) {
        // The shortest form, sz:"", has five characters; without the size check the opening quote
        // of sz:" would also count as the closing one.
        if (s.size() < 5 || s.back() != '"') return std::nullopt;
        const auto shown = decodeName(s.substr(4, s.size() - 5));
        if (!shown) return std::nullopt;
        v.type = ValueType::String;
        v.bytes = *shown + '\0';
        return v;
    }
    std::string_view hex;
    if (s.starts_with("hex:")) {
        v.type = ValueType::Binary;
        hex = s.substr(4);
    } else if (s.starts_with("hex(")) {
        const std::size_t close = s.find("):");
        // A bracket found at 4 means that no digit stands between the two, as in hex():.
        if (close == std::string_view::npos || close == 4) return std::nullopt;
        std::uint32_t type = 0;
        for (char c : s.substr(4, close - 4)) {
            if (c < '0' || c > '9' || type > 0x0FFFFFFF) return std::nullopt;
            type = type * 10 + static_cast<std::uint32_t>(c - '0');
        }
        v.type = static_cast<ValueType>(type);
        hex = s.substr(close + 2);
    } else {
        return std::nullopt;
    }
    auto bytes = parseHexBytes(hex);
    if (!bytes) return std::nullopt;
    v.bytes = std::move(*bytes);
    return v;
}

// Keys stand at most kMaxKeyDepth deep, so the walk's depth is bounded; the path grows and
// shrinks in one buffer rather than being copied at every level.
void formatKey(const KeyNode& node, std::string& path, std::string& out) {
    // A root without values gets no line; with values it is written as [], which parseHive reads
    // as the root.
    if (!path.empty() || !node.values.empty()) out += "[" + path + "]\n";
    for (const auto& [folded, nv] : node.values) {
        out += "\"" + encodeName(nv.name) + "\"=" + formatData(nv.value) + "\n";
    }
    for (const auto& [folded, child] : node.children) {
        const std::size_t size = path.size();
        if (!path.empty()) path += '\\';
        path += encodeName(child->name);
        formatKey(*child, path, out);
        // Cuts the path back to this key before the next sibling: after A\B it is A again, ready
        // for A\C.
        path.resize(size);
    }
}

}  // namespace

std::string formatHive(const KeyNode& root, std::string_view title) {
    std::string out = "; Limbor registry hive: " + std::string(title) + "\n";
    std::string path;
    formatKey(root, path, out);
    return out;
}

HiveParse parseHive(std::string_view text) {
    HiveParse result;
    KeyNode root;
    // Stays null until the first key line, which is how a value with no key to belong to is
    // noticed.
    KeyNode* current = nullptr;
    int lineNo = 0;
    const auto fail = [&](const char* what) {
        result.errorLine = lineNo;
        result.error = what;
        return result;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return fail("a key line must end with ']'");
            current = &root;
            // The path is split before the names are decoded, so a %5C inside a name stays part of
            // it instead of making another level.
            const auto names = splitKeyPath(line.substr(1, line.size() - 2));
            if (names.size() > kMaxKeyDepth) return fail("a key nested deeper than 512 levels");
            for (const auto& shown : names) {
                const auto name = decodeName(shown);
                if (!name) return fail("a key name is not well written");
                // Missing parents are made on the way, and a key listed twice goes on filling the
                // same node.
                current = &current->childOrNew(*name);
            }
            continue;
        }
        if (line.front() != '"') return fail("neither a key, a value nor a comment");
        if (!current) return fail("a value before the first key");
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos || close + 1 >= line.size() || line[close + 1] != '=') {
            return fail("a value line must be \"name\"=data");
        }
        const auto name = decodeName(line.substr(1, close - 1));
        if (!name) return fail("a value name is not well written");
        auto value = parseData(line.substr(close + 2));
        if (!value) return fail("the value's data is not well written");
        // Names are compared folded, so "Name" and "NAME" in one key clash.
        const auto [it, added] = current->values.try_emplace(foldName(*name));
        if (!added) return fail("a value name appears twice in one key");
        it->second = {*name, std::move(*value)};
    }
    // Set only here; after a failure the root stays nullopt, which is how the caller tells the two
    // apart.
    result.root = std::move(root);
    return result;
}

}  // namespace plat::registry
