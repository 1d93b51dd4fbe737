/*
 * Turns a picture file into a texture in stages, each of which can refuse it: a read capped at
 * kPictureImage, a size check on the PNG header, then the full decode. Every refusal goes through
 * one helper that returns null and hands the reason to the caller, if it asked for one; nothing is
 * logged here.
 */
#include "game/storage/PictureFile.h"

#include <fmt/format.h>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"

namespace hueworks {

std::shared_ptr<engine::Texture2D> PictureFile::load(const std::string& path, const std::string& name,
                                                     std::string* why) {
    auto fail = [&](std::string reason) -> std::shared_ptr<engine::Texture2D> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    auto failure = engine::ReadFailure::Missing;
    const auto bytes = engine::FileSystem::readAllBytes(path, FileLimits::kPictureImage, &failure);
    if (!bytes)
        return fail(failure == engine::ReadFailure::Missing
                        ? kMissing
                        : FileLimits::sentence(failure, FileLimits::kPictureImage));
    std::string error;
    const auto size = engine::PngCodec::readSize(*bytes, &error);
    if (!size) return fail("It is not a PNG image (" + error + ").");
    // A side of exactly kMaxSide passes; one pixel more on either side is refused.
    if (size->width > kMaxSide || size->height > kMaxSide)
        return fail(fmt::format("It is {}×{}; pictures go up to {}×{}.", size->width, size->height, kMaxSide,
                                kMaxSide));
    auto texture = std::make_shared<engine::Texture2D>();
    texture->name = name;
    if (!texture->loadImage(*bytes)) return fail("It is not a readable PNG image.");
    // Point filtering keeps the edges between pixels hard when the picture is enlarged, where
    // linear filtering would blend neighbours.
    texture->filterMode = engine::FilterMode::Point;
    return texture;
}

}  // namespace hueworks
