#pragma once
// A run of the app with a ServerLogger on a scripted Socket.IO client: a fresh engine on a data
// folder that outlives it, so a second run sees what the first one stored.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/RemotePref.h"
#include "platform/attribution/FakeAttributionService.h"
#include "platform/socketio/FakeSocketIoClient.h"
#include "sdk/SdkState.h"
#include "sdk/server/ServerLogger.h"
#include "sdk/server/ServerSettings.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/sdk/SdkTestSupport.h"

namespace server_test {

using Json = com::tamber::sdk::message::Json;

class ServerRunTest : public ::testing::Test {
protected:
    ~ServerRunTest() override {
        engine_.reset();
        Tamber::Core::Pref::RemotePref::Unload();
    }

    // Ends the previous run, if any, and starts the next: the engine, the services, the logger.
    void startRun() {
        client = nullptr;
        logger = nullptr;
        engine_.reset();
        Tamber::Core::Pref::RemotePref::Unload();
        engine_ = std::make_unique<engine::Engine>();
        engine_->get<engine::ApplicationInfo>().setPersistentDataPath(data.path());
        attribution = std::make_shared<platform::FakeAttributionService>();
        attribution->start({});
        engine_->get<Tamber::SdkState>().attribution = attribution;
        engine_->get<Tamber::ServerSettings>().clientFactory = [this] {
            auto c = std::make_unique<platform::FakeSocketIoClient>();
            client = c.get();
            return c;
        };
        logger = engine::GameObject::create("ServerLogger")->addComponent<Tamber::ServerLogger>();
        logger->appId = 12;
        logger->appVersion = 7;
        frames(1);  // start(): the connection opens
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine_->step(1.0 / 60.0);
    }
    engine::Engine& engine() { return *engine_; }

    // The first argument of every message of that name the "server" received, in order.
    std::vector<Json> sent(const std::string& event) const {
        std::vector<Json> out;
        for (const auto& e : client->emitted)
            if (e.event == event) out.push_back(e.args.empty() ? Json() : e.args[0]);
        return out;
    }

    testing_support::TempFolder data;
    sdk_test::LogCapture log;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<platform::FakeAttributionService> attribution;
    platform::FakeSocketIoClient* client = nullptr;
    Tamber::ServerLogger* logger = nullptr;
};

}  // namespace server_test
