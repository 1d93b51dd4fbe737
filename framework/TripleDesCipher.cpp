/*
 * Turns text into storable Base64 and back, holding no state between calls. Encryption runs the
 * plain text through runCipher and encodes the raw result; decryption decodes first, checks the
 * block length, then runs the same routine in the other direction. The key is derived afresh from
 * the pass phrase on every cipher run. Failures at each stage surface as CipherError.
 */
#include "framework/TripleDesCipher.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <vector>

namespace TamberCommon {
namespace {

using Key = std::array<unsigned char, 16>;

// The 16-byte digest fills the key exactly, so it needs no padding or truncation, and the length
// check holds OpenSSL to that size.
Key keyOf(std::string_view passPhrase) {
    Key key{};
    unsigned int len = 0;
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), key.data(), &len, EVP_md5(), nullptr) != 1 ||
        len != key.size())
        throw CipherError("MD5 of the pass phrase failed");
    return key;
}

std::string runCipher(std::string_view passPhrase, std::string_view input, bool encrypting) {
    const Key key = keyOf(passPhrase);
    // The unique_ptr frees the context on the throwing paths below as well as on return.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr,
                                  encrypting ? 1 : 0) != 1)
        throw CipherError("cannot set up Triple DES");
    // Padding can add up to one 8-byte block, so 16 spare bytes are enough: 11 input bytes become
    // 16, in a buffer of 27.
    std::vector<unsigned char> out(input.size() + 16);
    int n = 0, tail = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in, static_cast<int>(input.size())) != 1)
        throw CipherError("Triple DES update failed");
    // Final writes after the n bytes Update produced. When decrypting, Update holds back the last
    // block, and only here is its padding checked and removed.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
        throw CipherError(encrypting ? "Triple DES final block failed" : "bad padding after decryption");
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(n + tail));
}

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string TripleDesCipher::encrypt(std::string_view passPhrase, std::string_view plain) {
    return base64Encode(runCipher(passPhrase, plain, true));
}

std::string TripleDesCipher::decrypt(std::string_view passPhrase, std::string_view cipherText) {
    const std::string bytes = base64Decode(cipherText);
    // Even an empty plain text encrypts to one full block of padding, so empty input cannot be a
    // valid cipher text.
    if (bytes.empty() || bytes.size() % 8 != 0) throw CipherError("cipher text is not whole 8-byte blocks");
    return runCipher(passPhrase, bytes, false);
}

std::string TripleDesCipher::base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters: 10 bytes give 4 * (12 / 3) = 16.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string TripleDesCipher::base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw CipherError("Base64 length is not a multiple of 4");
    std::size_t pad = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            // For "QQ==" the first '=' is at i = 2, and 2 + 2 < 4 is false, so it passes; one
            // position earlier it would throw.
            if (i + 2 < text.size()) throw CipherError("misplaced '=' in Base64");
            ++pad;
        } else if (pad > 0 || !isBase64Char(c)) {
            throw CipherError("invalid Base64 character");
        }
    }
    if (text.empty()) return {};
    std::string out(3 * text.size() / 4, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw CipherError("invalid Base64");
    // "QQ==" decodes to n = 3 with pad = 2, leaving the single byte "A".
    out.resize(static_cast<std::size_t>(n) - pad);  // DecodeBlock counts a zero byte per '='
    return out;
}

}  // namespace TamberCommon
