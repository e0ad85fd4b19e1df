// Numbers, texts and bytes of the document file format.
#include "host/persist_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/format.h"
#include "text/text.h"

namespace plat::host::persist {

namespace {

// The value of each hex digit, -1 for every other character.
constexpr std::array<std::int8_t, 256> kHexValue = [] {
    std::array<std::int8_t, 256> t{};
    // The array starts out as zeros, and 0 is the value of the digit '0', so every place is set to
    // -1 before the digits go in.
    t.fill(-1);
    for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<std::int8_t>(c);
    for (int c = 0; c < 6; ++c) {
        t['a' + c] = static_cast<std::int8_t>(10 + c);
        t['A' + c] = static_cast<std::int8_t>(10 + c);
    }
    return t;
}();

// Converts UTF-8 text of ASCII and the Russian letters (А..я, Ё, ё), as most texts are, to
// Windows-1251 in place; false, with the text untouched, for any other character.
bool russianToWindows1251(std::string& text) {
    // Answers the letter's place in Windows-1251, or -1. The bytes D0 90..BF go to C0..EF and D1
    // 80..8F to F0..FF: D1 8F (я) gives F0 + 0F = FF. Ё and ё lie outside these ranges in both
    // encodings, hence their own lines.
    auto letter = [](unsigned char lead, unsigned char next) -> int {
        if (lead == 0xD0 && next >= 0x90 && next <= 0xBF) return 0xC0 + (next - 0x90);
        if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) return 0xF0 + (next - 0x80);
        if (lead == 0xD0 && next == 0x81) return 0xA8;  // Ё
        if (lead == 0xD1 && next == 0x91) return 0xB8;  // ё
        return -1;
    };
    // This pass changes nothing, so that a false leaves the text whole for the general conversion
    // that splitLine falls back on. A lead byte with nothing after it is refused as well.
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c < 0x80) continue;
        if (k + 1 == text.size() || letter(c, static_cast<unsigned char>(text[k + 1])) < 0)
            return false;
        ++k;
    }
    // Two bytes become one, so the writing place never gets ahead of the reading one. The bytes 61
    // D0 AF (aЯ) become 61 DF, and the size goes from 3 to 2.
    std::size_t to = 0;
    for (std::size_t k = 0; k < text.size(); ++k, ++to) {
        const auto c = static_cast<unsigned char>(text[k]);
        text[to] = c < 0x80 ? static_cast<char>(c)
                            : static_cast<char>(letter(c, static_cast<unsigned char>(text[++k])));
    }
    text.resize(to);
    return true;
}

// Writes "(COUNT)" at the cursor and answers the place after it. The caller's room counts two
// places for a zero byte, so a run of 8 has 16 places and "(8)" takes 3 of them.
char* putZeroRun(char* out, std::size_t count) {
    *out++ = '(';
    out = std::to_chars(out, out + 20, count).ptr;
    *out++ = ')';
    return out;
}

// Decodes hex digits (an even number of them) to `out`; false at a character that is none.
bool decodeHex(std::string_view digits, std::uint8_t* out) {
    // The digits are taken in pairs, so an odd count would read past the end; parseRecord refuses
    // such a count beforehand. Bytes decoded before a bad character stay in `out`.
    for (std::size_t k = 0; k < digits.size(); k += 2) {
        const int hi = hexValue(digits[k]), lo = hexValue(digits[k + 1]);
        // The -1 of either digit keeps its sign bit through the "or", so one test covers both.
        if ((hi | lo) < 0) return false;
        *out++ = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return true;
}

}  // namespace

int hexValue(char c) {
    // A plain char may be signed; without the cast a byte from 0x80 up would index before the
    // table.
    return kHexValue[static_cast<unsigned char>(c)];
}

// `at` must lie within the text. It moves for the "x" form alone, by two, and stays where it was
// on failure.
int unescapeAt(std::string_view text, std::size_t& at) {
    switch (text[at]) {
        case '"':
        case '\\':
            return static_cast<unsigned char>(text[at]);
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'x': {
            // A digit missing at the end of the text counts as a bad one. "x4F" gives 4 * 16 + 15
            // = 79.
            const int hi = at + 1 < text.size() ? hexValue(text[at + 1]) : -1;
            const int lo = at + 2 < text.size() ? hexValue(text[at + 2]) : -1;
            if (hi < 0 || lo < 0) return -1;
            at += 2;
            return hi * 16 + lo;
        }
        default:
            return -1;
    }
}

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
    // Reached by a value that is none of the enumerators; the switch has no default.
    return "sheet";
}

// Tries the types through docTypeWord, so the words are spelled in one place. A new type needs its
// case there and its place in this list, or its files can be written but not read. The match is
// exact, capitals included.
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
    // The longest number, -9223372036854775808, takes 20 characters, which with the space, and in
    // putTagged the tag as well, still fits 24. to_chars writes no closing zero, so the length
    // comes from r.ptr.
    char buf[24];
    buf[0] = ' ';
    const auto r = std::to_chars(buf + 1, buf + sizeof buf, v);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void putTagged(std::string& out, char tag, std::int64_t v) {
    char buf[24];
    buf[0] = ' ';
    buf[1] = tag;
    const auto r = std::to_chars(buf + 2, buf + sizeof buf, v);
    out.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void putText(std::string& out, std::string_view cp1251) {
    out += ' ';
    appendQuoted(out, cp1251);
}

void ZeroRuns::allowFor(std::size_t fileBytes) {
    // The size is compared before it is multiplied, so a huge one gives the largest count instead
    // of wrapping. A file of 1000 bytes would earn 1024000 zeros and gets the floor of 67108864;
    // the floor is outgrown past 65536 bytes. `used` is left alone, so the allowance can be raised
    // while a file grows.
    constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
    allowed =
        fileBytes > kMost / kRunsPerByte ? kMost : std::max(kRunFloor, fileBytes * kRunsPerByte);
}

char* putRecord(char* out, const std::uint8_t* bytes, std::size_t n, std::size_t zeros,
                ZeroRuns& runs) {
    *out++ = ' ';
    // splitLine skips spaces, so an empty record would vanish from its line and shift the words
    // after it; "-" holds its place.
    if (n + zeros == 0) {
        *out++ = '-';
        return out;
    }
    // The subtraction needs `used` never to exceed `allowed`; putRun keeps that, as it is called
    // after this test alone.
    auto isShort = [&](std::size_t run) {
        return run >= kZeroRun && run <= runs.allowed - runs.used;
    };
    auto putRun = [&](std::size_t run) {
        runs.used += run;
        out = putZeroRun(out, run);
    };
    // The bytes from `plain` on are still to be written; a run of zeros that reaches the end of
    // `bytes` goes on into the zeros after them.
    std::size_t plain = 0;
    for (std::size_t k = 0; k < n;) {
        if (bytes[k] != 0) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < n && bytes[end] == 0) ++end;
        // A run at the end of `bytes` is joined with the zeros behind it before it is measured.
        // The bytes 01 00 00 00 with 6 more zeros make a run of 9, written "01(9)", though neither
        // 3 nor 6 reaches kZeroRun.
        const std::size_t run = end - k + (end == n ? zeros : 0);
        if (isShort(run)) {
            out = putHex(out, bytes + plain, k - plain);
            putRun(run);
            plain = end;
            // The run just written covered the zeros after the bytes too; they must not be written
            // a second time below.
            if (end == n) zeros = 0;
        }
        // A run that was not shortened stays behind `plain` and goes out as digits with its
        // neighbours.
        k = end;
    }
    out = putHex(out, bytes + plain, n - plain);
    // Zeros are left here when the bytes end in a non-zero one, when there are no bytes, or when
    // the joined run was refused.
    if (isShort(zeros)) {
        putRun(zeros);
    } else {
        std::memset(out, '0', 2 * zeros);
        out += 2 * zeros;
    }
    return out;
}

void putRecord(std::string& out, const std::uint8_t* bytes, std::size_t n, std::size_t zeros,
               ZeroRuns& runs) {
    // An offset is kept, not a pointer, because the resize may move the string's storage. The
    // string grows to the most the record can take and is then cut to where the writing ended.
    const std::size_t at = out.size();
    out.resize(at + recordRoom(n, zeros));
    char* const end = putRecord(out.data() + at, bytes, n, zeros, runs);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// Bare words are views into `line`, so it must outlive the use of `w`. On an error the words cut
// so far stay in `items`; look at `error` first.
void splitLine(std::string_view line, Words& w) {
    w.items.clear();
    w.quoted.clear();
    w.error.clear();
    std::size_t texts = 0;
    std::size_t i = 0;
    const char* const data = line.data();
    while (i < line.size()) {
        if (data[i] == ' ') {
            ++i;
            continue;
        }
        if (data[i] != '"') {
            std::size_t stop = i;
            while (stop < line.size() && data[stop] != ' ') ++stop;
            // A bare word runs to the next space; a quote inside it is an ordinary character.
            w.items.emplace_back(data + i, stop - i);
            w.quoted.push_back(0);
            i = stop;
            continue;
        }
        // A deque leaves its strings in place when it grows at the end, so the views already in
        // `items` stay good.
        if (texts == w.texts.size()) w.texts.emplace_back();
        std::string& utf8 = w.texts[texts++];
        utf8.clear();
        bool closed = false;
        unsigned char bits = 0;  // every byte of the text or'ed: 0x80 set when it is not ASCII
        for (++i; i < line.size();) {
            // The characters up to the next quote or backslash as they stand.
            std::size_t stop = i;
            for (; stop < line.size() && line[stop] != '"' && line[stop] != '\\'; ++stop)
                bits |= static_cast<unsigned char>(line[stop]);
            utf8.append(line.data() + i, stop - i);
            i = stop;
            if (i == line.size()) break;
            if (line[i] == '"') {
                closed = true;
                ++i;
                break;
            }
            // A backslash as the last character leaves the text unclosed and is reported as such.
            if (++i == line.size()) break;
            const bool hex = line[i] == 'x';
            const int byte = unescapeAt(line, i);
            if (byte < 0) {
                w.error = hex ? "bad \\x escape" : "unknown escape in a text";
                return;
            }
            utf8 += static_cast<char>(byte);
            // Bytes written as \x escapes are part of the UTF-8 text and are converted with it:
            // \xD0\x90 becomes the one byte C0.
            bits |= static_cast<unsigned char>(byte);
            ++i;
        }
        if (!closed) {
            w.error = "a text without its closing quote";
            return;
        }
        if (i < line.size() && line[i] != ' ') {
            w.error = "no space after a text";
            return;
        }
        // ASCII is the same in Windows-1251.
        if ((bits & 0x80) && !russianToWindows1251(utf8)) utf8 = text::fromUtf8(utf8);
        // The view is taken after the conversion, which may change the length and the storage.
        w.items.push_back(utf8);
        w.quoted.push_back(1);
    }
}

std::optional<double> parseNumFully(std::string_view s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan" and stops without an error at the first character that
    // does not fit, so the end and the finiteness are tested apart.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::int64_t> parseIntFully(std::string_view s) {
    int base = 10;
    // "0xFF" gives 255. A bare "0x" is too short for this branch; as a decimal it stops at the x
    // and is refused.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    std::int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

bool parseRecord(std::string_view s, ZeroRuns* runs, std::vector<std::uint8_t>& out,
                 std::size_t* trailing) {
    out.clear();
    if (trailing) *trailing = 0;
    if (s == "-") return true;
    if (s.empty()) return false;
    // The size first, so that the bytes go into room made once; the runs' zeros are there then.
    std::size_t size = 0, zeros = 0, last = 0;  // last: the run that ends the record
    // Digits and runs take turns; this pass checks the runs and adds up the sizes. Without `runs`
    // a bracket is left among the digits, where decodeHex refuses it.
    for (std::size_t k = 0;;) {
        const std::size_t open = runs ? std::min(s.find('(', k), s.size()) : s.size();
        if ((open - k) % 2) return false;
        size += (open - k) / 2;
        if (open == s.size()) break;
        const std::size_t close = s.find(')', open);
        std::size_t run = 0;
        const char* digits = s.data() + open + 1;
        const auto r = std::from_chars(digits, s.data() + std::min(close, s.size()), run);
        // The zeros of this record's earlier runs count against the allowance before `used` is
        // raised, so several runs in one word cannot exceed it together. "()" and "(0)" are
        // refused.
        if (close == s.npos || r.ec != std::errc() || r.ptr != s.data() + close || run == 0 ||
            run > runs->allowed - runs->used - zeros)
            return false;
        zeros += run;
        k = close + 1;
        last = k == s.size() ? run : 0;
    }
    if (!trailing) last = 0;
    // `out` was cleared, so the resize fills it with zeros and the second pass merely steps over
    // the runs. With `trailing`, "01(8)02(300)" has size 2, zeros 308 and last 300: `out` gets 10
    // bytes and the answer is 300.
    out.resize(size + zeros - last);
    std::uint8_t* at = out.data();
    for (std::size_t k = 0;;) {
        const std::size_t open = runs ? std::min(s.find('(', k), s.size()) : s.size();
        if (!decodeHex(s.substr(k, open - k), at)) {
            out.clear();
            return false;
        }
        at += (open - k) / 2;
        if (open == s.size() || (last && s.find(')', open) + 1 == s.size())) {
            // Counted once the whole record has proved good, the run handed back in `trailing`
            // included.
            if (runs) runs->used += zeros;
            if (trailing) *trailing = last;
            return true;
        }
        // The first pass has checked this bracket and its count, so they are read again without
        // tests.
        const std::size_t close = s.find(')', open);
        std::size_t run = 0;
        std::from_chars(s.data() + open + 1, s.data() + close, run);
        at += run;
        k = close + 1;
    }
}

}  // namespace plat::host::persist
