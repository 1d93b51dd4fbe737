#pragma once
// The storage name of an encrypted record: a record class declares
//   static constexpr Tamber::Core::Pref::Pref prefAttribute{"remote_pref"};
namespace Tamber::Core::Pref {

struct Pref {
    const char* Name;
};

}  // namespace Tamber::Core::Pref
