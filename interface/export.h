// Marks a function as an export of its library. Everything else stays hidden, as a Windows DLL
// exports only what its export table lists.
#pragma once

#define ORVW_EXPORT extern "C" __attribute__((visibility("default")))
