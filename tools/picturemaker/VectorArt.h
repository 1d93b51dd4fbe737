#pragma once
// Where the vector art of the list comes from: "svg:CODE" is CODE.svg in a folder of single SVG
// files (a CODE ending in -fe0f also finds the file without it), "icon:NAME" is one icon of an
// icon set kept as a single JSON file (a "body" per icon, sized by the set's width and height).
#include <map>
#include <optional>
#include <string>

namespace hueworks::picturemaker {

struct VectorArtInputs {
    std::string svgFolder;    // holds CODE.svg files
    std::string iconSetPath;  // the icon set's JSON file
};

class VectorArt {
public:
    explicit VectorArt(VectorArtInputs inputs) : inputs_(std::move(inputs)) {}
    // The SVG document of an "svg" or "icon" source, or nullopt with the reason in error.
    std::optional<std::string> document(const std::string& kind, const std::string& name,
                                        std::string& error) const;
    static bool isVectorKind(const std::string& kind) { return kind == "svg" || kind == "icon"; }

private:
    std::optional<std::string> svgFile(const std::string& code, std::string& error) const;
    std::optional<std::string> icon(const std::string& name, std::string& error) const;
    bool loadIconSet(std::string& error) const;

    VectorArtInputs inputs_;
    mutable bool iconSetLoaded_ = false;
    mutable std::map<std::string, std::string> icons_;  // name → whole SVG document
};

}  // namespace hueworks::picturemaker
