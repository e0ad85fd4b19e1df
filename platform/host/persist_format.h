// Pieces of the document file format shared by its writer and its reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/model.h"

namespace plat::host::persist {

inline constexpr std::string_view kMagic = "limbor-document";

// Words of the document types in the header.
std::string_view docTypeWord(DocType t);
std::optional<DocType> docTypeOf(std::string_view word);

// Appends ' ' and the shortest text that reads back as exactly `v`.
void putNum(std::string& out, double v);
void putInt(std::string& out, std::int64_t v);
// Appends ' ', a letter and a number: a style "s3", a text style "t1", a layer "l250".
void putTagged(std::string& out, char tag, std::int64_t v);
// Appends ' ' and a Windows-1251 text as a quoted UTF-8 string with escapes.
void putText(std::string& out, std::string_view cp1251);
// The value of a hex digit; -1 for any other character.
int hexValue(char c);
// Decodes the escape of a quoted text whose backslash stands just before text[at] (one of
// n r t " \ as the writer writes them, or x with two hex digits): answers its byte and leaves
// `at` on the escape's last character; -1 for anything else.
int unescapeAt(std::string_view text, std::size_t& at);
// The zero bytes that the runs of one file stand for, all its records together: at most
// kRunsPerByte for each byte of the file and kRunFloor at least, so that a few bytes of a damaged
// file never ask for gigabytes. The writer writes a run only where the file written so far
// allows it (the whole file allows at least as much), digits elsewhere; the reader refuses a
// run beyond what the file allows.
inline constexpr std::size_t kRunsPerByte = 1024;
inline constexpr std::size_t kRunFloor = std::size_t{64} << 20;
struct ZeroRuns {
    std::size_t allowed = kRunFloor;
    std::size_t used = 0;
    // Allows what a file of `fileBytes` bytes allows.
    void allowFor(std::size_t fileBytes);
};

// Runs of zero bytes shorter than this stay hex digits: a zero number stays readable.
inline constexpr std::size_t kZeroRun = 8;

// Appends ' ' and a record: `n` bytes followed by `zeros` zero bytes, as hex digits with each
// run of at least kZeroRun zero bytes that `runs` allows written "(COUNT)" ("-" when there are
// no bytes).
void putRecord(std::string& out, const std::uint8_t* bytes, std::size_t n, std::size_t zeros,
               ZeroRuns& runs);
// The same at a cursor with recordRoom(n, zeros) bytes of room; answers the end of what it wrote.
// A run is never longer than the digits it stands for.
constexpr std::size_t recordRoom(std::size_t n, std::size_t zeros) {
    return 1 + (n + zeros == 0 ? 1 : 2 * (n + zeros));
}
char* putRecord(char* out, const std::uint8_t* bytes, std::size_t n, std::size_t zeros,
                ZeroRuns& runs);

// One line of a file cut into words: bare words (views into the line) and quoted texts
// (unquoted and converted to Windows-1251, views into `texts`). `error` is set when the line
// cannot be cut (an open quote, a bad escape). The storage is reused from line to line.
struct Words {
    std::vector<std::string_view> items;
    std::vector<std::uint8_t> quoted;  // 1 for a text
    std::string error;
    std::deque<std::string> texts;  // only grows: its strings keep their room
};
void splitLine(std::string_view line, Words& w);

// A number of at most 15 digits with a point or none, in the plain form the writer writes:
// its digits taken as a whole number (exact) divided by the power of ten of its decimals
// (exact); the one rounding is that of the division, so the value is the correctly rounded
// one, as the full conversion gives it. Nothing for every other form.
inline std::optional<double> plainDecimal(std::string_view s) {
    static constexpr double kPow10[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    const char* p = s.data();
    const char* const end = p + s.size();
    const bool negative = p != end && *p == '-';
    p += negative;
    // Past 15 digits the whole number may wrap; such a number is refused below.
    std::uint64_t whole = 0;
    const char* const first = p;
    for (; p != end && digit(*p); ++p) whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
    const std::ptrdiff_t digits = p - first;
    std::ptrdiff_t decimals = 0;
    if (p != end && *p == '.' && digits > 0) {
        const char* const point = ++p;
        for (; p != end && digit(*p); ++p)
            whole = whole * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = p - point;
        if (decimals == 0) return std::nullopt;
    }
    if (p != end || digits == 0 || digits + decimals > 15) return std::nullopt;
    double v = static_cast<double>(whole);
    if (decimals > 0) v /= kPow10[decimals];
    return negative ? -v : v;
}

// Any number a double reads from: the plain form at once, the others through the full
// conversion.
std::optional<double> parseNumFully(std::string_view s);
inline std::optional<double> parseNum(std::string_view s) {
    if (const auto plain = plainDecimal(s)) return plain;
    return parseNumFully(s);
}
// A whole number, decimal or hex after "0x": decimal numbers of up to 18 digits at once, the
// others through the full conversion.
std::optional<std::int64_t> parseIntFully(std::string_view s);
inline std::optional<std::int64_t> parseInt(std::string_view s) {
    if (!s.empty() && s.size() <= 18 + (s[0] == '-')) {
        std::size_t k = s[0] == '-' && s.size() > 1 ? 1 : 0;
        std::int64_t v = 0;
        for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) v = v * 10 + (s[k] - '0');
        if (k == s.size() && s != "-") return s[0] == '-' ? -v : v;
    }
    return parseIntFully(s);
}
// A record's bytes into `out`: hex digits ("-" = no bytes) and, with `runs`, "(COUNT)" for a run
// of zero bytes that `runs` allows. False when the word is no record. With `trailing`, a run that
// ends the record is not put into `out`: its count is answered there (0 when none).
bool parseRecord(std::string_view s, ZeroRuns* runs, std::vector<std::uint8_t>& out,
                 std::size_t* trailing = nullptr);

}  // namespace plat::host::persist
