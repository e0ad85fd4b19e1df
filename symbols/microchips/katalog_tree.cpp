/*
 * Fills the catalogue tree and lends its image list to the tree control for as long as this object
 * lives.
 */
#include "microchips/katalog_tree.h"

#include <string>

#include "orvw2_ids.h"
#include "win/control.h"

namespace orvw2 {

namespace {

constexpr int kImageWidth = 16;
constexpr std::uint32_t kTransparent = 0xFFFFFF;

}  // namespace

KatalogTree::KatalogTree(plat::win::TWindow* parent, int id)
    : tree_(new orvw::TTreeWindowOrv(parent, id, kModule)),
      images_{std::string(kModule), kBmpIdElementTree, kImageWidth, kTransparent} {}

KatalogTree::~KatalogTree() {
    // Images are withdrawn only if they are still this object's own, so a list set by someone else
    // stays in place.
    if (plat::win::TreeItems* it = tree_->items())
        if (it->normalImages == &images_) it->normalImages = nullptr;
    delete tree_;
}

plat::win::HTREEITEM KatalogTree::Fill(const OglavKatMikros& oglav) {
    plat::win::TreeItems* it = tree_->items();
    if (!it) return 0;
    it->clear();
    it->normalImages = &images_;
    return FillTreeOglav(*it, oglav);
}

plat::win::LRESULT KatalogTree::RefuseTopCollapse(plat::win::NMHDR& hdr, plat::win::HTREEITEM top) {
    const auto& nm = reinterpret_cast<plat::win::NMTREEVIEW&>(hdr);
    // Expanding, and collapsing a lower item, give 0 and go ahead.
    return nm.action == plat::win::TVE_COLLAPSE && nm.itemNew == top ? 1 : 0;
}

}  // namespace orvw2
