// The F3 frame-time overlay: toggled by the key, averaged over half a second, drawn over everything.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "host/FrameOverlay.h"

using hueworks::host::FrameOverlay;

TEST(FrameOverlay, F3ShowsTheLastHalfSecondsFramesAndTheirPartsOverEverything) {
    engine::Engine engine;
    engine.get<engine::RenderModule>().setScreenSize(540, 960);
    FrameOverlay overlay(engine);
    auto frames = [&](int n, double interval) {
        for (int i = 0; i < n; ++i) {
            engine.step(interval);
            overlay.frame(0.001, 0.002, 0.004, interval);
        }
    };
    frames(31, 1.0 / 60);  // past half a second of 60 frames a second
    EXPECT_EQ(overlay.text(), "60 fps  16.7 ms\nlogic 1.00  list 2.00  draw 4.00 ms");
    engine::DrawList list;
    engine.get<engine::RenderModule>().buildFrame(list);
    EXPECT_TRUE(list.empty()) << "hidden until F3";

    engine.input().queueKeyDown("F3");
    frames(1, 1.0 / 60);
    engine.input().queueKeyUp("F3");
    frames(32, 1.0 / 30);  // slower frames: a later half second shows them alone
    ASSERT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.text().substr(0, 6), "30 fps");
    engine.get<engine::RenderModule>().buildFrame(list);
    ASSERT_EQ(list.size(), 2u);  // the panel, then its text: last in the frame
    const auto* text = std::get_if<engine::DrawText>(&list.items().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, overlay.text());
    EXPECT_GT(text->box.yMax(), 900.f) << "in the top-left corner";

    engine.input().queueKeyDown("F3");
    frames(1, 1.0 / 60);
    EXPECT_FALSE(overlay.visible());
}
