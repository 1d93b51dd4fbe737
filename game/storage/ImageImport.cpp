/*
 * Takes an image file to a saved picture in three steps, readImage(), convert() and add(), which
 * importFile() runs in a row, stopping at the first that fails. Each step signals failure by an
 * empty result and puts a sentence for the player in error, while decoding and conversion send the
 * detail to the log.
 */
#include "game/storage/ImageImport.h"

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "game/storage/FileLimits.h"
#include "game/storage/MyPictures.h"

namespace hueworks {

namespace {

engine::ImageDecoder::Options decodeOptions(const ImageNeeds& needs) {
    engine::ImageDecoder::Options options;
    options.stop = needs.stop;
    const int grid = std::clamp(needs.grid, ImportSettings::kMinGrid, ImportSettings::kMaxGrid);
    // The grid is captured by value because this runs after decodeOptions() has returned. A side
    // is never enlarged: if pictureSize() gives 64x48, a 4000x3000 photo is asked for at 256x192,
    // and a 200x150 one stays as it is.
    options.sizeFor = [grid](int w, int h) {
        int pictureW = 0, pictureH = 0;
        ImageToPicture::pictureSize(w, h, grid, pictureW, pictureH);
        return engine::ImageDecoder::Size{std::min(w, pictureW * ImageImport::kDetail),
                                          std::min(h, pictureH * ImageImport::kDetail)};
    };
    return options;
}

}  // namespace

std::optional<PixelImage> ImageImport::readImage(const std::string& path, std::string& error,
                                                 const ImageNeeds& needs) {
    auto failure = engine::ReadFailure::Missing;
    const auto bytes = engine::FileSystem::readAllBytes(path, FileLimits::kImportImage, &failure);
    if (!bytes) {
        error = FileLimits::sentence(failure, FileLimits::kImportImage);
        return std::nullopt;
    }
    engine::ImageDecoder::Failure why;
    auto decoded = engine::ImageDecoder::decode(*bytes, decodeOptions(needs), &why);
    if (!decoded) {
        engine::Log::warning("import: {}: {} ({})", path, why.message(), why.detail);
        error = why.message();
        return std::nullopt;
    }
    PixelImage image(decoded->width, decoded->height);
    image.pixels() = std::move(decoded->pixels);
    return image;
}

PixelImage ImageImport::convert(const PixelImage& source, const ImportSettings& settings,
                                std::string& error) {
    ConvertedPicture result = ImageToPicture::convert(source, settings);
    if (result.ok()) return std::move(result.picture);
    // The broken rules are for the log; the player gets one general sentence whichever they were.
    for (const std::string& rule : result.errors)
        engine::Log::warning("import: the picture breaks a rule: {}", rule);
    error = "This image leaves nothing to colour: try more colours or another image.";
    return {};
}

std::string ImageImport::add(const PixelImage& picture, std::string& error) {
    const std::string name = MyPictures::add(picture);
    if (name.empty()) error = "The picture could not be saved.";
    return name;
}

std::string ImageImport::importFile(const std::string& path, const ImportSettings& settings,
                                    std::string& error, const std::function<bool()>& stop) {
    // Reading needs the grid to know how far it may reduce the image. The stop function is passed
    // only here, so conversion and saving run to their end once begun.
    const auto source = readImage(path, error, {settings.clamped().grid, stop});
    if (!source) return {};
    const PixelImage picture = convert(*source, settings, error);
    return picture.empty() ? std::string{} : add(picture, error);
}

}  // namespace hueworks
