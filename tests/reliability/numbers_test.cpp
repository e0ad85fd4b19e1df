// Numbers in every output are exact and never garbage, whatever their size; non-finite numbers
// reach no document.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/format.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "host/session.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using plat::host::appendExact;
using plat::host::num;

std::string exact(double v) {
    // Starts from an empty string, so the result holds nothing but the text of v.
    std::string s;
    appendExact(s, v);
    return s;
}

TEST(Numbers, TheCanonicalFormRoundsToFourDecimalsAndWritesLargeNumbersExactly) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // -0.00001 rounds to zero and must lose its minus sign too. Of two exact spellings the shorter
    // is expected: 1e+11 takes 5 characters against 12 digits, while -123456789012.5 stays in
    // plain digits.
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {4.5, "4.5"},
        {-0.25, "-0.25"},
        {-0.00001, "0"},
        {12.00004, "12"},
        {1.23456, "1.2346"},
        {123456789.123456, "123456789.1235"},
        {99999999999.5, "99999999999.5"},
        {1e11, "1e+11"},
        {-123456789012.5, "-123456789012.5"},
        {1e59, "1e+59"},
        {-1.5e60, "-1.5e+60"},
        {1.8e305, "1.8e+305"},
        {kMax, "1.7976931348623157e+308"},
        {-kMax, "-1.7976931348623157e+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(num(c.v), c.text) << c.v;
}

TEST(Numbers, TheExactFormReadsBackAsTheSameDouble) {
    const double values[] = {0.1,
                             -2.5e-7,
                             1.0 / 3.0,
                             1e59,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(),
                             123456789.123456789};
    for (double v : values) {
        const std::string s = exact(v);
        double back = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), back);
        // from_chars stops at the first character it cannot use, so only the end pointer shows
        // that no stray text follows the number.
        EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
        // Compared without a tolerance. A failed parse leaves back at 0, which none of the values
        // equals.
        EXPECT_EQ(back, v) << s;
    }
    // -0.0 == 0.0 holds, so the loop above could not notice a kept sign; the text is compared
    // instead.
    EXPECT_EQ(exact(-0.0), "0");
}

// The exact form is the standard library's shortest conversion, whichever way it is written: the
// numbers of few decimals around the borders of the quick way and many others, drawn at random.
TEST(Numbers, TheExactFormIsTheStandardShortestForm) {
    // to_chars without a format or precision gives the shortest text that reads back. It would
    // write -0.0 as "-0", hence the swap for 0.0. It adds no terminator, so r.ptr marks the end;
    // the longest result has 24 characters.
    auto standard = [](double v) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v);
        return std::string(buf, r.ptr);
    };
    // Many values sit close to 0.001 and 100000. 1e5 - 1e-11 gives the double just below 100000,
    // as neighbours there are about 1.5e-11 apart; 0.1 + 0.2 needs 17 digits.
    std::vector<double> values = {
        0.001,      0.0005,      0.00123,     0.0009999,    0.35,    -0.35,      5.75,   12.875,
        0.1 + 0.2,  10000,       20000,       99999,        99999.5, 99999.9999, 100000, 100000.5,
        12345.6789, 1e5 - 1e-11, -99999.0001, 1e-3 - 1e-19, 7e-4,    1.0 / 3.0,  2.675,  -1e-3};
    // The fixed seed repeats the same values on one standard library; the distributions may draw
    // others on another.
    std::mt19937_64 rng(20261224);
    std::uniform_real_distribution<double> wide(-2e5, 2e5), narrow(-2e-3, 2e-3);
    std::uniform_int_distribution<std::int64_t> whole(-999'999'999, 999'999'999);
    for (int k = 0; k < 100'000; ++k) {
        values.push_back(wide(rng));
        values.push_back(narrow(rng));
        // Gives numbers of at most five decimals: 123456789 with k % 6 == 4 becomes 12345.6789.
        values.push_back(static_cast<double>(whole(rng)) /
                         std::pow(10.0, static_cast<double>(k % 6)));
    }
    // ASSERT stops at the first mismatch instead of reporting up to some 300,000; hexfloat shows
    // the exact bits.
    for (double v : values) ASSERT_EQ(exact(v), standard(v)) << std::hexfloat << v;
}

TEST(Numbers, PrimitivesRefuseCoordinatesThatLeaveTheRangeOfADouble) {
    plat::host::resetHost();
    ASSERT_NE(lbNewDocument(1, ""), 0u);
    // Finite arguments in a local system of a huge scale: the sheet's numbers would be inf.
    ASSERT_EQ(Mtr(0, 0, 0, 1e300), 1u);
    // 1e10 times the scale 1e300 is 1e310, past the largest double of about 1.8e308.
    EXPECT_EQ(LineSeg(0, 0, 1e10, 0, 1), 0u);
    EXPECT_EQ(ReturnResult(), static_cast<std::uint32_t>(LR_BAD_ARGUMENT));
    EXPECT_EQ(Circle(1e10, 0, 1, 1), 0u);
    EXPECT_EQ(DeleteMtr(), 1u);
    // A refused call must leave no object behind, besides returning 0.
    EXPECT_EQ(plat::host::dumpDocument(plat::host::model()).size(), 0u);
    plat::host::resetHost();
}

// Every byte of a text the program writes: printable ASCII, line ends and UTF-8.
bool clean(const std::string& text) {
    // The byte is unsigned because UTF-8 bytes from 0x80 up would be negative in a signed char and
    // fall below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 && c != '\n' && c != '\t' && c != '\r') return false;
    // Matches substrings, so an output containing a word such as "info" fails as well.
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

TEST(Numbers, ASymbolFixedFarAwayIsSavedDumpedAndDrawnWithItsExactNumbers) {
    const fs::path dir = fs::path(ORVW_BINARY_DIR) / "test-home" / "reliability" / "far";
    // Outputs of an earlier run must not satisfy the checks below.
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    testsupport::ownDataDrive();
    const std::string far = "1" + std::string(60, '0');  // 1e60, a decimal of 61 digits
    // The temporary stream closes at the end of this statement, so the scenario is on disk before
    // the program starts.
    std::ofstream(dir / "far.scn")
        << "menu 1\nwindow 1 1300\nwindow 1300 1301\nfix " << far << " 0\nescape\n";
    const auto played = testsupport::runProgram(
        "limbor", {"run", (dir / "far.scn").string(), "--out", (dir / "out").string()});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_TRUE(clean(played.output)) << played.output;

    const auto dumped =
        testsupport::runProgramApart("limbor", {"dump", (dir / "out/far.lim").string()});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_TRUE(clean(dumped.out)) << dumped.out;
    EXPECT_NE(dumped.out.find("1e+60"), std::string::npos) << dumped.out;

    std::ifstream svgFile(dir / "out/far.svg");
    const std::string svg{std::istreambuf_iterator<char>(svgFile), {}};
    EXPECT_TRUE(clean(svg));
    // An unreadable drawing gives an empty string, which clean() accepts; this search is what
    // fails then.
    EXPECT_NE(svg.find("1e+60"), std::string::npos);
}

}  // namespace
