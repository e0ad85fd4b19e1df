#include "dialogs/splash.h"

#include <algorithm>
#include <cstdint>

#include "dialogs/library_windows.h"
#include "export_guard.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "res/resources.h"
#include "support/program_error.h"

namespace orvw {

namespace pw = plat::win;

namespace {

std::vector<TSplashWindowOrv*>& liveSplashes() {
    static std::vector<TSplashWindowOrv*> v;
    return v;
}

}  // namespace

TSplashWindowOrv::TSplashWindowOrv(std::string_view pictureFile)
    : TSplashWindow(pictureFile, kWidth, kHeight, MakeStatic | CaptureMouse, kTimeOutMs) {
    liveSplashes().push_back(this);
}

TSplashWindowOrv::~TSplashWindowOrv() {
    std::erase(liveSplashes(), this);
    // The parent object goes with the splash.
    Parent = nullptr;
    delete ownParent_;
}

const std::vector<TSplashWindowOrv*>& TSplashWindowOrv::live() {
    return liveSplashes();
}

void TSplashWindowOrv::adoptParent(pw::TWindow* parent) {
    ownParent_ = parent;
    Parent = parent;
}

void TSplashWindowOrv::EvClose() {
    // Asked to close: the window goes, and with it (afterDestroy) the parent object and the
    // splash object.
    Destroy();
}

void TSplashWindowOrv::afterDestroy() {
    // However the window went (its close request, or with the parent's window), nothing is
    // left behind.
    delete this;
}

}  // namespace orvw

void ShowZastavka(const char* picturePath, std::uint32_t parentWindow) {
    orvw::guardExport(orvw2::ShowProgramError, [&] {
        using orvw::TSplashWindowOrv;
        auto* splash = new TSplashWindowOrv(picturePath ? picturePath : "");
        splash->adoptParent(new orvw::ParentAlias(static_cast<plat::win::HWND>(parentWindow)));
        if (!splash->Create()) {
            delete splash;
            return;
        }
        splash->SetText(plat::res::stringOr(orvw2::kModule, orvw2::kStrLoading));
        // The splash lives on its own; the platform closes it after the time-out.
    });
}
