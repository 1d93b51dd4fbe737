/*
 * Decodes a whole GIF held in memory in one call. giflib pulls the bytes through a callback that
 * keeps its position in a small cursor, then the saved frames are replayed in file order onto one
 * canvas of indices, which is copied after each. A frame overwrites everything under its
 * rectangle, transparent indices included, and disposal modes are not applied.
 */
#pragma once
// An animated GIF read back with giflib for tests: the screen size, each frame's delay and rectangle,
// the frames as a viewer shows them (palette indices, frames drawn over each other), and the loop.
#include <gif_lib.h>

#include <cstring>
#include <vector>

namespace hueworks_test {

struct GifFile {
    int width = 0, height = 0;
    bool loops = false;  // the NETSCAPE2.0 "loop forever" block
    std::vector<int> delays;
    std::vector<GifImageDesc> rects;
    std::vector<std::vector<unsigned char>> shown;  // width * height indices after each frame
    std::vector<GifColorType> palette;

    // Appends to the vectors of out, so pass a fresh GifFile. When decoding fails or there is no
    // global colour map, the result is false and out stays untouched.
    static bool read(const std::vector<std::uint8_t>& bytes, GifFile& out) {
        Reader reader{&bytes};
        int error = 0;
        GifFileType* gif = DGifOpen(&reader, readFromMemory, &error);
        if (!gif) return false;
        const bool ok = DGifSlurp(gif) == GIF_OK && gif->SColorMap;
        if (ok) {
            out.width = gif->SWidth, out.height = gif->SHeight;
            out.palette.assign(gif->SColorMap->Colors, gif->SColorMap->Colors + gif->SColorMap->ColorCount);
            std::vector<unsigned char> screen(static_cast<std::size_t>(out.width) * out.height, 0);
            for (int i = 0; i < gif->ImageCount; ++i) {
                const SavedImage& image = gif->SavedImages[i];
                GraphicsControlBlock gcb{};
                // Delays are in hundredths of a second, so 5 is 50 ms; a frame without a control
                // block gives 0.
                DGifSavedExtensionToGCB(gif, i, &gcb);
                out.delays.push_back(gcb.DelayTime);
                out.rects.push_back(image.ImageDesc);
                const GifImageDesc& d = image.ImageDesc;
                // Row by row, as a frame may be narrower than the screen: with width 10, Top 2 and
                // Left 3, row y = 1 starts at (2 + 1) * 10 + 3 = 33.
                for (int y = 0; y < d.Height; ++y)
                    std::memcpy(&screen[static_cast<std::size_t>(d.Top + y) * out.width + d.Left],
                                image.RasterBits + static_cast<std::size_t>(y) * d.Width,
                                static_cast<std::size_t>(d.Width));
                out.shown.push_back(screen);
                out.loops = out.loops || loopsForever(image);
            }
        }
        DGifCloseFile(gif, &error);
        return ok;
    }

private:
    struct Reader {
        const std::vector<std::uint8_t>* bytes;
        std::size_t at = 0;
    };
    static int readFromMemory(GifFileType* gif, GifByteType* out, int length) {
        auto* r = static_cast<Reader*>(gif->UserData);
        // The cursor never passes the end, so the subtraction cannot wrap. A short count tells
        // giflib the data ran out.
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(length), r->bytes->size() - r->at);
        std::memcpy(out, r->bytes->data() + r->at, n);
        r->at += n;
        return static_cast<int>(n);
    }
    static bool loopsForever(const SavedImage& image) {
        // The name and its data are neighbouring blocks, hence the pairs. The last two data bytes
        // are the repeat count, low byte first, and 0 means endless.
        for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
            const ExtensionBlock& app = image.ExtensionBlocks[i];
            const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
            if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
                std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3)
                return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
        }
        return false;
    }
};

}  // namespace hueworks_test
