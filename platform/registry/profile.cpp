/*
 * Reads and writes an application's settings, each section being a key under the current user's
 * part of the registry. Every call builds the key path anew and opens or creates the key, so no
 * open key is kept between calls. Getters go through open and writers through create; a failure at
 * either step comes back as nullopt, the fallback or false.
 */
#include "registry/profile.h"

namespace plat::registry {

std::string Profile::sectionKey(std::string_view section) const {
    // With maker M, application P and section S this gives Software\M\P\S.
    return "Software\\" + maker_ + "\\" + application_ + "\\" + std::string(section);
}

std::optional<Key> Profile::open(std::string_view section) const {
    return registry_.openKey(HiveId::CurrentUser, sectionKey(section));
}

std::optional<Key> Profile::create(std::string_view section) {
    return registry_.createKey(HiveId::CurrentUser, sectionKey(section));
}

std::optional<std::string> Profile::getBinary(std::string_view section,
                                              std::string_view entry) const {
    const auto key = open(section);
    if (!key) return std::nullopt;
    auto value = key->getValue(entry);
    if (!value || value->type != ValueType::Binary) return std::nullopt;
    return std::move(value->bytes);
}

bool Profile::writeBinary(std::string_view section, std::string_view entry,
                          std::string_view bytes) {
    const auto key = create(section);
    // The key is tested first: when the section cannot be created, nothing is written and the
    // answer is false.
    return key && key->setBinary(entry, bytes);
}

std::uint32_t Profile::getInt(std::string_view section, std::string_view entry,
                              std::uint32_t fallback) const {
    const auto key = open(section);
    // The fallback covers a missing section, a missing entry and an entry of another type alike.
    return key ? key->getDword(entry).value_or(fallback) : fallback;
}

bool Profile::writeInt(std::string_view section, std::string_view entry, std::uint32_t value) {
    const auto key = create(section);
    return key && key->setDword(entry, value);
}

std::string Profile::getString(std::string_view section, std::string_view entry,
                               std::string_view fallback) const {
    const auto key = open(section);
    auto text = key ? key->getString(entry) : std::nullopt;
    return text ? std::move(*text) : std::string(fallback);
}

bool Profile::writeString(std::string_view section, std::string_view entry, std::string_view text) {
    const auto key = create(section);
    return key && key->setString(entry, text);
}

}  // namespace plat::registry
