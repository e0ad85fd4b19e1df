#include "dialogs/file_choosers.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "fs/wildcard.h"
#include "support/orvw2_strings.h"
#include "win/choosers.h"
#include "win/owl/twindow.h"

namespace orvw {

namespace {

constexpr std::size_t kTitleChars = 127;
// File-system folders only; computers may be browsed.
constexpr plat::win::UINT kBrowseOptions =
    plat::win::BIF_RETURNONLYFSDIRS | plat::win::BIF_BROWSEFORCOMPUTER;

std::string title(std::int32_t id) {
    std::string t = orvw2String(id);
    if (t.size() > kTitleChars) t.resize(kTitleChars);
    return t;
}

// The patterns of a filter string, one entry a filter: "desc|*.a;*.b|desc|*.c|".
std::vector<std::string_view> filterPatterns(std::string_view filter) {
    std::vector<std::string_view> parts;
    while (!filter.empty()) {
        const std::size_t bar = filter.find('|');
        parts.push_back(filter.substr(0, bar));
        if (bar == std::string_view::npos) break;
        filter.remove_prefix(bar + 1);
    }
    std::vector<std::string_view> patterns;
    for (std::size_t i = 1; i < parts.size(); i += 2) patterns.push_back(parts[i]);
    return patterns;
}

bool matchesAny(std::string_view name, std::string_view patterns) {
    while (true) {
        const std::size_t semi = patterns.find(';');
        if (plat::fs::matchWildcard(name, patterns.substr(0, semi))) return true;
        if (semi == std::string_view::npos) return false;
        patterns.remove_prefix(semi + 1);
    }
}

// The person answers with a path only, so the chosen filter is the one the name belongs to:
// the filter shown first when the name matches it, else the first one it matches.
int chosenFilter(std::string_view filter, std::string_view fileName, int shown) {
    const std::vector<std::string_view> patterns = filterPatterns(filter);
    if (shown >= 1 && shown <= static_cast<int>(patterns.size()) &&
        matchesAny(fileName, patterns[shown - 1]))
        return shown;
    for (std::size_t i = 0; i < patterns.size(); ++i)
        if (matchesAny(fileName, patterns[i])) return static_cast<int>(i + 1);
    return shown;
}

bool runFileChooser(plat::win::TWindow* parent, std::int32_t titleId, TOpenSaveDialog::TData& data,
                    bool save) {
    plat::win::OPENFILENAME ofn;
    ofn.owner = parent ? parent->GetHandle() : 0;
    ofn.title = title(titleId);
    ofn.filter = data.Filter;
    ofn.filterIndex = data.FilterIndex;
    ofn.initialDir = data.InitialDir;
    ofn.file = data.FileName;
    ofn.defExt = data.DefExt;
    ofn.flags = data.Flags;
    const bool ok = save ? plat::win::GetSaveFileName(ofn) : plat::win::GetOpenFileName(ofn);
    if (!ok) return false;
    data.FileName = ofn.file;
    data.FilterIndex = chosenFilter(ofn.filter, ofn.fileTitle, ofn.filterIndex);
    return true;
}

}  // namespace

bool OpenFileDlg(plat::win::TWindow* parent, std::int32_t titleId, TOpenSaveDialog::TData& data) {
    return runFileChooser(parent, titleId, data, false);
}

bool SaveFileDlg(plat::win::TWindow* parent, std::int32_t titleId, TOpenSaveDialog::TData& data) {
    return runFileChooser(parent, titleId, data, true);
}

bool BrowseFolderDlg(plat::win::HWND owner, std::int32_t titleId, char* path) {
    plat::win::BROWSEINFO bi;
    bi.owner = owner;
    bi.title = title(titleId);
    bi.flags = kBrowseOptions;
    bi.initialFolder = path;
    if (!plat::win::SHBrowseForFolder(bi)) return false;
    // A path the caller's buffer cannot take whole is no path at all.
    if (bi.path.empty() || bi.path.size() >= kMaxFolderPath) return false;
    std::memcpy(path, bi.path.c_str(), bi.path.size() + 1);
    return true;
}

}  // namespace orvw
