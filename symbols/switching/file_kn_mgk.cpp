/*
 * Keeps named sets of a button index, a link index and a list of contact groups in a text file,
 * and runs the dialog that writes, reads or deletes one by name. A record is a line of "#" and the
 * name, the two indices, then a kind line and a step line for each group, up to the next "#" line
 * or the end of the file. The free functions do the file work and answer a result code, which the
 * dialog turns into a message or a close. The reader accepts only what fits the order and ranges
 * of the record, so a change to the writer's layout must be made in both.
 */
#include "switching/file_kn_mgk.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>

#include "dialogs/combo_entry.h"
#include "fs/fs.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "support/text_lines.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr int kIdNames = 9960;
constexpr int kIdWrite = 9901, kIdRead = 9902, kIdDelete = 9903;
// The combo box takes 126 characters (its limit counts the zero).
constexpr int kNameLimit = 127;

constexpr std::string_view kLineEnd = "\r\n";
// The largest step of the dialog's step edit (mm); the first group's step is 0.
constexpr double kStepMax = 100.0;

// The file has no empty lines: a line break after the last line ends that line.
std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines = orvw::SplitTextLines(bytes);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole line holding a decimal integer in [lo, hi].
std::optional<std::int32_t> wholeIn(std::string_view line, std::int32_t lo, std::int32_t hi) {
    // from_chars skips no leading blanks, so they are cut off first.
    line = trimmed(line);
    if (line.empty()) return std::nullopt;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    // The number must use up the whole line: "3" passes, while "3.5", "3 x" and "+3" give nothing.
    // A number too large for 32 bits comes back as an error code, not as a wrapped value.
    if (ec != std::errc{} || end != line.data() + line.size() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

// A whole line holding a finite number.
std::optional<double> numberOf(std::string_view line) {
    const std::string text(trimmed(line));
    if (text.empty()) return std::nullopt;
    std::istringstream in(text);
    // The classic locale fixes the decimal point as ".", as in KnMgkStepText, so a file reads
    // alike under any regional settings.
    in.imbue(std::locale::classic());
    double v = 0;
    in >> v;
    if (!in || !std::isfinite(v)) return std::nullopt;
    in >> std::ws;
    // The end of the text is tested rather than the stream's state, because skipping blanks at the
    // end may itself set the fail bit. "2.5" ends here, while "2.5 mm" stops at the "m" and is
    // refused.
    if (!in.eof()) return std::nullopt;
    return v;
}

bool startsRecord(const std::string& line) {
    // Only the very first character counts. Value lines are numbers, so none that is well formed
    // can be taken for a header, and a name that itself begins with "#" is still found, as
    // "##...".
    return !line.empty() && line.front() == '#';
}

void message(int id, std::int32_t kind) {
    ORV_MessageOrv(orvw::orvw2String(id).c_str(), kind);
}

}  // namespace

std::string KnMgkStepText(double step) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Default stream formatting keeps six significant digits: 5.0 is stored as "5" and 12.34567 as
    // "12.3457".
    out << step;
    return out.str();
}

std::string KnMgkRecordText(const KnMgkDesignation& d) {
    // Name "A", button 2, link 1 and one group of kind 3 with step 5 give the lines "#A", "2",
    // "1", "3", "5". The number of groups is not stored; the next header or the end of the file
    // closes the list.
    std::vector<std::string> lines{"#" + d.name, std::to_string(d.buttonIndex),
                                   std::to_string(d.linkIndex)};
    for (const TKontakt& k : d.groups) {
        const std::int32_t kind = k.kind;
        const double step = k.step;
        lines.push_back(std::to_string(kind));
        lines.push_back(KnMgkStepText(step));
    }
    return orvw::JoinTextLines(lines);
}

std::vector<std::string> ReadKnMgkNames(std::string_view path) {
    std::vector<std::string> names;
    std::optional<std::string> bytes = plat::fs::readFile(path);
    // A file that cannot be read, such as one not yet created, gives an empty list and no error.
    if (!bytes) return names;
    for (const std::string& line : splitLines(*bytes))
        if (startsRecord(line) && line.size() > 1) names.push_back(line.substr(1));
    return names;
}

// Does not look for a record of the same name; CmWrite checks that against the combo box before
// calling.
KnMgkFileResult AppendKnMgkDesignation(std::string_view path, const KnMgkDesignation& d) {
    // A name is one line of its own: a line end in it would break the record in two.
    if (d.name.empty() || d.name.find_first_of("\r\n") != std::string::npos)
        return KnMgkFileResult::Damaged;
    std::string bytes;
    if (plat::fs::exists(path)) {
        std::optional<std::string> old = plat::fs::readFile(path);
        // The whole file is rewritten below, so going on without the old bytes would replace the
        // other records with the new one alone.
        if (!old) return KnMgkFileResult::OpenFailed;
        bytes = std::move(*old);
    }
    // Without this, a last line "5" lacking its line end would become "5#B" and the new header
    // would be lost.
    if (!bytes.empty() && bytes.back() != '\n') bytes += kLineEnd;
    bytes += KnMgkRecordText(d);
    return plat::fs::writeFileAtomic(path, bytes) ? KnMgkFileResult::Ok
                                                  : KnMgkFileResult::OpenFailed;
}

KnMgkFileResult ReadKnMgkDesignation(std::string_view path, std::string_view name,
                                     KnMgkDesignation* out) {
    std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) return KnMgkFileResult::OpenFailed;
    const std::vector<std::string> lines = splitLines(*bytes);
    // The whole line is compared, so "A" does not match "#AB" or "#A ". With duplicate names the
    // first record is the one read.
    const std::string target = "#" + std::string(name);
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != target) ++i;
    if (i == lines.size()) return KnMgkFileResult::NotFound;
    ++i;

    KnMgkDesignation d;
    d.name = std::string(name);
    // The value line at `i`, or nothing when the record or the file ends there.
    auto value = [&]() -> const std::string* {
        // Null serves both as the end of the group list and as a missing value; which one it means
        // depends on where the caller stands in the record.
        return i < lines.size() && !startsRecord(lines[i]) ? &lines[i] : nullptr;
    };
    const std::string* line = value();
    std::optional<std::int32_t> button = line ? wholeIn(*line, 0, 6) : std::nullopt;
    if (!button) return KnMgkFileResult::Damaged;
    ++i;
    line = value();
    std::optional<std::int32_t> link = line ? wholeIn(*line, 0, 2) : std::nullopt;
    if (!link) return KnMgkFileResult::Damaged;
    ++i;
    d.buttonIndex = static_cast<std::uint32_t>(*button);
    d.linkIndex = static_cast<std::uint32_t>(*link);
    // The list may end only where a kind is due, so a kind without its step is damaged, while a
    // record with no groups is accepted.
    while ((line = value()) != nullptr) {
        // The kind picks the group's icon and drawing: only the six contact types.
        std::optional<std::int32_t> kind = wholeIn(*line, 1, 6);
        ++i;
        const std::string* stepLine = value();
        std::optional<double> step = stepLine ? numberOf(*stepLine) : std::nullopt;
        // A step the dialog's step edit cannot hold is none the dialog wrote.
        if (!kind || !step || *step < 0 || *step > kStepMax) return KnMgkFileResult::Damaged;
        ++i;
        TKontakt k;
        k.kind = *kind;
        k.step = *step;
        d.groups.push_back(k);
    }
    // Filled only after the whole record has passed, so every failure leaves the caller's object
    // untouched.
    if (out) *out = std::move(d);
    return KnMgkFileResult::Ok;
}

KnMgkFileResult DeleteKnMgkDesignation(std::string_view path, std::string_view backupPath,
                                       std::string_view name) {
    // The copy is the file as it was: without it nothing is touched.
    if (!plat::fs::copyFile(path, backupPath, false)) return KnMgkFileResult::CopyFailed;
    std::optional<std::string> bytes = plat::fs::readFile(backupPath);
    if (!bytes) return KnMgkFileResult::OpenFailed;
    const std::string target = "#" + std::string(name);
    std::vector<std::string> kept;
    bool skipping = false, found = false;
    for (std::string& line : splitLines(*bytes)) {
        if (startsRecord(line)) {
            // Decided anew at each header, so a record goes with all its value lines, and so does
            // every duplicate of the name. Lines ahead of the first header are kept.
            skipping = line == target;
            found = found || skipping;
        }
        if (!skipping) kept.push_back(std::move(line));
    }
    // The file itself has not been written at this point.
    if (!found) return KnMgkFileResult::NotFound;
    return plat::fs::writeFileAtomic(path, orvw::JoinTextLines(kept)) ? KnMgkFileResult::Ok
                                                                      : KnMgkFileResult::OpenFailed;
}

// ---- the dialog

TFileKnMgk::TFileKnMgk(bool readMode, std::string path, std::uint32_t* buttonTypeIndex,
                       std::uint32_t* linkTypeIndex, KontaktList* list)
    : TDialogBaza(kDlgKnMgkFile, orvw::kNoGlyphOk),
      readMode_(readMode),
      path_(std::move(path)),
      buttonIndex_(buttonTypeIndex),
      linkIndex_(linkTypeIndex),
      list_(list),
      names_(this, kIdNames, kNameLimit),
      backup_(plat::fs::uniqueTempFile("knm", "tmp")) {
    bindHelp();
    orvw::BindNamedSetButtons(
        responses(), names_, readMode_, {kIdWrite, kIdRead, kIdDelete}, [this] { CmWrite(); },
        [this] { CmRead(); }, [this] { CmDelete(); });
}

TFileKnMgk::~TFileKnMgk() {
    if (!backup_.empty()) {
        // The copy took the file's read-only attribute with it.
        plat::fs::setReadOnly(backup_, false);
        plat::fs::removeFile(backup_);
    }
}

void TFileKnMgk::SetupWindow() {
    TDialogBaza::SetupWindow();
    for (const std::string& name : ReadKnMgkNames(path_)) names_.AddString(name);
    if (names_.GetCount() > 0) pw::SendMessage(names_.GetHandle(), pw::CB_SETCURSEL, 0);
}

std::string TFileKnMgk::comboText() const {
    return names_.GetText();
}

int TFileKnMgk::selectedEntry() const {
    return orvw::SelectedComboEntry(names_);
}

void TFileKnMgk::CmWrite() {
    if (readMode_ || !list_ || !buttonIndex_ || !linkIndex_) return;
    const std::string name = comboText();
    // Empty, multi-line and duplicate names share one message. Duplicates are sought in the combo
    // box, which is filled once in SetupWindow, not in the file as it stands now.
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos ||
        names_.FindExact(name) >= 0) {
        message(kErrKnMgkExistsOrEmpty, 1);
        return;
    }
    KnMgkDesignation d;
    d.name = name;
    d.buttonIndex = *buttonIndex_;
    d.linkIndex = *linkIndex_;
    d.groups = *list_;
    if (AppendKnMgkDesignation(path_, d) != KnMgkFileResult::Ok) {
        message(kErrKnMgkOpen, 0);
        return;
    }
    CloseWindow(pw::IDOK);
}

void TFileKnMgk::CmRead() {
    if (!readMode_ || !list_ || !buttonIndex_ || !linkIndex_) return;
    KnMgkDesignation d;
    // Reads into a local object, so the caller's three values change together or not at all.
    switch (ReadKnMgkDesignation(path_, comboText(), &d)) {
        case KnMgkFileResult::Ok:
            *buttonIndex_ = d.buttonIndex;
            *linkIndex_ = d.linkIndex;
            *list_ = std::move(d.groups);
            CloseWindow(pw::IDOK);
            return;
        // This closes with the same IDOK as a successful read, so the result does not tell whether
        // a record was loaded.
        case KnMgkFileResult::NotFound:
            // Nothing of that name: nothing changes.
            CloseWindow(pw::IDOK);
            return;
        default:
            // Not readable, or not a whole record: the caller's button stays as it was.
            message(kErrKnMgkOpen, 0);
            return;
    }
}

void TFileKnMgk::CmDelete() {
    const int sel = selectedEntry();
    if (sel < 0) return;
    const std::string name = comboText();
    const std::string ask = orvw::orvw2String(kStrKnMgkDeleteAsk),
                      askEnd = orvw::orvw2String(kStrDeleteQuestionEnd);
    if (!orvw::ShowYesNo(ask.c_str(), name.c_str(), askEnd.c_str())) return;
    switch (DeleteKnMgkDesignation(path_, backup_, name)) {
        case KnMgkFileResult::CopyFailed:
            message(kErrKnMgkDeleteCopy, 0);
            return;
        case KnMgkFileResult::OpenFailed:
            message(kErrKnMgkDeleteOpen, 0);
            return;
        // NotFound arrives here along with Ok: in both cases the file holds no such record, so the
        // entry leaves the list.
        default:
            break;
    }
    orvw::RemoveComboEntry(names_, sel);
}

}  // namespace orvw2
