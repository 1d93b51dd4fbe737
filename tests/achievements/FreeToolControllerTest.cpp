#include <gtest/gtest.h>

#include "achievements/FreeToolController.h"
#include "ads/AdsController.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/coloring/Player.h"
#include "sdk/RemoteConfig.h"
#include "tests/game/support/GameFixture.h"

using engine::GameObject;
using hueworks::FreeToolController;
using hueworks_test::TempFolder;

class FreeToolControllerTest : public hueworks_test::GameTest {
protected:
    FreeToolController* offer = nullptr;
    hueworks::AdsController* ads = nullptr;
    GameObject* noThanks = nullptr;
    engine::Image* boosterImage = nullptr;

    FreeToolControllerTest() {
        makeManager(false);
        ads = GameObject::create("AdsController")->addComponent<hueworks::AdsController>();
        engine::Canvas* canvas = engine::Ui::pixelCanvas("SpecialDealCanvas");
        auto* panel = canvas->gameObject();
        for (const char* name : {"bg", "title", "claimBtn"}) engine::Ui::rect(name, canvas->transform());
        boosterImage =
            engine::Ui::rect("booster", canvas->transform())->gameObject()->addComponent<engine::Image>();
        noThanks = engine::Ui::rect("noThankBtn", canvas->transform())->gameObject();
        engine::Ui::rect("label", noThanks->transform())
            ->gameObject()
            ->addComponent<engine::Text>()
            ->setColor({0, 0, 0, 0});  // a scene may start it clear
        noThanks->setActive(false);
        offer = panel->addComponent<FreeToolController>();
        offer->noThankBtn = noThanks;
        for (int i = 0; i < 2; ++i)
            offer->listSpriteSkill.push_back(
                engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2)));
        frames(1);
    }
    std::string skillFile() const { return user("SkillRemain"); }
};

TEST_F(FreeToolControllerTest, StartsHiddenWithOneBoosterAndShowsNoThanksAfterFiveSeconds) {
    EXPECT_FALSE(offer->shown());
    ASSERT_TRUE(offer->index == 0 || offer->index == 1);
    EXPECT_EQ(boosterImage->sprite(), offer->listSpriteSkill[static_cast<std::size_t>(offer->index)]);
    offer->showFreeTool();
    EXPECT_TRUE(offer->shown());
    frames(60 * 5 - 5);
    EXPECT_FALSE(noThanks->activeSelf());
    frames(10);
    EXPECT_TRUE(noThanks->activeSelf());
    // Its label is opaque at once (one faded in reads as light grey on the button).
    EXPECT_FLOAT_EQ(noThanks->getComponentInChildren<engine::Text>()->color().a, 1);
    offer->onNoThankBtn();
    EXPECT_FALSE(offer->shown());
}

// A finished picture opened again draws the offer while its scene sets up, before the panel starts (which
// hides it): its no-thanks button stays hidden too, instead of coming up five seconds later over nothing.
TEST_F(FreeToolControllerTest, AnOfferDrawnBeforeThePanelStartsLeavesNoButtonBehind) {
    engine::Canvas* canvas = engine::Ui::pixelCanvas("SpecialDealCanvas");
    GameObject* button = engine::Ui::rect("noThankBtn", canvas->transform())->gameObject();
    button->setActive(false);
    auto* early = canvas->gameObject()->addComponent<FreeToolController>();
    early->noThankBtn = button;
    early->showFreeTool();
    frames(60 * 6);
    EXPECT_FALSE(early->shown());
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(FreeToolControllerTest, ClaimPaysTwoOfTheOfferedBoosterOnlyWhenTheAdvertisementIsWatched) {
    TempFolder::write(skillFile(), "1\n3\n");
    // Replaces the random choice so that the second line of the file is the one paid: 3 + 2 = 5.
    offer->index = 1;
    offer->showFreeTool();
    offer->onClaimBtn();  // ads on, no network: refused
    EXPECT_EQ(TempFolder::read(skillFile()), "1\n3\n");
    // A refused claim leaves the offer open, which lets the second attempt below use it without
    // showing it again.
    EXPECT_TRUE(offer->shown());
    ads->isShowAds = false;  // granted at once
    offer->onClaimBtn();
    EXPECT_EQ(TempFolder::read(skillFile()), "1\n5\n");
    EXPECT_FALSE(offer->shown());
}

TEST_F(FreeToolControllerTest, ClaimWithoutAFileStartsFromTheNewPlayersCounts) {
    ads->isShowAds = false;
    offer->index = 0;
    offer->showFreeTool();
    offer->onClaimBtn();
    // With no file the counts start at 2 and 2, and the claim adds 2 to the first, giving 4 and 2.
    EXPECT_EQ(TempFolder::read(skillFile()), "4\n2\n");
    EXPECT_FALSE(offer->shown());
}

// The draw at the end of a finished picture: a random a below trunc(range) shows the offer when the
// remote percentage is at least a (and resets the range), else the range shrinks by the percentage.
TEST_F(FreeToolControllerTest, FinishingDrawsTheOfferByTheRemotePercentage) {
    auto* player = GameObject::create("Player")->addComponent<hueworks::Player>();
    struct Case {
        float percent, rangeBefore;
        bool withPanel, shown;
        float rangeAfter;
    } cases[] = {
        {100, 100, true, true, 100},  // at 100 or more: after every picture
        {0, 1, true, true, 100},      // at 0 only a draw of 0 shows it (forced by a range of 1)
        {40, 0, true, true, 100},     // a range of 0 or less draws 0
        {40, 100, false, false, 60},  // no panel in the scene: the chance grows
    };
    // In the first row the draw is between 0 and 99, so 100 percent covers every result. In the
    // last row the offer can't open, so the range shrinks from 100 to 100 - 40 = 60 and later
    // draws come from fewer numbers.
    for (const Case& c : cases) {
        Tamber::RemoteConfig config = Tamber::RemoteConfig::CONFIG();
        config.percentShowClaimTool = c.percent;
        Tamber::RemoteConfig::setCONFIG(config);
        offer->gameObject()->setActive(c.withPanel);
        // Closes the offer the row before left open; otherwise shown() could be true without a new
        // draw.
        if (c.withPanel) offer->onNoThankBtn();
        ads->maxRangeClaimPercent = c.rangeBefore;
        player->openFreeToolCanvas();
        // A row without the panel doesn't close the earlier offer, so shown() is consulted only
        // when the panel is active.
        EXPECT_EQ(c.withPanel && offer->shown(), c.shown) << c.percent << " " << c.rangeBefore;
        EXPECT_FLOAT_EQ(ads->maxRangeClaimPercent, c.rangeAfter) << c.percent << " " << c.rangeBefore;
    }
}
