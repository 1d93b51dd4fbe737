/*
 * Lists the font families once, at construction, then opens fonts on demand and caches one glyph
 * atlas per key. Measuring goes through atlas() as well, so it can open fonts and refreshes an
 * atlas's place in the least recently used order. A pointer from atlas() holds only until trim()
 * erases that entry.
 */
#include "host/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace hueworks::host {
namespace {

constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The length test comes first because the subtraction is unsigned and would wrap for a name
// shorter than the tail.
bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FontLibrary::FontLibrary(const std::string& fontsFolder) {
    std::vector<std::string> files;
    if (!fontsFolder.empty() && engine::FileSystem::isDirectory(fontsFolder))
        for (const auto& name : engine::FileSystem::listFiles(fontsFolder))
            if (endsWith(name, ".ttf") || endsWith(name, ".otf")) files.push_back(name);
    for (const auto& name : files) {
        // "-Bold.ttf" has 9 characters, so Ab-Bold.ttf is looked up as Ab-Regular.ttf. A bold file
        // without a regular partner falls through and becomes a family of its own. The names were
        // all collected first because the bold file can come before the regular one.
        if (endsWith(name, "-Bold.ttf") &&
            std::find(files.begin(), files.end(), name.substr(0, name.size() - 9) + "-Regular.ttf") !=
                files.end())
            continue;  // the bold face of a family listed under its regular file
        Family f{engine::FileSystem::combine(fontsFolder, name), {}};
        if (endsWith(name, "-Regular.ttf")) {
            std::string bold = name.substr(0, name.size() - 12) + "-Bold.ttf";
            if (std::find(files.begin(), files.end(), bold) != files.end())
                f.bold = engine::FileSystem::combine(fontsFolder, bold);
        }
        families_.push_back(std::move(f));
    }
    if (families_.empty() && engine::FileSystem::isFile(kFallbackRegular)) {
        engine::Log::info("fonts: none in '{}', using DejaVu Sans", fontsFolder);
        // An empty bold path is allowed: atlas() then opens the regular file and has SDL_ttf
        // embolden it.
        families_.push_back(
            {kFallbackRegular, engine::FileSystem::isFile(kFallbackBold) ? kFallbackBold : ""});
    }
    if (families_.empty()) engine::Log::warning("fonts: no font found; texts will not be drawn");
}

// Destroying the atlases closes their fonts and textures, so this must run before TTF_Quit, and
// while the renderer still exists unless setRenderer(nullptr) was called first.
FontLibrary::~FontLibrary() = default;

void FontLibrary::setRenderer(SDL_Renderer* renderer) {
    renderer_ = renderer;
    for (auto& [key, entry] : atlases_) entry.atlas->setRenderer(renderer);
}

GlyphAtlas* FontLibrary::atlas(int fontId, float fontSize, bool bold) {
    // lround has no defined result for NaN or infinity, so such sizes stop here.
    if (families_.empty() || !std::isfinite(fontSize)) return nullptr;
    if (fontId < 0 || fontId >= static_cast<int>(families_.size())) fontId = 0;
    // Nearby sizes share an atlas: 23.6 and 24.2 both become 24. A size of 0.3 is raised to 1, and
    // 700 is lowered to 512.
    const int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, kMaxPixelSize);
    Key key{fontId, px, bold};
    auto it = atlases_.find(key);
    if (it == atlases_.end()) {
        const Family& f = families_[static_cast<std::size_t>(fontId)];
        const std::string& path = bold && !f.bold.empty() ? f.bold : f.regular;
        TTF_Font* font = TTF_OpenFont(path.c_str(), px);
        // A failure is not cached, so the next call with this key tries the file again.
        if (!font) {
            engine::Log::warning("fonts: cannot open '{}': {}", path, TTF_GetError());
            return nullptr;
        }
        // Must come before the atlas is made, since the advances and glyphs it caches depend on
        // the style.
        if (bold && f.bold.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        it = atlases_.emplace(key, Entry{std::make_unique<GlyphAtlas>(font, renderer_), 0}).first;
    }
    // A counter instead of a time: no two uses get the same value, so trim() has a clear order.
    it->second.lastUse = ++clock_;
    return it->second.atlas.get();
}

void FontLibrary::trim() {
    while (atlases_.size() > kMaxAtlases) {
        auto oldest = std::min_element(atlases_.begin(), atlases_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        atlases_.erase(oldest);
    }
}

// The sum of the glyph advances, without kerning; 0 when no font opens.
float FontLibrary::lineWidth(std::string_view line, int fontId, float fontSize, bool bold) {
    GlyphAtlas* a = atlas(fontId, fontSize, bold);
    if (!a) return 0;
    int width = 0;
    for (std::size_t i = 0; i < line.size();) width += a->advance(nextCodePoint(line.data(), line.size(), i));
    return static_cast<float>(width);
}

// Measured on the regular face, so bold text gets the same line height. Without a font the guess
// is 1.2 times the size, for example 24 for 20.
float FontLibrary::lineHeight(int fontId, float fontSize) {
    GlyphAtlas* a = atlas(fontId, fontSize, false);
    return a ? static_cast<float>(a->lineSkip()) : fontSize * 1.2f;
}

}  // namespace hueworks::host
