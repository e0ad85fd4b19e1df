/*
 * Moves the settings block between memory and the application's registry profile, one binary value
 * per part. load and save walk the same table of names, offsets and sizes, and go through
 * readValue and writeValue, which turn a selector into a section and a value name and set the
 * registry key on first use. The running parGlobal_ decides which user's section is addressed, so
 * load settles it before it touches the block. A value that cannot be read falls back to its own
 * default without affecting the others.
 */
#include "settings/settings_store.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "orvw_ids.h"
#include "res/resources.h"
#include "settings/settings_clamp.h"
#include "settings/settings_defaults.h"
#include "text/letter_case.h"
#include "win/mfc/cwinapp.h"
#include "win/system.h"

namespace orvw {

namespace {

constexpr std::size_t kMaxUserName = 256;

// Section names of the selectors 0..5.
constexpr std::array<int, 6> kSectionStrings{kStrSectionPathKat, kStrSectionVievWnd,
                                             kStrSectionTypeKat, kStrSectionWndAllKat,
                                             kStrSectionParOrvw, kStrSectionParGlobal};

// The eleven values of the block in block order, with the string of their value name.
struct BlockValue {
    // The offset and size address the part as raw bytes inside ParDataOrvw, and the size is also
    // the exact length a stored value must have.
    int nameString;
    std::size_t offset;
    std::size_t size;
};
constexpr std::array<BlockValue, 11> kBlockValues{{
    {kStrValueParOgl, offsetof(ParDataOrvw, parOgl), sizeof(ParOgl)},
    {kStrValueParKat, offsetof(ParDataOrvw, parKat), sizeof(ParKat)},
    {kStrValueParParamWnd, offsetof(ParDataOrvw, parParamWnd), sizeof(ParParamWnd)},
    {kStrValueParDrawWnd, offsetof(ParDataOrvw, parDrawWnd), sizeof(ParDrawWnd)},
    {kStrValueParHotWnd, offsetof(ParDataOrvw, parHotWnd), sizeof(ParHotWnd)},
    {kStrValueParKatPolz, offsetof(ParDataOrvw, parKatPolz), sizeof(ParKatPolz)},
    {kStrValueParEditObozn, offsetof(ParDataOrvw, parEditObozn), sizeof(ParEditObozn)},
    {kStrValueParDrawObozn, offsetof(ParDataOrvw, parDrawObozn), sizeof(ParDrawObozn)},
    {kStrValueParTextObNoStil, offsetof(ParDataOrvw, parTextObNoStil), sizeof(ParTextObNoStil)},
    {kStrValueParStilObozn, offsetof(ParDataOrvw, parStilObozn), sizeof(ParStilObozn)},
    {kStrValueParPrivObozn, offsetof(ParDataOrvw, parPrivObozn), sizeof(ParPrivObozn)},
}};
// The last row must end where the block ends, so a part appended to ParDataOrvw without a row here
// stops the build.
static_assert(kBlockValues.back().offset + kBlockValues.back().size == sizeof(ParDataOrvw));

std::string text(int id) {
    return plat::res::stringOr(kModule, id);
}

// Also the bounds check for indexing kSectionStrings: 0 to 5 pass, while -1 and a catalogue id
// such as 1100 do not.
bool isNamedSection(std::int32_t selector) {
    return selector >= kSectionPathKat && selector <= kSectionParGlobal;
}

}  // namespace

// Both names are in place before SetRegistryKey is called. An empty application name is replaced
// by kModule, and once a key exists later calls change nothing.
void SettingsStore::ensureKey() {
    if (app_.hasRegistryKey()) return;
    std::string name = app_.m_pszAppName.empty() ? std::string(kModule) : app_.m_pszAppName;
    app_.m_pszAppName = plat::text::toUpper(name);
    app_.m_pszProfileName = app_.m_pszAppName;
    app_.SetRegistryKey(text(kStrMaker));
}

std::string SettingsStore::userPart() const {
    if (parGlobal_ == 1) {
        // A name that cannot be read as Windows would read it (too long, or one that would
        // name a key further down) falls back to the section of all users.
        const std::string user = plat::win::GetUserName();
        // A backslash separates registry keys, so a name containing one would address a deeper
        // key. A name of 256 bytes is still taken; 257 falls back.
        if (!user.empty() && user.size() <= kMaxUserName && user.find('\\') == std::string::npos)
            return user + "\\";
    }
    return text(kStrAllUser);
}

std::string SettingsStore::sectionOf(std::int32_t selector) const {
    // ParGlobal is answered before userPart() is asked, because its value decides what the user
    // part is.
    if (selector == kSectionParGlobal) return text(kSectionStrings[kSectionParGlobal]);
    const int id =
        isNamedSection(selector) ? kSectionStrings[static_cast<std::size_t>(selector)] : kStrKatWnd;
    return userPart() + text(id);
}

std::string SettingsStore::valueNameOf(std::int32_t selector, const char* name) const {
    // A given name wins for any selector, even an empty one, which readValue and writeValue then
    // refuse. Sections 0 to 5 have no name of their own, so they need one from the caller.
    if (name) return name;
    if (isNamedSection(selector)) return {};
    // A catalogue's window is stored under the catalogue's name: its string after the first
    // line break (the whole string when it has none).
    const std::string catalogue = text(selector);
    // Only the first line break counts: "A\nB" gives "B", and "A\nB\nC" gives "B\nC".
    const std::size_t br = catalogue.find('\n');
    return br == std::string::npos ? catalogue : catalogue.substr(br + 1);
}

bool SettingsStore::readValue(std::int32_t selector, void* buffer, std::uint32_t size,
                              const char* name) {
    const std::string entry = valueNameOf(selector, name);
    if (!buffer || entry.empty()) return false;
    ensureKey();
    const auto bytes = app_.GetProfileBinary(sectionOf(selector), entry);
    // The length is checked before the copy, so a value of another size neither overruns the
    // buffer nor fills it in part.
    if (!bytes || bytes->size() != size) return false;
    std::memcpy(buffer, bytes->data(), size);
    return true;
}

bool SettingsStore::writeValue(std::int32_t selector, const void* buffer, std::uint32_t size,
                               const char* name) {
    const std::string entry = valueNameOf(selector, name);
    if (!buffer || entry.empty()) return false;
    ensureKey();
    // The view carries an explicit length, so zero bytes inside the value do not cut it short.
    return app_.WriteProfileBinary(sectionOf(selector), entry,
                                   std::string_view(static_cast<const char*>(buffer), size));
}

void SettingsStore::load(ParDataOrvw& data, std::uint32_t& parGlobal) {
    ensureKey();

    // Reset first, so that a missing or wrongly sized value leaves 0 even when load() runs again.
    parGlobal_ = 0;
    std::uint32_t stored = 0;
    const std::string globalName = text(kStrParGlobalName);
    if (readValue(kSectionParGlobal, &stored, sizeof stored, globalName.c_str()))
        parGlobal_ = clampParGlobal(stored);
    parGlobal = parGlobal_;

    std::memset(&data, 0, sizeof data);
    const ParDataOrvw defaults = defaultSettings();
    auto* block = reinterpret_cast<unsigned char*>(&data);
    const auto* fallback = reinterpret_cast<const unsigned char*>(&defaults);
    for (const BlockValue& v : kBlockValues) {
        const std::string valueName = text(v.nameString);
        const bool read = readValue(kSectionParOrvw, block + v.offset,
                                    static_cast<std::uint32_t>(v.size), valueName.c_str());
        if (!read) {
            std::memcpy(block + v.offset, fallback + v.offset, v.size);
        } else if (v.offset == offsetof(ParDataOrvw, parOgl)) {
            // The other windows clamp their own stored positions when they open.
            std::int32_t x = data.parOgl.xPos, y = data.parOgl.yPos;
            // The position goes through local copies because clampToScreen takes pointers, and the
            // fields belong to packed records. A stored x of 3000 on a screen 1920 wide becomes
            // 1900.
            clampToScreen(&x, &y);
            data.parOgl.xPos = x;
            data.parOgl.yPos = y;
        }
    }
    // Runs after the loop so that it covers the parts read and the parts defaulted; the position
    // set above is not touched again.
    clampSettings(data);
}

bool SettingsStore::save(const ParDataOrvw& data) {
    const auto* block = reinterpret_cast<const unsigned char*>(&data);
    bool all = true;
    for (const BlockValue& v : kBlockValues) {
        const std::string valueName = text(v.nameString);
        // The write stands before "&& all", so the remaining values are still written after one
        // fails. The other way round, the first failure would skip them.
        all = writeValue(kSectionParOrvw, block + v.offset, static_cast<std::uint32_t>(v.size),
                         valueName.c_str()) &&
              all;
    }
    return all;
}

}  // namespace orvw
