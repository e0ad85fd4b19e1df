// Which files of a folder call which: a file calls another when it calls a function at namespace
// scope that the other's header declares and its source defines (the platform's operations, the
// stand-ins' own functions). Members of classes are not followed. Calls that run both ways
// between files, directly or around a circle, make a loop: each file of it can only be
// understood, built and tested with all the others.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// A file's stem relative to the folder ("mfc/cwnd" for mfc/cwnd.h and mfc/cwnd.cpp) -> the
// stems it calls, each with the functions it calls there.
using CallGraph = std::map<std::string, std::map<std::string, std::set<std::string>>>;

CallGraph callGraph(const std::filesystem::path& folder);

// The loops of the graph, each the sorted stems of files that all reach one another.
std::vector<std::vector<std::string>> loops(const CallGraph& graph);

// A loop in words: every call between its files, with the functions called.
std::string describe(const CallGraph& graph, const std::vector<std::string>& loop);

}  // namespace layering
