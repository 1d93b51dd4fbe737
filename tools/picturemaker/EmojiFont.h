#pragma once
// Subjects drawn from a colour emoji font (bitmap glyphs): "emoji:CODE" is the glyph of one code
// point, given in hex (a trailing "-fe0f" is dropped). The glyph is cut to its opaque part.
#include <map>
#include <optional>
#include <string>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

class EmojiFont {
public:
    explicit EmojiFont(std::string fontPath) : fontPath_(std::move(fontPath)) {}
    // The glyph at its own size (premultiplied colour undone), or nullopt with the reason in error.
    std::optional<PixelImage> glyph(const std::string& code, std::string& error) const;
    // The glyph scaled to width × height.
    std::optional<PixelImage> render(const std::string& code, int width, int height,
                                     std::string& error) const;
    double aspect(const std::string& code) const;

private:
    std::string fontPath_;
    mutable std::map<std::string, PixelImage> cache_;
};

}  // namespace hueworks::picturemaker
