// The tree of the microchip catalogue dialogs: the tree control with the catalogue's images
// (image 0 the catalogue, 1 a section, 2 a symbol) and its filling from a table of contents.
#pragma once

#include "dialogs/tree_window_orv.h"
#include "microchips/mikros_katalog_file.h"
#include "win/tree_items.h"

namespace orvw2 {

class KatalogTree {
  public:
    KatalogTree(plat::win::TWindow* parent, int id);
    // Takes the images back from the control before the control goes.
    ~KatalogTree();
    KatalogTree(const KatalogTree&) = delete;
    KatalogTree& operator=(const KatalogTree&) = delete;

    orvw::TTreeWindowOrv* control() const { return tree_; }
    plat::win::TreeItems* items() const { return tree_->items(); }

    // Empties the tree and shows `oglav` under its top item (expanded and selected); answers
    // the top item, 0 while the control has no items.
    plat::win::HTREEITEM Fill(const OglavKatMikros& oglav);

    // The answer to the tree's TVN_ITEMEXPANDING notification `hdr`: the top item `top`
    // cannot be collapsed (1 refuses).
    static plat::win::LRESULT RefuseTopCollapse(plat::win::NMHDR& hdr, plat::win::HTREEITEM top);

  private:
    orvw::TTreeWindowOrv* tree_;
    plat::win::ImageList images_;
};

}  // namespace orvw2
