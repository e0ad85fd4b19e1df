// The layering rule of the source tree: each folder of the libraries, the stand-ins and the
// interface may include its own headers and those of the folders it links (directly or through
// them), as the build's layer graph (layers.txt) gives them, and nothing else.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// Folder (relative to the source root) -> the folders it links directly.
using LayerGraph = std::map<std::string, std::vector<std::string>>;

// Reads "<folder>: <linked folders...>" lines; blank lines are skipped.
LayerGraph parseLayers(const std::string& text);

// Every folder that `folder` may include: itself and all it links, directly or not.
std::set<std::string> reachable(const LayerGraph& graph, const std::string& folder);

struct Violation {
    std::string file;  // relative to the source root
    int line = 0;
    std::string include;
    std::string why;
};

struct Tree {
    std::filesystem::path root;
    LayerGraph layers;
    // The include roots, relative to `root`, in the order the compilers search them.
    std::vector<std::string> includeRoots;
    // Folders whose own includes are written from their include root ("placement/obj_gr.h"),
    // never relative to the including file.
    std::vector<std::string> rootedFolders;
};

// Every quoted include of every source of a layer folder that reaches a folder it may not
// include, or (in a rooted folder) is written relative to the including file.
std::vector<Violation> check(const Tree& tree);

std::string describe(const Violation& v);

}  // namespace layering
