/*
 * Puts the common choosers' questions to the current person and writes accepted answers back into
 * the caller's record. A chooser first opens a waiting scope, whose callback can describe the
 * pending question with the files, folders or fonts on offer, then asks, checks the answer and
 * journals the outcome. The file and folder choosers ask again after a refusal, up to
 * kChooserRetries times; the colour and font choosers ask once. The record changes on acceptance,
 * so a false answer leaves it as the caller filled it.
 */
#include "win/choosers.h"

#include <algorithm>
#include <cstdio>

#include "fs/file_ops.h"
#include "fs/listing.h"
#include "text/cp1251.h"
#include "user/journal.h"
#include "user/person.h"
#include "user/questions.h"
#include "user/waiting.h"
#include "win/fonts.h"
#include "win/messages.h"
#include "win/msgbox.h"

namespace plat::win {

namespace {

std::vector<std::string> utf8(std::vector<std::string> names) {
    for (std::string& n : names) n = plat::text::u8(n);
    return names;
}

// A text without a separator is its own name: C:\docs\a.txt gives a.txt, and a.txt stays whole.
std::string nameOf(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Empty for a bare name, which chooseFile reads as having no folder to check.
std::string folderOf(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string{} : path.substr(0, cut);
}

using plat::text::u8;
using plat::user::WaitingKind;

// The patterns of every entry of a chooser's filter "description|pattern|...", separated by
// ';': the person may show the files of any of them. Every file when there is none.
std::string filterPatterns(const std::string& filter) {
    // For "Texts|*.txt|All|*.*|" the parts at 0 and 12 are descriptions and are skipped; the
    // others join to "*.txt;*.*".
    std::string patterns;
    bool pattern = false;  // the parts alternate: a description, then its patterns
    for (std::size_t at = 0; at < filter.size(); pattern = !pattern) {
        // A last part without its closing bar is still taken: the end of the text stands in for
        // the bar, and stepping one past it ends the loop.
        const std::size_t bar = std::min(filter.find('|', at), filter.size());
        if (pattern && bar > at)
            patterns += (patterns.empty() ? "" : ";") + filter.substr(at, bar - at);
        at = bar + 1;
    }
    return patterns.empty() ? "*" : patterns;
}

plat::user::Waiting fileWaiting(const OPENFILENAME& ofn, const plat::user::FileQuestion& q) {
    // Without a starting folder there is nothing definite to list, so both lists of choices stay
    // empty.
    const bool inAFolder = !ofn.initialDir.empty();
    return plat::user::chooserWaiting(
        WaitingKind::FileChooser, plat::user::describe(q),
        {{"kind", q.save ? "save" : "open"},
         {"title", u8(ofn.title)},
         {"folder", u8(ofn.initialDir)},
         {"filter", u8(ofn.filter)},
         {"name", u8(ofn.file)}},
        "file", "<path>", "file", u8(ofn.initialDir),
        inAFolder ? utf8(plat::fs::listFiles(ofn.initialDir, filterPatterns(ofn.filter)))
                  : std::vector<std::string>{},
        inAFolder ? utf8(plat::fs::listFolders(ofn.initialDir)) : std::vector<std::string>{});
}

// Asks the same question until an answer passes the checks that ofn.flags call for. A refused
// answer uses up one attempt, and so does a declined replacement; an empty answer counts as
// Cancel.
bool chooseFile(OPENFILENAME& ofn, bool save) {
    auto& j = plat::user::journal();
    const char* topic = save ? "save-file" : "open-file";
    plat::user::FileQuestion q{save, ofn.title, ofn.filter, ofn.initialDir, ofn.file};
    // The callback holds references to ofn and q. Since q is declared before the scope, it is
    // destroyed after it and outlives the callback.
    const plat::user::WaitingScope waits(WaitingKind::FileChooser,
                                         [&ofn, &q] { return fileWaiting(ofn, q); });
    for (int attempt = 0; attempt < kChooserRetries; ++attempt) {
        std::optional<std::string> answer = plat::user::current().chooseFile(q);
        if (!answer || answer->empty()) {
            j.write(topic, "cancelled");
            return false;
        }
        std::string path = *answer;
        // The extension goes on before the checks below, so they see the final path. With defExt
        // "txt", "report" becomes "report.txt", while "report.v2" has a point already and stays.
        if (!ofn.defExt.empty() && nameOf(path).find('.') == std::string::npos)
            path += "." + ofn.defExt;
        std::string folder = folderOf(path);
        // A bare name has no folder part and passes here; for OFN_FILEMUSTEXIST the file check
        // below still applies to it.
        if ((ofn.flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folder.empty() &&
            !plat::fs::isDirectory(folder)) {
            j.write(topic, "\"" + plat::text::u8(path) + "\" refused: the folder does not exist");
            continue;
        }
        if ((ofn.flags & OFN_FILEMUSTEXIST) && !plat::fs::isFile(path)) {
            j.write(topic, "\"" + plat::text::u8(path) + "\" refused: the file does not exist");
            continue;
        }
        // Declining the replacement leads back to the question rather than cancelling the chooser.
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
    const plat::user::WaitingScope waits(WaitingKind::FolderChooser, [&bi, &q] {
        return plat::user::chooserWaiting(
            WaitingKind::FolderChooser, plat::user::describe(q),
            {{"title", u8(bi.title)}, {"folder", u8(bi.initialFolder)}}, "folder", "<path>",
            "folder", u8(bi.initialFolder),
            bi.initialFolder.empty() ? std::vector<std::string>{}
                                     : utf8(plat::fs::listFolders(bi.initialFolder)));
    });
    for (int attempt = 0; attempt < kChooserRetries; ++attempt) {
        std::optional<std::string> answer = plat::user::current().chooseFolder(q);
        if (!answer || answer->empty()) {
            j.write("folder", "cancelled");
            return false;
        }
        // Without the flag the first answer that is not empty is accepted, whether or not such a
        // folder exists.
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
    // Filled on the first call and then shared: callers get a reference to the one array, so their
    // changes stay for later callers.
    static std::array<COLORREF, 16> c = [] {
        std::array<COLORREF, 16> a;
        a.fill(RGB(255, 255, 255));
        return a;
    }();
    return c;
}

bool ChooseColor(CHOOSECOLOR& cc) {
    // Without CC_RGBINIT the incoming rgbResult is ignored and the question starts from black.
    COLORREF initial = (cc.flags & CC_RGBINIT) ? cc.rgbResult : 0;
    const plat::user::WaitingScope waits(WaitingKind::ColourChooser, [initial] {
        char rgb[32];
        // A COLORREF holds red in its lowest byte, so 0x00FF8040 is described as "64 128 255".
        std::snprintf(rgb, sizeof rgb, "%u %u %u", initial & 0xFFu, (initial >> 8) & 0xFFu,
                      (initial >> 16) & 0xFFu);
        return plat::user::chooserWaiting(WaitingKind::ColourChooser,
                                          plat::user::describeColour(initial), {{"initial", rgb}},
                                          "colour", "<r> <g> <b>", "", "", {});
    });
    std::optional<std::uint32_t> answer = plat::user::current().chooseColour(initial);
    if (!answer) {
        plat::user::journal().write("colour", "cancelled");
        return false;
    }
    // The top byte is cleared, which leaves a plain RGB value and keeps the journal text at six
    // hex digits.
    cc.rgbResult = *answer & 0x00FFFFFFu;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", cc.rgbResult);
    plat::user::journal().write("colour", hex);
    return true;
}

bool ChooseFont(CHOOSEFONT& cf) {
    auto& j = plat::user::journal();
    const plat::user::WaitingScope waits(WaitingKind::FontChooser, [&cf] {
        std::vector<std::string> names;
        // The offered names pass the same TrueType test as the answer below, so the list holds no
        // font that CF_TTONLY would refuse.
        for (const FontFamily& f : fontFamilies())
            if (!(cf.flags & CF_TTONLY) || f.type == TRUETYPE_FONTTYPE) names.push_back(u8(f.name));
        return plat::user::chooserWaiting(
            WaitingKind::FontChooser, plat::user::describeFont(cf.faceName),
            {{"initial", u8(cf.faceName)}}, "font", "<name>", "font", "", names);
    });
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
    // The family's own name from the font list is stored, not the person's spelling of it.
    cf.faceName = f->name;
    j.write("font", "\"" + plat::text::u8(f->name) + "\"");
    return true;
}

}  // namespace plat::win
