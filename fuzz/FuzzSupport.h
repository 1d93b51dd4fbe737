#pragma once
// What every fuzz target shares: a quiet log, one engine with a scratch data folder, and a file to
// hand readers that take a path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The engine of this process (made on first use), its data folder a fresh temp folder.
void ensureEngine();
std::string dataFolder();
// Writes the input to one scratch file in the data folder and returns its path.
std::string scratchFile(const std::uint8_t* data, std::size_t size, const std::string& name = "input");
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

namespace fuzz {

// An image file decoded as the import decodes one (in this process): the size asked for as for a
// picture of a grid the input's last byte picks, or now and then the full size. Inputs of another
// format than the target's are passed over, so each target stays on its own reader.
void decodeImage(const std::uint8_t* data, std::size_t size, const std::string& format);

}  // namespace fuzz
