// The registry store of the library's settings.
//
// Everything lies under HKEY_CURRENT_USER\Software\TARNEL\ORVW\ (the maker is string kStrMaker, the
// application's name is upper-cased) as raw byte values, in a section chosen by a selector:
//
//   0 PathKat, 1 VievWnd, 2 TypeKat, 3 WndAllKat, 4 ParOrvw, 5 ParGlobal, or a catalogue id
//   (1100, 1200, ...) for KatWnd, whose value name is then, unless given, the catalogue's
//   string after its first line break ("УСТРОЙСТВА" for 1100).
//
// Every section but ParGlobal lies below a user part: "<user name>\" when the running
// parGlobalOrvw is 1 and the user name can be read, else "AllUser\". The running value is the
// one read by load(); a value written to ParGlobal later takes effect at the next start-up.
//
// A value is taken only when it exists with exactly the expected size; otherwise the caller's
// buffer stays as it was. Writing always writes the full size.
#pragma once

#include <cstdint>
#include <string>

#include "par_data_orvw.h"

namespace plat::win {
class CWinApp;
}

namespace orvw {

inline constexpr std::int32_t kSectionPathKat = 0;
inline constexpr std::int32_t kSectionVievWnd = 1;
inline constexpr std::int32_t kSectionTypeKat = 2;
inline constexpr std::int32_t kSectionWndAllKat = 3;
inline constexpr std::int32_t kSectionParOrvw = 4;
inline constexpr std::int32_t kSectionParGlobal = 5;

class SettingsStore {
  public:
    // The store keeps its values in the profile of `app`, which must outlive it.
    explicit SettingsStore(plat::win::CWinApp& app) : app_(app) {}

    // Start-up: sets the registry key, reads parGlobalOrvw from ParGlobal (0 when missing),
    // zeroes the block and reads its eleven values from ParOrvw, each value missing or of
    // another size getting its defaults. The position of the main window is clamped to the
    // screen when it was read; then every value is brought into the range the settings pages
    // accept.
    void load(ParDataOrvw& data, std::uint32_t& parGlobal);
    // Writes the eleven values to ParOrvw with their full sizes; false when one failed.
    bool save(const ParDataOrvw& data);

    // Fills `buffer` only when the value exists with exactly `size` bytes. A null `name` takes
    // the catalogue's name for a catalogue selector; false for an unknown selector.
    bool readValue(std::int32_t selector, void* buffer, std::uint32_t size, const char* name);
    bool writeValue(std::int32_t selector, const void* buffer, std::uint32_t size,
                    const char* name);

    // The key below the application's key for a selector ("AllUser\ParOrvw", "ParGlobal",
    // "AllUser\KatWnd"); "" for a selector without a section.
    std::string sectionOf(std::int32_t selector) const;
    // The value name used for `selector` and `name`; "" when there is none.
    std::string valueNameOf(std::int32_t selector, const char* name) const;

    // The running parGlobalOrvw (0 until load()).
    std::uint32_t parGlobal() const { return parGlobal_; }

  private:
    // Sets the application's registry key once: upper-cased name, maker string kStrMaker.
    void ensureKey();
    std::string userPart() const;

    plat::win::CWinApp& app_;
    std::uint32_t parGlobal_ = 0;
};

}  // namespace orvw
