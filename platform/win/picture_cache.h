// The pixels of the pictures that bitmaps load from resources: a picture file decoded, its
// colours mapped, and stretched to a size, each made once and shared by every bitmap that shows
// it. A window that opens loads its buttons' pictures afresh each time, as the platform does; the
// pictures it gets are the ones made for the windows before it.
//
// A picture is known by the bytes of its file, its colour map and its size: the same bytes give
// the same pixels, whichever module or id they come from, and a file changed or replaced under
// the same id (its module unloaded and another loaded) is another picture. The pixels never
// change once made; a bitmap that is drawn into takes a copy of its own first. The cache keeps
// the pictures of buttons' sizes, at most a budget of bytes of them, and lets the pictures used
// longest ago go first; a picture let go stays with the bitmaps that show it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat::win {

// Pixels of `from` (0xRRGGBB) are drawn as `to`; the first entry of a map that names a colour
// decides it.
struct PixelMapping {
    std::uint32_t from = 0, to = 0;
    bool operator==(const PixelMapping&) const = default;
};

// One picture: what its file decodes to (16 x 16 pixels of the surface grey for a file that is
// no bitmap, or none), mapped and stretched as it says.
struct CachedPicture {
    std::shared_ptr<const std::string> file;  // the bytes of the picture's file
    std::size_t fileHash = 0;
    std::vector<PixelMapping> map;
    int stretchedWidth = 0, stretchedHeight = 0;  // 0 x 0: the file's own size
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // by row from the top
};
using PictureRef = std::shared_ptr<const CachedPicture>;

// Where in pixels of `width` x `height` the pixel at (x, y) of them stretched onto `toWidth` x
// `toHeight` comes from, as the platform stretches a bitmap: the source pixel its place falls on.
inline std::size_t stretchedFrom(std::int64_t x, std::int64_t y, int width, int height, int toWidth,
                                 int toHeight) {
    return static_cast<std::size_t>(y * height / toHeight * width + x * width / toWidth);
}
// The pixels of `from` (`width` x `height`) stretched so.
std::vector<std::uint32_t> stretchPixels(std::span<const std::uint32_t> from, int width, int height,
                                         int toWidth, int toHeight);

class PictureCache {
  public:
    // The pictures of the windows open and of those opened a little before (a button's picture
    // at its size takes some 2 KiB): little beside what a run holds.
    static constexpr std::size_t kBudgetBytes = std::size_t{256} << 10;
    // A picture of more pixels than a large button's (a splash, a dialog's preview) is shown once
    // at a time: it is made whenever it is asked for and not kept.
    static constexpr std::size_t kLargestKept = 64 * 64;
    explicit PictureCache(std::size_t budgetBytes = kBudgetBytes);
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of a bitmap file's bytes with `map` applied.
    PictureRef mapped(std::string_view file, std::span<const PixelMapping> map);
    // `from` stretched whole onto `width` x `height` pixels (`from` itself at its own size).
    PictureRef stretched(const PictureRef& from, int width, int height);

    // The pictures kept and the bytes they take.
    std::size_t size() const { return order_.size(); }
    std::size_t bytes() const { return bytes_; }
    void clear();

  private:
    struct Key {
        std::string_view file;
        std::size_t fileHash;
        std::span<const PixelMapping> map;
        int width, height;
    };
    static std::size_t hashOf(const Key& k);
    static bool matches(const CachedPicture& p, const Key& k);
    PictureRef find(const Key& k, std::size_t hash);
    PictureRef keep(std::shared_ptr<CachedPicture> p, std::size_t hash);
    static std::size_t bytesOf(const CachedPicture& p);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    // The pictures, the one used last first.
    std::list<std::pair<std::size_t, PictureRef>> order_;
    std::unordered_multimap<std::size_t, std::list<std::pair<std::size_t, PictureRef>>::iterator>
        byHash_;
};

// The cache the bitmaps of the process load their pictures through.
PictureCache& pictureCache();

}  // namespace plat::win
