// The resource compiler's input on any bytes: up to four resource texts of one module (the
// input's pieces between zero bytes), read or refused with a ResourceError; a module read is
// written as its C++ source and its ids header, whose size stays in proportion to the texts: no
// short text may make the compiler write a source the build cannot take.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cpp_writer.h"
#include "resource_text.h"

namespace {

// The most source a byte of text makes: a menu item or separator nested as deep as a menu may
// go writes about twenty bytes of table for each byte of its line.
constexpr std::size_t kBytesPerTextByte = 32;

std::size_t writtenSize(const rescomp::ResourceTexts& texts, const std::vector<std::string>& in) {
    return rescomp::writeModuleSource(texts.module, in).size() +
           rescomp::writeIdsHeader(texts.module.name, "fuzz", texts.names).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> inputs = {"a.txt", "b.txt", "c.txt", "d.txt"};
    // What the compiler writes for a module of no resources: the fixed part of every output.
    static const std::size_t fixed = writtenSize(rescomp::readResources("fuzz", {}), inputs);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<rescomp::SourceText> sources;
    while (sources.size() < inputs.size()) {
        const std::size_t cut = sources.size() + 1 < inputs.size() ? rest.find('\0') : rest.npos;
        sources.push_back({inputs[sources.size()], std::string(rest.substr(0, cut))});
        if (cut == rest.npos) break;
        rest.remove_prefix(cut + 1);
    }
    try {
        const rescomp::ResourceTexts texts = rescomp::readResources("fuzz", sources);
        if (writtenSize(texts, inputs) > fixed + kBytesPerTextByte * size) std::abort();
    } catch (const rescomp::ResourceError&) {
    }
    return 0;
}
