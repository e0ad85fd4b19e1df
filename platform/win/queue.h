// The thread's message queue: post, send, peek, dispatch and the pump.
#pragma once

#include <cstddef>
#include <optional>

#include "win/types.h"

namespace plat::win {

// Queues a message; answers false for a window that does not exist. hwnd 0 queues a thread
// message, which the pump hands to the thread-message hook.
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Delivers at once to the window's handler and answers its result (0 for a dead window).
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

inline constexpr UINT PM_NOREMOVE = 0x0, PM_REMOVE = 0x1;
// The first waiting message for `hwnd` (0 = any window, thread messages included) whose number
// lies in [first, last] (both 0 = any number).
bool PeekMessage(Msg* out, HWND hwnd, UINT first, UINT last, UINT removeFlag);
// Any message waiting at all.
bool messageWaiting();
std::size_t queueLength();

// Hands a message to its window's handler; a message for a window destroyed since it was
// posted is dropped.
LRESULT DispatchMessage(const Msg& msg);
// Dispatches until the queue is empty (messages posted meanwhile included); answers how many.
// WM_QUIT stops the pump and stays noted for `quitRequested`.
int pumpMessages();

void PostQuitMessage(int exitCode);
// The exit code of a WM_QUIT seen by the pump, taken once.
std::optional<int> takeQuit();

// Thread messages (posted to hwnd 0) go here; by default they are dropped.
void setThreadMessageHook(void (*hook)(const Msg&));

// Drops every queued message and a noted quit.
void clearQueue();

}  // namespace plat::win
