// Numbers, texts and bytes of the document file format.
#include "host/persist_format.h"

#include <charconv>
#include <cmath>

#include "host/format.h"
#include "text/text.h"

namespace plat::host::persist {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string_view docTypeWord(DocType t) {
    switch (t) {
        case DocType::Sheet:
            return "sheet";
        case DocType::Assembly:
            return "assembly";
        case DocType::Fragment:
            return "fragment";
        case DocType::Text:
            return "text";
        case DocType::Spreadsheet:
            return "spreadsheet";
        case DocType::Product:
            return "product";
    }
    return "sheet";
}

std::optional<DocType> docTypeOf(std::string_view word) {
    for (DocType t : {DocType::Sheet, DocType::Assembly, DocType::Fragment, DocType::Text,
                      DocType::Spreadsheet, DocType::Product})
        if (docTypeWord(t) == word) return t;
    return std::nullopt;
}

void putNum(std::string& out, double v) {
    // Non-finite numbers never reach a document through the interface; a zero keeps the file
    // readable if one ever does.
    out += ' ';
    appendExact(out, std::isfinite(v) ? v : 0.0);
}

void putInt(std::string& out, std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out += ' ';
    out.append(buf, r.ptr);
}

void putText(std::string& out, std::string_view cp1251) {
    out += ' ';
    appendQuoted(out, cp1251);
}

void putHex(std::string& out, const std::uint8_t* bytes, std::size_t n) {
    out += ' ';
    if (n == 0) {
        out += '-';
        return;
    }
    appendHex(out, bytes, n);
}

Words splitLine(std::string_view line) {
    Words w;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (line[i] != '"') {
            const std::size_t end = line.find(' ', i);
            w.items.emplace_back(line.substr(i, end == line.npos ? line.npos : end - i));
            w.quoted.push_back(false);
            i = end == line.npos ? line.size() : end;
            continue;
        }
        std::string utf8;
        bool closed = false;
        for (++i; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '"') {
                closed = true;
                ++i;
                break;
            }
            if (c != '\\') {
                utf8 += c;
                continue;
            }
            if (++i == line.size()) break;
            switch (line[i]) {
                case '"':
                    utf8 += '"';
                    break;
                case '\\':
                    utf8 += '\\';
                    break;
                case 'n':
                    utf8 += '\n';
                    break;
                case 'r':
                    utf8 += '\r';
                    break;
                case 't':
                    utf8 += '\t';
                    break;
                case 'x': {
                    const int hi = i + 1 < line.size() ? hexValue(line[i + 1]) : -1;
                    const int lo = i + 2 < line.size() ? hexValue(line[i + 2]) : -1;
                    if (hi < 0 || lo < 0) {
                        w.error = "bad \\x escape";
                        return w;
                    }
                    utf8 += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default:
                    w.error = "unknown escape in a text";
                    return w;
            }
        }
        if (!closed) {
            w.error = "a text without its closing quote";
            return w;
        }
        if (i < line.size() && line[i] != ' ') {
            w.error = "no space after a text";
            return w;
        }
        w.items.push_back(text::fromUtf8(utf8));
        w.quoted.push_back(true);
    }
    return w;
}

std::optional<double> parseNum(std::string_view s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int64_t> parseInt(std::string_view s) {
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    std::int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::vector<std::uint8_t>> parseHex(std::string_view s) {
    std::vector<std::uint8_t> out;
    if (s == "-") return out;
    if (s.empty() || s.size() % 2) return std::nullopt;
    out.reserve(s.size() / 2);
    for (std::size_t k = 0; k < s.size(); k += 2) {
        const int hi = hexValue(s[k]), lo = hexValue(s[k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace plat::host::persist
