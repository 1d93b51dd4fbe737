#pragma once
// An engine whose data folder is a fresh temp folder, with helpers to create the long-lived manager
// object ("GameManager" carrying GameManager and AchievementManager) the way a scene does.
#include "achievements/AchievementManager.h"
#include "engine/io/ApplicationInfo.h"
#include "game/storage/GameManager.h"
#include "sdk/RemoteConfig.h"
#include "tests/game/support/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace hueworks_test {

class GameTest : public testing_support::EngineTest {
protected:
    TempFolder data;

    GameTest() {
        engine.get<engine::ApplicationInfo>().setPersistentDataPath(data.path());
        setVersion("1.25");
        Tamber::RemoteConfig::setCONFIG({});
    }

    void setVersion(const std::string& v) { engine.get<engine::ApplicationInfo>().version = v; }

    // withPopup: the scene provides versionPopup (the version check runs only then).
    hueworks::GameManager* makeManager(bool withPopup = true) {
        engine.beginDeferAwake();
        auto* go = engine::GameObject::create("GameManager");
        auto* gm = go->addComponent<hueworks::GameManager>();
        go->addComponent<hueworks::AchievementManager>();
        if (withPopup) {
            popup = engine::GameObject::create("versionPopup");
            popup->setActive(false);
            gm->versionPopup = popup;
        }
        engine.endDeferAwake();
        return gm;
    }

    std::string user(const std::string& rel = "") const {
        return data / ("User1" + (rel.empty() ? "" : "/" + rel));
    }

    engine::GameObject* popup = nullptr;
};

}  // namespace hueworks_test
