// The connector table's named texts orvw_tr.ept on any bytes: the names of the first style
// the file names listed, every listed record read with one to three columns into numbered rows,
// and the first record of a style deleted, which no longer lists it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "connectors/tabl_raz_subdialogs.h"
#include "fuzz_file.h"
#include "support/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("orvw_tr.ept");
    static const std::string copy = fuzzfile::tempPath("orvw_tr.tmp");
    fuzzfile::writeInput(path, data, size);
    // The style: the line after the first name line ("S" when there is none).
    std::string style = "S";
    const std::vector<std::string> lines =
        orvw::SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] == '#') {
            style = lines[i + 1];
            break;
        }
    const std::vector<std::string> names = orvw2::ReadTablRazTextNames(path, style);
    std::size_t read = 0;
    for (const std::string& name : names) {
        if (++read > 16) break;
        for (int columns = 1; columns <= 3; ++columns) {
            plat::win::ListViewItems rows;
            if (orvw2::ReadTablRazText(path, name, style, &rows, columns) !=
                orvw2::TablRazTextResult::Ok)
                std::abort();
            for (std::size_t r = 0; r < rows.rows.size(); ++r)
                if (rows.text(static_cast<int>(r), 0) != std::to_string(r + 1) ||
                    rows.rows[r].texts.size() != static_cast<std::size_t>(columns) + 1)
                    std::abort();
        }
    }
    if (!names.empty() && orvw2::DeleteTablRazText(path, copy, names.front(), style) ==
                              orvw2::TablRazTextResult::Ok) {
        for (const std::string& left : orvw2::ReadTablRazTextNames(path, style))
            if (left == names.front()) std::abort();
    }
    orvw2::ReadTablRazTextNames(path, "");
    return 0;
}
