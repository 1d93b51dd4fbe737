// A PNG file from outside as the import decodes it: header, limits, reduced-size decode.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::decodeImage(data, size, "PNG");
    return 0;
}
