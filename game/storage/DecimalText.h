#pragma once
// Decimal integers as the player's text files hold them: optional surrounding blanks (a stray "\r"
// included), an optional sign, digits, within int range. Anything else is not a number.
#include <string>
#include <string_view>

namespace hueworks::DecimalText {

bool parseInt(std::string_view text, int& out);

}  // namespace hueworks::DecimalText
