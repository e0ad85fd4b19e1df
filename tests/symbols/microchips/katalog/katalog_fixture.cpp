/*
 * Builds a small catalogue byte by byte and hands it, beside an editor filled with a known symbol,
 * to the reading and saving tests. preparedKatalog joins a 30-byte head, two records and four
 * contents entries, so the tests can name exact offsets; prepare writes that image to path_.
 * contents goes the other way and turns a catalogue file into short strings to compare.
 */
#include "katalog_fixture.h"

#include <cstring>

#include "fs/atomic_write.h"
#include "fs/faults.h"
#include "fs/file_ops.h"
#include "support/fixed_text.h"

namespace katalogtest {

using miked::cp;

std::vector<std::string> contents(const std::string& path) {
    orvw2::KatalogMikros k;
    std::vector<std::string> out;
    // A failed read gives one odd entry, so it cannot pass for a catalogue with empty contents.
    if (orvw2::ReadKatalogMikros(path, k) != orvw2::KatalogStatus::Ok) return {"unreadable"};
    for (const orvw2::TOglavKatMikros& e : k.oglav)
        out.push_back(std::string(orvw::fieldText(e.name)) + " " + std::to_string(e.level) + " " +
                      std::to_string(e.offset));
    return out;
}

namespace {

void putI32(std::string& s, std::size_t at, std::int32_t v) {
    std::memcpy(&s[at], &v, 4);
}

std::string entry(const std::string& name, std::int32_t offset, std::int32_t level,
                  const std::string& comment = {}) {
    std::string e(184, '\0');
    // The name must fit in 48 bytes and the comment in the 128 before the offset at 176; a longer
    // text would run into the next field.
    std::memcpy(&e[0], name.data(), name.size());
    std::memcpy(&e[48], comment.data(), comment.size());
    putI32(e, 176, offset);
    putI32(e, 180, level);
    return e;
}

}  // namespace

std::string preparedRecord(const std::string& name) {
    // 74 + 48 + 2 x 38 bytes: no extra fields, function "1", one designation.
    std::string r(198, '\0');
    r[6] = '1';
    putI32(r, 18, 1);
    std::memcpy(&r[22], name.data(), name.size());
    std::memcpy(&r[70], name.data(), name.size());
    putI32(r, 118, 2);
    putI32(r, 122, orvw2::kRowUpper);
    putI32(r, 160, orvw2::kRowLower);
    return r;
}

std::string preparedKatalog() {
    std::string head(30, '\0');
    // The contents start after the head and both records: 30 + 198 + 198 = 426. The entries below
    // repeat the record starts, 30 and 228, so a new record size changes all three.
    putI32(head, 0, 426);
    const std::string text = cp("Каталог микросхем");
    std::memcpy(&head[4], text.data(), text.size());
    putI32(head, 26, 76);
    return head + preparedRecord(cp("ЛА3")) + preparedRecord(cp("ЛА4")) +
           entry(cp("Логика"), 0, 0) + entry(cp("ЛА3"), 30, 1) +
           entry(cp("ЛА4"), 228, 1, cp("Четыре 2И-НЕ")) + entry(cp("Пустой"), 0, 0);
}

void KatalogDialogTest::SetUp() {
    EditorTest::SetUp();
    plat::fs::createDirectory("C:\\kat");
}

void KatalogDialogTest::TearDown() {
    // These settings belong to plat::fs, not to the fixture object, and would otherwise carry over
    // into the next test.
    plat::fs::failWriteNumber(0);
    plat::fs::setFreeSpaceOverride(std::nullopt);
    EditorTest::TearDown();
}

void KatalogDialogTest::openEditor() {
    symbolRows_ = {miked::row(orvw2::kRowUpper), miked::pins(2, 2, "1", "2"),
                   miked::row(orvw2::kRowLower), miked::row(orvw2::kRowEmpty),
                   miked::row(orvw2::kRowUpper), miked::pins(3, 3, "3", "4"),
                   miked::row(orvw2::kRowLower)};
    data_.designations.Clear();
    data_.designations.AddString(cp("К155ЛА3"), true);
    data_.designations.AddString(cp("К555ЛА3"));
    orvw::setFieldText(data_.functionText, "&");
    parts_.partItems = {plat::win::TCheckListItem("1", true), plat::win::TCheckListItem("2", true)};
    parts_.partCount = 2;
    orvw::setFieldText(parts_.partComment, cp("Два элемента"));
    open(symbolRows_);  // with both extra fields on
}

void KatalogDialogTest::prepare() {
    ASSERT_TRUE(plat::fs::writeFileAtomic(path_, preparedKatalog()));
}

std::string KatalogDialogTest::fileBytes() const {
    return plat::fs::readFile(path_).value_or("missing");
}

}  // namespace katalogtest
