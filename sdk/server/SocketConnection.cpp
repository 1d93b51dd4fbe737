/*
 * Makes the Socket.IO client in start(), hooks the connection's own handlers to it and opens it
 * when autoConnect is set. The client, the headers and the callbacks map are shared state: headers
 * set before the client exists are handed over when it is made, and the subscriptions of a
 * registered object are kept so that UnRegister can take them off. Opening, registering and
 * sending do nothing until InitConnection has run.
 */
#include "sdk/server/SocketConnection.h"

#include "BuildConfig.h"
#include "engine/core/GameObject.h"
#include "sdk/server/ServerSettings.h"

namespace Tamber {

using platform::SocketIoEvent;

SocketConnection::SocketConnection() : serverAddress(HUEWORKS_SERVER_ADDRESS) {}

// The client goes first: its reports still queued for the main thread are dropped with it.
SocketConnection::~SocketConnection() {
    // Members are destroyed in reverse order of declaration, so without this line the callbacks
    // map and the headers would go before the client.
    socketManager_.reset();
}

void SocketConnection::awake() {
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

void SocketConnection::start() {
    InitConnection();
    if (autoConnect) Connect();
}

void SocketConnection::InitConnection() {
    const ServerSettings& settings = ServerSettings::get();
    socketManager_ = settings.makeClient();
    const std::string& address = settings.addressOverride.empty() ? serverAddress : settings.addressOverride;
    socketManager_->setAddress(address);
    for (const auto& [key, value] : headers_) socketManager_->setQueryParameter(key, value);
    socketManager_->on(SocketIoEvent::Connect, [this](const Json& args) { OnServerConnect(args); });
    socketManager_->on(SocketIoEvent::Disconnect, [this](const Json& args) { OnServerDisconnect(args); });
    socketManager_->on(SocketIoEvent::Error, [this](const Json& args) { OnError(args); });
    socketManager_->on(SocketIoEvent::Reconnect, [this](const Json& args) { OnReconnect(args); });
    // Comes last because Register ignores calls made before the client exists; a subclass that
    // overrides socketHandlers gets its entries wired here.
    Register(this);
}

void SocketConnection::Connect() {
    // Without a client the flag stays false, so a call before start() does not use up the single
    // opening.
    if (connect || !socketManager_) return;
    connect = true;
    socketManager_->open();
}

void SocketConnection::Disconnect() {
    if (socketManager_) socketManager_->close();
}

void SocketConnection::onDestroy() {
    // The explicit close is for application quit; on other destruction the client goes with the
    // destructor.
    if (quitting) Disconnect();
}

void SocketConnection::setHeader(const std::string& key, const std::string& value) {
    bool found = false;
    // A known key is changed in place, so it keeps its position and is not added twice.
    for (auto& [k, v] : headers_)
        if (k == key) v = value, found = true;
    if (!found) headers_.emplace_back(key, value);
    if (socketManager_) socketManager_->setQueryParameter(key, value);
}

void SocketConnection::OnServerConnect(const Json&) {
    if (socketManager_) setHeader("session", socketManager_->socketId());
    isConnected = true;
}

void SocketConnection::OnServerDisconnect(const Json&) {
    isConnected = false;
}

void SocketConnection::OnError(const Json&) {}

void SocketConnection::OnReconnect(const Json&) {
    isConnected = true;
}

void SocketConnection::Register(ISocketHandlers* obj) {
    if (!socketManager_ || !obj || callbacks.contains(obj)) return;
    SocketHandlerTable table(name());
    obj->socketHandlers(table);
    std::vector<CallbackInfo> entries = table.take();
    // The subscription returned by on() is stored in the entry, since off() needs it later.
    for (CallbackInfo& info : entries)
        info.subscription = info.Event ? socketManager_->on(*info.Event, info.Callback)
                                       : socketManager_->on(info.EventType, info.Callback);
    callbacks.emplace(obj, std::move(entries));
}

void SocketConnection::UnRegister(ISocketHandlers* obj) {
    const auto it = callbacks.find(obj);
    if (it == callbacks.end()) return;
    if (socketManager_)
        for (const CallbackInfo& info : it->second) socketManager_->off(info.subscription);
    callbacks.erase(it);
}

void SocketConnection::Send(const std::string& eventName, const Json& obj) {
    if (socketManager_) emitRecord(eventName.c_str(), obj);
}

// The caller must have checked the client. The record becomes a one-element argument list: {"a":1}
// goes out as [{"a":1}].
void SocketConnection::emitRecord(const char* eventName, const Json& record) {
    socketManager_->emit(eventName, Json::array({record}));
}

}  // namespace Tamber
