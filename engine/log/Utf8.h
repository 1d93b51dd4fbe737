#pragma once
// Text that may not be UTF-8 (file names, peer strings): kept as bytes where it is stored, made valid
// where it is shown, logged or put into JSON.
#include <string>
#include <string_view>

namespace engine {

bool isValidUtf8(std::string_view bytes);
// The same text with every byte that does not start a well-formed sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view bytes);
// The UTF-8 bytes of one code point; U+FFFD for a surrogate or a value past U+10FFFF.
std::string encodeUtf8(unsigned codePoint);

}  // namespace engine
