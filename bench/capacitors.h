// Placing capacitors of element 1301 as a person does: the catalogue window's button, the
// placement process and a fix for each one, played by the host program's player. Shared by the
// benchmarks that place many symbols.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

namespace benchcap {

// Where the capacitors lie: in rows of `perRow`, `pitch` mm apart.
struct Layout {
    long perRow;
    double pitch;
};
// 20 mm apart in rows of 300, their pins far from each other's.
inline constexpr Layout kSpread{300, 20.0};
// 1 mm apart in rows of 300: each overlaps its neighbours, and every fix finds a few symbols
// under its pins.
inline constexpr Layout kFineGrid{300, 1.0};
// All on one spot, stacked: every fix finds every symbol placed before it.
inline constexpr Layout kOneSpot{1, 0.0};

// Swallows the player's log.
struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

// A scenario that places `count` capacitors and ends the placement.
inline std::filesystem::path writeScenario(const std::filesystem::path& dir, long count,
                                           const Layout& layout = kSpread) {
    const std::filesystem::path p = dir / ("place-" + std::to_string(count) + ".scn");
    std::ofstream out(p);
    out << "menu 1\nwindow 1 1300\nwindow 1300 1301\n";
    for (long i = 0; i < count; ++i)
        out << "fix " << static_cast<double>(i % layout.perRow) * layout.pitch << ' '
            << static_cast<double>(i / layout.perRow) * layout.pitch << '\n';
    out << "escape\n";
    return p;
}

// Gives the host program a home of its own in `dir` whose drive L: is a copy of the checkout's
// data folder `share` (what the library writes there stays in `dir`), and the library `library`.
inline void useOwnHome(const std::filesystem::path& dir, const std::filesystem::path& share,
                       const std::filesystem::path& library) {
    const std::filesystem::path home = dir / "home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    std::filesystem::copy(share, home / "l", std::filesystem::copy_options::recursive);
    std::ofstream(home / "limbor.ini") << "[drives]\nL = " << (home / "l").string() << "\n";
    setenv("LIMBOR_HOME", home.c_str(), 1);
    setenv("LIMBOR_LIBRARY", library.c_str(), 1);
}

}  // namespace benchcap
