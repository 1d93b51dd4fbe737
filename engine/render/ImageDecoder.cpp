/*
 * Turns the bytes of an image file into RGBA8 pixels or a reason for refusing them. Both entry
 * points first run the same cheap checks on length and signature. decode() then hands the bytes to
 * a helper process, and falls back to decodeHere() when that process could not do the work.
 * decodeHere() picks a reader by signature and lets it push rows into an ImageSink, whose finish()
 * gives either the image or the failure. Nothing is kept between calls.
 */
#include "engine/render/ImageDecoder.h"

#include <cstring>
#include <new>

#include "engine/log/Log.h"
#include "engine/render/DecoderProcess.h"
#include "engine/render/ImageSink.h"

namespace engine {
namespace {

using Reader = bool (*)(std::span<const std::uint8_t>, ImageSink&);

struct Format {
    const char* name;
    const char* signature;
    std::size_t at;  // where the signature starts
    Reader read;
};

// Only formats with a signature: a file is never guessed into a format by trial decoding.
const Format kFormats[] = {{"PNG", "\x89PNG\r\n\x1a\n", 0, readPng},
                           {"JPEG", "\xff\xd8\xff", 0, readJpeg},
                           {"GIF", "GIF87a", 0, readGif},
                           {"GIF", "GIF89a", 0, readGif},
                           {"BMP", "BM", 0, readBmp},
                           {"WebP", "WEBP", 8, readWebp}};

const Format* formatFor(std::span<const std::uint8_t> bytes) {
    for (const Format& f : kFormats) {
        // strlen() works here because no signature in the table contains a zero byte.
        const std::size_t n = std::strlen(f.signature);
        // The length test comes first so that memcmp() never reads past a short file. WebP needs 8
        // + 4 = 12 bytes, and since its mark starts at 8, the RIFF tag at the start is checked
        // too: a WAV file is also RIFF but does not match.
        if (bytes.size() >= f.at + n && std::memcmp(bytes.data() + f.at, f.signature, n) == 0 &&
            (f.at == 0 || std::memcmp(bytes.data(), "RIFF", 4) == 0))
            return &f;
    }
    return nullptr;
}

// Refusals that need no decoding: an empty or huge file, or one of no known format.
bool refusedUnread(std::span<const std::uint8_t> bytes, ImageDecoder::Failure& why) {
    using Kind = ImageDecoder::Failure::Kind;
    // The caller passes a Failure whose kind is None, since the return below reads it back as the
    // result. A file of exactly 64 MB still passes.
    if (bytes.empty())
        why.kind = Kind::Empty, why.detail = "the file is empty";
    else if (bytes.size() > ImageDecoder::kMaxFileBytes)
        why.kind = Kind::FileTooBig, why.detail = "over 64 MB";
    else if (!formatFor(bytes))
        why.kind = Kind::NotAnImage, why.detail = "no image signature";
    return why.kind != Kind::None;
}

std::string times(int w, int h) {
    return std::to_string(w) + "\u00d7" + std::to_string(h);
}

}  // namespace

std::string ImageDecoder::Failure::message() const {
    const std::string what = format.empty() ? "image" : format;
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Empty:
            return "This file is empty.";
        case Kind::FileTooBig:
            return "This file is too big: the largest is 64 MB.";
        case Kind::NotAnImage:
            return "This is not an image file (PNG, JPEG, BMP, GIF or WebP).";
        case Kind::TooLarge:
            // Two limits share this kind. 16384×8192 passes the side test but has 134,217,728
            // pixels, so it gets the second sentence.
            if (width > kMaxSide || height > kMaxSide)
                return "This image is " + times(width, height) + ": the largest is " +
                       std::to_string(kMaxSide) + ".";
            return "This image is " + times(width, height) + ": the largest is 64 million pixels.";
        case Kind::Damaged:
            return "This " + what + " is damaged.";
        case Kind::TooSlow:
            return "This " + what + " takes too long to read.";
        case Kind::NoMemory:
            return "This " + what + " needs too much memory to read.";
        case Kind::Stopped:
            return "Reading the " + what + " was stopped.";
    }
    return {};
}

std::string ImageDecoder::formatOf(std::span<const std::uint8_t> bytes) {
    const Format* f = formatFor(bytes);
    return f ? f->name : "";
}

std::optional<ImageDecoder::Image> ImageDecoder::decodeHere(std::span<const std::uint8_t> bytes,
                                                            const Options& options, Failure* why) {
    Failure refused;
    if (refusedUnread(bytes, refused)) {
        if (why) *why = refused;
        return std::nullopt;
    }
    // Not null: refusedUnread() has already matched these same bytes.
    const Format* format = formatFor(bytes);
    ImageSink sink(options, format->name);
    try {
        // The result can be dropped because a reader leaves its failure in the sink, where
        // finish() finds it.
        format->read(bytes, sink);
    } catch (const std::bad_alloc&) {
        sink.fail(Failure::Kind::NoMemory, "out of memory");
    }
    return sink.finish(why);
}

std::optional<ImageDecoder::Image> ImageDecoder::decode(std::span<const std::uint8_t> bytes,
                                                        const Options& options, Failure* why) {
    Failure local;
    Failure& failure = why ? *why : local;
    failure = {};
    if (refusedUnread(bytes, failure)) return std::nullopt;
    const std::string helper = DecoderProcess::helperPath();
    std::optional<Image> image;
    // True without an image is a final refusal: the file is not tried again in this process, where
    // a crashing codec would take the program down.
    if (!helper.empty() && DecoderProcess::decode(helper, bytes, options, image, failure)) {
        if (!image) failure.format = formatOf(bytes);
        return image;
    }
    Log::warning("image decoder: no helper program '{}' could be started; decoding in this process",
                 helper.empty() ? DecoderProcess::kHelperName : helper);
    return decodeHere(bytes, options, why);
}

}  // namespace engine
