// The transfer buffer: a record moved into a dialog's controls when it opens and read back
// from them when it closes with OK.
//
// The record is the controls' data one after another without gaps, in the order the fields
// were added (the order the dialog's control objects were made): a 32-bit little-endian word
// per radio button and check box (0 unchecked, 1 checked, 2 grey), and per edit its text,
// zero-terminated, in a field of its limit + 1 bytes. Reading back fills the rest of an edit's
// field with zeros so that equal dialogs give equal records. Further kinds of field (a
// combo box's list, a subclass's own data) are added as custom fields behind the others.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "win/types.h"

namespace plat::win {

struct TransferField {
    int id = 0;            // the control, a direct child of the dialog
    std::size_t size = 0;  // bytes in the record
    // Into the control from the record, and out of the control into the record.
    std::function<void(HWND control, const unsigned char* in)> set;
    std::function<void(HWND control, unsigned char* out)> get;
};

class Transfer {
  public:
    void add(TransferField f) { fields_.push_back(std::move(f)); }
    // A field for the control `id` by its kind (radio, check box or edit, which must have a
    // limit); throws std::invalid_argument for other kinds or an edit without a limit.
    void addControl(HWND dialog, int id);
    // Fields for every radio, check box and edit of the dialog in creation order, the radios
    // and check boxes first as the parameter records want them.
    void addAll(HWND dialog);

    static TransferField checkField(int id);
    static TransferField editField(int id, int limitChars);

    bool empty() const { return fields_.empty(); }
    std::size_t size() const;
    const std::vector<TransferField>& fields() const { return fields_; }

    void fill(HWND dialog, const void* record) const;  // record -> controls
    void read(HWND dialog, void* record) const;        // controls -> record

  private:
    std::vector<TransferField> fields_;
};

}  // namespace plat::win
