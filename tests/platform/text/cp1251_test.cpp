/*
 * Checks the conversion between Windows-1251 and UTF-8 by a round trip of all 256 byte values, by
 * comparison with the system's iconv, and by a table of well-formed and malformed inputs. Bad
 * input raises no error: question marks take its place, and the table fixes how many.
 */
#include "text/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

using plat::text::cp;
using plat::text::fromUtf8;
using plat::text::toUtf8;
using plat::text::u8;

std::string allBytes() {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

// The system's converter as an independent reference for the code page.
class SystemConverter {
  public:
    // iconv_open takes the target encoding first and the source second.
    SystemConverter() : cd_(iconv_open("UTF-8", "CP1251")) {}
    ~SystemConverter() {
        // A failed open yields the value -1, which is no descriptor and must not be closed.
        if (available()) iconv_close(cd_);
    }
    bool available() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string toUtf8(char byte) {
        char in[1] = {byte};
        char out[8] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        // iconv moves the pointers and lowers the counts as it goes. For a Cyrillic letter of two
        // bytes outLeft falls from 8 to 6, and the difference is the length of the result.
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return {};
        }
        return std::string(out, sizeof out - outLeft);
    }

  private:
    iconv_t cd_;
};

TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
    const std::string bytes = allBytes();
    const std::string utf8 = toUtf8(bytes);
    EXPECT_EQ(fromUtf8(utf8), bytes);
    // No byte may collapse onto '?' on its way.
    for (int i = 0; i < 256; ++i) {
        const std::string one(1, static_cast<char>(i));
        EXPECT_EQ(fromUtf8(toUtf8(one)), one) << "byte " << i;
    }
}

TEST(Cp1251, AgreesWithTheSystemConverterOnEveryAssignedByte) {
    SystemConverter system;
    if (!system.available()) GTEST_SKIP() << "the system has no CP1251 converter";
    for (int i = 0; i < 256; ++i) {
        if (i == 0x98) continue;  // unassigned in the code page
        const char byte = static_cast<char>(i);
        EXPECT_EQ(toUtf8(std::string(1, byte)), system.toUtf8(byte)) << "byte " << i;
    }
}

TEST(Cp1251, UnassignedByteIsKeptAsC1Control) {
    EXPECT_EQ(toUtf8("\x98"), "\xC2\x98");
    EXPECT_EQ(fromUtf8("\xC2\x98"), "\x98");
}

struct FromUtf8Case {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::string utf8;
    std::string expected;
};

class FromUtf8 : public testing::TestWithParam<FromUtf8Case> {};

TEST_P(FromUtf8, ConvertsOrReplacesWithQuestionMark) {
    EXPECT_EQ(fromUtf8(GetParam().utf8), GetParam().expected);
}

// A well-formed character outside the page gives one question mark, whatever its length: the four
// bytes of FourByteCharacter become one. Malformed input gives one for each byte, as the three of
// Surrogate show. The literal of TruncatedBeforeAscii is split because the A would otherwise be
// read as a digit of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromUtf8,
    testing::Values(FromUtf8Case{"Cyrillic", "Ключ Ёё", "\xCA\xEB\xFE\xF7 \xA8\xB8"},
                    FromUtf8Case{"SignsOfTheCodePage", "€№«»—", "\x88\xB9\xAB\xBB\x97"},
                    FromUtf8Case{"LatinLetterOutsideThePage", "Mädchen", "M?dchen"},
                    FromUtf8Case{"ThreeByteCharacters", "日本", "??"},
                    FromUtf8Case{"FourByteCharacter", "a\xF0\x9F\x98\x80z", "a?z"},
                    FromUtf8Case{"LoneContinuationByte", "a\x80z", "a?z"},
                    FromUtf8Case{"TruncatedAtEnd", "a\xD0", "a?"},
                    FromUtf8Case{"TruncatedBeforeAscii",
                                 "\xE2\x82"
                                 "A",
                                 "??A"},
                    FromUtf8Case{"Overlong", "\xC0\xAF", "??"},
                    FromUtf8Case{"OverlongThreeByte", "\xE0\x80\xAF", "???"},
                    FromUtf8Case{"Surrogate", "\xED\xA0\x80", "???"},
                    FromUtf8Case{"AboveUnicode", "\xF4\x90\x80\x80", "????"},
                    FromUtf8Case{"InvalidLead", "\xFF", "?"}, FromUtf8Case{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1251, HelpersConvertBothWays) {
    const std::string bytes = cp("Резистор R1");
    // Eight Cyrillic letters, a space and two ASCII characters make 11 bytes, against 19 in UTF-8.
    EXPECT_EQ(bytes.size(), 11u);
    EXPECT_EQ(u8(bytes), "Резистор R1");
}

}  // namespace
