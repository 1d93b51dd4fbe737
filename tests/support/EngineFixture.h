#pragma once
// A fresh engine per test with a scene to build into, stepped at a fixed 1/60 s.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    engine::Engine engine;
    void frames(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.step(dt);
    }
};

}  // namespace testing_support
