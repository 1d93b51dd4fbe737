#pragma once
// A synthetic picture for the benchmarks: side n, a white background with bands of 24 colours, like the
// shipped pictures, as PNG bytes.
#include <cstdint>
#include <vector>

namespace bench {

std::vector<std::uint8_t> picturePng(int n);

}  // namespace bench
