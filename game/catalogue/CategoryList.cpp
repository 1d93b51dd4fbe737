/*
 * Supplies the library's category names. The list comes from the remote config or the built-in
 * default, is cut at its commas, and each entry can then be tested against the shipped pictures.
 */
#include "game/catalogue/CategoryList.h"

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "sdk/RemoteConfig.h"

namespace hueworks {

std::string CategoryList::current() {
    std::string list = Tamber::RemoteConfig::CONFIG().libraryCategory;
    if (!list.empty()) return list;
    // The whole config is copied, changed and set again, so its other settings keep their values.
    Tamber::RemoteConfig config = Tamber::RemoteConfig::CONFIG();
    config.libraryCategory = kDefault;
    Tamber::RemoteConfig::setCONFIG(config);
    return kDefault;
}

std::vector<std::string> CategoryList::split(std::string_view list) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const auto first = list.find_first_not_of(kBlank);
    // Blank input gives one empty entry, so the result has at least one element.
    if (first == std::string_view::npos) return {""};
    list = list.substr(first, list.find_last_not_of(kBlank) - first + 1);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto comma = list.find(',', from);
        // " A,,B " gives "A", "" and "B", and "A," ends with an empty entry.
        parts.emplace_back(
            list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

bool CategoryList::exists(const std::string& entry) {
    if (!engine::FileSystem::isPlainName(entry)) {
        if (!entry.empty()) engine::Log::warning("Category '{}' is not a plain folder name; skipped", entry);
        return false;
    }
    return engine::Resources::exists(entry + "/1_1");
}

}  // namespace hueworks
