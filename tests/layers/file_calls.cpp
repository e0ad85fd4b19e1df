#include "file_calls.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>

namespace layering {
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The source without its comments and the contents of its string and character literals, so
// that a name in a comment or a text is no call.
std::string code(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
            out += '\n';
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? s.size() : end + 1;
            out += ' ';
        } else if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            out += quote;
            for (++i; i < s.size() && s[i] != quote && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
            out += quote;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The function a header line declares at namespace scope (written from the line's first column,
// as the stand-ins' headers write them), or "".
std::string declaredFunction(const std::string& line) {
    if (line.empty() || !isNameChar(line[0])) return "";
    for (const char* word : {"namespace", "using", "struct", "class", "enum", "template", "typedef",
                             "union", "extern", "friend"})
        if (line.compare(0, std::char_traits<char>::length(word), word) == 0 &&
            !isNameChar(line[std::char_traits<char>::length(word)]))
            return "";
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos || line.find('=') < paren) return "";
    std::size_t end = paren;
    while (end > 0 && line[end - 1] == ' ') --end;
    std::size_t begin = end;
    while (begin > 0 && isNameChar(line[begin - 1])) --begin;
    const std::string name = line.substr(begin, end - begin);
    // A type alone before the parenthesis is a variable made by a call, not a declaration.
    if (name.empty() || begin == 0 || name == "operator" || std::isdigit(name[0])) return "";
    return name;
}

// Whether `body` calls `name`: the name, not a member's (after "." or "->") nor another
// class's (after "Class::"), followed by "(".
bool calls(const std::string& body, const std::string& name) {
    for (std::size_t at = body.find(name); at != std::string::npos; at = body.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        if ((at > 0 && isNameChar(body[at - 1])) ||
            (after < body.size() && isNameChar(body[after])))
            continue;
        std::size_t p = after;
        while (p < body.size() && (body[p] == ' ' || body[p] == '\n')) ++p;
        if (p >= body.size() || body[p] != '(') continue;
        if (at >= 1 && body[at - 1] == '.') continue;
        if (at >= 2 && body.compare(at - 2, 2, "->") == 0) continue;
        if (at >= 2 && body.compare(at - 2, 2, "::") == 0) {
            // Qualified by a namespace ("win::", "plat::win::") it is the function; by a class
            // it is a member of that class.
            std::size_t q = at - 2;
            std::size_t b = q;
            while (b > 0 && isNameChar(body[b - 1])) --b;
            const std::string qualifier = body.substr(b, q - b);
            if (!qualifier.empty() && std::isupper(static_cast<unsigned char>(qualifier[0])))
                continue;
        }
        return true;
    }
    return false;
}

}  // namespace

CallGraph callGraph(const fs::path& folder) {
    std::map<std::string, std::string> headers, sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = entry.path().lexically_relative(folder);
        const std::string stem = (rel.parent_path() / rel.stem()).generic_string();
        if (entry.path().extension() == ".h") headers[stem] = readFile(entry.path());
        if (entry.path().extension() == ".cpp") sources[stem] = code(readFile(entry.path()));
    }
    // Each function to the one file that declares and defines it; a name that two files give
    // is left out, as a call of it cannot be told apart.
    std::map<std::string, std::set<std::string>> owners;
    for (const auto& [stem, header] : headers) {
        const auto source = sources.find(stem);
        if (source == sources.end()) continue;
        std::istringstream lines(header);
        for (std::string line; std::getline(lines, line);) {
            const std::string name = declaredFunction(line);
            if (!name.empty() && calls(source->second, name)) owners[name].insert(stem);
        }
    }
    CallGraph graph;
    for (const auto& [stem, body] : sources) {
        auto& out = graph[stem];
        for (const auto& [name, files] : owners)
            if (files.size() == 1 && !files.count(stem) && calls(body, name))
                out[*files.begin()].insert(name);
    }
    return graph;
}

std::vector<std::vector<std::string>> loops(const CallGraph& graph) {
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> out;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        if (const auto it = graph.find(v); it != graph.end())
            for (const auto& [w, names] : it->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        for (;;) {
            const std::string w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
            if (w == v) break;
        }
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            out.push_back(component);
        }
    };
    for (const auto& [v, calls] : graph)
        if (!index.count(v)) visit(v);
    std::sort(out.begin(), out.end());
    return out;
}

std::string describe(const CallGraph& graph, const std::vector<std::string>& loop) {
    std::string out;
    const std::set<std::string> in(loop.begin(), loop.end());
    for (const std::string& from : loop)
        for (const auto& [to, names] : graph.at(from)) {
            if (!in.count(to)) continue;
            out += "  " + from + " -> " + to + ":";
            for (const std::string& n : names) out += " " + n;
            out += "\n";
        }
    return out;
}

}  // namespace layering
