#pragma once
// The string cipher of the encrypted records (BasePref). Its pass phrase defaults to the build
// setting HUEWORKS_PREF_PASSPHRASE and can be replaced at run time.
#include <optional>
#include <string>
#include <string_view>

namespace TamberCommon {

class EncryptUtils {
public:
    static const std::string& Key();
    static void SetKey(std::string passPhrase);
    static bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
    // No special case for "": it encrypts to one padding block.
    static std::string Encrypt(std::string_view text);
    // Throws CipherError when the text is not strict Base64 or its padding does not check out.
    static std::string Decrypt(std::string_view cipher);
};

}  // namespace TamberCommon
