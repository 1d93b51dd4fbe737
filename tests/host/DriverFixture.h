#pragma once
// A driver over a fresh engine stepped at 1/60 s, with a recorder that logs what behaviours saw
// each frame, for the driver's command tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "host/driver/Driver.h"

namespace host_tests {

class TestHost : public hueworks::host::DriverHost {
public:
    engine::Engine engine_;
    int framesRun = 0;
    engine::Engine& engine() override { return engine_; }
    void runFrame() override {
        ++framesRun;
        engine_.step(1.0 / 60.0);
    }
    engine::Vector2 screenSize() const override { return {1080, 1920}; }
    bool saveScreenshot(const std::string&, std::string* error) override {
        *error = "no pixels here";
        return false;
    }
};

// One line per frame in which something happened: "down 10,20", "up", "touch 0 began 5,6", "key+ A"...
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void update() override;
    void onApplicationFocus(bool f) override { log->push_back(f ? "focus on" : "focus off"); }
    void onApplicationPause(bool p) override { log->push_back(p ? "pause on" : "pause off"); }
};

class DriverTest : public ::testing::Test {
protected:
    TestHost host;
    hueworks::host::Driver driver{host};
    std::vector<std::string> log;

    void SetUp() override;
    // Runs text as a script named "t.txt"; returns "" on success or the failure message.
    std::string run(const std::string& text);
};

}  // namespace host_tests
