// The cursor shape: which cursor the person sees over the windows. Headless, nothing is drawn;
// the shape is a value that tests read.
//
// A cursor handle is the cursor's id: the system cursors answer their IDC_ id, a library's
// cursor its resource id. The shape starts as the arrow.
#pragma once

#include "win/types.h"

namespace plat::win {

inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_WAIT = 32514;

// `instance` null: a system cursor (IDC_ARROW, IDC_WAIT). Otherwise a cursor resource of the
// current resource module. 0 when there is no such cursor.
HCURSOR LoadCursor(const void* instance, int id);
// Shows `cursor` (0 hides it) and answers the one shown before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The arrow again (part of resetModel).
void resetCursor();

}  // namespace plat::win
