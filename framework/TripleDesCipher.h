#pragma once
// The stored-value cipher shared by the encrypted preferences: MD5 of the pass phrase as a two-key
// Triple DES key, ECB, PKCS#7, standard Base64 without line breaks. OpenSSL EVP does the work.
#include <stdexcept>
#include <string>
#include <string_view>

namespace TamberCommon {

// A stored text that is not strict Base64, or whose padding does not check out after decryption.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TripleDesCipher {
public:
    static std::string encrypt(std::string_view passPhrase, std::string_view plain);
    // Throws CipherError on bad Base64, a length that is not whole blocks, or bad padding.
    static std::string decrypt(std::string_view passPhrase, std::string_view cipherText);

    static std::string base64Encode(std::string_view bytes);
    // Strict: only the standard alphabet, length a multiple of 4, "=" only as the last one or two.
    static std::string base64Decode(std::string_view text);
};

}  // namespace TamberCommon
