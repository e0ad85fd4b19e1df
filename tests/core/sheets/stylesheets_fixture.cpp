/*
 * Runs the sheet tests against a simulated person, a faked set of services and a style library
 * file on disk. A test first queues its steps with script() and then calls a launcher; while the
 * launcher blocks in its dialog, the handler installed by SetUp plays the steps one after another.
 * Steps are either answers to the dialog or functions that look at the open sheet through the
 * window helpers below. The remaining helpers build and take apart library records, so tests can
 * compare files byte by byte.
 */
#include "stylesheets_fixture.h"

#include <cstring>

#include "dialogs/dialog_baza.h"
#include "fs/file_ops.h"
#include "fs/fs.h"
#include "host/session.h"
#include "orvw2_ids.h"
#include "res/resources.h"
#include "text/text.h"
#include "win/facade_window.h"
#include "win/reset.h"
#include "win/window.h"

void StyleSheetsTest::SetUp() {
    pw::resetModel();
    plat::host::resetHost();
    orvw::fake::reset();
    // libraryPath() joins folder and file name directly, so the separator must be there before the
    // path is first used.
    orvw::fake::services().sysFolder += "\\";
    // Each test starts without a style library.
    plat::fs::removeFile(libraryPath());
    person = std::make_shared<pu::ProgrammablePerson>();
    pu::setCurrent(person);
    person->onDialog = [this](const pu::DialogView&) -> std::optional<pu::DialogAction> {
        while (next_ < steps_.size()) {
            // The position moves on before the step runs. A look must not call script(), which
            // would replace the steps while one of them is executing.
            Step& s = steps_[next_++];
            if (auto* look = std::get_if<std::function<void()>>(&s)) {
                (*look)();
                continue;
            }
            return std::get<pu::DialogAction>(s);
        }
        // Cancelling once the steps are used up closes whatever is still open, so a modal loop
        // cannot wait forever.
        return pu::act::cancel();
    };
}

void StyleSheetsTest::TearDown() {
    plat::fs::removeFile(libraryPath());
    // The handler holds a pointer to this fixture and must not outlive it.
    person->onDialog = nullptr;
    pu::setCurrent(nullptr);
    pw::resetModel();
}

void StyleSheetsTest::script(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
}

std::string StyleSheetsTest::libraryPath() const {
    return orvw::fake::services().sysFolder + "orvw.los";
}

void StyleSheetsTest::writeLibrary(const std::string& bytes) const {
    ASSERT_TRUE(plat::fs::writeFileAtomic(libraryPath(), bytes));
}

std::string StyleSheetsTest::readLibrary() const {
    // The marker text makes a missing file differ from an empty one in comparisons.
    return plat::fs::readFile(libraryPath()).value_or("<unreadable>");
}

bool StyleSheetsTest::libraryExists() const {
    return plat::fs::exists(libraryPath());
}

std::vector<std::string> StyleSheetsTest::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : orvw::fake::services().messages) out.push_back(m.text);
    return out;
}

std::string StyleSheetsTest::currentName(std::uint32_t kind) {
    const char* n = settings().parStilObozn.names[kind];
    return std::string(n, strnlen(n, 32));
}

void StyleSheetsTest::setCurrentName(std::uint32_t kind, const std::string& name) {
    char* n = settings().parStilObozn.names[kind];
    std::memset(n, 0, 32);
    // At most 31 bytes are copied over the cleared field, so a terminator always remains.
    std::memcpy(n, name.data(), std::min<std::size_t>(name.size(), 31));
}

pw::PropertySheet* StyleSheetsTest::openSheet() {
    // Starting at the active window and going up through its owners finds the sheet even when a
    // question is open above it.
    for (pw::HWND h = pw::GetActiveWindow(); h; h = pw::GetOwner(h))
        if (auto* s = dynamic_cast<pw::PropertySheet*>(pw::getWindowProc(h))) return s;
    // The sheet's window is handled by its facade object.
    for (pw::HWND h : pw::allWindows())
        if (auto* s = dynamic_cast<pw::PropertySheet*>(pw::getWindowProc(h))) return s;
    return nullptr;
}

pw::HWND StyleSheetsTest::item(int id) {
    pw::PropertySheet* s = openSheet();
    if (!s) return 0;
    // The sheet's own controls come first, then those of the active page. An id on another page is
    // not found until its tab is selected.
    if (pw::HWND h = pw::GetDlgItem(s->hwnd(), id)) return h;
    pw::PropertyPage* p = s->page(s->activeIndex());
    return p ? p->item(id) : 0;
}

std::vector<std::string> StyleSheetsTest::itemsOf(int id) {
    std::vector<std::string> out;
    if (pw::Control* c = control(id))
        for (int i = 0; i < c->items.count(); ++i) out.push_back(c->items.at(i).text);
    return out;
}

std::vector<std::string> StyleSheetsTest::tabCaptions() {
    return itemsOf(pw::PropertySheet::kTabId);
}

std::vector<int> StyleSheetsTest::pageTemplates() {
    std::vector<int> out;
    if (pw::PropertySheet* s = openSheet())
        for (int i = 0; i < s->pageCount(); ++i) out.push_back(s->page(i)->templateId());
    return out;
}

orvw::StilData makeStil(std::uint32_t kind, const std::string& name, const std::string& comment) {
    orvw::StilData r;
    // Zeroing the record first makes unused bytes predictable, which the byte comparisons of whole
    // files depend on.
    std::memset(&r, 0, sizeof r);
    r.kind = kind;
    std::memcpy(r.name, name.data(), std::min(name.size(), sizeof r.name - 1));
    std::memcpy(r.comment, comment.data(), std::min(comment.size(), sizeof r.comment - 1));
    return r;
}

std::string bytesOf(const void* record) {
    return std::string(static_cast<const char*>(record), orvw::StilData::kSize);
}

std::vector<std::pair<std::uint32_t, std::string>> stylesOf(const std::string& bytes) {
    std::vector<std::pair<std::uint32_t, std::string>> out;
    // Only complete records are taken; a shorter remainder at the end is skipped.
    for (std::size_t at = 0; at + orvw::StilData::kSize <= bytes.size();
         at += orvw::StilData::kSize) {
        orvw::StilData r;
        std::memcpy(&r, bytes.data() + at, sizeof r);
        out.emplace_back(r.kind, std::string(r.name, strnlen(r.name, sizeof r.name)));
    }
    return out;
}

std::string cp(const char* utf8) {
    return plat::text::cp(utf8);
}
std::string str(int id) {
    return plat::res::stringOr(orvw2::kModule, id);
}
