// The parameter dialogs of the switching devices that need more than the plain table-driven
// dialog, and the multi-contact button's dialog. Each launcher runs its dialog modally and
// answers true exactly when it closed with OK.
#pragma once

#include <cstdint>

#include "dialogs/par_win_opc_data.h"
#include "switching/switching_records.h"

namespace orvw2 {

// The table-driven dialogs on a descriptor filled by the creator; the record is reached through
// the descriptor's transfer pointer and written only on OK.
bool ExecParWinAvtomat(orvw::ParWinOpcData* data);     // kDlgAvtomat, element 2605
bool ExecParWinTablPerekl(orvw::ParWinOpcData* data);  // kDlgTablPerekl, element 2624
bool ExecParWinTypeTolkat(orvw::ParWinOpcData* data);  // kDlgTypeTolkat, element 2622
// The sliding contact (kDlgSkolz): the form 1..4, the number of surfaces and the step in mm.
bool ExecParWinSkolz(std::int32_t* form, std::int32_t* count, double* step);
// The multi-contact button (kDlgKnMgk): the button type 1..7, the link type 1..3, the groups
// (edited in place, also when the dialog is cancelled) and the preview option 0/1.
bool ExecParWinKnMgk(std::uint32_t* buttonType, std::uint32_t* linkType, KontaktList* list,
                     std::uint32_t* preview);

}  // namespace orvw2
