// A save of the painting that fails (here on a file-size limit, as on a full disk) is told to the player
// once in the visit, in words that say why, and the files keep what the last good save wrote.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/io/FileSystem.h"
#include "engine/ui/Text.h"
#include "game/coloring/SaveNotice.h"
#include "tests/game/support/ColoringDriveFixture.h"

using hueworks_test::TempFolder;

namespace {

// Writes past `bytes` fail with EFBIG while it lives, as writes on a full disk fail with ENOSPC.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit saved{};
};

engine::Color32 leftRedRightBlue(int col, int) {
    return col < 4 ? engine::Color32{204, 0, 0, 255} : engine::Color32{0, 0, 204, 255};
}

}  // namespace

class SaveNoticeTest : public hueworks_test::ColoringDriveTest {
protected:
    hueworks::SaveNotice* notice() const {
        auto* canvas = engine::GameObject::find("SaveNoticeCanvas");
        return canvas ? canvas->getComponent<hueworks::SaveNotice>() : nullptr;
    }
    engine::GameObject* card() const { return notice()->card.get(); }
    std::string shownText() const { return notice()->text->text(); }
    void tap(int index) { drive(at("down", screenOfCell(index)) + "up\nframes 2\n"); }
};

TEST_F(SaveNoticeTest, AFailedSaveIsToldOnceAndTheSavedFilesStay) {
    writePicture(8, 8, leftRedRightBlue);
    openScene();
    ASSERT_NE(notice(), nullptr);
    drive("wait 2\n");
    tap(9);  // a cell of the selected colour (1, blue: the first after white): saved whole
    const std::string image = user("ProgressArts/Animal/1_1.png");
    const auto savedImage = TempFolder::read(image), savedOrder = TempFolder::read(orderFile());
    ASSERT_EQ(savedOrder, "9\n");
    ASSERT_FALSE(card()->activeSelf());
    {
        FileSizeLimit full(16);  // the progress image no longer fits
        tap(10);
        EXPECT_TRUE(card()->activeSelf());
        EXPECT_EQ(shownText(), "Could not save: the disk is full");
        EXPECT_EQ(TempFolder::read(image), savedImage);  // the last good save, untouched
        drive("wait 6\n");
        EXPECT_FALSE(card()->activeSelf());  // it goes by itself
        tap(11);
        EXPECT_FALSE(card()->activeSelf());  // told once: not again at every stroke
    }
    EXPECT_EQ(TempFolder::read(image), savedImage);
    EXPECT_EQ(hueworks::SaveNotice::sentence(std::make_error_code(std::errc::read_only_file_system)),
              "Could not save: the disk is read-only");
    tap(17);  // room again: the next save writes everything painted
    EXPECT_EQ(TempFolder::read(orderFile()), "9\n10\n11\n17\n");
}
