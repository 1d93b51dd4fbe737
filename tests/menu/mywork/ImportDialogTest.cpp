// The home screen's import dialog: a dropped file shows beside the picture it becomes, the settings
// chosen reach the saved picture, Create opens it, a file that is no image says so, and the dialog fits
// every window size.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/MyPictures.h"
#include "menu/mywork/ImportDialog.h"
#include "menu/mywork/ImportDialogScreen.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LayoutSweep.h"

using hueworks::ImportDialog;
using hueworks_test::TempFolder;

class ImportDialogTest : public menu_test::MenuTest {
protected:
    void SetUp() override {
        hueworks_test::writeJpeg(files / "photo.jpg", 200, 100, [](int x, int y) {
            return engine::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 2), 90, 255};
        });
        TempFolder::write(files / "notes.png", "plain words");
        loadMenu();
        dialog = engine::findObjectOfType<ImportDialog>();
        ASSERT_NE(dialog, nullptr);
    }
    // Frames go on while the worker reads and converts (bounded by the clock).
    bool settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            frames(1);
            if (dialog->settled()) return true;  // the picture, or the reason there is none, shows
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    std::string activeScene() { return engine.scenes().activeScene()->name(); }

    TempFolder files;
    ImportDialog* dialog = nullptr;
};

TEST_F(ImportDialogTest, ADroppedPhotoBecomesAPictureWithTheChosenSettings) {
    EXPECT_FALSE(dialog->isOpen());
    engine.input().queueFileDrop(files / "photo.jpg");
    frames(1);
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_FALSE(dialog->createBtn->interactable()) << "nothing to create before the result is shown";
    ASSERT_TRUE(settle());
    EXPECT_EQ(dialog->message->text(), "48 x 24 cells");
    EXPECT_NE(dialog->original->sprite(), nullptr);
    EXPECT_NE(dialog->result->sprite(), nullptr);
    // The count the image is judged to need is shown and chosen for it.
    const int recommended = dialog->recommendedColours();
    EXPECT_GE(recommended, hueworks::ImportSettings::kMinColours);
    EXPECT_EQ(dialog->settings().colours, recommended);
    EXPECT_EQ(dialog->coloursValue->text(), std::to_string(recommended));
    EXPECT_EQ(dialog->coloursAdvice->text(), "Recommended: " + std::to_string(recommended));
    // Each detail segment sets the detail and makes the preview again.
    dialog->detailBtns[0]->press();
    EXPECT_EQ(dialog->settings().detail, hueworks::ImportDetail::Smooth);
    EXPECT_FALSE(dialog->ready()) << "the shown result is for the old settings";
    EXPECT_FALSE(dialog->createBtn->interactable());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(dialog->ready());
    dialog->detailBtns[2]->press();
    EXPECT_EQ(dialog->settings().detail, hueworks::ImportDetail::Fine);
    // Quick changes: the newest settings win.
    dialog->changeGrid(+1);
    dialog->setGrid(30);
    dialog->gridSlider->setValue(32);  // the slider reaches the same setting
    dialog->setColours(5);
    dialog->changeColours(-1);
    EXPECT_EQ(dialog->gridValue->text(), "32");
    EXPECT_EQ(dialog->coloursValue->text(), "4");
    ASSERT_TRUE(settle());
    EXPECT_EQ(dialog->message->text(), "32 x 16 cells");
    dialog->createBtn->press();
    EXPECT_EQ(dialog->createdName(), "0001_1");
    EXPECT_FALSE(dialog->isOpen());
    frames(2);  // opened as a tile opens it: behind the loading screen, in the background
    EXPECT_EQ(activeScene(), "GameScene");
    auto* gm = hueworks::GameManager::instance.get();
    EXPECT_EQ(gm->category, "MyPictures");
    EXPECT_EQ(gm->pictureName, "0001_1");
    const auto bytes = engine::FileSystem::readAllBytes(user("DefaultArts/MyPictures/0001_1.png"));
    auto decoded = engine::PngCodec::decode(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 32);
    hueworks::PixelImage saved(decoded->width, decoded->height);
    saved.pixels() = decoded->pixels;
    EXPECT_LE(hueworks::PixelGrid::fromImage(saved).listColor.size(), 4u);
}

TEST_F(ImportDialogTest, AFileThatIsNoImageSaysSoAndCannotBeCreated) {
    dialog->openFile(files / "notes.png");
    ASSERT_TRUE(settle());
    EXPECT_NE(dialog->message->text().find("not an image file"), std::string::npos)
        << dialog->message->text();
    EXPECT_FALSE(dialog->createBtn->interactable());
    dialog->create();
    EXPECT_TRUE(dialog->createdName().empty());
    EXPECT_FALSE(hueworks::MyPictures::hasPictures());
    dialog->cancel();
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(ImportDialogTest, TheDialogFitsEveryWindow) {
    dialog->openFile(files / "photo.jpg");
    ASSERT_TRUE(settle());
    for (const auto& p : testing_support::sweepLayout(engine)) ADD_FAILURE() << p;
    dialog->cancel();
    hueworks::showImportHelp();
    for (const auto& p : testing_support::sweepLayout(engine)) ADD_FAILURE() << "help: " << p;
}
