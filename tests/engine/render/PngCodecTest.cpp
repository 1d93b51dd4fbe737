/*
 * Checks the PNG codec against files written by the fixture helpers and against its own output.
 * Decoding must turn each stored form into the same 8-bit RGBA pixels, without gamma or linear
 * conversion. Encoding must give back identical pixels, choose a palette when there are few
 * colours and respect the row order. The remaining tests feed in cut, corrupted and oversized
 * input, built by patching good files at fixed offsets, and expect a refusal with an error text
 * rather than a crash.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/render/PngCodec.h"
#include "tests/engine/render/PngFixtures.h"

using engine::Color32;
using engine::PngCodec;
using testing_support::PngFile;
using testing_support::writePng;

namespace {

struct DecodeCase {
    const char* what;
    PngFile file;
    std::vector<Color32> expected;  // top to bottom, left to right
};

// The row bytes are given packed, as PNG stores them, with the leftmost pixel in the highest bits:
// 0b00011011 at 2 bits holds the indices 0, 1, 2, 3, and 0x5F at 4 bits holds 5 and 15, which
// become 85 and 255. A tRNS list may be shorter than the palette: index 3 has no entry in {128,
// 255} and so comes out opaque.
std::vector<DecodeCase> decodeCases() {
    using namespace testing_support;
    const std::vector<png_color> pal = {{10, 20, 30}, {200, 100, 50}, {0, 0, 0}, {255, 255, 255}};
    const int RGB = PNG_COLOR_TYPE_RGB, RGBA = PNG_COLOR_TYPE_RGBA, PAL = PNG_COLOR_TYPE_PALETTE,
              GREY = PNG_COLOR_TYPE_GRAY, GREY_ALPHA = PNG_COLOR_TYPE_GRAY_ALPHA;
    return {
        {"rgb8 gets opaque alpha",
         pngFile(2, 1, RGB, 8, {10, 20, 30, 40, 50, 60}),
         {{10, 20, 30, 255}, {40, 50, 60, 255}}},
        {"rgba8 as stored", pngFile(1, 1, RGBA, 8, {1, 2, 3, 4}), {{1, 2, 3, 4}}},
        {"palette 8-bit with tRNS",
         withPalette(pngFile(3, 1, PAL, 8, {0, 1, 3}), pal, {128, 255}),
         {{10, 20, 30, 128}, {200, 100, 50, 255}, {255, 255, 255, 255}}},
        {"palette 2-bit without tRNS",
         withPalette(pngFile(4, 1, PAL, 2, {0b00011011}), pal),
         {{10, 20, 30, 255}, {200, 100, 50, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"palette 1-bit",
         withPalette(pngFile(2, 1, PAL, 1, {0b01000000}), {pal[0], pal[1]}),
         {{10, 20, 30, 255}, {200, 100, 50, 255}}},
        {"grey 1-bit", pngFile(2, 1, GREY, 1, {0b10000000}), {{255, 255, 255, 255}, {0, 0, 0, 255}}},
        {"grey 4-bit scales by 17",
         pngFile(2, 1, GREY, 4, {0x5F}),
         {{85, 85, 85, 255}, {255, 255, 255, 255}}},
        {"grey 8-bit with tRNS",
         withTransparentGrey(pngFile(2, 1, GREY, 8, {7, 9}), 9),
         {{7, 7, 7, 255}, {9, 9, 9, 0}}},
        {"grey + alpha", pngFile(1, 1, GREY_ALPHA, 8, {60, 70}), {{60, 60, 60, 70}}},
        {"grey 16-bit keeps the high byte, no linear conversion",
         pngFile(1, 1, GREY, 16, {0x40, 0x40}),
         {{64, 64, 64, 255}}},
        {"rgba 16-bit", pngFile(1, 1, RGBA, 16, {10, 1, 20, 2, 30, 3, 40, 4}), {{10, 20, 30, 40}}},
        {"gAMA 1.0 is not applied", withGamma(pngFile(1, 1, RGB, 8, {10, 20, 30}), 1.0), {{10, 20, 30, 255}}},
        {"gAMA on a 16-bit file is not applied",
         withGamma(pngFile(1, 1, RGB, 16, {10, 0, 20, 0, 30, 0}), 0.5),
         {{10, 20, 30, 255}}},
    };
}

TEST(PngCodec, DecodesEveryColourTypeToStoredRgba8) {
    for (const auto& c : decodeCases()) {
        SCOPED_TRACE(c.what);
        auto bytes = writePng(c.file);
        ASSERT_FALSE(bytes.empty());
        std::string error;
        auto image = PngCodec::decode(bytes, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, c.file.width);
        EXPECT_EQ(image->height, c.file.height);
        EXPECT_EQ(image->pixels, c.expected);
    }
}

TEST(PngCodec, DecodesAdam7InterlacedLikeTheSameImagePlain) {
    std::vector<std::uint8_t> rows;
    // 5 × 4 pixels of 4 bytes make 80 values. The last is 79 * 3 = 237, so none wraps round and
    // each byte is different, which exposes any misplaced pixel.
    for (int i = 0; i < 5 * 4 * 4; ++i) rows.push_back(static_cast<std::uint8_t>(i * 3));
    auto file = testing_support::pngFile(5, 4, PNG_COLOR_TYPE_RGBA, 8, rows);
    auto plain = PngCodec::decode(writePng(file));
    file.interlaced = true;
    auto interlaced = PngCodec::decode(writePng(file));
    ASSERT_TRUE(plain && interlaced);
    EXPECT_EQ(interlaced->pixels, plain->pixels);
    // Index 6 is 1 * 5 + 1. Its bytes start at 24, and 24 * 3 = 72.
    EXPECT_EQ(plain->pixels[6], Color32(72, 75, 78, 81));  // row 1, column 1
}

TEST(PngCodec, EncodeThenDecodeGivesTheSamePixels) {
    std::vector<Color32> px;
    // Odd pixels are fully clear but still carry colour, so an encoder that blanked hidden colours
    // would fail the comparison.
    for (int i = 0; i < 7 * 3; ++i) px.emplace_back(i, 255 - i, i * 7, i % 2 ? 0 : 200);
    auto bytes = PngCodec::encode(7, 3, px.data());
    auto image = PngCodec::decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 7);
    EXPECT_EQ(image->height, 3);
    EXPECT_EQ(image->pixels, px);
}

// An image of `colours` colours, 13 wide so packed rows end inside a byte; the first colours carry
// some transparency, two of them fully clear with different colour values.
std::vector<Color32> imageOfColours(int colours, int height) {
    std::vector<Color32> px;
    for (int i = 0; i < 13 * height; ++i) {
        const int c = (i * 7) % colours;  // no case has 7 colours: every colour appears
        const std::uint8_t alpha = c == 0 || c == 1 ? 0 : c == 2 ? 128 : 255;
        // Green alone tells the first 256 colours apart. Colour 256 has the red and green of
        // colour 0, but its blue is 105 instead of 5.
        px.emplace_back(c * 37 % 256, c % 256, c / 256 * 100 + 5, alpha);
    }
    return px;
}

// IHDR's bit depth and colour type: bytes 24 and 25 of the file.
std::pair<int, int> storedForm(const std::vector<std::uint8_t>& png) {
    return png.size() > 25 ? std::pair{int(png[24]), int(png[25])} : std::pair{0, 0};
}

TEST(PngCodec, FewColoursAreStoredWithAPaletteOfTheFewestBitsAndDecodeToTheSamePixels) {
    const int PAL = PNG_COLOR_TYPE_PALETTE, RGBA = PNG_COLOR_TYPE_RGBA;
    // The counts sit on both sides of each step in depth: 2 colours fit in 1 bit, 4 in 2, 16 in 4
    // and 256 in 8, while one more than 256 no longer fits a palette.
    const struct {
        int colours;
        int bitDepth, colorType;
    } cases[] = {{1, 1, PAL},  {2, 1, PAL},  {3, 2, PAL},   {4, 2, PAL},   {5, 4, PAL},
                 {16, 4, PAL}, {17, 8, PAL}, {256, 8, PAL}, {257, 8, RGBA}};
    for (const auto& c : cases)
        for (auto effort : {PngCodec::Effort::Fast, PngCodec::Effort::Smallest}) {
            SCOPED_TRACE(testing::Message() << c.colours << " colours, effort " << int(effort));
            // For 257 colours this gives 257 / 13 + 3 = 22 rows, or 286 pixels, enough for each
            // colour to occur.
            const int height = c.colours / 13 + 3;  // room for every colour
            const auto px = imageOfColours(c.colours, height);
            const auto bytes =
                PngCodec::encode(13, height, px.data(), PngCodec::RowOrder::TopToBottom, effort);
            // The smallest file may spend a byte per index when that deflates better.
            if (effort == PngCodec::Effort::Fast) {
                EXPECT_EQ(storedForm(bytes).first, c.bitDepth);
            }
            EXPECT_EQ(storedForm(bytes).second, c.colorType);
            const auto image = PngCodec::decode(bytes);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->pixels, px);
            // Encoding and decoding with the same bottom-up order reverse the rows twice, so the
            // pixels match the input without being turned here.
            const auto flipped =
                PngCodec::encode(13, height, px.data(), PngCodec::RowOrder::BottomToTop, effort);
            EXPECT_EQ(PngCodec::decode(flipped, nullptr, PngCodec::RowOrder::BottomToTop)->pixels, px);
        }
}

TEST(PngCodec, SmallestEffortIsNeverLongerThanFast) {
    const auto px = imageOfColours(20, 40);
    EXPECT_LE(PngCodec::encode(13, 40, px.data(), PngCodec::RowOrder::TopToBottom, PngCodec::Effort::Smallest)
                  .size(),
              PngCodec::encode(13, 40, px.data()).size());
}

TEST(PngCodec, EncodeRefusesBadSizes) {
    Color32 one;
    EXPECT_TRUE(PngCodec::encode(0, 1, &one).empty());
    EXPECT_TRUE(PngCodec::encode(1, -1, &one).empty());
    EXPECT_TRUE(PngCodec::encode(1, 1, nullptr).empty());
}

TEST(PngCodec, EveryTruncationIsAnErrorNotACrash) {
    auto file = testing_support::pngFile(4, 4, PNG_COLOR_TYPE_RGB, 8, std::vector<std::uint8_t>(48, 99));
    auto bytes = writePng(file);
    // The IEND chunk (12 bytes) carries nothing the pixels need, so cuts inside it may still decode.
    for (std::size_t n = 0; n + 12 < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(PngCodec::decode(std::span(bytes.data(), n), &error)) << "cut at " << n;
        EXPECT_FALSE(error.empty()) << "cut at " << n;
    }
}

TEST(PngCodec, GarbageAndCorruptDataAreRejected) {
    auto good =
        writePng(testing_support::pngFile(4, 4, PNG_COLOR_TYPE_RGB, 8, std::vector<std::uint8_t>(48, 7)));
    std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
    std::vector<std::uint8_t> signatureThenNoise(good.begin(), good.begin() + 8);
    for (int i = 0; i < 200; ++i) signatureThenNoise.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    auto badCrc = good;
    // Offset 20 is the first byte of the height, after the signature, the chunk's length and type,
    // and the width.
    badCrc[20] ^= 0xFF;  // inside IHDR, whose CRC no longer matches
    auto badData = good;
    // The file ends with 12 bytes of IEND and, before them, the 4-byte IDAT checksum, so 20 from
    // the end is still image data.
    badData[good.size() - 20] ^= 0x55;  // inside IDAT
    for (const auto* bytes : {&text, &signatureThenNoise, &badCrc, &badData}) {
        std::string error;
        EXPECT_FALSE(PngCodec::decode(*bytes, &error));
        EXPECT_FALSE(error.empty());
    }
    // Empty input is refused too, and the error argument may be left out.
    EXPECT_FALSE(PngCodec::decode({}));
}

// A 1x1 file whose header is rewritten to claim 16000x16000: refused before 1 GiB is reserved.
TEST(PngCodec, RefusesAHeaderThatPromisesMorePixelsThanTheFileCanHold) {
    auto bytes = writePng(testing_support::pngFile(1, 1, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}));
    const std::size_t ihdr = 8 + 4;  // chunk type, then width and height (big-endian)
    for (std::size_t field : {ihdr + 4, ihdr + 8}) {
        // 0x3E80 is 16000, written big-endian into the width and then the height.
        bytes[field] = 0, bytes[field + 1] = 0, bytes[field + 2] = 0x3E, bytes[field + 3] = 0x80;
    }
    // The checksum is redone over the type and the 13 header bytes. Otherwise the file would fail
    // for a bad checksum and never reach the size check whose message is expected below.
    uLong crc = crc32(0, bytes.data() + ihdr, 4 + 13);
    for (int i = 0; i < 4; ++i) bytes[ihdr + 17 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    std::string error;
    EXPECT_FALSE(PngCodec::decode(bytes, &error));
    EXPECT_EQ(error, "image data too short for its size");
}

TEST(PngCodec, RowOrderFlipsRowsBothWays) {
    const std::vector<Color32> bottomUp = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};  // 1x3
    auto bytes = PngCodec::encode(1, 3, bottomUp.data(), PngCodec::RowOrder::BottomToTop);
    // Read in the default order, the last row given to the encoder comes first, because bottom-up
    // input starts with the lowest row.
    EXPECT_EQ(PngCodec::decode(bytes)->pixels, (std::vector<Color32>{{3, 3, 3}, {2, 2, 2}, {1, 1, 1}}));
    EXPECT_EQ(PngCodec::decode(bytes, nullptr, PngCodec::RowOrder::BottomToTop)->pixels, bottomUp);
}

TEST(PngCodec, RefusesDimensionsOverTheLimit) {
    const int width = PngCodec::kMaxDimension + 1;
    // One bit of grey per pixel keeps the row small, and (width + 7) / 8 rounds its length up to
    // whole bytes.
    auto wide = testing_support::pngFile(width, 1, PNG_COLOR_TYPE_GRAY, 1,
                                         std::vector<std::uint8_t>((width + 7) / 8));
    std::string error;
    EXPECT_FALSE(PngCodec::decode(writePng(wide), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
