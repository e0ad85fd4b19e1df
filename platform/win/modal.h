// Modal loops that always end.
//
// A loop runs until its end flag is set. Each round it pumps the queue, gives the idle time
// (idle handlers and the loop's own idle step) and then takes one step of the person. A step
// answers whether the person did something; when the person has nothing more, the step itself
// gives up (Cancel, Escape). Should the loop still not end, a bound on rounds without any
// progress forces it to end with its give-up result, so nothing ever waits for input that
// will not come.
#pragma once

#include <functional>

namespace plat::win {

class ModalLoop {
  public:
    explicit ModalLoop(int giveUpResult) : giveUp_(giveUpResult) {}

    void end(int result) {
        ended_ = true;
        result_ = result;
    }
    bool ended() const { return ended_; }
    int result() const { return result_; }
    bool forced() const { return forced_; }

    // Rounds in a row without progress before the loop is forced to end.
    static constexpr int kEmptyRoundLimit = 16;
    // Person steps in all before the loop is forced to end (a script that never stops).
    static constexpr long kStepLimit = 100000;

    // `step` is one action of the person (true = progress); `idle` runs in each idle time.
    int run(const std::function<bool()>& step, const std::function<void()>& idle = {});

  private:
    int giveUp_;
    int result_ = 0;
    bool ended_ = false;
    bool forced_ = false;
};

}  // namespace plat::win
