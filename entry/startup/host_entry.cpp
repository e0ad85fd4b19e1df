// Entry points of the library for the host: its name and menu, the commands of the host's
// library menu and the element commands, and the object interface of a placed symbol.
#include "host_entry.h"

#include "app/messages.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "export.h"
#include "export_guard.h"
#include "orvw_ids.h"
#include "startup/library_commands.h"
#include "win/messages.h"
#include "win/queue.h"

namespace {
constexpr std::uint32_t kCloseLibrary = 2;
// Placed symbols of the library have ids above this.
constexpr std::uint32_t kLowestSymbolId = 1100;
constexpr std::int32_t kInterfaceOfSymbol = 1;
}  // namespace

using orvw::guardExport;
using orvw::ShowProgramError;
using orvw::theApp;

// A name that cannot be given is an empty one: the host always gets a text.
ORVW_EXPORT const char* LIBRARYNAME() {
    return guardExport(ShowProgramError, "",
                       [] { return orvw::sharedString(orvw::kStrLibraryName); });
}

ORVW_EXPORT std::int32_t LIBRARYID() {
    return guardExport(ShowProgramError, 0, [] { return orvw::kMenuLibrary; });
}

ORVW_EXPORT void LIBRARYENTRY(std::uint32_t command) {
    guardExport(ShowProgramError, [&] {
        if (command == kCloseLibrary) {
            // Closing never starts the library.
            if (theApp.m_pOrvwWnd)
                plat::win::PostMessage(theApp.m_pOrvwWnd->GetSafeHwnd(), plat::win::WM_CLOSE);
            return;
        }
        if (!theApp.StartUp(command < 2, false)) return;
        if (command >= orvw::kFirstElementCommand && command <= orvw::kLastElementCommand)
            orvw::RunElementCommand(command);
        else
            orvw::RunWindowCommand(command);
    });
}

// Without an interface `out` is left as it was.
ORVW_EXPORT void LibObjInterfaceEntry(std::int32_t type, std::uint32_t symbolId, void** out) {
    guardExport(ShowProgramError, [&] {
        if (!out || type != kInterfaceOfSymbol || symbolId <= kLowestSymbolId) return;
        if (!theApp.StartUp(false, true) || !theApp.m_bMqaFile) return;
        const auto& make = orvw::appModules().newObjInterface;
        orvw::LibObjInterfaceBase* object = make ? make(symbolId) : nullptr;
        if (!object) return;
        object->AddRef();
        *out = object;
    });
}
