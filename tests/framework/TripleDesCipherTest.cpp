#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "framework/EncryptUtils.h"
#include "framework/TripleDesCipher.h"

using TamberCommon::CipherError;
using TamberCommon::EncryptUtils;
using TamberCommon::TripleDesCipher;

namespace {

struct KnownAnswer {
    const char* passPhrase;
    std::string plain;
    const char* base64;
};

// Cross-checked with `openssl enc -des-ede -K <md5 of pass phrase> -nosalt -base64 -A`.
const KnownAnswer kKnownAnswers[] = {
    {HUEWORKS_PREF_PASSPHRASE, "", "QpxDHy89njY="},
    {HUEWORKS_PREF_PASSPHRASE, "remote_pref", "hj9B5/smN60vva81BP0LTA=="},
    {HUEWORKS_PREF_PASSPHRASE, "{}", "s+52tJ2Marw="},
    {HUEWORKS_PREF_PASSPHRASE, "42", "KqZXo+7R6M0="},
    {HUEWORKS_PREF_PASSPHRASE, "abcdefgh", "ESUM9mTytDVCnEMfLz2eNg=="},
    {HUEWORKS_PREF_PASSPHRASE, "\xC3\xA9", "xsKjFYvXOpw="},
    {HUEWORKS_ANTICHEAT_PASSPHRASE, "", "coQ/I3QVe+M="},
    {HUEWORKS_ANTICHEAT_PASSPHRASE, "remote_pref", "ynSphcckpLu/NO1hTcZepA=="},
    {HUEWORKS_ANTICHEAT_PASSPHRASE, "42", "1E0whEhwRUA="},
};

}  // namespace

TEST(TripleDesCipher, MatchesKnownAnswersBothWays) {
    for (const auto& k : kKnownAnswers) {
        SCOPED_TRACE(k.plain);
        EXPECT_EQ(TripleDesCipher::encrypt(k.passPhrase, k.plain), k.base64);
        EXPECT_EQ(TripleDesCipher::decrypt(k.passPhrase, k.base64), k.plain);
    }
}

TEST(TripleDesCipher, RejectsTextThatIsNotStrictBase64OrWholeBlocks) {
    const char* bad[] = {
        "",               // no block at all
        "QpxDHy89njY",    // length not a multiple of 4
        "QpxD=y89njY=",   // '=' in the middle
        "QpxDHy89nj=Y",   // '=' before the last character
        " QpxDHy89njY=",  // whitespace
        "QpxDHy89njY=\n",
        "QpxDHy89n*Y=",  // not in the alphabet
        "QpxD-y89njY=",  // URL-safe alphabet is not the standard one
        "QUJD",          // 3 bytes: not a whole block
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TripleDesCipher::decrypt(HUEWORKS_PREF_PASSPHRASE, text), CipherError);
    }
}

TEST(TripleDesCipher, WrongPassPhraseFailsOrGivesOtherText) {
    // About 1 in 256 wrong keys still yields valid padding, so either outcome is allowed; never the plain
    // text.
    try {
        EXPECT_NE(TripleDesCipher::decrypt("wrong", "hj9B5/smN60vva81BP0LTA=="), "remote_pref");
    } catch (const CipherError&) {
    }
}

TEST(EncryptUtils, UsesTheBuildPassPhraseUntilReplaced) {
    EXPECT_EQ(EncryptUtils::Key(), HUEWORKS_PREF_PASSPHRASE);
    EXPECT_EQ(EncryptUtils::Encrypt(""), "QpxDHy89njY=");
    EXPECT_EQ(EncryptUtils::Encrypt("remote_pref"), EncryptUtils::Encrypt("remote_pref"));  // ECB, no salt
    EncryptUtils::SetKey(HUEWORKS_ANTICHEAT_PASSPHRASE);
    EXPECT_EQ(EncryptUtils::Encrypt("42"), "1E0whEhwRUA=");
    EncryptUtils::SetKey(HUEWORKS_PREF_PASSPHRASE);
    EXPECT_EQ(EncryptUtils::Decrypt("QpxDHy89njY="), "");
    EXPECT_TRUE(EncryptUtils::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(EncryptUtils::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(EncryptUtils::IsNullOrEmpty(std::string("x")));
}
