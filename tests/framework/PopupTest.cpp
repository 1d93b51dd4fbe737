/*
 * Runs a popup through its life: INSTANCE() builds it from the registered prefab, Show() replaces
 * its data and scales the body up from 0, and Close() ends in its destruction, with or without an
 * animation. The fixture registers the prefab and creates the PopupCanvas before a test first asks
 * for the popup. Animations advance only as the tests run frames.
 */
#include "engine/ui/RectTransform.h"
#include "framework/BasePopup.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace hueworks_test {

class LevelPopup : public TamberCommon::BasePopup<LevelPopup> {
public:
    static constexpr TamberCommon::TemplateAttribute templateAttribute{"Prefabs/LevelPopup", 0};
    int completes = 0;
    bool closeInBegin = false;

protected:
    void PopupShowBegin() override {
        if (closeInBegin) closing = true;
    }
    void PopupShowComplete() override { ++completes; }
};

class Popups : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine.prefabs().add("Prefabs/LevelPopup", [](Transform* parent) {
            auto* go =
                GameObject::createWith(std::make_unique<RectTransform>(), "LevelPopupTemplate", parent);
            auto* popup = go->addComponent<LevelPopup>();
            popup->body = GameObject::createWith(std::make_unique<RectTransform>(), "body", go->transform());
            return go;
        });
        GameObject::createWith(std::make_unique<RectTransform>(), "PopupCanvas", nullptr);
    }
    // Assumes 60 frames a second. Adding 0.5 rounds to the nearest frame, so 0.4 s gives 24 frames
    // even if the product lands just below.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(Popups, ShowReplacesDataAndAnimatesTheBodyToFullScale) {
    LevelPopup* p = LevelPopup::INSTANCE();
    p->Show({{"level", 3}, {"name", std::string("Fox")}});
    EXPECT_EQ(p->GetData<int>("level", 0), 3);
    // The stored type must match exactly: an int is not converted to float, and the default covers
    // missing keys only.
    EXPECT_THROW(p->GetData<float>("level", 0.f), std::bad_any_cast);
    EXPECT_EQ(p->body->transform()->localScale(), (Vector3{0, 0, 0}));
    p->Show();
    EXPECT_EQ(p->GetData<int>("level", -1), -1);
    EXPECT_EQ(p->GetData<std::string>("name", "none"), "none");
    EXPECT_THROW(p->Show({{"a", 1}, {"a", 2}}), std::invalid_argument);
    seconds(0.4f);
    EXPECT_EQ(p->body->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_GE(p->completes, 1);
}

TEST_F(Popups, WithoutShowAnimationCompleteRunsInsideShow) {
    LevelPopup* p = LevelPopup::INSTANCE();
    p->advancedConfig.animScaleWhenShow = false;
    p->Show();
    EXPECT_EQ(p->completes, 1);
    p->closeInBegin = true;
    p->Show();
    EXPECT_EQ(p->completes, 1);  // a hook that marks closing stops the opening
}

TEST_F(Popups, ShowDuringTheCloseAnimationKeepsThePopupAlive) {
    LevelPopup* p = LevelPopup::INSTANCE();
    p->Show();
    seconds(0.4f);
    p->Close();
    seconds(0.1f);
    // Comes 6 frames into the closing animation and must call off the pending destruction; the 0.5
    // s that follow outlast a whole close.
    p->Show();
    seconds(0.5f);
    ASSERT_TRUE(LevelPopup::IsLive());
    EXPECT_EQ(p->body->transform()->localScale(), (Vector3{1, 1, 1}));
    p->Close();
    seconds(0.3f);
    EXPECT_FALSE(LevelPopup::IsLive());
}

TEST_F(Popups, CloseWithoutAnimationDestroysAtOnceAndTheNextAccessRebuilds) {
    LevelPopup* p = LevelPopup::INSTANCE();
    p->advancedConfig.animScaleWhenClose = false;
    // A Ref turns false once its object is destroyed, whereas the raw pointer p would dangle.
    Ref<LevelPopup> ref(p);
    p->Close();
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_NE(LevelPopup::INSTANCE(), nullptr);
}

}  // namespace hueworks_test
