// Animated GIFs decode back with giflib as written: size, palette, frames and their delays, and the
// loop that makes browsers play them forever.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/GifEncoder.h"

namespace {

struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<Reader*>(gif->UserData);
    const int n =
        static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(length), r->bytes->size() - r->at));
    std::memcpy(out, r->bytes->data() + r->at, static_cast<std::size_t>(n));
    r->at += static_cast<std::size_t>(n);
    return n;
}

bool loopsForever(const SavedImage& first) {
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& app = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
            std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3)
            return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

}  // namespace

TEST(GifEncoder, FramesDecodeBackWithTheirDelaysAndOnlyTheirChangedRectangle) {
    const std::vector<engine::Color32> palette{{255, 255, 255, 255}, {200, 30, 30, 255}, {30, 30, 200, 255}};
    engine::GifEncoder gif(8, 6, palette);
    std::vector<std::uint8_t> frame(48, 0);
    ASSERT_TRUE(gif.addFrame(frame, 5));
    frame[2 * 8 + 3] = 1;  // one cell at (3, 2)
    ASSERT_TRUE(gif.addFrame(frame, 5));
    ASSERT_TRUE(gif.addFrame(frame, 7));  // unchanged: lengthens the frame before
    frame[5 * 8 + 7] = 2;
    frame[0] = 2;
    ASSERT_TRUE(gif.addFrame(frame, 150));
    EXPECT_FALSE(gif.addFrame(std::vector<std::uint8_t>(47, 0), 5)) << "wrong size";
    EXPECT_FALSE(gif.addFrame(std::vector<std::uint8_t>(48, 3), 5)) << "index outside the palette";
    const std::vector<std::uint8_t> bytes = gif.finish();
    ASSERT_FALSE(bytes.empty()) << gif.error();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");

    Reader reader{&bytes};
    int error = 0;
    GifFileType* in = DGifOpen(&reader, readFromMemory, &error);
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(DGifSlurp(in), GIF_OK);
    EXPECT_EQ(in->SWidth, 8);
    EXPECT_EQ(in->SHeight, 6);
    ASSERT_NE(in->SColorMap, nullptr);
    EXPECT_EQ(in->SColorMap->Colors[1].Red, 200);
    ASSERT_EQ(in->ImageCount, 3);
    const int delays[] = {5, 12, 150};
    for (int i = 0; i < in->ImageCount; ++i) {
        GraphicsControlBlock gcb;
        ASSERT_EQ(DGifSavedExtensionToGCB(in, i, &gcb), GIF_OK);
        EXPECT_EQ(gcb.DelayTime, delays[i]) << "frame " << i;
        EXPECT_EQ(gcb.DisposalMode, DISPOSE_DO_NOT);
    }
    EXPECT_TRUE(loopsForever(in->SavedImages[0]));
    const GifImageDesc& second = in->SavedImages[1].ImageDesc;
    EXPECT_EQ((std::vector<int>{second.Left, second.Top, second.Width, second.Height}),
              (std::vector<int>{3, 2, 1, 1}));
    const GifImageDesc& last = in->SavedImages[2].ImageDesc;
    EXPECT_EQ((std::vector<int>{last.Left, last.Top, last.Width, last.Height}),
              (std::vector<int>{0, 0, 8, 6}));
    EXPECT_EQ(in->SavedImages[2].RasterBits[5 * 8 + 7], 2);
    DGifCloseFile(in, &error);
}

TEST(GifEncoder, NoFramesIsAFailureNotAnEmptyFile) {
    engine::GifEncoder gif(4, 4, {{0, 0, 0, 255}});
    EXPECT_TRUE(gif.finish().empty());
    EXPECT_FALSE(gif.error().empty());
}
