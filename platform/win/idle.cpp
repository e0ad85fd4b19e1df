#include "win/idle.h"

#include <map>
#include <vector>

#include "win/queue.h"

namespace plat::win {

namespace {
struct Idle {
    std::map<int, IdleHandler> handlers;
    int nextKey = 1;
};
Idle& idle() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static Idle& i = *new Idle;
    return i;
}
}  // namespace

int addIdleHandler(IdleHandler h) {
    int key = idle().nextKey++;
    idle().handlers.emplace(key, std::move(h));
    return key;
}

void removeIdleHandler(int key) {
    idle().handlers.erase(key);
}

long runIdle() {
    long count = 0;
    while (count < kIdleRoundLimit && !messageWaiting()) {
        bool more = false;
        // A handler may add or remove handlers: walk a copy of the keys.
        std::vector<int> keys;
        for (auto& [k, h] : idle().handlers) keys.push_back(k);
        for (int k : keys) {
            auto it = idle().handlers.find(k);
            if (it == idle().handlers.end()) continue;
            IdleHandler h = it->second;
            if (h(count)) more = true;
        }
        ++count;
        if (!more) break;
    }
    return count;
}

void clearIdleHandlers() {
    idle().handlers.clear();
}

}  // namespace plat::win
