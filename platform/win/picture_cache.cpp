#include "win/picture_cache.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "win/bitmap_decode.h"

namespace plat::win {

namespace {

// The light grey of a bitmap that has no pixels of its own.
constexpr std::uint32_t kSurface = 0xC0C0C0;
constexpr int kNoFileSize = 16;

std::size_t combined(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A hash of a file's bytes, taken eight at a time from its first and last 128 bytes and its
// size: a look-up hashes the file each time a bitmap loads it, so the hash costs the same however
// long the file; files alike in those bytes are told apart by all their bytes when looked up.
std::size_t hashOfBytes(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    constexpr std::size_t kEnds = 128;
    std::uint64_t h = 0xcbf29ce484222325ULL ^ bytes.size();
    const auto take = [&](std::string_view part) {
        std::size_t at = 0;
        for (; at + 8 <= part.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, part.data() + at, 8);
            h = (h ^ word) * kPrime;
        }
        for (; at < part.size(); ++at) h = (h ^ static_cast<unsigned char>(part[at])) * kPrime;
    };
    if (bytes.size() <= 2 * kEnds) {
        take(bytes);
    } else {
        take(bytes.substr(0, kEnds));
        take(bytes.substr(bytes.size() - kEnds));
    }
    // The high bits mixed into the low ones, which pick the table's slot.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

}  // namespace

std::vector<std::uint32_t> stretchPixels(std::span<const std::uint32_t> from, int width, int height,
                                         int toWidth, int toHeight) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(toWidth) *
                                   static_cast<std::size_t>(toHeight));
    std::size_t at = 0;
    for (int y = 0; y < toHeight; ++y)
        for (int x = 0; x < toWidth; ++x)
            out[at++] = from[stretchedFrom(x, y, width, height, toWidth, toHeight)];
    return out;
}

PictureCache::PictureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

void PictureCache::clear() {
    order_.clear();
    byHash_.clear();
    bytes_ = 0;
}

std::size_t PictureCache::hashOf(const Key& k) {
    std::size_t h = k.fileHash;
    for (const PixelMapping& m : k.map)
        h = combined(h, (static_cast<std::size_t>(m.from) << 32) | m.to);
    h = combined(h, static_cast<std::size_t>(static_cast<std::uint32_t>(k.width)));
    return combined(h, static_cast<std::size_t>(static_cast<std::uint32_t>(k.height)));
}

bool PictureCache::matches(const CachedPicture& p, const Key& k) {
    if (p.fileHash != k.fileHash || p.stretchedWidth != k.width || p.stretchedHeight != k.height ||
        !std::equal(p.map.begin(), p.map.end(), k.map.begin(), k.map.end()))
        return false;
    // The file's own bytes, or another file of the same bytes.
    const std::string_view own = *p.file;
    return (own.data() == k.file.data() && own.size() == k.file.size()) || own == k.file;
}

std::size_t PictureCache::bytesOf(const CachedPicture& p) {
    return sizeof(CachedPicture) + p.file->size() + p.map.size() * sizeof(PixelMapping) +
           p.rgb.size() * sizeof(std::uint32_t);
}

PictureRef PictureCache::find(const Key& k, std::size_t hash) {
    const auto [first, last] = byHash_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (matches(*it->second->second, k)) {
            order_.splice(order_.begin(), order_, it->second);
            return it->second->second;
        }
    return nullptr;
}

PictureRef PictureCache::keep(std::shared_ptr<CachedPicture> p, std::size_t hash) {
    PictureRef kept = std::move(p);
    if (kept->rgb.size() > kLargestKept) return kept;
    bytes_ += bytesOf(*kept);
    order_.emplace_front(hash, kept);
    byHash_.emplace(hash, order_.begin());
    while (bytes_ > budget_ && order_.size() > 1) {
        const auto oldest = std::prev(order_.end());
        const auto [first, last] = byHash_.equal_range(oldest->first);
        for (auto it = first; it != last; ++it)
            if (it->second == oldest) {
                byHash_.erase(it);
                break;
            }
        bytes_ -= bytesOf(*oldest->second);
        order_.erase(oldest);
    }
    return kept;
}

PictureRef PictureCache::mapped(std::string_view file, std::span<const PixelMapping> map) {
    const Key key{file, hashOfBytes(file), map, 0, 0};
    const std::size_t hash = hashOf(key);
    if (PictureRef found = find(key, hash)) return found;
    auto p = std::make_shared<CachedPicture>();
    p->fileHash = key.fileHash;
    p->map.assign(map.begin(), map.end());
    // A mapped picture is made from the file decoded when the cache has that, else from the
    // file itself: the pictures a bitmap does not show are not kept for it.
    const Key plainKey{file, key.fileHash, {}, 0, 0};
    const PictureRef plain = map.empty() ? nullptr : find(plainKey, hashOf(plainKey));
    if (plain) {
        p->file = plain->file;
        p->width = plain->width;
        p->height = plain->height;
        p->rgb = plain->rgb;
    } else {
        p->file = std::make_shared<const std::string>(file);
        if (std::optional<BitmapPixels> decoded = decodeBitmap(file)) {
            p->width = decoded->width;
            p->height = decoded->height;
            p->rgb = std::move(decoded->rgb);
        } else {
            p->width = p->height = kNoFileSize;
            p->rgb.assign(kNoFileSize * kNoFileSize, kSurface);
        }
    }
    for (std::uint32_t& px : p->rgb) {
        const auto m = std::find_if(map.begin(), map.end(),
                                    [px](const PixelMapping& e) { return e.from == px; });
        if (m != map.end()) px = m->to;
    }
    return keep(std::move(p), hash);
}

PictureRef PictureCache::stretched(const PictureRef& from, int width, int height) {
    if (!from || width <= 0 || height <= 0) return nullptr;
    if (width == from->width && height == from->height) return from;
    // A picture stretched already is stretched by the one who draws it: the same size reached
    // through another is another picture.
    if (from->stretchedWidth != 0) return nullptr;
    const Key key{*from->file, from->fileHash, from->map, width, height};
    const std::size_t hash = hashOf(key);
    if (PictureRef found = find(key, hash)) return found;
    auto p = std::make_shared<CachedPicture>();
    p->file = from->file;
    p->fileHash = from->fileHash;
    p->map = from->map;
    p->stretchedWidth = p->width = width;
    p->stretchedHeight = p->height = height;
    p->rgb = stretchPixels(from->rgb, from->width, from->height, width, height);
    return keep(std::move(p), hash);
}

PictureCache& pictureCache() {
    static PictureCache& cache = *new PictureCache;
    return cache;
}

}  // namespace plat::win
