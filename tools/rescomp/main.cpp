// rescomp: compiles the UTF-8 resource texts of one module into a C++ source and a header of the
// ids the texts name.
//
//   rescomp --module <name> --out <file.cpp> [--namespace <ns>] <input.txt>...
//
// Beside <file.cpp> it writes <name>_ids.h, the named ids in namespace <ns> (the module's name
// unless given). The files bitmaps name are relative to the folder of the first input (a
// module's texts all live in its resource folder); those that are there are carried in the
// table. Inputs are read in the order given; the outputs are replaced only when every input was
// read, so a failed run never leaves a half-written source behind, and an output whose content
// is what it would be is left untouched (the build then has nothing to recompile).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cpp_writer.h"
#include "resource_text.h"

namespace {

int usage() {
    std::cerr << "usage: rescomp --module <name> --out <file.cpp> [--namespace <ns>] "
                 "<input.txt>...\n";
    return 2;
}

// Whether `file` holds exactly `text`.
bool holds(const std::filesystem::path& file, const std::string& text) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    std::ostringstream all;
    all << f.rdbuf();
    return all.str() == text;
}

// Replaces `out` by `text` through a temporary file, unless it holds `text` already.
bool writeReplacing(const std::filesystem::path& out, const std::string& text) {
    if (holds(out, text)) return true;
    std::filesystem::path tmp = out;
    tmp += ".tmp";
    bool written = false;
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        written = f && (f << text) && f.flush();
    }
    std::error_code ec;
    if (written) std::filesystem::rename(tmp, out, ec);
    if (!written || ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string module, out, ns;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--module" && i + 1 < argc)
            module = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--namespace" && i + 1 < argc)
            ns = argv[++i];
        else if (a.rfind("--", 0) == 0)
            return usage();
        else
            inputs.push_back(a);
    }
    if (module.empty() || out.empty()) return usage();
    if (ns.empty()) ns = module;
    if (!rescomp::isIdName(ns)) {
        std::cerr << "rescomp: \"" << ns << "\" is no namespace (give --namespace <ns>)\n";
        return 2;
    }

    std::vector<rescomp::SourceText> sources;
    for (const auto& in : inputs) {
        std::ifstream f(in, std::ios::binary);
        if (!f) {
            std::cerr << in << ": cannot read\n";
            return 1;
        }
        std::ostringstream all;
        all << f.rdbuf();
        sources.push_back({in, all.str()});
    }
    try {
        rescomp::ResourceTexts texts = rescomp::readResources(module, sources);
        if (!inputs.empty())
            rescomp::readPictureFiles(texts.module,
                                      std::filesystem::path(inputs.front()).parent_path());
        const std::filesystem::path header =
            std::filesystem::path(out).parent_path() / (module + "_ids.h");
        const std::pair<std::filesystem::path, std::string> outputs[] = {
            {out, rescomp::writeModuleSource(texts.module, inputs)},
            {header, rescomp::writeIdsHeader(module, ns, texts.names)}};
        for (const auto& [file, text] : outputs)
            if (!writeReplacing(file, text)) {
                std::cerr << file.string() << ": cannot write\n";
                return 1;
            }
    } catch (const rescomp::ResourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
