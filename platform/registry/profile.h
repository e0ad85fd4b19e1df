// The application profile of the framework, kept in the current user's hive.
//
// An application that names its maker keeps its settings under
//   HKEY_CURRENT_USER\Software\<maker>\<application>\<section>
// one value an entry. A section may itself hold backslashes ("AllUser\ParOrvw"): it then names
// a key several levels down. Writing creates the keys it needs; reading never creates keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "registry/registry.h"

namespace plat::registry {

class Profile {
  public:
    Profile(std::string maker, std::string application,
            Registry& registry = plat::registry::registry())
        : maker_(std::move(maker)), application_(std::move(application)), registry_(registry) {}

    // "Software\<maker>\<application>\<section>".
    std::string sectionKey(std::string_view section) const;

    // The bytes of a value, any size (the caller checks the size it expects).
    std::optional<std::string> getBinary(std::string_view section, std::string_view entry) const;
    bool writeBinary(std::string_view section, std::string_view entry, std::string_view bytes);

    // A REG_DWORD entry, `fallback` when there is none.
    std::uint32_t getInt(std::string_view section, std::string_view entry,
                         std::uint32_t fallback) const;
    bool writeInt(std::string_view section, std::string_view entry, std::uint32_t value);

    // A REG_SZ entry, `fallback` when there is none.
    std::string getString(std::string_view section, std::string_view entry,
                          std::string_view fallback) const;
    bool writeString(std::string_view section, std::string_view entry, std::string_view text);

  private:
    std::optional<Key> open(std::string_view section) const;
    std::optional<Key> create(std::string_view section);

    std::string maker_;
    std::string application_;
    Registry& registry_;
};

}  // namespace plat::registry
