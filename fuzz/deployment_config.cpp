// The packaged deployment configuration resource ("key = value" lines).
#include "fuzz/FuzzSupport.h"
#include "sdk/TamberConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    (void)Tamber::TamberConfig::parse(fuzz::text(data, size));
    return 0;
}
