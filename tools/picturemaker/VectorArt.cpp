/*
 * Resolves a vector source, given as a kind and a name, to the text of one SVG document. Names are
 * first checked against a small alphabet; then an svg code is read from its own file on each call,
 * while an icon comes from a map built out of the icon set on first use. That map and its loaded
 * flag are mutable, so the const lookup methods can fill them. Failures come back as nullopt with
 * a reason in error.
 */
#include "tools/picturemaker/VectorArt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "tools/picturemaker/PngFiles.h"

namespace hueworks::picturemaker {

namespace {

// Names become file names or keys: a fixed alphabet keeps them from ever steering a path.
bool plainName(const std::string& name, bool hexOnly) {
    if (name.empty() || name.size() > 80) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) {
        // The cast matters: passing a negative char to the ctype functions is undefined behaviour.
        const auto u = static_cast<unsigned char>(c);
        return c == '-' || (hexOnly ? std::isxdigit(u) != 0 : (std::islower(u) != 0 || std::isdigit(u) != 0));
    });
}

// The icon's own left, top, width and height win over the defaults. An icon with only a body, in a
// set 24 wide and high, gets the view box 0 0 24 24.
std::string wrapIcon(const nlohmann::json& icon, int setWidth, int setHeight) {
    const int left = icon.value("left", 0), top = icon.value("top", 0);
    const int width = icon.value("width", setWidth), height = icon.value("height", setHeight);
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "viewBox=\"{} {} {} {}\">{}</svg>",
        left, top, width, height, icon.value("body", std::string()));
}

}  // namespace

std::optional<std::string> VectorArt::document(const std::string& kind, const std::string& name,
                                               std::string& error) const {
    if (kind == "svg") return svgFile(name, error);
    if (kind == "icon") return icon(name, error);
    error = "not a vector source kind '" + kind + "'";
    return std::nullopt;
}

std::optional<std::string> VectorArt::svgFile(const std::string& code, std::string& error) const {
    if (!plainName(code, true)) {
        error = "bad SVG code '" + code + "'";
        return std::nullopt;
    }
    if (auto text = engine::FileSystem::readAllText(inputs_.svgFolder + "/" + code + ".svg")) return text;
    // 2764-fe0f falls back to 2764. A code of just -fe0f is left alone, since cutting it would
    // leave no name.
    const std::string bare =
        code.size() > 5 && code.ends_with("-fe0f") ? code.substr(0, code.size() - 5) : "";
    if (!bare.empty())
        if (auto text = engine::FileSystem::readAllText(inputs_.svgFolder + "/" + bare + ".svg")) return text;
    error = "no " + code + ".svg in " + inputs_.svgFolder;
    return std::nullopt;
}

bool VectorArt::loadIconSet(std::string& error) const {
    if (iconSetLoaded_) return true;
    const auto text = engine::FileSystem::readAllText(inputs_.iconSetPath);
    if (!text) {
        error = "cannot read the icon set " + inputs_.iconSetPath;
        return false;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the check below.
    const nlohmann::json set = nlohmann::json::parse(*text, nullptr, false);
    if (!set.is_object() || !set.contains("icons") || !set["icons"].is_object()) {
        error = inputs_.iconSetPath + " is not an icon set";
        return false;
    }
    const int width = set.value("width", 16), height = set.value("height", 16);
    for (const auto& [name, icon] : set["icons"].items())
        if (icon.is_object()) icons_[name] = wrapIcon(icon, width, height);
    // An alias names another icon; only plain aliases (no flips or turns) are taken.
    if (set.contains("aliases") && set["aliases"].is_object())
        for (const auto& [name, alias] : set["aliases"].items()) {
            if (!alias.is_object() || alias.size() != 1 || !alias.contains("parent")) continue;
            // Aliases go in after the icons, so that their parents can be found; emplace keeps a
            // real icon that has the same name.
            const auto parent = icons_.find(alias.value("parent", std::string()));
            if (parent != icons_.end()) icons_.emplace(name, parent->second);
        }
    // Set only after a full load, so a failed read is tried again on the next call.
    iconSetLoaded_ = true;
    return true;
}

std::optional<std::string> VectorArt::icon(const std::string& name, std::string& error) const {
    if (!plainName(name, false)) {
        error = "bad icon name '" + name + "'";
        return std::nullopt;
    }
    if (!loadIconSet(error)) return std::nullopt;
    const auto it = icons_.find(name);
    if (it == icons_.end()) {
        error = "no icon '" + name + "' in " + inputs_.iconSetPath;
        return std::nullopt;
    }
    return it->second;
}

}  // namespace hueworks::picturemaker
