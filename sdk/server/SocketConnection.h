#pragma once
// A persistent scene object holding the Socket.IO connection to the session server: it opens the
// connection once, tracks whether it is connected, keeps the handshake query parameters (the
// socket id of the last connection goes out as "session" at every reconnection), wires the handler
// tables of registered objects, and sends records under their EventIO names.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"
#include "framework/TypeName.h"
#include "platform/socketio/ISocketIoClient.h"
#include "sdk/server/CallbackInfo.h"
#include "sdk/server/EventIO.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/SocketHandlerTable.h"

namespace Tamber {

class SocketConnection : public engine::Behaviour, public ISocketHandlers {
public:
    using Json = com::tamber::sdk::message::Json;

    SocketConnection();
    ~SocketConnection() override;

    std::string serverAddress;  // the build's endpoint unless the scene sets one
    bool autoConnect = true;

    // Opens the connection the first time; later calls do nothing.
    void Connect();
    void Disconnect();
    // An object registered twice, or before the connection is set up, is ignored. A registered
    // object must be unregistered before it goes.
    void Register(ISocketHandlers* obj);
    void UnRegister(ISocketHandlers* obj);
    template <typename T>
    void Send(const T& obj);
    void Send(const std::string& eventName, const Json& obj);
    bool IsConnected() const { return isConnected; }

    platform::ISocketIoClient* socketManager() const { return socketManager_.get(); }
    const platform::QueryParameters& headers() const { return headers_; }
    // Changes a handshake query parameter; the client reads it at its next attempt.
    void setHeader(const std::string& key, const std::string& value);
    std::size_t registeredCount() const { return callbacks.size(); }

protected:
    void awake() override;
    void start() override;
    void onApplicationQuit() override { quitting = true; }
    void onDestroy() override;

    virtual void OnServerConnect(const Json& args);
    virtual void OnServerDisconnect(const Json& args);
    virtual void OnError(const Json& args);
    virtual void OnReconnect(const Json& args);
    void socketHandlers(SocketHandlerTable&) override {}

private:
    void InitConnection();
    void emitRecord(const char* eventName, const Json& record);

    std::unique_ptr<platform::ISocketIoClient> socketManager_;
    platform::QueryParameters headers_;
    std::map<ISocketHandlers*, std::vector<CallbackInfo>> callbacks;
    bool connect = false;
    bool quitting = false;
    bool isConnected = false;
};

template <typename T>
void SocketConnection::Send(const T& obj) {
    if (!socketManager_) return;
    if constexpr (HasEventIO<T> && com::tamber::sdk::message::Record<T>) {
        emitRecord(T::eventIO.Name, com::tamber::sdk::message::toJson(obj));
    } else {
        engine::Log::warning("Emit unknown event: {}", TamberCommon::fullTypeName<T>());
    }
}

}  // namespace Tamber
