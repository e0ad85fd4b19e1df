// The designation file of the multi-contact button (orvw_knm.ept in the library's system
// folder): named buttons with their button type, link type and contact groups, and the dialog
// that writes, reads and deletes them.
//
// The file is text, lines separated by CR LF, no empty lines and no line end after the last
// one. A record is "#" and its name, the button type as an index 0..6, the link type as an
// index 0..2, then per group its kind 1..6 and its step in general format ("0", "12.5").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "switching/switching_records.h"
#include "win/owl/tcontrols.h"

namespace orvw2 {

// One named designation as the file keeps it.
struct KnMgkDesignation {
    std::string name;               // Windows-1251, without the "#"
    std::uint32_t buttonIndex = 0;  // button type - 1, 0..6
    std::uint32_t linkIndex = 0;    // link type - 1, 0..2
    KontaktList groups;
};

enum class KnMgkFileResult {
    Ok,
    NotFound,    // no record of that name
    OpenFailed,  // the file (or the copy) could not be opened, read or written
    CopyFailed,  // the safety copy before a delete could not be made
    Damaged,     // the record is not whole or holds a value outside its range
};

// The record's lines joined by CR LF, without a line end after the last.
std::string KnMgkRecordText(const KnMgkDesignation& d);
// The step as the file and the list show it: general format, 6 significant digits.
std::string KnMgkStepText(double step);

// The names of the records in file order (the lines that begin with "#", without it, empty
// names left out); empty when the file cannot be read.
std::vector<std::string> ReadKnMgkNames(std::string_view path);
// Adds a record at the end of the file (made when missing), replacing the file as a whole so
// that a failed write leaves it as it was. An empty name, or one with a line end, is Damaged.
KnMgkFileResult AppendKnMgkDesignation(std::string_view path, const KnMgkDesignation& d);
// Reads the record named `name`. `out` is changed only on Ok; a record with a missing or
// malformed line, an index outside its range, a group kind outside 1..6 or a step outside
// 0..100 mm (the range of the dialog's step edit) is Damaged.
KnMgkFileResult ReadKnMgkDesignation(std::string_view path, std::string_view name,
                                     KnMgkDesignation* out);
// Removes the record named `name` with its lines. First the file is copied to `backupPath`;
// when that copy fails nothing else happens (CopyFailed). The rest is written from the copy to
// a new file that replaces the old one at once, so the old file stays whole on any failure.
KnMgkFileResult DeleteKnMgkDesignation(std::string_view path, std::string_view backupPath,
                                       std::string_view name);

// The dialog kDlgKnMgkFile that writes the caller's button under a new name (write mode) or reads a
// named one into it (read mode), and deletes names in either mode.
class TFileKnMgk : public orvw::TDialogBaza {
  public:
    TFileKnMgk(bool readMode, std::string path, std::uint32_t* buttonTypeIndex,
               std::uint32_t* linkTypeIndex, KontaktList* list);
    ~TFileKnMgk() override;

    void SetupWindow() override;
    void CmWrite();
    void CmRead();
    void CmDelete();

    // The safety copy a delete makes (removed with the dialog).
    const std::string& backupPath() const { return backup_; }

  private:
    // The selected entry of the combo box: -1 when none is, or when the person has typed over
    // it (the typed text is then not the entry's).
    int selectedEntry() const;
    std::string comboText() const;

    bool readMode_;
    std::string path_;
    std::uint32_t* buttonIndex_;
    std::uint32_t* linkIndex_;
    KontaktList* list_;
    plat::win::TComboBox names_;
    std::string backup_;
};

}  // namespace orvw2
