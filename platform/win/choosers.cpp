#include "win/choosers.h"

#include <cstdio>

#include "fs/file_ops.h"
#include "text/cp1251.h"
#include "user/journal.h"
#include "user/person.h"
#include "win/fonts.h"
#include "win/messages.h"
#include "win/msgbox.h"

namespace plat::win {

namespace {

std::string nameOf(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string folderOf(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string{} : path.substr(0, cut);
}

bool chooseFile(OPENFILENAME& ofn, bool save) {
    auto& j = plat::user::journal();
    const char* topic = save ? "save-file" : "open-file";
    plat::user::FileQuestion q{save, ofn.title, ofn.filter, ofn.initialDir, ofn.file};
    for (int attempt = 0; attempt < kChooserRetries; ++attempt) {
        std::optional<std::string> answer = plat::user::current().chooseFile(q);
        if (!answer || answer->empty()) {
            j.write(topic, "cancelled");
            return false;
        }
        std::string path = *answer;
        if (!ofn.defExt.empty() && nameOf(path).find('.') == std::string::npos)
            path += "." + ofn.defExt;
        std::string folder = folderOf(path);
        if ((ofn.flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folder.empty() &&
            !plat::fs::isDirectory(folder)) {
            j.write(topic, "\"" + plat::text::u8(path) + "\" refused: the folder does not exist");
            continue;
        }
        if ((ofn.flags & OFN_FILEMUSTEXIST) && !plat::fs::isFile(path)) {
            j.write(topic, "\"" + plat::text::u8(path) + "\" refused: the file does not exist");
            continue;
        }
        if (save && (ofn.flags & OFN_OVERWRITEPROMPT) && plat::fs::exists(path)) {
            std::string text = path + plat::text::cp(" уже существует.\nЗаменить?");
            if (MessageBox(ofn.owner, text, ofn.title, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
                continue;
        }
        ofn.file = path;
        ofn.fileTitle = nameOf(path);
        j.write(topic, "\"" + plat::text::u8(path) + "\"");
        return true;
    }
    j.write(topic, "given up after refused answers");
    return false;
}

}  // namespace

bool GetOpenFileName(OPENFILENAME& ofn) {
    return chooseFile(ofn, false);
}
bool GetSaveFileName(OPENFILENAME& ofn) {
    return chooseFile(ofn, true);
}

bool SHBrowseForFolder(BROWSEINFO& bi) {
    auto& j = plat::user::journal();
    plat::user::FolderQuestion q{bi.title, bi.initialFolder};
    for (int attempt = 0; attempt < kChooserRetries; ++attempt) {
        std::optional<std::string> answer = plat::user::current().chooseFolder(q);
        if (!answer || answer->empty()) {
            j.write("folder", "cancelled");
            return false;
        }
        if ((bi.flags & BIF_RETURNONLYFSDIRS) && !plat::fs::isDirectory(*answer)) {
            j.write("folder", "\"" + plat::text::u8(*answer) + "\" refused: not a folder");
            continue;
        }
        bi.path = *answer;
        j.write("folder", "\"" + plat::text::u8(bi.path) + "\"");
        return true;
    }
    j.write("folder", "given up after refused answers");
    return false;
}

std::array<COLORREF, 16>& customColours() {
    static std::array<COLORREF, 16> c = [] {
        std::array<COLORREF, 16> a;
        a.fill(RGB(255, 255, 255));
        return a;
    }();
    return c;
}

bool ChooseColor(CHOOSECOLOR& cc) {
    COLORREF initial = (cc.flags & CC_RGBINIT) ? cc.rgbResult : 0;
    std::optional<std::uint32_t> answer = plat::user::current().chooseColour(initial);
    if (!answer) {
        plat::user::journal().write("colour", "cancelled");
        return false;
    }
    cc.rgbResult = *answer & 0x00FFFFFFu;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", cc.rgbResult);
    plat::user::journal().write("colour", hex);
    return true;
}

bool ChooseFont(CHOOSEFONT& cf) {
    auto& j = plat::user::journal();
    std::optional<std::string> answer = plat::user::current().chooseFont(cf.faceName);
    if (!answer) {
        j.write("font", "cancelled");
        return false;
    }
    const FontFamily* f = findFontFamily(*answer);
    if (!f || ((cf.flags & CF_TTONLY) && f->type != TRUETYPE_FONTTYPE)) {
        j.write("font", "\"" + plat::text::u8(*answer) + "\" refused: no such font");
        return false;
    }
    cf.faceName = f->name;
    j.write("font", "\"" + plat::text::u8(f->name) + "\"");
    return true;
}

}  // namespace plat::win
