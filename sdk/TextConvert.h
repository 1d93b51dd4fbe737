#pragma once
// Text helpers shared by the configuration readers: splitting that keeps empty pieces, blank
// trimming, and the conversions of a text value to a record field's type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tamber {

// Every piece between separators, empty ones included ("a==b" gives three pieces).
std::vector<std::string_view> splitKeep(std::string_view text, char separator);
// Without white space (blanks, tabs, carriage returns, ...) at either end.
std::string_view trimBlank(std::string_view text);

// False when the text is not a value of the type; the field is then unchanged.
bool convertText(std::string_view text, std::int32_t& out);  // decimal, optional sign
bool convertText(std::string_view text, bool& out);          // true/false, any case
bool convertText(std::string_view text, float& out);         // decimal number, "." as the point
bool convertText(std::string_view text, std::string& out);   // always
bool parseInt64(std::string_view text, std::int64_t& out);
bool parseDouble(std::string_view text, double& out);

}  // namespace Tamber
