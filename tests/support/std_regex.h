// The standard library's regular expressions, for the tests that match the recorder's lines by
// a pattern. GCC 12 warns, in a build with the sanitizers, that a member of the regex
// automaton's states may be used uninitialised; the warning comes from inlining inside the
// standard header, whose states are initialised, so it is switched off for that header alone.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
