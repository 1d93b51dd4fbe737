#pragma once
// Image decoding in a child process: the helper program ("image-decoder", beside the running program)
// gets the file's bytes, reads the header, asks back what size is wanted, and sends the pixels. The
// child lives under a memory, CPU-time and core-dump limit and the parent under a wall-clock deadline
// and the caller's stop, so a decoder that crashes, loops or eats memory ends in a refusal.
#include <optional>
#include <span>
#include <string>

#include "engine/render/ImageDecoder.h"

namespace engine {

class DecoderProcess {
public:
    static constexpr const char* kHelperName = "image-decoder";

    // Beside the running program, else in lib/<program>/ beside its folder; "" when neither is there.
    static std::string helperPath();
    // False when no child could be started (nothing was decoded, why is untouched); otherwise the
    // image, or nullopt with the reason in why.
    static bool decode(const std::string& helper, std::span<const std::uint8_t> bytes,
                       const ImageDecoder::Options& options, std::optional<ImageDecoder::Image>& image,
                       ImageDecoder::Failure& why);
    // The helper's side (its main): the bytes on standard input, the parent on descriptor 3.
    static int serve(int argc, char** argv);
};

}  // namespace engine
