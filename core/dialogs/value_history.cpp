#include "dialogs/value_history.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "dialogs/dialog_baza.h"
#include "fs/fs.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "win/menu.h"

namespace orvw {

std::string ValueHistoryPath(int templateId, int editIndex) {
    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    folder[sizeof folder - 1] = 0;
    if (!folder[0]) return {};
    // The file name pattern of the histories, "%i_%i.ept".
    std::string format = orvw2String(orvw2::kStrHistoryNameFormat);
    if (format.empty()) return {};
    char name[64] = {};
    // The pattern is the library's own string with two whole-number fields.
    int n = std::snprintf(name, sizeof name, format.c_str(), templateId, editIndex + 1);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof name) return {};
    return std::string(folder) + name;
}

std::string_view ValueHistoryText(std::string_view text) {
    return text.substr(0, kValueHistoryTextMax);
}

std::vector<std::string> ReadValueHistory(std::string_view path) {
    std::vector<std::string> lines;
    if (path.empty()) return lines;
    std::ifstream in = plat::fs::openRead(path);
    if (!in.is_open()) return lines;
    // A line keeps one character past the most a value has, to tell a carriage return that ends
    // it; the rest of a longer line is passed over, however long it runs.
    std::string line;
    bool any = false;
    const auto finish = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kValueHistoryTextMax) line.resize(kValueHistoryTextMax);
        lines.push_back(std::move(line));
        line.clear();
    };
    for (char c; in.get(c);) {
        any = true;
        if (c == '\n') {
            finish();
            any = false;
        } else if (line.size() <= kValueHistoryTextMax) {
            line.push_back(c);
        }
    }
    if (any) finish();
    return lines;
}

bool RecordValueHistory(std::string_view path, std::string_view value) {
    value = ValueHistoryText(value);
    if (path.empty() || value.empty()) return false;
    if (value.find_first_of("\r\n") != std::string_view::npos) return false;
    std::vector<std::string> lines = ReadValueHistory(path);
    if (std::find(lines.begin(), lines.end(), value) != lines.end()) return true;
    // The file is written whole beside the old one and renamed over it, as every other file of
    // the library is: a full disk leaves the history as it was, or none at all, never an empty
    // or a cut one. A file that is there but cannot be read is left alone.
    std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) {
        if (plat::fs::exists(path)) return false;
        bytes.emplace();
    }
    if (!bytes->empty()) *bytes += "\r\n";
    *bytes += value;
    return plat::fs::writeFileAtomic(path, *bytes);
}

std::vector<std::string> ValueHistoryMenuValues(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& s) { return s.empty(); });
    return lines;
}

plat::win::HMENU CreateValueHistoryMenu(const std::vector<std::string>& values) {
    if (values.empty()) return 0;
    plat::win::HMENU menu = plat::win::CreatePopupMenu();
    for (std::size_t k = 0; k < values.size(); ++k) {
        // The first column holds 15 items, every further one 16.
        bool newColumn = k + 1 > kValueHistoryFirstColumn &&
                         (k + 1 - kValueHistoryFirstColumn) % (kValueHistoryFirstColumn + 1) == 1;
        plat::win::UINT flags =
            plat::win::MF_STRING | (newColumn ? plat::win::MF_MENUBARBREAK : 0u);
        plat::win::AppendMenu(menu, flags, kValueHistoryFirstCommand + k, values[k]);
    }
    return menu;
}

}  // namespace orvw
