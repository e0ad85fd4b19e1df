// The element-base interface of the symbol library. No element base exists in this system:
// opening never succeeds, closing always does, and asking for data answers nothing.
#include "export_guard.h"
#include "orvw2_exports.h"
#include "support/program_error.h"

using orvw::guardExport;
using orvw2::ShowProgramError;

ORVW_EXPORT std::int32_t Dll_InitLibBase(std::uint32_t, const char*, std::int32_t) {
    return guardExport(ShowProgramError, 0, [] { return 0; });
}

ORVW_EXPORT std::int32_t Dll_CloseLibBase() {
    return guardExport(ShowProgramError, 0, [] { return 1; });
}

ORVW_EXPORT std::int32_t Dll_GetLibBaseDataOrv(std::uint32_t, std::uint32_t, std::uint32_t,
                                               std::uint32_t, std::uint32_t, std::uint32_t) {
    return guardExport(ShowProgramError, 0, [] { return 0; });
}
