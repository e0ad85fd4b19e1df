/*
 * Stores handlers by message, command, notification and id, and finds the one that answers a
 * message. Dispatch tries the specific tables first, then the handler for the bare message number.
 * Handlers are copied out before they run, so that one may replace its own entry. Update handlers
 * live in a sorted, shared list that is copied when changed during a walk.
 */
#include "win/response_table.h"

#include <algorithm>
#include <memory>

#include "win/messages.h"

namespace plat::win {

void ResponseTable::onMessage(UINT msg, MessageHandler h) {
    messages_[msg] = std::move(h);
}
void ResponseTable::onCommand(int id, std::function<void()> h, UINT code) {
    commands_[{id, code}] = std::move(h);
}
void ResponseTable::onCommandRange(int first, int last, std::function<void(int)> h) {
    ranges_.emplace_back(first, last, std::move(h));
}
void ResponseTable::onNotify(int id, UINT code, NotifyHandler h) {
    notifies_[{id, code}] = std::move(h);
}
// The binary search keeps ids sorted and unique: adding 7 to 3, 9 inserts it between them, while
// adding 9 again replaces its handler.
void ResponseTable::onEnable(int id, EnableHandler h) {
    if (!enablers_)
        enablers_ = std::make_shared<EnablerList>();
    else if (enablers_.use_count() > 1)
        enablers_ = std::make_shared<EnablerList>(*enablers_);  // a walk holds the list
    const auto at = std::lower_bound(enablers_->begin(), enablers_->end(), id,
                                     [](const auto& entry, int key) { return entry.first < key; });
    if (at != enablers_->end() && at->first == id)
        at->second = std::move(h);
    else
        enablers_->emplace(at, id, std::move(h));
}

bool ResponseTable::hasEnabler(int id) const {
    if (!enablers_) return false;
    const auto at = std::lower_bound(enablers_->begin(), enablers_->end(), id,
                                     [](const auto& entry, int key) { return entry.first < key; });
    return at != enablers_->end() && at->first == id;
}

bool ResponseTable::dispatch(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) const {
    if (msg == WM_COMMAND) {
        int id = static_cast<int>(LOWORD(wp));
        UINT code = HIWORD(wp);
        auto it = commands_.find({id, code});
        // An accelerator (code 1) prefers a handler registered for code 1 and otherwise takes the
        // one for code 0.
        if (it == commands_.end() && code == 1) it = commands_.find({id, 0});
        if (it != commands_.end()) {
            auto h = it->second;  // the handler may change the table
            h();
            result = 0;
            return true;
        }
        // Ranges are tried in the order they were added, so the first of two overlapping ranges
        // wins. Other codes skip them and go on to the plain message handler.
        if (code <= 1)
            for (const auto& [first, last, h] : ranges_)
                if (id >= first && id <= last) {
                    auto copy = h;
                    copy(id);
                    result = 0;
                    return true;
                }
    } else if (msg == WM_NOTIFY && lp) {
        auto& hdr = *reinterpret_cast<NMHDR*>(lp);
        auto it = notifies_.find({static_cast<int>(hdr.idFrom), hdr.code});
        if (it != notifies_.end()) {
            auto h = it->second;
            result = h(hdr);
            return true;
        }
    }
    auto it = messages_.find(msg);
    if (it == messages_.end()) return false;
    auto h = it->second;
    result = h(wp, lp);
    return true;
}

void ResponseTable::runEnablers(const std::function<CommandEnabler*(int id)>& make) const {
    forEachEnabler([&make](int id, const EnableHandler& h) {
        // Takes ownership of what `make` returns, so it must be a new object that can be deleted.
        std::unique_ptr<CommandEnabler> e(make(id));
        if (e) h(*e);
    });
}

}  // namespace plat::win
