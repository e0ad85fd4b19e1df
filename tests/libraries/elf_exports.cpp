/*
 * Loads a whole ELF file into memory and walks from its header to the section table, then to each
 * dynamic symbol table and the string table linked to it. Offsets taken from the file pass through
 * one bounds check before data is read there, and a range that does not fit throws. The names come
 * back in table order, neither sorted nor freed of duplicates.
 */
#include "elf_exports.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_elf {

std::vector<std::string> exportedNames(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < sizeof(Elf64_Ehdr) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0 ||
        file[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is not a 64-bit ELF file");
    // Compares by subtraction because offset + size could wrap around. In a file of 100 bytes,
    // offset 90 with size 20 throws, as only 10 bytes are left.
    auto at = [&](std::size_t offset, std::size_t size) {
        if (offset > file.size() || size > file.size() - offset)
            throw std::runtime_error(path + " is truncated");
        return file.data() + offset;
    };
    Elf64_Ehdr eh;
    // Copied out, since the byte buffer does not promise the alignment these structures need.
    std::memcpy(&eh, at(0, sizeof eh), sizeof eh);
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i)
        std::memcpy(&sections[i], at(eh.e_shoff + i * eh.e_shentsize, sizeof(Elf64_Shdr)),
                    sizeof(Elf64_Shdr));
    std::vector<std::string> names;
    for (const auto& sh : sections) {
        // For a symbol table, sh_link is the index of the section that holds its names.
        if (sh.sh_type != SHT_DYNSYM || sh.sh_link >= sections.size()) continue;
        const Elf64_Shdr& strtab = sections[sh.sh_link];
        const char* strings = at(strtab.sh_offset, strtab.sh_size);
        for (std::size_t off = 0; off + sizeof(Elf64_Sym) <= sh.sh_size; off += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, at(sh.sh_offset + off, sizeof sym), sizeof sym);
            unsigned bind = ELF64_ST_BIND(sym.st_info), type = ELF64_ST_TYPE(sym.st_info);
            // An undefined symbol is one the library imports, so it is no export.
            if (sym.st_shndx == SHN_UNDEF || sym.st_name >= strtab.sh_size) continue;
            if (bind != STB_GLOBAL && bind != STB_WEAK) continue;
            if (type != STT_FUNC && type != STT_OBJECT) continue;
            if (ELF64_ST_VISIBILITY(sym.st_other) != STV_DEFAULT) continue;
            names.emplace_back(strings + sym.st_name);
        }
    }
    return names;
}

}  // namespace testing_elf
