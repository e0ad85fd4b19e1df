// Runs a fuzz target over every file of the folders (or files) named on the command line, as
// libFuzzer would run them once each: the target's regression test over its corpus.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runOne(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(given)) {
            for (const auto& e : std::filesystem::directory_iterator(given))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.push_back(given);
        }
        for (const auto& f : files) {
            runOne(f);
            ++inputs;
        }
    }
    std::cout << inputs << " inputs run\n";
    // A corpus that is not there would pass without testing anything.
    return inputs > 0 ? 0 : 1;
}
