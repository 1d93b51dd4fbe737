// Encrypted preference values: the cipher text, then the record inside it (the session's stored state).
#include "engine/io/Prefs.h"
#include "framework/AntiCheatPref.h"
#include "framework/EncryptUtils.h"
#include "framework/RemotePref.h"
#include "framework/TripleDesCipher.h"
#include "fuzz/FuzzSupport.h"
#include "sdk/server/UserInfo.h"

using Tamber::Core::Pref::RemotePref;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureEngine();
    const std::string text(fuzz::text(data, size));
    // A value that is not the cipher's output is an error to the caller, by design; nothing else may escape.
    try {
        (void)TamberCommon::EncryptUtils::Decrypt(text);
    } catch (const TamberCommon::CipherError&) {
    }
    try {
        (void)TamberCommon::AntiCheatPref::Decrypt(text);
    } catch (const TamberCommon::CipherError&) {
    }
    // The same bytes as the plain JSON of a stored record: encrypted the way Save() does, then loaded.
    engine::Prefs::setString(*RemotePref::prefName(), TamberCommon::EncryptUtils::Encrypt(text));
    RemotePref::Unload();
    const RemotePref& record = RemotePref::Instance();
    (void)com::tamber::sdk::message::UserInfo::fromStored(record.UserInfo);
    return 0;
}
