#pragma once
// How this run reaches the session server: the command line's address (it wins over the scene's),
// the app's package identifier sent with "init_session", and the Socket.IO client to use (tests put
// a fake or a quickly retrying client here). Held per engine.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineModule.h"
#include "platform/socketio/ISocketIoClient.h"

namespace Tamber {

class ServerSettings : public engine::EngineModule {
public:
    static ServerSettings& get();

    std::string addressOverride;  // --server URL; empty: the scene's serverAddress
    std::string packageName = "com.hueworks.game";
    std::function<std::unique_ptr<platform::ISocketIoClient>()> clientFactory;

    // The factory's client, else the real one on the current engine's main-thread queue.
    std::unique_ptr<platform::ISocketIoClient> makeClient() const;
};

}  // namespace Tamber
