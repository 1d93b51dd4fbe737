#include "engine/render/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/log/Log.h"

// libpng reports errors by longjmp. Every function below that calls setjmp keeps only plain data
// alive in its own frame, so the jump skips no destructor; buffers belong to the callers.
namespace engine {
namespace {

struct ErrorSlot {
    char message[200] = {0};
};

void onError(png_structp png, png_const_charp message) {
    auto* slot = static_cast<ErrorSlot*>(png_get_error_ptr(png));
    if (slot) std::snprintf(slot->message, sizeof slot->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}  // ancillary-chunk trouble; the pixels still decode

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > in->size - in->pos) png_error(png, "read beyond end of data");
    std::memcpy(out, in->data + in->pos, length);
    in->pos += length;
}

struct ReadSession {
    ErrorSlot error;
    MemoryReader reader;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0, height = 0;

    ~ReadSession() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// Checks the signature and makes the libpng structures; false with *error set when it cannot.
bool openSession(ReadSession& s, std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG file");
    s.reader = {bytes.data(), bytes.size()};
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.error, onError, onWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.png || !s.info) return fail("out of memory");
    return true;
}

// Reads the chunks up to the pixel data. Runs under its caller's setjmp.
void readInfo(ReadSession& s) {
    png_set_user_limits(s.png, PngCodec::kMaxDimension, PngCodec::kMaxDimension);
    png_set_read_fn(s.png, &s.reader, readFromMemory);
    png_read_info(s.png, s.info);
}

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
    if (rawBytes > double(s.reader.size) * 1032.0 + 4096.0)
        png_error(s.png, "image data too short for its size");
    png_set_expand(s.png);  // palette -> RGB, grey < 8 bits -> 8, tRNS -> alpha
    if (bitDepth == 16) png_set_strip_16(s.png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(s.png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(s.png, s.info, PNG_INFO_tRNS))
        png_set_add_alpha(s.png, 0xff, PNG_FILLER_AFTER);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != static_cast<png_size_t>(s.width) * 4)
        png_error(s.png, "unexpected row layout after expansion");
    return true;
}

bool readRows(ReadSession& s, png_bytepp rows) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_read_image(s.png, rows);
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

void flushMemory(png_structp) {}

bool writeImage(png_structp png, png_infop info, MemoryWriter* writer, int width, int height,
                png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, writer, writeToMemory, flushMemory);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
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
        rows[y] = reinterpret_cast<png_bytep>(image.pixels.data() + static_cast<std::size_t>(row) * s.width);
    }
    if (!readRows(s, rows.data())) return fail(error, s.error.message);
    return image;
}

std::vector<std::uint8_t> PngCodec::encode(int width, int height, const Color32* pixels, RowOrder order) {
    static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension || !pixels) {
        Log::warning("PNG encode: size {}x{} out of range", width, height);
        return out;
    }
    ErrorSlot slot;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &slot, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        int row = order == RowOrder::TopToBottom ? y : height - 1 - y;
        rows[y] = reinterpret_cast<png_bytep>(const_cast<Color32*>(pixels) + std::size_t(row) * width);
    }
    MemoryWriter writer{&out};
    bool ok = png && info && writeImage(png, info, &writer, width, height, rows.data());
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) {
        Log::warning("PNG encode failed: {}", slot.message);
        out.clear();
    }
    return out;
}

}  // namespace engine
