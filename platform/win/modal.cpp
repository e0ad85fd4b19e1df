#include "win/modal.h"

#include "user/journal.h"
#include "win/idle.h"
#include "win/queue.h"

namespace plat::win {

int ModalLoop::run(const std::function<bool()>& step, const std::function<void()>& idle) {
    int empty = 0;
    long steps = 0;
    while (!ended_) {
        bool progress = pumpMessages() > 0;
        if (ended_) break;
        runIdle();
        if (idle) idle();
        if (ended_) break;
        if (step()) progress = true;
        ++steps;
        if (progress || messageWaiting())
            empty = 0;
        else
            ++empty;
        if (empty >= kEmptyRoundLimit || steps >= kStepLimit) {
            plat::user::journal().write("modal", "loop forced to end: no progress");
            forced_ = true;
            end(giveUp_);
        }
    }
    return result_;
}

}  // namespace plat::win
