// The house ads' pictures: only the library's pictures the player has not touched, with their category's
// name, and the game's current look.
#include <gtest/gtest.h>

#include <vector>

#include "ads/HouseAdPictures.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/Theme.h"
#include "tests/game/support/GameFixture.h"

namespace {

using hueworks::HouseAdPictures;

class HouseAdPicturesTest : public hueworks_test::GameTest {
protected:
    HouseAdPicturesTest() {
        Tamber::RemoteConfig rc;
        // MyPictures and Tutorial are listed here and get a picture each below, so the expected
        // lists show that both are left out even when the library names them.
        rc.libraryCategory = "Animal,Xmas,MyPictures,Tutorial";
        Tamber::RemoteConfig::setCONFIG(rc);
        gm = makeManager();
        frames(1);
        for (const char* picture : {"Animal/1_1", "Animal/1_2", "Animal/1_3", "Xmas/1_1", "Xmas/1_2",
                                    "MyPictures/mine", "Tutorial/1_1"})
            ship(picture);
    }
    // Writes a real PNG, since next() has to decode it. The sides differ, 6 by 3, so a width check
    // cannot pass on the height.
    void ship(const std::string& picture) {
        std::vector<engine::Color32> pixels(6 * 3, {200, 40, 40, 255});
        const auto png = engine::PngCodec::encode(6, 3, pixels.data());
        hueworks_test::TempFolder::write(user("DefaultArts/" + picture + ".png"),
                                         std::string(png.begin(), png.end()));
    }
    // Flattens entries to "category/name" so that a whole list, order included, can be compared at
    // once.
    static std::vector<std::string> names(const std::vector<HouseAdPictures::Entry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.category + "/" + e.name);
        return out;
    }
    hueworks::GameManager* gm = nullptr;
};

TEST_F(HouseAdPicturesTest, OnlyPicturesNeitherStartedNorFinishedNorPlayedAreShown) {
    // The presence of a progress file is enough to count as started; its content here is not even
    // an image.
    hueworks_test::TempFolder::write(user("ProgressArts/Animal/1_1.png"), "started");
    hueworks_test::TempFolder::write(user("ProgressArts/Animal/DoneData/PictureDoneData"), "1_2\n");
    gm->setCurrentPicture("Xmas", "1_1");  // being played, even before its first stroke
    // Of the five Animal and Xmas pictures, one is started, one is listed as done and one is being
    // played, which leaves two.
    EXPECT_EQ(names(HouseAdPictures::unstarted()), (std::vector<std::string>{"Animal/1_3", "Xmas/1_2"}));

    HouseAdPictures ads;
    int offered = 0;
    // Stands in for the choice among candidates: it receives their number and returns a zero-based
    // index. Index 1 of the two is Xmas/1_2, hence the caption "Xmas".
    ads.choose = [&](int count) {
        offered = count;
        return 1;
    };
    const platform::HouseAd ad = ads.next();
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(ad.caption, "Xmas");
    ASSERT_NE(ad.picture, nullptr);
    EXPECT_EQ(ad.picture->width(), 6);

    // Everything touched: any of the library's own pictures rather than none.
    hueworks_test::TempFolder::write(user("ProgressArts/Animal/1_3.png"), "started");
    hueworks_test::TempFolder::write(user("ProgressArts/Xmas/DoneData/PictureDoneData"), "1_2\n");
    // The list itself stays empty when everything is touched; falling back to touched pictures
    // happens in next().
    EXPECT_TRUE(HouseAdPictures::unstarted().empty());
    EXPECT_NE(ads.next().picture, nullptr);
    EXPECT_EQ(offered, 4) << "every picture but the one being played";
}

TEST_F(HouseAdPicturesTest, TheLookFollowsNightMode) {
    HouseAdPictures ads;
    EXPECT_EQ(ads.look().surface, hueworks::Theme::day()[hueworks::UiRole::Surface]);
    hueworks::DisplaySettings::setNightMode(true);
    // The same object gives the night colours on the next call, so look() follows the setting and
    // keeps no copy from its first use.
    EXPECT_EQ(ads.look().surface, hueworks::Theme::nightTheme()[hueworks::UiRole::Surface]);
    EXPECT_EQ(ads.look().ink, hueworks::Theme::nightTheme()[hueworks::UiRole::Ink]);
}

}  // namespace
