// The file and folder choosers of the library's dialogs, titled with the library's strings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dialogs/open_save_data.h"
#include "win/types.h"

namespace plat::win {
class TWindow;
}

namespace orvw {

// Folder buffers handed to BrowseFolderDlg hold at least this many bytes (a full path of the
// platform and its zero).
inline constexpr std::size_t kMaxFolderPath = 260;

// Runs the platform's file-open (or file-save) chooser owned by `parent` (may be null) with the
// title of string `titleId` over `data`. True on OK, `data` then holding the chosen path and
// filter; on Cancel `data` is left as it was.
bool OpenFileDlg(plat::win::TWindow* parent, std::int32_t titleId, TOpenSaveDialog::TData& data);
bool SaveFileDlg(plat::win::TWindow* parent, std::int32_t titleId, TOpenSaveDialog::TData& data);

// Runs the folder browser (file-system folders only) owned by `owner` with the title of string
// `titleId`, the folder in `path` preselected. True when a folder was chosen whose path fits
// `path` (kMaxFolderPath bytes with its zero) and is not empty; it is then in `path`. Otherwise
// `path` stays as it was.
bool BrowseFolderDlg(plat::win::HWND owner, std::int32_t titleId, char* path);

}  // namespace orvw
