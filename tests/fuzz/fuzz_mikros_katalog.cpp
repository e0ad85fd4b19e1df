// The microchip catalogue file (.zqj) on any bytes, as the catalogue dialogs use it: its head and
// table of contents read, the dialogs' tree filled from the contents, every symbol's record read
// (its rows' texts end within their fields, and written again it reads back as written), the first
// symbols placed from the file as the person choosing them places them (the designation choice
// confirmed, each part fixed at the origin), and the contents written back from the tree as a
// save writes them: that catalogue reads again and gives the same tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "fuzz_file.h"
#include "fuzz_library.h"
#include "microchips/mikros_katalog_file.h"
#include "microchips/mikros_stored_draw.h"
#include "placement/obj_gr.h"
#include "records.h"
#include "win/tree_items.h"

namespace {

using plat::win::HTREEITEM;
using plat::win::TreeItems;

constexpr std::size_t kPlaced = 4;  // symbols placed from one input
constexpr std::uint32_t kKatalogElement = 1401;

bool endsInField(const char* field, std::size_t size) {
    return std::memchr(field, 0, size) != nullptr;
}

// Whether the items below `a` of one tree and below `b` of another have the same texts, images
// and items below them, in the same order.
bool sameTree(const TreeItems& x, HTREEITEM a, const TreeItems& y, HTREEITEM b) {
    const auto& ca = x.children(a);
    const auto& cb = y.children(b);
    if (ca.size() != cb.size()) return false;
    for (std::size_t i = 0; i < ca.size(); ++i) {
        const TreeItems::Item* ia = x.find(ca[i]);
        const TreeItems::Item* ib = y.find(cb[i]);
        if (!ia || !ib || ia->text != ib->text || ia->image != ib->image ||
            !sameTree(x, ca[i], y, cb[i]))
            return false;
    }
    return true;
}

// The record at `offset` of `bytes`, checked; false when the file refuses it.
bool readRecord(std::string_view bytes, std::int32_t offset, std::int32_t limit) {
    orvw2::MikrosRecord record;
    if (orvw2::ParseMikrosRecord(bytes, offset, limit, record) != orvw2::KatalogStatus::Ok)
        return false;
    // The drawing and the editor take the rows' texts as strings.
    for (const orvw2::TMikros& row : record.rows)
        if (!endsInField(row.inPin, sizeof row.inPin) ||
            !endsInField(row.inLabel, sizeof row.inLabel) ||
            !endsInField(row.outPin, sizeof row.outPin) ||
            !endsInField(row.outLabel, sizeof row.outLabel))
            std::abort();
    // Written as a save writes it (every text with its zero), behind a head, it reads back as
    // it was written.
    const std::string written = orvw2::MikrosRecordBytes(record);
    const std::string again = orvw2::EmptyKatalogBytes() + written;
    orvw2::MikrosRecord reread;
    if (orvw2::ParseMikrosRecord(again, orvw2::kKatalogHeadSize,
                                 static_cast<std::int64_t>(again.size()),
                                 reread) != orvw2::KatalogStatus::Ok ||
        orvw2::MikrosRecordBytes(reread) != written)
        std::abort();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("katalog.zqj");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    orvw2::KatalogMikros katalog;
    if (orvw2::ParseKatalogMikros(bytes, katalog) != orvw2::KatalogStatus::Ok) return 0;
    fuzzlib::useShippedData();
    fuzzlib::freshLibrary(fuzzlib::patientPerson());

    TreeItems tree;
    const HTREEITEM top = orvw2::FillTreeOglav(tree, katalog.oglav);
    if (tree.find(top) == nullptr || tree.selected != top) std::abort();
    for (const HTREEITEM item : tree.walk(false)) {
        const std::intptr_t index = tree.find(item)->data;
        if (item != top && (index < 0 || index >= katalog.oglav.GetItemsInContainer()))
            std::abort();
    }

    std::set<std::int32_t> offsets;
    for (const orvw2::TOglavKatMikros& e : katalog.oglav)
        if (!orvw2::IsSectionEntry(e)) offsets.insert(e.offset);
    std::set<std::int32_t> readable;
    for (const std::int32_t offset : offsets)
        if (readRecord(bytes, offset, katalog.oglavOffset)) readable.insert(offset);

    // Placed as element 1401 places the symbol chosen in its catalogue dialog.
    fuzzfile::writeInput(path, data, size);
    if (lbNewDocument(1, "") != 0) {
        std::size_t placed = 0;
        for (const std::int32_t offset : offsets) {
            if (placed++ == kPlaced) break;
            plat::user::setCurrent(fuzzlib::patientPerson(16));
            orvw::COrvwObjGR obj;
            obj.m_id = kKatalogElement;
            obj.m_mode = orvw::kModeCreate;
            orvw2::DrawOboznMikrosKatalog(path, offset, true);
        }
    }

    // The save's contents: the records kept as they are, the tree's entries behind them.
    orvw2::KatalogImage image{std::string(bytes)};
    if (!orvw2::TruncKatalog(image, katalog.oglavOffset)) std::abort();
    orvw2::SetOglavOffset(image, katalog.oglavOffset);
    std::int32_t level = 0;
    orvw2::WriteOglavKatalog(image, tree, top, katalog.oglav, level);
    orvw2::KatalogMikros again;
    if (orvw2::ParseKatalogMikros(image.bytes, again) != orvw2::KatalogStatus::Ok) std::abort();
    TreeItems reread;
    const HTREEITEM rereadTop = orvw2::FillTreeOglav(reread, again.oglav);
    if (!sameTree(tree, top, reread, rereadTop)) std::abort();
    for (const orvw2::TOglavKatMikros& e : again.oglav)
        if (!orvw2::IsSectionEntry(e) &&
            readRecord(image.bytes, e.offset, again.oglavOffset) != readable.count(e.offset))
            std::abort();
    plat::user::setCurrent(nullptr);
    return 0;
}
