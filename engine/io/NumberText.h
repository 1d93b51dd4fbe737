#pragma once
// Numbers read from text: the player's files, preference values, remote values, scripts and the command
// line. Blanks at either end (a stray "\r" included), an optional "+" or "-", then decimal digits (for
// floating point also a fraction and an exponent), within the type's range and finite. Anything else,
// hexadecimal, "inf" and "nan" included, is not a number: false, and out keeps its value.
#include <cstdint>
#include <string_view>

namespace engine {

bool parseNumber(std::string_view text, int& out);
bool parseNumber(std::string_view text, std::int64_t& out);
bool parseNumber(std::string_view text, float& out);
bool parseNumber(std::string_view text, double& out);

}  // namespace engine
