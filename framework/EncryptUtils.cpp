/*
 * Runs the cipher in both directions with one process-wide pass phrase, built on first use.
 */
#include "framework/EncryptUtils.h"

#include "BuildConfig.h"
#include "framework/TripleDesCipher.h"

namespace TamberCommon {
namespace {

std::string& key() {
    static std::string value = HUEWORKS_PREF_PASSPHRASE;
    return value;
}

}  // namespace

const std::string& EncryptUtils::Key() {
    return key();
}

// Stored text is not encrypted again, so what the old phrase produced needs that phrase to be
// read.
void EncryptUtils::SetKey(std::string passPhrase) {
    key() = std::move(passPhrase);
}

std::string EncryptUtils::Encrypt(std::string_view text) {
    return TripleDesCipher::encrypt(key(), text);
}

std::string EncryptUtils::Decrypt(std::string_view cipher) {
    return TripleDesCipher::decrypt(key(), cipher);
}

}  // namespace TamberCommon
