// Puts the whole window model back to its start: no windows, menus, queued messages, timers
// or idle handlers; the clock at 0; default system values, cursor and font list; no recorded beeps
// or help requests; no registered classes. The host program calls it between runs, tests before
// each case.
#pragma once

namespace plat::win {

void resetModel();

}  // namespace plat::win
