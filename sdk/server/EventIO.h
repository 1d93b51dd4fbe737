#pragma once
// The Socket.IO event a message record is sent as or received from. A record class declares
//   static constexpr Tamber::EventIO eventIO{Events::INIT_SESSION};
namespace Tamber {

struct EventIO {
    const char* Name;
};

template <typename T>
concept HasEventIO = requires {
    T::eventIO.Name;
};

}  // namespace Tamber
