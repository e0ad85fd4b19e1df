// The entry library's services, answered from the programmable state of fake_orvw.h.
#include "fake_orvw.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "fs/fs.h"
#include "interface/orvw_services.h"
#include "res/resources.h"
#include "win/msgbox.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw::fake {

ParDataOrvw defaultParData() {
    ParDataOrvw p;
    // Must come before the assignments: the groups and fields not set below get their zeros and
    // empty names from it.
    std::memset(&p, 0, sizeof p);
    p.parOgl = ParOgl{100, 100, 23, 21, 1, 1, 1, 1, 1, 14, 1, 1, 0};
    p.parKat = ParKat{100, 100, 23, 3, 1, 1, 1, 1, 13, 1};
    p.parParamWnd = ParParamWnd{100, 100, 0, 1, 1, 1, 21};
    p.parDrawWnd = ParDrawWnd{200, 100, 23, 1, 1, 1, 0};
    p.parHotWnd = ParHotWnd{20, 20, 23, 1, 1, 0, 0};
    // parKatPolz and parEditObozn default to all zero.
    p.parDrawObozn.scale = 1.0;
    p.parDrawObozn.scaleTexts = 1;
    p.parDrawObozn.snap = 1;
    std::strcpy(p.parTextObNoStil.fontName, "GOST type A");
    p.parTextObNoStil.italic = 1;
    // parStilObozn: every name empty (the default style of each kind).
    p.parPrivObozn = ParPrivObozn{1, 1, 0, 0, 1, 1, 1, 1, 0};
    return p;
}

Services& services() {
    // Built on the first call, and the same object for the whole run.
    static Services s;
    return s;
}

void reset() {
    // Assigns into the one object, so a reference or a settings pointer taken earlier stays valid
    // and shows the defaults; pointers into its strings and containers do not survive.
    services() = Services{};
    plat::fs::createDirectory("C:\\ORV");
    plat::fs::createDirectory(services().sysFolder);
}

int taskAccessOffBalance() {
    // Each call that changed the state is one off or one on; replay them.
    int balance = 0;
    // Starts as on to match the default of Services::taskAccess. Repeated requests are skipped, so
    // the result is 0 or 1: the calls 0, 0, 1 count +1, nothing, -1 and end at 0.
    bool on = true;
    for (std::int32_t enable : services().taskAccessCalls) {
        bool want = enable != 0;
        if (want == on) continue;
        on = want;
        balance += want ? -1 : 1;
    }
    return balance;
}

}  // namespace orvw::fake

using orvw::fake::services;

std::int32_t ORV_EnableTaskAccessOrvwWnd(std::int32_t enable) {
    auto& s = services();
    // Logged before the state is compared, so calls that change nothing are in the list too. The
    // answer is 1 only when the state really switched.
    s.taskAccessCalls.push_back(enable);
    bool want = enable != 0;
    if (s.taskAccess == want) return 0;
    s.taskAccess = want;
    return 1;
}

void ORV_WinHelp(std::uint32_t context) {
    services().helpContexts.push_back(context);
}

bool ORV_IsFileHelpOrv() {
    return services().helpFile;
}

orvw::ParDataOrvw* ORV_GetParDataOrvw() {
    // The live block, not a copy: what the caller writes through the pointer stays there until
    // reset().
    return &services().parData;
}

void ORV_AnalizPosWnd(std::int32_t* x, std::int32_t* y) {
    auto clamp = [](std::int32_t& v, int size) {
        if (v < 0) v = 0;
        // The limit and the new position differ: with a size of 800, 795 stays, while 796 is moved
        // to 780. A negative value becomes 0.
        if (v > size - 5) v = size - 20;
    };
    clamp(*x, plat::win::GetSystemMetrics(plat::win::SM_CXSCREEN));
    clamp(*y, plat::win::GetSystemMetrics(plat::win::SM_CYSCREEN));
}

void ORV_MessageOrv(const char* text, std::int32_t kind) {
    using namespace plat::win;
    std::string caption = plat::res::stringOr("orvw", kind == 0 ? 20001 : 20002);
    std::string body = text ? text : "";
    // Recorded before the box is shown, so code that runs while it is up already finds the message
    // here. A null text is recorded as an empty one.
    services().messages.push_back({body, kind, caption});
    UINT icon = kind == 0 ? MB_ICONSTOP : MB_ICONEXCLAMATION;
    MessageBox(GetActiveWindow(), body, caption, MB_TASKMODAL | icon | MB_OK);
}

std::uint32_t ORV_GetPathSysFileOrv(char* buffer) {
    const std::string& p = services().sysFolder;
    // At most 1023 bytes and the terminator are written, so the buffer needs room for 1024. The
    // result counts the terminator: the default folder has 11 characters and gives 12.
    std::size_t n = std::min<std::size_t>(p.size(), 1023);
    std::memcpy(buffer, p.data(), n);
    buffer[n] = 0;
    return static_cast<std::uint32_t>(n + 1);
}

bool ORV_IsSavePathSysFileOrv() {
    return services().sysFolderWritable;
}

const char* ORV_GetPathParamKat(std::int32_t index) {
    // One shared buffer, as the entry library's: the text stays valid until the next call.
    static std::string shared;
    auto& paths = services().katPaths;
    auto it = paths.find(index);
    // Looked up with find, so asking never adds an entry. An unknown index and a stored empty path
    // both read as an empty string.
    shared = it == paths.end() ? std::string() : it->second;
    return shared.c_str();
}

std::int32_t ORV_GetTypeParamKat(std::int32_t index) {
    auto& types = services().katTypes;
    auto it = types.find(index);
    return it == types.end() ? -1 : it->second;
}

void ORV_SetPathParamKat(std::int32_t index, const char* path) {
    std::string p = path ? path : "";
    // Cut to 1023 bytes, the same limit as for the system folder; a null path is stored as an
    // empty one.
    if (p.size() > 1023) p.resize(1023);
    services().katPaths[index] = p;
}

void ORV_SetTypeParamKat(std::int32_t index, std::int32_t type) {
    services().katTypes[index] = type;
}

bool ORV_EditMacroMode() {
    return services().editMacroMode;
}

bool ORV_CreateVievWnd(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    auto& s = services();
    s.previewCalls.push_back("create " + std::to_string(a) + " " + std::to_string(b) + " " +
                             std::to_string(c));
    // The attempt is already logged at this point. A failure leaves previewExists as it was, so a
    // preview created earlier still counts as existing.
    if (s.previewCreateFails) return false;
    s.previewExists = true;
    return true;
}

void ORV_DeleteVievWnd() {
    auto& s = services();
    // Logged even without a preview, unlike the group, fragment and texts calls, which leave no
    // trace when none exists.
    s.previewCalls.push_back("delete");
    s.previewExists = false;
}

void ORV_SetGRGroupVievWnd(std::uint32_t group) {
    auto& s = services();
    if (s.previewExists) s.previewCalls.push_back("group " + std::to_string(group));
}

void ORV_SetGRMqhVievWnd(const char* fragmentFile) {
    auto& s = services();
    if (s.previewExists)
        s.previewCalls.push_back(std::string("fragment ") + (fragmentFile ? fragmentFile : ""));
}

bool ORV_GetpMqa() {
    return services().mqa;
}

void ORV_SetStrIDElementStrKorpus(const char* elementText, const char* packageText,
                                  std::uint32_t n) {
    auto& s = services();
    // Null texts become empty but keep their separators: two nulls and 5 give "texts", three
    // spaces and "5".
    if (s.previewExists)
        s.previewCalls.push_back(std::string("texts ") + (elementText ? elementText : "") + " " +
                                 (packageText ? packageText : "") + " " + std::to_string(n));
}
