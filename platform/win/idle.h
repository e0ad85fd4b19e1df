// Idle processing: handlers called while no message waits, as the framework's OnIdle.
#pragma once

#include <functional>

namespace plat::win {

// A handler gets the idle counter (0, 1, 2, ... within one idle time) and answers true when
// it has more work.
using IdleHandler = std::function<bool(long count)>;

int addIdleHandler(IdleHandler h);  // answers a key for removal
void removeIdleHandler(int key);

// One idle time: calls every handler with the counter until none reports more work, a message
// arrives, or the safety bound of calls is reached. Answers the number of rounds.
long runIdle();
inline constexpr long kIdleRoundLimit = 1000;

void clearIdleHandlers();

}  // namespace plat::win
