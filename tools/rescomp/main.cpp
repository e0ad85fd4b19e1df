// rescomp: compiles the UTF-8 resource texts of one module into a C++ source.
//
//   rescomp --module <name> --out <file.cpp> <input.txt>...
//
// The files bitmaps name are relative to the folder of the first input (a module's texts all
// live in its resource folder); those that are there are carried in the table.
// Inputs are read in the order given; the output is replaced only when every input was read,
// so a failed run never leaves a half-written source behind.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cpp_writer.h"
#include "resource_text.h"

namespace {

int usage() {
    std::cerr << "usage: rescomp --module <name> --out <file.cpp> <input.txt>...\n";
    return 2;
}

bool writeReplacing(const std::filesystem::path& out, const std::string& text) {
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
    std::string module, out;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--module" && i + 1 < argc)
            module = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a.rfind("--", 0) == 0)
            return usage();
        else
            inputs.push_back(a);
    }
    if (module.empty() || out.empty()) return usage();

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
        plat::res::Module m = rescomp::readResources(module, sources);
        if (!inputs.empty())
            rescomp::readBitmapFiles(m, std::filesystem::path(inputs.front()).parent_path());
        if (!writeReplacing(out, rescomp::writeModuleSource(m, inputs))) {
            std::cerr << out << ": cannot write\n";
            return 1;
        }
    } catch (const rescomp::ResourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
