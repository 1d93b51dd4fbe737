/*
 * Finds the current engine's settings and makes socket clients: clientFactory, when set, replaces
 * the default SocketIoClient, and the caller owns the result.
 */
#include "sdk/server/ServerSettings.h"

#include "engine/core/Engine.h"
#include "platform/socketio/SocketIoClient.h"

namespace Tamber {

ServerSettings& ServerSettings::get() {
    return engine::Engine::current().get<ServerSettings>();
}

std::unique_ptr<platform::ISocketIoClient> ServerSettings::makeClient() const {
    if (clientFactory) return clientFactory();
    return std::make_unique<platform::SocketIoClient>();
}

}  // namespace Tamber
