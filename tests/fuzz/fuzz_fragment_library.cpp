// The host's fragment library file (.mqk) on any bytes, as the libraries use it: checked, opened
// and its table of contents walked, which lists the fragments its index lists; the first
// fragments chosen by the person in the host's fragment chooser by their sections and names,
// their documents read (one that reads is saved and reads back) and placed into a group; then
// the library written back with one fragment added, which reads as the entries read first with
// that fragment behind them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fs/fs.h"
#include "fuzz_file.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "host/session.h"
#include "text/letter_case.h"
#include "user/journal.h"
#include "user/programmable_person.h"

namespace {

using plat::host::FragmentLibraryEntry;

constexpr std::size_t kChosen = 8;  // fragments chosen from one input
constexpr std::size_t kReferenceSize = 1024;

bool sameEntries(const std::vector<FragmentLibraryEntry>& a,
                 const std::vector<FragmentLibraryEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].name != b[k].name || a[k].kind != b[k].kind || a[k].body != b[k].body ||
            !sameEntries(a[k].children, b[k].children))
            return false;
    return true;
}

// A name no entry of `entries` has, ignoring case.
std::string newName(const std::vector<FragmentLibraryEntry>& entries) {
    std::string name = "added";
    const auto taken = [&] {
        for (const FragmentLibraryEntry& e : entries)
            if (plat::text::equalsNoCase(e.name, name)) return true;
        return false;
    };
    while (taken()) name += '+';
    return name;
}

// The fragments of a table of contents (an array of 72-byte entries, sections holding their
// own array), counted through every section.
std::size_t fragmentsOf(std::uint32_t array) {
    std::size_t n = 0;
    const std::uint32_t count = GetArrayCount(array);
    for (std::uint32_t k = 0; k < count; ++k) {
        unsigned char entry[72];
        if (GetArrayItem(array, k, entry, sizeof entry) != sizeof entry) std::abort();
        std::uint32_t kind, below;
        std::memcpy(&kind, entry + 64, 4);
        std::memcpy(&below, entry + 68, 4);
        if (kind == FragmentLibraryEntry::Fragment)
            ++n;
        else if (below)
            n += fragmentsOf(below);
    }
    DeleteArray(array);
    return n;
}

// A fragment read by its reference is saved as the document it makes, which reads back.
void readFragment(const std::string& reference) {
    const auto text = plat::host::fragmentDocumentText(reference);
    if (text) {
        const auto loaded = plat::host::parseDocument(*text, {}, false);
        if (loaded && !plat::host::parseDocument(plat::host::documentText(loaded.doc), {}, false))
            std::abort();
    }
    const double place[4] = {0, 0, 1, 0};
    if (const std::uint32_t group = lbReadFragmentToGroup(reference.c_str(), 0, place))
        ClearGroup(group);
    ResultNULL();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzfile::tempPath("fragments.mqk");
    static const std::string copy = fuzzfile::tempPath("written.mqk");
    static const std::string added = fuzzfile::tempPath("added.mqh");
    static const bool once = [] {
        return plat::fs::writeFileAtomic(added, "limbor-document 1 fragment\nseg 0 0 1 1 s1\n");
    }();
    (void)once;
    plat::host::resetHost();
    plat::user::journal().clear();
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    plat::user::setCurrent(person);
    fuzzfile::writeInput(path, data, size);

    const auto entries = plat::host::readFragmentLibrary(path);
    const plat::host::FragmentIndex index = plat::host::fragmentLibraryIndex(path);
    if ((lbCheckFragmentLibrary(path.c_str(), 1) != 0) != entries.has_value() ||
        bool(index) != entries.has_value() ||
        (lbFragmentLibrary(path.c_str(), 1) != 0) != entries.has_value())
        std::abort();
    ResultNULL();
    if (!entries) {
        plat::user::setCurrent(nullptr);
        return 0;
    }
    const std::uint32_t contents = lbGetLibraryContents(path.c_str());
    if (!contents || fragmentsOf(contents) != index.fragments.size()) std::abort();

    if (lbNewDocument(1, "") == 0) std::abort();
    std::vector<char> reference(kReferenceSize);
    for (std::size_t k = 0; k < index.fragments.size() && k < kChosen; ++k) {
        const plat::host::FragmentEntry& f = index.fragments[k];
        person->file(f.section.empty() ? f.name : f.section + "\\" + f.name);
        if (lbChoiceFragmentFromLib(path.c_str(), reference.data(), kReferenceSize) == 3)
            readFragment(reference.data());
        ResultNULL();
    }

    // Written back, and a fragment added at the library's top.
    if (!plat::fs::writeFileAtomic(copy, plat::host::fragmentLibraryText(*entries))) std::abort();
    const std::string name = newName(*entries);
    if (lbAddFragmentToLibrary((copy + "|" + name).c_str(), added.c_str()) == 0) std::abort();
    auto expected = *entries;
    expected.push_back({name, FragmentLibraryEntry::Fragment, {}, {"seg 0 0 1 1 s1"}});
    const auto again = plat::host::readFragmentLibrary(copy);
    if (!again || !sameEntries(*again, expected)) std::abort();
    plat::user::setCurrent(nullptr);
    return 0;
}
