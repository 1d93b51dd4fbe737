/*
 * Converts between PNG data and pixels, memory to memory, through libpng. Reading opens a session,
 * parses the header under size limits, then decodes straight into the image's pixels. Writing lays
 * the pixels out as palette indexes or RGBA rows, compresses each layout with one or more settings
 * and keeps the smallest result. On a libpng error, onError() saves the text in an ErrorSlot and
 * jumps to the setjmp of the function at work; that function returns false and its caller cleans
 * up, so each such function must call setjmp before its libpng work.
 */
#include "engine/render/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <unordered_map>

#include "engine/log/Log.h"

// libpng reports errors by longjmp. Every function below that calls setjmp keeps only plain data
// alive in its own frame, so the jump skips no destructor; buffers belong to the callers.
namespace engine {
namespace {

// A fixed array, so that onError() can keep the text without allocating just before it jumps.
// Longer messages are cut to 199 characters.
struct ErrorSlot {
    char message[200] = {0};
};

// libpng requires that an error handler does not return, hence the jump. The text is copied first
// because the caller reads it from the slot afterwards.
void onError(png_structp png, png_const_charp message) {
    auto* slot = static_cast<ErrorSlot*>(png_get_error_ptr(png));
    if (slot) std::snprintf(slot->message, sizeof slot->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}  // ancillary-chunk trouble; the pixels still decode

// A cursor over the caller's bytes, which it does not own, so they must outlive the session. pos
// never passes size, which the subtraction in readFromMemory() relies on.
struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing with what is left avoids the overflow that pos + length could have. With 100 bytes
    // and pos 90, a request for 20 exceeds the 10 left; png_error() does not return, so the copy
    // is not reached.
    if (length > in->size - in->pos) png_error(png, "read beyond end of data");
    std::memcpy(out, in->data + in->pos, length);
    in->pos += length;
}

// Owns the libpng structures and holds what must survive a jump, such as the width and height,
// outside the frames that call setjmp. libpng keeps pointers to error and reader, so a session
// must stay at its address once opened.
struct ReadSession {
    ErrorSlot error;
    MemoryReader reader;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0, height = 0;

    ~ReadSession() {
        // info is still null when its own creation failed, and the read structure must be freed
        // even then.
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// Checks the signature and makes the libpng structures; false with *error set when it cannot.
bool openSession(ReadSession& s, std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    // The length is tested first because png_sig_cmp() reads eight bytes. The reader still starts
    // at byte 0, since libpng is not told that the signature was consumed and reads it again.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG file");
    s.reader = {bytes.data(), bytes.size()};
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.error, onError, onWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    // A half-made session needs no cleanup here: the destructor frees whatever was created.
    if (!s.png || !s.info) return fail("out of memory");
    return true;
}

// Reads the chunks up to the pixel data. Runs under its caller's setjmp.
void readInfo(ReadSession& s) {
    // Set before png_read_info(), because libpng applies the limits while it parses the header
    // chunk.
    png_set_user_limits(s.png, PngCodec::kMaxDimension, PngCodec::kMaxDimension);
    png_set_read_fn(s.png, &s.reader, readFromMemory);
    png_read_info(s.png, s.info);
}

// Leaves out the data-length test and the transforms of readHeader(), so it can report a size for
// a file whose pixels would not decode.
bool readSizeOnly(ReadSession& s) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    readInfo(s);
    s.width = png_get_image_width(s.png, s.info);
    s.height = png_get_image_height(s.png, s.info);
    return true;
}

// Reads the header and sets the RGBA8 transforms. False with s.error set on failure.
bool readHeader(ReadSession& s) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    readInfo(s);
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(s.png, s.info, &s.width, &s.height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    // Deflate packs at most 1032:1, so a file this short cannot hold this many pixels; refusing it
    // here avoids reserving memory for a picture that is not there.
    const double rawBytes = double(s.width) * s.height * png_get_channels(s.png, s.info) * bitDepth / 8.0;
    // A 1000-byte file may claim at most 1000 * 1032 + 4096 = 1,036,096 raw bytes: 500×500 in
    // 8-bit RGBA (1,000,000) passes and 600×600 (1,440,000) is refused. Doubles keep the product
    // from wrapping.
    if (rawBytes > double(s.reader.size) * 1032.0 + 4096.0)
        png_error(s.png, "image data too short for its size");
    png_set_expand(s.png);  // palette -> RGB, grey < 8 bits -> 8, tRNS -> alpha
    if (bitDepth == 16) png_set_strip_16(s.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(s.png);
    // A tRNS chunk already becomes an alpha channel through png_set_expand(), so the opaque filler
    // is added only when the file has neither.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(s.png, s.info, PNG_INFO_tRNS))
        png_set_add_alpha(s.png, 0xff, PNG_FILLER_AFTER);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(s.png);
    // Transforms must be requested before this call, which updates the row size tested next.
    png_read_update_info(s.png, s.info);
    // Rows are written width * 4 bytes apart into the image, so a longer row would run into its
    // neighbour or past the end of the buffer.
    if (png_get_rowbytes(s.png, s.info) != static_cast<png_size_t>(s.width) * 4)
        png_error(s.png, "unexpected row layout after expansion");
    return true;
}

bool readRows(ReadSession& s, png_bytepp rows) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_read_image(s.png, rows);
    // Reads the chunks after the pixels too, so an error there fails the decode even though every
    // row has arrived.
    png_read_end(s.png, nullptr);
    return true;
}

struct MemoryWriter {
    std::vector<std::uint8_t>* out;
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto* w = static_cast<MemoryWriter*>(png_get_io_ptr(png));
    try {
        w->out->insert(w->out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// The vector needs no flushing, but without a function libpng would use its stdio default and
// treat the MemoryWriter as a FILE pointer.
void flushMemory(png_structp) {}

// The rows as the file stores them, with the header fields that describe them.
struct StoredRows {
    int colorType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    std::vector<png_color> palette;
    std::vector<png_byte> alpha;  // tRNS: the alpha of the first palette entries
    std::vector<std::uint8_t> data;
    // Bytes from one row to the next, with packed indexes rounded up to whole bytes.
    std::size_t stride = 0;
};

// One way to compress the rows: libpng's filter mask with zlib's strategy and level.
struct Deflate {
    int filters;
    int strategy;
    int level;
};

// Gives equal colours equal keys for the hash maps: 255, 128, 0, 255 becomes 0xFF8000FF. The
// channels are widened to unsigned before shifting, since a red of 128 or more would overflow a
// signed int.
std::uint32_t key(Color32 c) {
    return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

const Color32* rowStart(const Color32* pixels, int width, int height, int y, PngCodec::RowOrder order) {
    // y counts rows in the file from the top, while the result points into the caller's memory.
    // Bottom-up with a height of 4, file row 0 comes from memory row 3.
    const int row = order == PngCodec::RowOrder::TopToBottom ? y : height - 1 - y;
    return pixels + static_cast<std::size_t>(row) * width;
}

// The colours in order of first appearance, or nullopt past 256. Colours with some transparency come
// first, so the tRNS chunk stays as short as it can be.
std::optional<std::vector<Color32>> paletteOf(int width, int height, const Color32* pixels) {
    std::vector<Color32> colours;
    std::unordered_map<std::uint32_t, int> seen;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i) {
        // Skips the hash lookup inside runs of one colour.
        if (i > 0 && pixels[i] == pixels[i - 1]) continue;
        if (!seen.emplace(key(pixels[i]), 0).second) continue;
        // Reached at the 257th distinct colour, which a one-byte index cannot address.
        if (colours.size() == 256) return std::nullopt;
        colours.push_back(pixels[i]);
    }
    // tRNS alphas match palette entries by position, so paletteRows() depends on this order.
    // Opaque red, half-clear blue and opaque green become blue, red, green with a single alpha
    // byte. Being stable, the partition keeps the order of appearance within each group.
    std::stable_partition(colours.begin(), colours.end(), [](Color32 c) { return c.a != 255; });
    return colours;
}

// Expects colours as paletteOf() returns them, covering every pixel, because index.at() throws on
// a colour it lacks. bitDepth must be wide enough for the highest index, or its bits would spill
// into the neighbouring pixels.
StoredRows paletteRows(int width, int height, const Color32* pixels, PngCodec::RowOrder order,
                       const std::vector<Color32>& colours, int bitDepth) {
    StoredRows s;
    s.colorType = PNG_COLOR_TYPE_PALETTE;
    s.bitDepth = bitDepth;
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Color32 c = colours[i];
        index.emplace(key(c), static_cast<std::uint8_t>(i));
        s.palette.push_back(png_color{c.r, c.g, c.b});
        if (c.a != 255) s.alpha.push_back(c.a);
    }
    // Five pixels at 2 bits are 10 bits, and (10 + 7) / 8 rounds that up to 2 bytes.
    s.stride = (static_cast<std::size_t>(width) * bitDepth + 7) / 8;
    // The zero fill matters because indexes are ORed in below; it also leaves the padding bits at
    // the end of a row clear.
    s.data.assign(s.stride * height, 0);
    for (int y = 0; y < height; ++y) {
        const Color32* row = rowStart(pixels, width, height, y, order);
        std::uint8_t* out = s.data.data() + s.stride * y;
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bitDepth;
            // PNG puts the leftmost pixel in the highest bits. At depth 2, pixels 0 to 3 are
            // shifted by 6, 4, 2 and 0; at depth 8 the shift is 0 for each pixel.
            out[bit / 8] |= static_cast<std::uint8_t>(index.at(key(row[x])) << (8 - bitDepth - bit % 8));
        }
    }
    return s;
}

// Copies Color32 memory as it is, so it depends on the members lying in the order red, green,
// blue, alpha and on the four-byte size asserted in encode().
StoredRows rgbaRows(int width, int height, const Color32* pixels, PngCodec::RowOrder order) {
    StoredRows s;
    s.stride = static_cast<std::size_t>(width) * 4;
    s.data.resize(s.stride * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(s.data.data() + s.stride * y, rowStart(pixels, width, height, y, order), s.stride);
    return s;
}

bool writeImage(png_structp png, png_infop info, MemoryWriter* writer, int width, int height,
                const StoredRows& stored, Deflate deflate, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, writer, writeToMemory, flushMemory);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 stored.bitDepth, stored.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!stored.palette.empty())
        png_set_PLTE(png, info, stored.palette.data(), static_cast<int>(stored.palette.size()));
    if (!stored.alpha.empty())
        png_set_tRNS(png, info, stored.alpha.data(), static_cast<int>(stored.alpha.size()), nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, deflate.filters);
    png_set_compression_level(png, deflate.level);
    png_set_compression_mem_level(png, 9);
    png_set_compression_strategy(png, deflate.strategy);
    // Writes the header, palette and transparency chunks, so those must be set by now, and the
    // pixel data follows.
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Returns an empty vector on failure, which encode() takes as the error signal. The buffers live
// here, not in writeImage(), so that a jump there leaves them intact for cleanup.
std::vector<std::uint8_t> encodeStored(int width, int height, const StoredRows& stored, Deflate deflate) {
    std::vector<std::uint8_t> out;
    ErrorSlot slot;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &slot, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(stored.data.data() + stored.stride * static_cast<std::size_t>(y));
    MemoryWriter writer{&out};
    bool ok = png && info && writeImage(png, info, &writer, width, height, stored, deflate, rows.data());
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) {
        Log::warning("PNG encode failed: {}", slot.message);
        // Drops the bytes written before the error, so a partial file is not mistaken for a
        // result.
        out.clear();
    }
    return out;
}

// Picks the smallest depth PNG allows for that many indexes: 5 colours need 3 bits, which is not a
// PNG depth, so they get 4.
int packedDepth(std::size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

std::optional<PngCodec::Image> fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

std::optional<PngCodec::Size> PngCodec::readSize(std::span<const std::uint8_t> bytes, std::string* error) {
    ReadSession s;
    if (!openSession(s, bytes, error)) return std::nullopt;
    if (!readSizeOnly(s)) {
        if (error) *error = s.error.message;
        return std::nullopt;
    }
    return Size{static_cast<int>(s.width), static_cast<int>(s.height)};
}

std::optional<PngCodec::Image> PngCodec::decode(std::span<const std::uint8_t> bytes, std::string* error,
                                                RowOrder order) {
    ReadSession s;
    if (!openSession(s, bytes, error)) return std::nullopt;
    if (!readHeader(s)) return fail(error, s.error.message);
    if (s.width == 0 || s.height == 0 || s.width > kMaxDimension || s.height > kMaxDimension)
        return fail(error, "image size out of range");

    Image image;
    image.width = static_cast<int>(s.width);
    image.height = static_cast<int>(s.height);
    image.pixels.resize(static_cast<std::size_t>(s.width) * s.height);
    std::vector<png_bytep> rows(s.height);
    for (png_uint_32 y = 0; y < s.height; ++y) {
        png_uint_32 row = order == RowOrder::TopToBottom ? y : s.height - 1 - y;
        // The pointers aim into the image itself, so libpng decodes without a second copy.
        // Flipping is just their order: with a height of 3, file row 0 lands in image row 2.
        rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(row) * s.width);
    }
    if (!readRows(s, rows.data())) return fail(error, s.error.message);
    return image;
}

std::vector<std::uint8_t> PngCodec::encode(int width, int height, const Color32* pixels, RowOrder order,
                                           Effort effort) {
    // decode() and rgbaRows() both treat Color32 memory as raw RGBA bytes, which holds only
    // without padding.
    static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension || !pixels) {
        Log::warning("PNG encode: size {}x{} out of range", width, height);
        return {};
    }
    std::vector<StoredRows> forms;
    if (const auto colours = paletteOf(width, height, pixels)) {
        const int depth = packedDepth(colours->size());
        forms.push_back(paletteRows(width, height, pixels, order, *colours, depth));
        // Whole-byte indexes take more raw space but can compress better than packed ones, so both
        // are tried. At depth 8 the second form would be identical.
        if (effort == Effort::Smallest && depth < 8)
            forms.push_back(paletteRows(width, height, pixels, order, *colours, 8));
    } else {
        forms.push_back(rgbaRows(width, height, pixels, order));
    }
    // Palette rows rarely gain from filtering; colour rows usually do. zlib's own default level keeps
    // saves during play quick; the best level pays only for content written once.
    const bool palette = forms.front().colorType == PNG_COLOR_TYPE_PALETTE;
    std::vector<Deflate> tries{palette ? Deflate{PNG_FILTER_NONE, Z_DEFAULT_STRATEGY, Z_DEFAULT_COMPRESSION}
                                       : Deflate{PNG_ALL_FILTERS, Z_FILTERED, Z_DEFAULT_COMPRESSION}};
    // Replaces the quick setting with 5 filters times 2 strategies, so 10 encodes for each form
    // and 20 when there are two.
    if (effort == Effort::Smallest) {
        tries.clear();
        for (int filters :
             {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_PAETH, PNG_ALL_FILTERS})
            for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED})
                tries.push_back(Deflate{filters, strategy, Z_BEST_COMPRESSION});
    }
    std::vector<std::uint8_t> best;
    for (const StoredRows& form : forms)
        for (const Deflate& deflate : tries) {
            auto bytes = encodeStored(width, height, form, deflate);
            // One failed encode ends the search, and the empty vector tells the caller so.
            if (bytes.empty()) return bytes;
            // On a tie the earlier result stays.
            if (best.empty() || bytes.size() < best.size()) best = std::move(bytes);
        }
    return best;
}

}  // namespace engine
