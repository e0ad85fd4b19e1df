/*
 * Reads and checks microchip catalogue files, and composes the new bytes of a catalogue in memory
 * for a save. ParseKatalogMikros checks the head and yields the contents offset, which
 * ReadKatalogRecord hands to ParseMikrosRecord as the limit a record may not cross. CompactKatalog
 * expects an image of head and records alone, so the old contents are cut off before it runs and
 * WriteOglavKatalog appends the new ones afterwards; SetOglavOffset then has to point the head at
 * them. Tree items and contents entries are tied together by the entry's index, carried as item
 * data.
 */
#include "microchips/mikros_katalog_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "common/library_messages.h"
#include "fs/atomic_write.h"
#include "fs/file_ops.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw2 {

namespace {

using plat::win::HTREEITEM;
using plat::win::TreeItems;

// Copies the bytes instead of casting the pointer because the offsets need not be aligned (the tag
// stands at 26). Nothing is checked here: the caller must already have proved that four bytes lie
// at `at`.
std::int32_t readI32(std::string_view bytes, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

void appendI32(std::string& out, std::int32_t v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A text in a zero-filled field of `size` bytes (at most size - 1 characters).
void appendField(std::string& out, std::string_view text, std::size_t size) {
    // One byte is kept back for the terminating zero: in a 48-byte field a text of 60 characters
    // is cut to 47, and one of 5 is followed by 43 zeros.
    const std::size_t n = std::min(text.size(), size - 1);
    out.append(text.data(), n);
    out.append(size - n, '\0');
}

template <std::size_t N>
void cutField(char (&field)[N]) {
    // A damaged file may fill the whole field without a zero; overwriting the last character
    // bounds each later string read to the field.
    field[N - 1] = 0;
}

// The header text as the head holds it.
std::string headText() {
    // The same cut serves writing and checking, so a longer resource string still matches the
    // heads written with it.
    return orvw::orvw2String(kStrKatalogMikros).substr(0, kKatalogHeadTextChars);
}

}  // namespace

// The texts are compared as strings, so bytes behind the terminating zero make no difference.
bool TOglavKatMikros::operator==(const TOglavKatMikros& o) const {
    return offset == o.offset && orvw::fieldText(name) == orvw::fieldText(o.name) &&
           orvw::fieldText(comment) == orvw::fieldText(o.comment);
}

TOglavKatMikros MakeOglavEntry(std::string_view name, std::string_view comment,
                               std::int32_t offset) {
    TOglavKatMikros e;
    // Entries go into the file byte for byte, so the tails of both texts must be zero and not
    // leftover memory. The level stays 0 until WriteOglavKatalog sets it from the tree.
    std::memset(&e, 0, sizeof e);
    orvw::setFieldText(e.name, name, kOglavNameChars);
    orvw::setFieldText(e.comment, comment, kOglavCommentChars);
    e.offset = offset;
    return e;
}

MikrosRows RowsToWriteMikros(const MikrosRows& rows,
                             const std::vector<plat::win::TCheckListItem>& parts) {
    MikrosRows out(10, 0, 5);
    const int n = rows.GetItemsInContainer();
    if (parts.size() < 2) {
        for (const TMikros& r : rows) out.Add(r);
        return out;
    }
    // The last marked part is found first because its trailing empty rows are left out: they only
    // separate it from a part that will not follow.
    int lastMarked = -1;
    for (std::size_t j = 0; j < parts.size(); ++j)
        if (parts[j].IsChecked()) lastMarked = static_cast<int>(j);
    // One index i runs through the rows while j runs through the parts, so the parts must stand in
    // row order. With rows upper, lower, empty, upper, lower and only the first part marked, the
    // first two rows are written, the empty row is dropped since part 0 is the last marked, and
    // the rest is passed over. With both parts marked all five rows are written.
    int i = 0;
    for (int j = 0; i < n && j < static_cast<int>(parts.size()); ++j) {
        if (parts[static_cast<std::size_t>(j)].IsChecked()) {
            // The part's rows up to its lower boundary, then the empty rows behind it.
            while (i < n) {
                const bool closes = rows[i].kind == kRowLower;
                out.Add(rows[i++]);
                if (closes) break;
            }
            for (; i < n && rows[i].kind == kRowEmpty; ++i)
                if (j != lastMarked) out.Add(rows[i]);
        } else {
            // The part is passed over up to the upper boundary of the next one.
            for (++i; i < n && rows[i].kind != kRowUpper; ++i) {
            }
        }
    }
    return out;
}

MikrosRecord MakeMikrosRecord(std::int32_t extraMode, const char (&functionText)[12],
                              const plat::win::TComboBoxData& designations, const MikrosRows& rows,
                              const std::vector<plat::win::TCheckListItem>& parts) {
    MikrosRecord r;
    r.extraMode = extraMode;
    std::memcpy(r.functionText, functionText, sizeof r.functionText);
    r.current = designations.GetSelString();
    r.designations = designations.GetStrings();
    r.rows = RowsToWriteMikros(rows, parts);
    return r;
}

// Offsets within the record: two zero bytes, the extra mode at 2, the function text at 6, the
// designation count N at 18, the current designation at 22, the list at 70, the row count at 70 +
// 48 N and the rows behind it. ParseMikrosRecord reads by the same numbers, so both must change
// together. Two designations and three rows give 74 + 96 + 114 = 284 bytes.
std::string MikrosRecordBytes(const MikrosRecord& record) {
    std::string out;
    out.reserve(kRecordFixedSize + kRecordTextSize * record.designations.size() +
                kMikrosRowSize * static_cast<std::size_t>(record.rows.GetItemsInContainer()));
    out.append(2, '\0');
    appendI32(out, record.extraMode);
    out.append(record.functionText, sizeof record.functionText);
    appendI32(out, static_cast<std::int32_t>(record.designations.size()));
    appendField(out, record.current, kRecordTextSize);
    for (const std::string& d : record.designations) appendField(out, d, kRecordTextSize);
    appendI32(out, record.rows.GetItemsInContainer());
    for (const TMikros& row : record.rows)
        out.append(reinterpret_cast<const char*>(&row), kMikrosRowSize);
    return out;
}

KatalogStatus ParseKatalogMikros(std::string_view bytes, KatalogMikros& out) {
    // The lower bound makes the head reads below possible; the upper one keeps every position
    // within the signed 32-bit offsets the format uses.
    if (bytes.size() < static_cast<std::size_t>(kKatalogHeadSize) ||
        bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return KatalogStatus::BadStructure;
    }
    if (readI32(bytes, 26) != kKatalogTag || orvw::fieldText(bytes.data() + 4, 22) != headText()) {
        return KatalogStatus::BadStructure;
    }
    const std::int32_t oglavOffset = readI32(bytes, 0);
    const auto size = static_cast<std::int64_t>(bytes.size());
    // An offset equal to the file size is valid and means an empty table of contents.
    if (oglavOffset < kKatalogHeadSize || oglavOffset > size) return KatalogStatus::BadContents;
    // The result is built aside and moved out at the end, so a failed parse leaves `out` as it
    // was.
    KatalogMikros k;
    k.oglavOffset = oglavOffset;
    k.size = bytes.size();
    // The division rounds down: with the contents at 30 and a file of 408 bytes, 378 / 184 gives
    // two entries and the last 10 bytes are ignored.
    const std::size_t count =
        (bytes.size() - static_cast<std::size_t>(oglavOffset)) / kOglavEntrySize;
    for (std::size_t i = 0; i < count; ++i) {
        TOglavKatMikros e;
        std::memcpy(&e, bytes.data() + oglavOffset + i * kOglavEntrySize, kOglavEntrySize);
        if (e.level < 0) e.level = 0;
        // A save appends records where the contents stood: an entry pointing there would come
        // to name a symbol it never named.
        if (e.offset != 0 && !PointsAtRecord(e.offset, oglavOffset)) e.offset = kNoRecord;
        k.oglav.Add(e);
    }
    out = std::move(k);
    return KatalogStatus::Ok;
}

// The contents offset itself is excluded: with contents at 104, offsets 30 to 103 pass and 104
// does not. Only the start is judged; whether the whole record fits is left to ParseMikrosRecord.
bool PointsAtRecord(std::int32_t offset, std::int32_t oglavOffset) {
    return offset >= kKatalogHeadSize && offset < oglavOffset;
}

int KatalogOpenError(KatalogStatus status) {
    return status == KatalogStatus::BadStructure ? kErrStructKatalogMikros : kErrWriteKatalogMikros;
}

int KatalogRecordError(KatalogStatus status) {
    return status == KatalogStatus::BadStructure ? kErrStructKatalogMikros : kErrReadKatalogMikros;
}

KatalogStatus ParseMikrosRecord(std::string_view bytes, std::int64_t offset, std::int64_t limit,
                                MikrosRecord& out) {
    // The counts are checked in stages, each before the read that depends on it: 74 bytes must fit
    // before N is read, and 74 + 48 N before the row count behind the designations. The sums are
    // 64-bit, so a huge count cannot wrap round to a small one. With 200 bytes of room, N = 2
    // passes (170), but one row more needs 208 and is refused.
    limit = std::min<std::int64_t>(limit, static_cast<std::int64_t>(bytes.size()));
    if (offset < kKatalogHeadSize || offset + static_cast<std::int64_t>(kRecordFixedSize) > limit) {
        return KatalogStatus::BadRecord;
    }
    const std::int64_t room = limit - offset;
    const auto at = static_cast<std::size_t>(offset);
    const std::int64_t n = readI32(bytes, at + 18);
    if (n < 0 || static_cast<std::int64_t>(kRecordFixedSize) + 48 * n > room) {
        return KatalogStatus::BadRecord;
    }
    const std::size_t rowsAt = at + 70 + kRecordTextSize * static_cast<std::size_t>(n);
    const std::int64_t m = readI32(bytes, rowsAt);
    if (m < 0 || static_cast<std::int64_t>(kRecordFixedSize) + 48 * n + 38 * m > room) {
        return KatalogStatus::BadRecord;
    }
    MikrosRecord r;
    r.extraMode = readI32(bytes, at + 2);
    std::memcpy(r.functionText, bytes.data() + at + 6, sizeof r.functionText);
    r.current = std::string(orvw::fieldText(bytes.data() + at + 22, kRecordTextSize));
    for (std::int64_t i = 0; i < n; ++i) {
        r.designations.emplace_back(
            orvw::fieldText(bytes.data() + at + 70 + kRecordTextSize * static_cast<std::size_t>(i),
                            kRecordTextSize));
    }
    for (std::int64_t i = 0; i < m; ++i) {
        TMikros row;
        std::memcpy(&row, bytes.data() + rowsAt + 4 + kMikrosRowSize * static_cast<std::size_t>(i),
                    kMikrosRowSize);
        // The pin and label texts are read as strings by the drawing and the editor.
        cutField(row.inPin);
        cutField(row.inLabel);
        cutField(row.outPin);
        cutField(row.outLabel);
        r.rows.Add(row);
    }
    out = std::move(r);
    return KatalogStatus::Ok;
}

KatalogStatus ReadKatalogMikros(std::string_view path, KatalogMikros& out) {
    const std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) return KatalogStatus::NotOpened;
    return ParseKatalogMikros(*bytes, out);
}

bool OpenKatalogFile(std::string_view path, KatalogMikros& out) {
    const KatalogStatus status = ReadKatalogMikros(path, out);
    if (status == KatalogStatus::Ok) return true;
    MessageOrv2(KatalogOpenError(status), 0);
    return false;
}

KatalogStatus ReadKatalogRecord(std::string_view path, std::int32_t offset, MikrosRecord& out) {
    const std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) return KatalogStatus::NotOpened;
    KatalogMikros k;
    const KatalogStatus head = ParseKatalogMikros(*bytes, k);
    if (head != KatalogStatus::Ok) return head;
    // The limit comes from the head just read, not from an earlier reading, so the record cannot
    // run into the contents of the file as it is now.
    return ParseMikrosRecord(*bytes, offset, k.oglavOffset, out);
}

bool ErrorWriteKatalog() {
    MessageOrv2(kErrWriteKatalogMikros, 0);
    return false;
}

// The contents offset equals the file's own length of 4 + 22 + 4 = 30 bytes, which
// ParseKatalogMikros reads as a catalogue with no entries.
std::string EmptyKatalogBytes() {
    std::string out;
    appendI32(out, kKatalogHeadSize);
    appendField(out, headText(), 22);
    appendI32(out, kKatalogTag);
    return out;
}

bool CreateKatalogMikros(std::string_view path) {
    if (plat::fs::exists(path) || !plat::fs::writeFileAtomic(path, EmptyKatalogBytes())) {
        return ErrorWriteKatalog();
    }
    return true;
}

bool CheckSpaceKatalog(std::string_view path, std::uint64_t fileSize) {
    // The catalogue's own volume is asked (a network path has no drive letter to take).
    const std::optional<std::uint64_t> free = plat::fs::freeSpace(path);
    // The bound on `fileSize` keeps the multiplication by three within 64 bits. A volume whose
    // free space cannot be determined counts as too small.
    if (free && fileSize < (std::uint64_t{1} << 62) && *free > 3 * fileSize) return true;
    MessageOrv2(kErrSpaceKatalogMikros, 1);
    return false;
}

std::string BackupPathKatalog(std::string_view path) {
    const std::size_t name = path.find_last_of("\\/:");
    const std::size_t from = name == std::string_view::npos ? 0 : name + 1;
    const std::size_t dot = path.rfind('.');
    std::string out(path);
    // A dot counts only inside the file name: "C:\a.b\kat" has its last dot in a folder, so the
    // extension is appended to the whole path, while "C:\kat\m.zqj" is cut after the dot of "m.".
    if (dot != std::string_view::npos && dot >= from)
        out.resize(dot + 1);
    else
        out += '.';
    return out + orvw::orvw2String(kStrBackupExtension);
}

bool BackupKatalog(std::string_view path) {
    return plat::fs::copyFile(path, BackupPathKatalog(path));
}

bool TruncKatalog(KatalogImage& image, std::int32_t length) {
    // Growing is refused because resize would otherwise pad the image with zeros that belong to no
    // record.
    if (length < 0 || static_cast<std::size_t>(length) > image.bytes.size()) return false;
    image.bytes.resize(static_cast<std::size_t>(length));
    return true;
}

std::int32_t WriteMikrosRecord(KatalogImage& image, const MikrosRecord& record) {
    const std::string bytes = MikrosRecordBytes(record);
    // Checked before anything is appended, so a refused record leaves the image unchanged. It also
    // guarantees that the offset taken below fits 32 bits.
    if (image.bytes.size() + bytes.size() >
        static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return -1;
    }
    const std::int32_t at = image.size();
    image.bytes += bytes;
    return at;
}

void WriteOglavKatalog(KatalogImage& image, const TreeItems& tree, HTREEITEM item,
                       OglavKatMikros& oglav, std::int32_t& level) {
    for (const HTREEITEM child : tree.children(item)) {
        const TreeItems::Item* it = tree.find(child);
        const auto index = static_cast<int>(it->data);
        // An item whose data is no valid index is skipped along with everything below it.
        if (index < 0 || index >= oglav.GetItemsInContainer()) continue;
        TOglavKatMikros& e = oglav[index];
        // A section is written before its contents, and the contents get a level one higher;
        // AddTreeOglav relies on exactly this order to rebuild the tree. The entry in `oglav` is
        // updated too, not only the bytes in the image.
        e.level = level;
        image.bytes.append(reinterpret_cast<const char*>(&e), kOglavEntrySize);
        if (!tree.children(child).empty()) {
            ++level;
            WriteOglavKatalog(image, tree, child, oglav, level);
            --level;
        }
    }
}

void SetOglavOffset(KatalogImage& image, std::int32_t oglavOffset) {
    if (image.bytes.size() >= sizeof oglavOffset)
        std::memcpy(image.bytes.data(), &oglavOffset, sizeof oglavOffset);
}

bool CompactKatalog(KatalogImage& image, std::vector<std::uint32_t>& deleted, OglavKatMikros& oglav,
                    const std::vector<bool>& live) {
    const int count = oglav.GetItemsInContainer();
    // Offsets are handled in ascending order. Every offset left in the list lies above the current
    // one, so a removal lowers them all equally and the list stays sorted.
    std::sort(deleted.begin(), deleted.end());
    while (!deleted.empty()) {
        const std::uint32_t x = deleted.front();
        // Two deleted entries may share one record; taking out all repetitions at once keeps its
        // place from being cut a second time, when another record has moved there.
        deleted.erase(std::remove(deleted.begin(), deleted.end(), x), deleted.end());
        if (x < static_cast<std::uint32_t>(kKatalogHeadSize) || x > image.bytes.size())
            return false;
        // A record stays while an entry still in the tree points at it; the entries of deleted
        // items do not count, so of two adjacent deleted records the second goes as well.
        bool used = false;
        // The record's end is the nearest entry offset above it. Deleted entries are included
        // here, so a single pass never swallows a neighbour that has yet to be judged. kNoRecord
        // becomes the largest unsigned value and wins only when no real offset lies above; the end
        // is then the image size.
        std::optional<std::uint32_t> next;
        for (int i = 0; i < count; ++i) {
            const auto off = static_cast<std::uint32_t>(oglav[i].offset);
            if (oglav[i].offset == 0) continue;
            if (off == x && i < static_cast<int>(live.size()) && live[static_cast<std::size_t>(i)])
                used = true;
            if (off > x && (!next || off < *next)) next = off;
        }
        if (used) continue;
        const std::uint32_t end =
            next ? std::min<std::uint32_t>(*next, static_cast<std::uint32_t>(image.bytes.size()))
                 : static_cast<std::uint32_t>(image.bytes.size());
        // With records at 30, 104 and 200 and 30 deleted, 74 bytes go, and the other two offsets
        // become 30 and 126.
        const std::uint32_t length = end - x;
        const auto before = static_cast<std::uint32_t>(image.bytes.size());
        image.bytes.erase(x, length);
        // No entry points above the removed record, so no offset has to move.
        if (!next) continue;
        for (std::uint32_t& d : deleted)
            if (d > x) d -= length;
        // An entry that points at no record keeps pointing at none.
        for (int i = 0; i < count; ++i)
            if (oglav[i].offset != 0 && static_cast<std::uint32_t>(oglav[i].offset) > x &&
                static_cast<std::uint32_t>(oglav[i].offset) < before)
                oglav[i].offset -= static_cast<std::int32_t>(length);
    }
    return true;
}

void AddTreeOglav(TreeItems& tree, HTREEITEM parent, const OglavKatMikros& oglav,
                  std::int32_t& index, std::int32_t& level, std::int32_t count) {
    count = std::min(count, oglav.GetItemsInContainer());
    // `index` is shared by all recursion depths, so a caller goes on behind whatever the nested
    // call consumed. Levels 0 (section), 1, 1, 0 put two items below the first and the last one
    // beside it. An entry deeper than expected is taken at the current depth, not lost.
    while (index < count && oglav[index].level >= level) {
        const TOglavKatMikros& e = oglav[index];
        const std::string name(orvw::fieldText(e.name));
        // Sorting changes only the place in the tree; the item data still names the entry's
        // position in the table of contents.
        const HTREEITEM item = tree.insert(parent, plat::win::TVI_SORT, name, index);
        TreeItems::Item* it = tree.find(item);
        const int image = IsSectionEntry(e) ? 1 : 2;
        if (it) it->image = it->selectedImage = image;
        ++index;
        if (IsSectionEntry(e)) {
            ++level;
            AddTreeOglav(tree, item, oglav, index, level, count);
            --level;
        }
    }
}

HTREEITEM FillTreeOglav(TreeItems& tree, const OglavKatMikros& oglav) {
    // The item data -1 is no entry index, so the top item cannot be mistaken for the first entry.
    const HTREEITEM top = tree.insert(plat::win::TVI_ROOT, plat::win::TVI_LAST,
                                      orvw::orvw2String(kStrKatalogMikrosTop), -1);
    std::int32_t index = 0, level = 0;
    AddTreeOglav(tree, top, oglav, index, level, oglav.GetItemsInContainer());
    if (TreeItems::Item* it = tree.find(top)) {
        it->image = it->selectedImage = 0;
        it->expanded = true;
    }
    tree.selected = top;
    return top;
}

std::string KatalogCaption(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return orvw::orvw2String(kStrKatalogMikros) + orvw::orvw2String(kStrCaptionFileOpen) +
           std::string(name) + orvw::orvw2String(kStrCaptionFileClose);
}

bool ReplaceKatalog(std::string_view path, const KatalogImage& image) {
    return plat::fs::writeFileAtomic(path, image.bytes);
}

}  // namespace orvw2
