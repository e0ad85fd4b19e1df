/*
 * Checks that source files quote-include only headers of the layers their own layer may reach,
 * following declared links transitively. Text of "folder: dependency dependency" lines becomes a
 * graph; the check walks each layer's folder, resolves every quoted include to a path relative to
 * the tree's root, and maps that path back to the layer holding it. Paths are compared as generic
 * strings with forward slashes, so layer names must be written the same way. Findings are
 * collected as values and turned into text separately.
 */
#include "layering.h"

#include <fstream>
#include <sstream>

namespace layering {
namespace fs = std::filesystem;

// The line "a: b c" gives graph["a"] = {b, c}. Lines without a colon are skipped, a folder with
// nothing after its colon still gets an entry, and a folder named twice gathers both lists.
LayerGraph parseLayers(const std::string& text) {
    LayerGraph graph;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream deps(line.substr(colon + 1));
        auto& out = graph[line.substr(0, colon)];
        for (std::string d; deps >> d;) out.push_back(d);
    }
    return graph;
}

// Walks the links with an explicit stack. The result includes the folder itself, so includes
// inside one layer pass, and the seen set queues each folder once, so a cycle in the graph still
// ends.
std::set<std::string> reachable(const LayerGraph& graph, const std::string& folder) {
    std::set<std::string> seen{folder};
    std::vector<std::string> todo{folder};
    while (!todo.empty()) {
        const std::string f = todo.back();
        todo.pop_back();
        const auto it = graph.find(f);
        if (it == graph.end()) continue;
        for (const auto& d : it->second)
            if (seen.insert(d).second) todo.push_back(d);
    }
    return seen;
}

namespace {

// The slash test keeps "ab/x.h" out of folder "a". A folder is not within itself.
bool within(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// The layer folder that holds `path` (the longest that does), or "" for none.
std::string folderOf(const LayerGraph& graph, const std::string& path) {
    std::string best;
    for (const auto& [folder, deps] : graph)
        if (within(path, folder) && folder.size() > best.size()) best = folder;
    return best;
}

// The name of a quoted include on `line` ("" when the line includes nothing in quotes).
std::string quotedInclude(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    // Blanks may stand on either side of the hash: "  #  include "a/b.h"" gives a/b.h, while an
    // include in angle brackets gives "".
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    const std::size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

bool isRooted(const Tree& tree, const std::string& folder) {
    for (const auto& r : tree.rootedFolders)
        if (folder == r || within(folder, r)) return true;
    return false;
}

// Normalising folds ".." away first, so an include such as "../x.h" is matched to the layer it
// really lands in. Only p is normalised, so the tree's root must already be in normal form.
std::string relative(const Tree& tree, const fs::path& p) {
    return p.lexically_normal().lexically_relative(tree.root).generic_string();
}

}  // namespace

std::vector<Violation> check(const Tree& tree) {
    std::vector<Violation> out;
    for (const auto& [folder, deps] : tree.layers) {
        const fs::path dir = tree.root / folder;
        // A layer may be declared without having a folder on disk; iterating a missing one would
        // throw.
        if (!fs::is_directory(dir)) continue;
        const std::set<std::string> allowed = reachable(tree.layers, folder);
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = relative(tree, entry.path());
            // A file of a nested layer folder is checked as a member of that folder.
            if (folderOf(tree.layers, file) != folder) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const std::string name = quotedInclude(line);
                if (name.empty()) continue;
                // Resolved as the compilers do: beside the including file, then the roots.
                std::string target;
                // Remembered because a header found beside the file may still have to be spelled
                // from a root.
                bool besideFile = false;
                if (fs::exists(entry.path().parent_path() / name)) {
                    target = relative(tree, entry.path().parent_path() / name);
                    besideFile = true;
                } else {
                    // The first root holding the name wins, so the order of the include roots
                    // matters.
                    for (const auto& root : tree.includeRoots)
                        if (fs::exists(tree.root / root / name)) {
                            target = relative(tree, tree.root / root / name);
                            break;
                        }
                }
                if (target.empty()) continue;  // a generated header; the build finds it
                const std::string to = folderOf(tree.layers, target);
                if (to.empty()) {
                    out.push_back({file, n, name, "reaches " + target + ", outside every layer"});
                } else if (!allowed.count(to)) {
                    out.push_back(
                        {file, n, name, "reaches " + to + ", which " + folder + " does not link"});
                } else if (besideFile && isRooted(tree, folder)) {
                    // In a rooted folder a neighbour must also be found under some include root by
                    // the same name. For target platform/win/menu.h included as "menu.h", the
                    // message drops the first folder and suggests win/menu.h.
                    bool fromRoot = false;
                    for (const auto& root : tree.includeRoots)
                        fromRoot = fromRoot || fs::exists(tree.root / root / name);
                    if (!fromRoot)
                        out.push_back({file, n, name,
                                       "is written relative to the file; write " +
                                           target.substr(target.find('/') + 1) +
                                           " from the library's root"});
                }
            }
        }
    }
    return out;
}

std::string describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": \"" + v.include + "\" " + v.why;
}

}  // namespace layering
