// Image files from outside: what a header declares is checked before any pixel is decoded, the damaged
// files that crashed or hung the old loaders are refused with a reason, every format decodes at the
// size asked for, and a helper process that crashes or hangs costs a refusal, never the caller.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <webp/encode.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/DecoderProcess.h"
#include "engine/render/GifEncoder.h"
#include "engine/render/ImageDecoder.h"
#include "tests/game/support/TempFolder.h"
#include "tests/support/ImageFiles.h"

using engine::ImageDecoder;
using DecodeKind = ImageDecoder::Failure::Kind;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector rather than an error, so callers that depend
// on the content have to check for that.
Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes corpus(const std::string& file) {
    return fileBytes(std::string(HUEWORKS_TESTS_DIR) + "/../fuzz/corpus/" + file);
}

void putBig32(Bytes& b, std::size_t at, std::uint32_t v) {
    // Most significant byte first, as PNG stores its numbers: i = 0 shifts by 24 and i = 3 by 0.
    // The caller must make sure that four bytes exist at the offset.
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A real 1 × 1 PNG whose header (with its checksum made good) then says w × h.
Bytes pngDeclaring(int w, int h) {
    const engine::Color32 pixel{10, 20, 30, 255};
    Bytes png = engine::PngCodec::encode(1, 1, &pixel);
    // The signature takes 8 bytes, then the IHDR length and type 4 each, so the width starts at 16
    // and the height at 20.
    putBig32(png, 16, static_cast<std::uint32_t>(w));
    putBig32(png, 20, static_cast<std::uint32_t>(h));
    // The checksum covers the 4 type bytes and 13 data bytes from offset 12, and is stored right
    // after them at 12 + 17 = 29. It has to be computed after both sizes are written, or the file
    // would be refused as damaged instead of too large.
    putBig32(png, 29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
    return png;
}

// A small JPEG whose frame header says w × h.
Bytes jpegDeclaring(const hueworks_test::TempFolder& dir, int w, int h) {
    const std::string path = dir / "small.jpg";
    hueworks_test::writeJpeg(path, 16, 16, [](int, int) { return engine::Color32{90, 90, 90, 255}; });
    Bytes jpeg = fileBytes(path);
    // Walks the segments from just after the two-byte start marker. Each has a two-byte marker and
    // then a big-endian length that counts itself but not the marker, hence the step of 2 +
    // length. The bound keeps the writes up to i + 8 inside the file.
    for (std::size_t i = 2; i + 9 < jpeg.size(); i += 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]))
        if (jpeg[i + 1] == 0xC0) {
            // The marker, the length and one precision byte come first, so the height is at i + 5
            // and the width follows at i + 7. Only a baseline frame header (0xC0) is patched.
            jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8), jpeg[i + 6] = static_cast<std::uint8_t>(h);
            jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8), jpeg[i + 8] = static_cast<std::uint8_t>(w);
            break;
        }
    return jpeg;
}

// A GIF whose first frame says w × h.
Bytes gifDeclaring(int w, int h) {
    engine::GifEncoder gif(8, 8, {{0, 0, 0, 255}, {255, 255, 255, 255}});
    gif.addFrame(Bytes(64, 1), 10);
    Bytes bytes = gif.finish();
    // The signature and screen descriptor fill the first 13 bytes. The palette that follows holds
    // only 0 and 255, so it can't be mistaken for the 0x2C looked for here.
    for (std::size_t i = 13; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0x2C) {  // the image descriptor
            // After the 0x2C come the left and top positions, two bytes each, then width and
            // height, low byte first. 20000 is 0x4E20 and is stored as 0x20, 0x4E.
            bytes[i + 5] = static_cast<std::uint8_t>(w), bytes[i + 6] = static_cast<std::uint8_t>(w >> 8);
            bytes[i + 7] = static_cast<std::uint8_t>(h), bytes[i + 8] = static_cast<std::uint8_t>(h >> 8);
            break;
        }
    return bytes;
}

// Run-length BMP of w × h in a few kilobytes: a handful of runs, then the end of the bitmap.
Bytes rleBmpDeclaring(int w, int h) {
    // A 14-byte file header, a 40-byte info header and 256 palette entries of 4 bytes, all zero
    // until filled in.
    Bytes b(14 + 40 + 1024, 0);
    // BMP numbers are little-endian, so the low byte goes first, the reverse of putBig32.
    auto put = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    // Offset 10 says where the pixel data starts, right after the palette. Offset 14 holds the
    // info header's own size, followed by width and height.
    put(10, 14 + 40 + 1024), put(14, 40), put(18, static_cast<std::uint32_t>(w)),
        put(22, static_cast<std::uint32_t>(h));
    b[26] = 1, b[28] = 8, put(30, 1);  // one plane, 8 bits, RLE8
    // Each group of four bytes is a run of 255 pixels of one index, then the pair 0, 0 that ends
    // the row. The 2000 groups take only 8000 bytes, whatever size the header claims.
    for (int i = 0; i < 2000; ++i) b.insert(b.end(), {255, static_cast<std::uint8_t>(i), 0, 0});
    b.insert(b.end(), {0, 1});
    return b;
}

// A lossless WebP header saying w × h.
Bytes webpDeclaring(int w, int h) {
    // Width and height are stored less one in 14 bits each, followed by the alpha flag at bit 28.
    // The largest size that fits is therefore 16384, stored as 16383, so this format can't declare
    // a side over the limit, only too many pixels.
    const std::uint32_t bits =
        static_cast<std::uint32_t>(w - 1) | static_cast<std::uint32_t>(h - 1) << 14 | 1u << 28;
    Bytes b = {'R', 'I', 'F', 'F', 37, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L', 21, 0, 0, 0, 0x2F};
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    // The chunk announces 21 bytes: the 0x2F signature, the four bytes of sizes and these 16
    // zeros, which stand where the compressed data would be.
    b.resize(b.size() + 16, 0);
    return b;
}

engine::Color32 halves(int x, int width) {
    return x < width / 2 ? engine::Color32{200, 30, 30, 255} : engine::Color32{30, 30, 200, 255};
}

}  // namespace

TEST(ImageDecoder, DamagedFilesThatCrashedOrHungTheOldLoadersAreRefusedAsDamaged) {
    const std::pair<const char*, const char*> files[] = {
        {"image_gif/crash1.gif", "This GIF is damaged."}, {"image_gif/crash2.gif", "This GIF is damaged."},
        {"image_gif/crash3.gif", "This GIF is damaged."}, {"image_gif/crash4.gif", "This GIF is damaged."},
        {"image_gif/crash5.gif", "This GIF is damaged."}, {"image_png/loop1.png", "This PNG is damaged."},
        {"image_png/loop2.png", "This PNG is damaged."},  {"image_png/loop3.png", "This PNG is damaged."},
        {"image_png/loop4.png", "This PNG is damaged."},  {"image_png/loop5.png", "This PNG is damaged."},
        {"image_png/loop6.png", "This PNG is damaged."}};
    for (const auto& [file, message] : files) {
        SCOPED_TRACE(file);
        const Bytes bytes = corpus(file);
        // An unreadable corpus file would come back empty, so this stops the test before a missing
        // file could be taken for a damaged one.
        ASSERT_FALSE(bytes.empty());
        // In the helper process, as the game reads them, and in this one: the readers themselves hold.
        for (auto decode : {&ImageDecoder::decode, &ImageDecoder::decodeHere}) {
            ImageDecoder::Failure why;
            EXPECT_FALSE(decode(bytes, {}, &why));
            EXPECT_EQ(why.kind, DecodeKind::Damaged) << why.detail;
            EXPECT_EQ(why.message(), message);
        }
    }
}

TEST(ImageDecoder, ImagesOverTheLimitsAreRefusedFromTheirHeaderBeforeAnyPixel) {
    hueworks_test::TempFolder dir;
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"RLE BMP bomb", rleBmpDeclaring(30000, 30000), "This image is 30000×30000: the largest is 16384."},
        {"JPEG bomb", jpegDeclaring(dir, 20000, 20000), "This image is 20000×20000: the largest is 16384."},
        {"PNG bomb", pngDeclaring(20000, 20000), "This image is 20000×20000: the largest is 16384."},
        {"GIF frame", gifDeclaring(20000, 100), "This image is 20000×100: the largest is 16384."},
        {"WebP", webpDeclaring(16384, 16384), "This image is 16384×16384: the largest is 64 million pixels."},
        {"one side over", pngDeclaring(16385, 1), "This image is 16385×1: the largest is 16384."},
        {"pixels over", pngDeclaring(16384, 4097),
         "This image is 16384×4097: the largest is 64 million pixels."},
    };
    // Each case must fail on what its header declares. 16384×4097 keeps both sides within the
    // limit but has 67,125,248 pixels, so only the check on the pixel count can refuse it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        ImageDecoder::Options options;
        // The comma operator records the call and then returns the declared size unchanged, so the
        // flag shows whether the decoder got as far as asking.
        options.sizeFor = [&asked](int w, int h) { return asked = true, ImageDecoder::Size{w, h}; };
        ImageDecoder::Failure why;
        EXPECT_FALSE(ImageDecoder::decodeHere(c.bytes, options, &why));
        EXPECT_EQ(why.kind, DecodeKind::TooLarge) << why.detail;
        EXPECT_EQ(why.message(), c.message);
        EXPECT_FALSE(asked) << "refused before the caller is asked for a size";
        EXPECT_EQ(ImageDecoder::decode(c.bytes, options, &why), std::nullopt);
        EXPECT_EQ(why.message(), c.message);
    }
    // At the limit itself the image is read.
    std::vector<engine::Color32> row(16384, {10, 20, 30, 255});
    // One row of 16384 pixels has its long side exactly at the limit, which shows that the limit
    // itself is still allowed.
    const auto wide = ImageDecoder::decode(engine::PngCodec::encode(16384, 1, row.data()));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, 16384);
}

TEST(ImageDecoder, EachFormatDecodesAtTheSizeAskedForOrInFull) {
    hueworks_test::TempFolder dir;
    constexpr int w = 320, h = 240;
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(halves(x, w));
    ASSERT_TRUE(hueworks_test::writeJpeg(dir / "a.jpg", w, h, [](int x, int) { return halves(x, w); }));
    ASSERT_TRUE(hueworks_test::writeBmp(dir / "a.bmp", w, h, [](int x, int) { return halves(x, w); }));
    engine::GifEncoder gif(w, h, {{200, 30, 30, 255}, {30, 30, 200, 255}});
    Bytes indices;
    // Index 0 is the red of the left half and 1 the blue of the right, in the order of the palette
    // given to the encoder above.
    for (const auto& c : pixels) indices.push_back(c.r == 200 ? 0 : 1);
    gif.addFrame(indices, 10);
    // The WebP library allocates this buffer. It must be copied into the list of files before
    // WebPFree releases it, so that call can't move up.
    std::uint8_t* webp = nullptr;
    const std::size_t webpSize =
        WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels.data()), w, h, w * 4, &webp);
    ASSERT_GT(webpSize, 0u);
    const std::pair<const char*, Bytes> files[] = {{"PNG", engine::PngCodec::encode(w, h, pixels.data())},
                                                   {"JPEG", fileBytes(dir / "a.jpg")},
                                                   {"BMP", fileBytes(dir / "a.bmp")},
                                                   {"GIF", gif.finish()},
                                                   {"WebP", Bytes(webp, webp + webpSize)}};
    WebPFree(webp);
    for (const auto& [format, bytes] : files) {
        SCOPED_TRACE(format);
        EXPECT_EQ(ImageDecoder::formatOf(bytes), format);
        ImageDecoder::Size declared;
        ImageDecoder::Options options;
        // Remembers the size the decoder reports from the header and asks for a quarter of it in
        // each direction: 320 × 240 becomes 80 × 60.
        options.sizeFor = [&declared](int dw, int dh) {
            return declared = {dw, dh}, ImageDecoder::Size{80, 60};
        };
        const auto small = ImageDecoder::decode(bytes, options);
        ASSERT_TRUE(small);
        EXPECT_EQ(declared.width, w);
        EXPECT_EQ(declared.height, h);
        ASSERT_EQ(small->width, 80);
        ASSERT_EQ(small->height, 60);
        // In the 80-wide picture the colours meet at column 40. Columns 10 and 70 lie well away
        // from that edge, so blending while scaling doesn't reach them, and the tolerance of 12
        // leaves room for JPEG's loss.
        for (auto [x, c] : {std::pair{10, halves(0, w)}, std::pair{70, halves(w - 1, w)}}) {
            const engine::Color32 got = small->pixels[30 * 80 + x];
            EXPECT_NEAR(got.r, c.r, 12) << x;
            EXPECT_NEAR(got.b, c.b, 12) << x;
            EXPECT_EQ(got.a, 255);
        }
        const auto full = ImageDecoder::decode(bytes);
        ASSERT_TRUE(full);
        EXPECT_EQ(full->width, w);
        EXPECT_EQ(full->height, h);
    }
}

TEST(ImageDecoder, InterlacedFilesComeOutInRowOrder) {
    // Rows of an interlaced file arrive in passes; the decoder hands them on top to bottom.
    const auto gif = ImageDecoder::decode(corpus("image_gif/interlaced.gif"));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->width, 40);
    // Interlacing repeats every eight rows. A step of 7 shares no factor with 8, so the sampled
    // rows fall into different passes instead of staying in one.
    for (int y = 0; y < gif->height; y += 7)
        for (int x = 0; x < gif->width; x += 5) {
            // For example x = 5, y = 7 gives 12 / 3 = 4, a grey of 64 with full alpha. The key
            // colour keeps its grey of 32 and only loses its alpha.
            const int index = (x + y) / 3 % 16;  // index 2 is the frame's key colour
            const auto grey = static_cast<std::uint8_t>(index * 16);
            const auto alpha = static_cast<std::uint8_t>(index == 2 ? 0 : 255);
            ASSERT_EQ(gif->pixels[y * 40 + x], (engine::Color32{grey, grey, grey, alpha})) << x << "," << y;
        }
    const auto adam7 = ImageDecoder::decode(corpus("image_png/rgba-adam7.png"));
    ASSERT_TRUE(adam7);
    // Column 9 of row 5 in an image 32 pixels wide. The next check wants a fully clear pixel to
    // keep its stored blue of 200.
    EXPECT_EQ(adam7->pixels[5 * 32 + 9], (engine::Color32{72, 50, 200, 255}));
    EXPECT_EQ(adam7->pixels[0], (engine::Color32{0, 0, 200, 0}));
}

TEST(ImageDecoder, AHelperThatCrashesHangsOrBabblesCostsARefusal) {
    hueworks_test::TempFolder dir;
    auto helper = [&dir](const std::string& name, const std::string& script) {
        const std::string path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before it is made executable and run.
        std::ofstream(path) << "#!/bin/sh\n" << script << "\n";
        ::chmod(path.c_str(), 0755);
        return path;
    };
    const Bytes png = corpus("image_png/rgba.png");
    int polls = 0;
    ImageDecoder::Options stopSoon;
    // Answers no three times and yes from the fourth poll on, so the hanging helper is given up
    // long before its sleep of 60 seconds ends. The counter is captured by reference and has to
    // outlive the cases.
    stopSoon.stop = [&polls] { return ++polls > 3; };
    struct Case {
        std::string helper;
        ImageDecoder::Options options;
        DecodeKind kind;
        const char* detail;
    } cases[] = {{helper("crash", "kill -SEGV $$"), {}, DecodeKind::Damaged, "crashed"},
                 {helper("hang", "exec sleep 60"), stopSoon, DecodeKind::Stopped, "stopped"},
                 {helper("babble", "printf 'this is not a message, not at all' >&3"),
                  {},
                  DecodeKind::Damaged,
                  "should not"},
                 {helper("quiet", "exit 7"), {}, DecodeKind::Damaged, "exited with 7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helper);
        std::optional<ImageDecoder::Image> image;
        ImageDecoder::Failure why;
        // The return value only says whether a helper was started. Once one was, its crash,
        // silence or nonsense is reported through the failure, while the image stays empty.
        ASSERT_TRUE(engine::DecoderProcess::decode(c.helper, png, c.options, image, why));
        EXPECT_FALSE(image);
        EXPECT_EQ(why.kind, c.kind);
        EXPECT_NE(why.detail.find(c.detail), std::string::npos) << why.detail;
    }
    std::optional<ImageDecoder::Image> image;
    ImageDecoder::Failure why;
    // A helper that can't be started returns false instead, which a caller can tell apart from a
    // refused image.
    EXPECT_FALSE(engine::DecoderProcess::decode(dir / "missing", png, {}, image, why))
        << "nothing was started";
    EXPECT_FALSE(engine::DecoderProcess::helperPath().empty()) << "the tests run beside a link to the helper";
}
