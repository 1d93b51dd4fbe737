// A picture file as the coloring scene imports it: header check, decode, cell grid and palette.
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "fuzz/FuzzSupport.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();  // quiets the log
    const std::string path = fuzz::scratchFile(data, size, "picture.png");
    auto texture = hueworks::PictureFile::load(path, "p");
    if (!texture) return 0;
    const auto grid =
        hueworks::PixelGrid::fromTexturePixels(texture->getPixels32(), texture->width(), texture->height());
    // The progress image of an untouched picture round-trips through the encoder.
    (void)engine::PngCodec::encode(texture->width(), texture->height(), texture->getPixels32().data());
    (void)grid;
    return 0;
}
