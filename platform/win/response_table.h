// Response tables: a map from (message, id, notification) to a handler, as the frameworks'
// message maps and response tables. A window handler consults its table first and falls back
// to its own processing for what the table does not answer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "win/enabler.h"
#include "win/types.h"

namespace plat::win {

class ResponseTable {
  public:
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using NotifyHandler = std::function<LRESULT(NMHDR&)>;
    using EnableHandler = std::function<void(CommandEnabler&)>;

    // Any message by number.
    void onMessage(UINT msg, MessageHandler h);
    // WM_COMMAND for `id` with notification `code` (0 = BN_CLICKED and menu commands; menu
    // accelerators, code 1, come here too).
    void onCommand(int id, std::function<void()> h, UINT code = 0);
    // WM_COMMAND for every id in [first, last] with code 0 or 1; the handler gets the id.
    void onCommandRange(int first, int last, std::function<void(int)> h);
    // WM_NOTIFY from control `id` with notification `code`.
    void onNotify(int id, UINT code, NotifyHandler h);
    // The idle-time update of command `id`.
    void onEnable(int id, EnableHandler h);

    // Answers true and sets `result` when the table handles the message.
    bool dispatch(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) const;
    // Runs the update handlers; `make` gives the enabler for an id (nullptr = skip).
    void runEnablers(const std::function<CommandEnabler*(int id)>& make) const;
    // Calls `f(id, handler)` for every update handler in the order of the ids, as the table
    // stood when the walk began: a handler that changes the table changes the next walk.
    template <class F>
    void forEachEnabler(F&& f) const {
        // The walk holds the list: a change meanwhile is made to a copy (onEnable).
        const std::shared_ptr<const EnablerList> list = enablers_;
        if (list)
            for (const auto& [id, handler] : *list) f(id, handler);
    }
    bool hasEnabler(int id) const;

  private:
    // The update handlers in the order of their ids; null before the first.
    using EnablerList = std::vector<std::pair<int, EnableHandler>>;

    std::map<UINT, MessageHandler> messages_;
    std::map<std::pair<int, UINT>, std::function<void()>> commands_;
    std::vector<std::tuple<int, int, std::function<void(int)>>> ranges_;
    std::map<std::pair<int, UINT>, NotifyHandler> notifies_;
    std::shared_ptr<EnablerList> enablers_;
};

}  // namespace plat::win
