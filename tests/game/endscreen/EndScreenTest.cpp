/*
 * Checks what surrounds a finished painting: leaving by the back button or Escape, the help panel,
 * changing cell shapes, handing the picture to the gallery, the particles and the desktop
 * gallery's files. The scene tests work on a small picture written at set-up, and act through
 * driver script lines or by calling a component directly. Where the end screen is needed its
 * canvas is simply switched on, so those tests do not depend on painting every cell. A change of
 * scene shows only after a frame has run, so the active scene is read after one. The desktop saver
 * is tested without a scene, on a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "engine/io/Application.h"
#include "engine/math/Contrast.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/coloring/BtnBack.h"
#include "game/coloring/tutorialControl.h"
#include "game/endscreen/BtnChangeShape.h"
#include "game/endscreen/BtnDownloadPicture.h"
#include "game/endscreen/CellShapes.h"
#include "game/endscreen/EndGameParticleController.h"
#include "game/storage/DisplaySettings.h"
#include "platform/gallery/DesktopGallerySaver.h"
#include "platform/gallery/FakeGallerySaver.h"
#include "platform/gallery/Gallery.h"
#include "tests/game/support/ColoringDriveFixture.h"

using engine::Color32;
using engine::GameObject;
using hueworks_test::TempFolder;

namespace {

// Colours run along diagonals, every third one blue: (0,0) and (1,2) are blue, (1,0) and (2,0)
// red. Both colours are thus spread over the whole picture.
Color32 twoColours(int col, int row) {
    return (col + row) % 3 ? Color32{204, 0, 0, 255} : Color32{0, 0, 204, 255};
}

}  // namespace

class EndScreenTest : public hueworks_test::ColoringDriveTest {
protected:
    // The picture has to be on disk before a test calls openScene, so it is written here, after
    // the base class has set itself up.
    void SetUp() override {
        ColoringDriveTest::SetUp();
        writePicture(6, 6, twoColours);
    }
    // The end screen's buttons without playing to the end (the time-lapse of a finish takes seconds).
    void showEndScreen() {
        // The frame after switching the canvas on lets the scene take in the change before a test
        // clicks its buttons.
        player()->GameEndCanvas->setActive(true);
        frames(1);
    }
    std::string activeScene() { return engine.scenes().activeScene()->name(); }
    // The loaded scene's own back button.
    static hueworks::BtnBack* backButton() {
        // Gives null when the object or its component is missing, so the tests assert on it before
        // use.
        GameObject* go = GameObject::find("backBtn");
        return go ? go->getComponent<hueworks::BtnBack>() : nullptr;
    }
};

TEST_F(EndScreenTest, BackInTheColoringSceneSavesAndLeavesAndEscapeDoesTheSame) {
    for (const char* how : {"button", "Escape"}) {
        SCOPED_TRACE(how);
        // The second pass must start without progress, or it would find the cell saved by the
        // first and the empty order file expected below would fail.
        engine::FileSystem::deleteDirectory(user("ProgressArts"));
        openScene();
        hueworks::BtnBack* back = backButton();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->sceneActiveName, "GameScene");
        EXPECT_EQ(TempFolder::read(orderFile()), "");  // the start saves the untouched picture
        // While the help panel is open, Escape belongs to it: the first press only closes the
        // panel and the scene stays. The press further down then leaves the scene.
        if (std::string(how) == "Escape") {
            drive("click helpBtn\n");
            auto* help = GameObject::find("tutorialPopup")->getComponent<hueworks::tutorialControl>();
            ASSERT_TRUE(help->gameObject()->activeSelf());
            drive("key Escape\n");  // closes the help panel
            EXPECT_FALSE(help->gameObject()->activeSelf());
            EXPECT_EQ(activeScene(), "GameScene");
        }
        // A cell painted by a press not yet released: the stroke's save has not come, the back's does.
        drive(at("down", screenOfCell(8)));
        EXPECT_EQ(TempFolder::read(orderFile()), "");
        if (std::string(how) == "button")
            back->onClickBackBtn();
        else
            drive("key Escape\n");
        // Read before the extra frame: the save belongs to the back action itself and must not
        // wait for the change of scene.
        EXPECT_EQ(TempFolder::read(orderFile()), "8\n");
        frames(1);
        EXPECT_EQ(activeScene(), "GameMenu");
    }
}

TEST_F(EndScreenTest, BackInTheTutorialHidesTheBannerAndSavesNothing) {
    // A picture is chosen first, so the missing Animal folder at the end means that the guide
    // saved nothing, not that there was no picture to save.
    hueworks::GameManager::instance->setCurrentPicture("Animal", "1_1");
    hueworks_test::registerTutorialScene(engine);
    engine.scenes().loadSceneNow("TutorialScene");
    frames(1);
    hueworks::AdsController* ads = hueworks::AdsController::instance.get();
    ASSERT_NE(ads, nullptr);
    // Remembered before the back press and compared afterwards, so the test holds whichever way
    // the flag starts.
    const bool showAds = ads->isShowAds;
    hueworks::BtnBack* back = backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sceneActiveName, "TutorialScene");
    back->onClickBackBtn();
    EXPECT_EQ(ads->isShowAds, showAds);  // leaving the guide switches no advertisements off
    frames(1);
    EXPECT_EQ(activeScene(), "GameMenu");
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Animal")));
}

TEST_F(EndScreenTest, HelpTabsShowOnePanelAndMarkItsTab) {
    openScene();
    drive("click helpBtn\n");  // its start shows tab 0
    GameObject* go = GameObject::find("tutorialPopup");
    ASSERT_NE(go, nullptr);
    auto* help = go->getComponent<hueworks::tutorialControl>();
    // The three arrays share one order, colour, skill, zoom, which is the tab number that
    // tutorialBtnClick takes. A new tab needs its entry at the same place in each.
    engine::Ref<GameObject>* panels[] = {&help->colorTutorial, &help->skillTutorial, &help->zoomTutorial};
    engine::Ref<engine::Image>* images[] = {&help->colorTutorBtnImg, &help->skillTutorBtnImg,
                                            &help->zoomTutorBtnImg};
    engine::Ref<engine::Text>* captions[] = {&help->colorTutorialBtnTxt, &help->skillTutorialBtnTxt,
                                             &help->zoomTutorialBtnTxt};
    EXPECT_TRUE(help->colorTutorial->activeSelf());
    help->tutorialBtnClick(1);
    // Only 0 to 2 are tabs. The loop below expects tab 1 still open, so a number out of range must
    // leave the choice as it was.
    help->tutorialBtnClick(7);  // ignored
    // The chosen tab stands out and every caption reads on its tab, by day and by night.
    for (const bool night : {false, true}) {
        // No frame runs between the switch and the checks, so the open panel has to take its new
        // colours at once, without losing the chosen tab.
        hueworks::DisplaySettings::setNightMode(night);
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(testing::Message() << "tab " << tab << " night " << night);
            EXPECT_EQ((*panels[tab])->activeSelf(), tab == 1);
            const engine::Color32 face = (*images[tab])->color().toBytes();
            EXPECT_GE(engine::contrastRatio((*captions[tab])->color().toBytes(), face),
                      engine::kTextContrast);
            if (tab != 1) {
                EXPECT_NE(face, (*images[1])->color().toBytes());
            }
        }
    }
    help->closeHelp();
    EXPECT_FALSE(go->activeSelf());
    help->openHelp();
    // The panel was closed on tab 1; opening it again starts from tab 0.
    EXPECT_TRUE(help->colorTutorial->activeSelf());
}

TEST_F(EndScreenTest, ShapeChangeReachesColouredCellsOnlyAndTheBoardGivesTheButtonsBack) {
    openScene();
    showEndScreen();
    auto* changer = GameObject::find("changeShapeBtn")->getComponent<hueworks::BtnChangeShape>();
    ASSERT_NE(changer, nullptr);
    GameObject* board = changer->ShapesBoard.get();
    engine::Ref<engine::Button>* buttons[] = {&changer->changeShapeBtn, &changer->downloadBtn,
                                              &changer->shareBtn, &changer->returnBtn, &changer->replayBtn};
    drive("click changeShapeBtn\n");
    EXPECT_TRUE(board->activeSelf());
    // With the board open, share is the only one of the five that stays visible, so the expected
    // value is true for that button alone.
    for (auto* b : buttons) EXPECT_EQ((*b)->gameObject()->activeSelf(), *b == changer->shareBtn);
    drive("click ShapesBoard/shape_heart\n");
    // The shape is drawn by the cell's first child, not by the cell object itself; a change to the
    // order of a cell's children breaks this lookup.
    auto squareOf = [&](int i) {
        return cell(i)->transform()->getChild(0)->gameObject()->getComponent<engine::SpriteRenderer>();
    };
    const auto heart = hueworks::CellShapes::sprite(hueworks::CellShape::Heart);
    EXPECT_NE(squareOf(0)->sprite(), heart);  // the white top-right cell keeps its square
    // listPixelColor holds the cells that can be painted, which leaves out white cell 0 checked
    // above.
    for (int i : player()->listPixelColor()) EXPECT_EQ(squareOf(i)->sprite(), heart) << i;
    drive("click ShapesBoard/saveShapeBtn\n");
    EXPECT_FALSE(board->activeSelf());
    for (auto* b : buttons) EXPECT_TRUE((*b)->gameObject()->activeSelf());
}

TEST_F(EndScreenTest, DownloadAndShareHandThePictureToTheGallery) {
    auto fake = std::make_unique<platform::FakeGallerySaver>();
    // The raw pointer is taken before the move, as the Gallery owns the saver from then on. It
    // stays usable only while that saver remains installed.
    auto* gallery = fake.get();
    engine.get<platform::Gallery>().setSaver(std::move(fake));
    openScene();
    showEndScreen();
    auto* caption = GameObject::find("downloadBtn/caption")->getComponent<engine::Text>();
    gallery->imagesFail = true;  // a picture the gallery could not keep is not called saved
    drive("click downloadBtn\n");
    EXPECT_EQ(caption->text(), hueworks::BtnDownloadPicture::kNotSaved);
    gallery->imagesFail = false;
    // The failed try is followed by a good one, so the caption must change from one message to the
    // other. The five seconds then show that it does not fall back to its first text.
    drive("click downloadBtn\nclick shareBtn\nwait 5\n");
    EXPECT_EQ(caption->text(), hueworks::BtnDownloadPicture::kSaved);  // and it stays said
    auto* saver = GameObject::find("downloadBtn")->getComponent<hueworks::BtnDownloadPicture>();
    EXPECT_EQ(saver->icon->text(), saver->savedIcon);  // a check instead of the arrow
    // One download and one share; the failed try left no entry.
    ASSERT_EQ(gallery->saved.size(), 2u);
    for (const auto& s : gallery->saved) {
        EXPECT_EQ(s.album, "Hueworks");
        EXPECT_EQ(s.fileName, "1_1");
        // The picture is handed over at one pixel per cell, 6 wide here; any enlarging is left to
        // the saver.
        EXPECT_EQ(s.width, 6);
    }
}

TEST_F(EndScreenTest, FinishingParticlesFireNowAfterFiveAndAfterTenSeconds) {
    auto* go = GameObject::create("Player");
    auto* particles = go->addComponent<hueworks::EndGameParticleController>();
    engine::ParticleSystem* ps[3];
    for (int i = 0; i < 3; ++i) {
        ps[i] = GameObject::create("ps" + std::to_string(i))->addComponent<engine::ParticleSystem>();
        ps[i]->loop = true;  // keeps playing, so isPlaying tells when it started
    }
    particles->oneTimePS = ps[0];
    particles->leftPS = ps[1];
    particles->rightRS = ps[2];
    particles->playEndGamePartical();
    EXPECT_TRUE(ps[0]->isPlaying());
    // At 60 frames a second this stops at frame 295, just short of five seconds. Ten more reach
    // 305, just past it, and another 300 reach 605, just past ten seconds. The margin of five
    // frames allows for small differences in timing.
    frames(60 * 5 - 5);
    EXPECT_FALSE(ps[1]->isPlaying());
    frames(10);
    EXPECT_TRUE(ps[1]->isPlaying());
    EXPECT_FALSE(ps[2]->isPlaying());
    frames(60 * 5);
    EXPECT_TRUE(ps[2]->isPlaying());
}

TEST(DesktopGallerySaverTest, EnlargesByAWholeFactorAndNeverOverwrites) {
    struct Case {
        int w, h, factor;
    };
    // The factor is the smallest whole number that brings the longer side to at least 512: 512 /
    // 30 is 17.07, so 18, giving 540 by 360. A side already that long keeps factor 1, so 600 by 10
    // is not shrunk.
    for (const Case& c :
         {Case{32, 32, 16}, Case{30, 20, 18}, Case{512, 512, 1}, Case{600, 10, 1}, Case{1, 1, 512}})
        EXPECT_EQ(platform::DesktopGallerySaver::scaleFactor(c.w, c.h), c.factor) << c.w << "x" << c.h;

    TempFolder root;
    platform::DesktopGallerySaver saver(root.path());
    engine::Texture2D picture(32, 32);
    picture.setPixel(0, 0, {255, 0, 0, 255});    // bottom-left
    picture.setPixel(31, 31, {0, 0, 255, 255});  // top-right
    EXPECT_TRUE(saver.saveImageToGallery(picture, "Hueworks", "1_1"));
    // The same name again must not replace the first file: the second copy becomes 1_1-1.png.
    EXPECT_TRUE(saver.saveImageToGallery(picture, "Hueworks", "1_1"));
    // A file name or an album that would lead out of the album's folder is refused, and the
    // listings below show that no other folder appeared.
    EXPECT_FALSE(saver.saveImageToGallery(picture, "Hueworks", "../escape"));
    EXPECT_FALSE(saver.saveImageToGallery(picture, "..", "1_1"));
    EXPECT_EQ(engine::FileSystem::listFiles(root / "Hueworks"),
              (std::vector<std::string>{"1_1-1.png", "1_1.png"}));
    EXPECT_EQ(engine::FileSystem::listDirectories(root.path()), std::vector<std::string>{"Hueworks"});
    engine::Texture2D saved;
    ASSERT_TRUE(saved.loadImage(*engine::FileSystem::readAllBytes(root / "Hueworks/1_1.png")));
    EXPECT_EQ(saved.width(), 512);
    EXPECT_EQ(saved.height(), 512);
    // At factor 16, source pixel (0,0) fills 0 to 15 both ways, so (15,15) is its last red pixel
    // and (16,16) already belongs to the unpainted, transparent (1,1). Pixel (31,31) fills 496 to
    // 511, which makes (511,496) one of its corners. Exact colours at these edges show that
    // enlarging does not blend neighbours.
    EXPECT_EQ(saved.getPixel(15, 15), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(saved.getPixel(16, 16), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(saved.getPixel(511, 496), (Color32{0, 0, 255, 255}));
}
