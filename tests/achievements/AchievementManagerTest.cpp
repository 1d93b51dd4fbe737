/*
 * Drives the achievement manager against real files in the test's user folder and compares their
 * exact text. A record file holds a counter on its first line and the levels below it, one number
 * per line. Files under EarnedPicture list the finished pictures of a category, which is how
 * repeats are recognised. Tests write the starting files, call the manager or raise play events,
 * then read the files back.
 */
#include <filesystem>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementRecord.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/CategoryList.h"
#include "game/play/PlayEvents.h"
#include "tests/game/support/GameFixture.h"

using hueworks::AchievementManager;
using hueworks::AchievementRecord;
using hueworks_test::TempFolder;

// Gives each test a started manager. No record files are written here, so a test that needs
// counting creates its own first.
class AchievementManagerTest : public hueworks_test::GameTest {
protected:
    AchievementManager* am = nullptr;
    void SetUp() override {
        makeManager();
        frames(1);  // start(): the folder path
        // Read after the frame, and asserted so that a failed start ends the test before the
        // pointer is used.
        am = AchievementManager::instance.get();
        ASSERT_NE(am, nullptr);
    }
    std::string folder(const std::string& rel) const { return user("Achievement/" + rel); }
    // Writes the text unchanged, which lets tests plant malformed records as well as good ones.
    void record(const std::string& key, const std::string& text) { TempFolder::write(folder(key), text); }
};

TEST_F(AchievementManagerTest, NewRecordHoldsCounterAndEveryLevel) {
    // initial(5) gives a counter of 0 followed by the levels 1 to 5, so six lines are expected.
    am->saveAchievementData("PixelFan", AchievementRecord::initial(5));
    EXPECT_EQ(TempFolder::read(folder("PixelFan")), "0\n1\n2\n3\n4\n5\n");
    EXPECT_EQ(am->getDataAchievement("PixelFan"), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // A record that was never saved reads as absent, not as an empty list.
    EXPECT_FALSE(am->getDataAchievement("ColorMaster").has_value());
}

TEST_F(AchievementManagerTest, PixelFanCountWaitsForTheRecord) {
    for (int i = 0; i < 300; ++i) am->addPixelFanCount();
    am->savePixelFanAchievement();
    // Saving without a record neither creates one nor loses the count: the 300 stay in memory for
    // a later save.
    EXPECT_FALSE(std::filesystem::exists(folder("PixelFan")));
    EXPECT_EQ(am->getPixelFanCount(), 300);
    record("PixelFan", "10\n2\n3\n");
    am->savePixelFanAchievement();
    // The record's 10 plus the waiting 300 make 310, and the levels below stay as they were. The
    // waiting count then returns to 0, so a second save would not add it again.
    EXPECT_EQ(TempFolder::read(folder("PixelFan")), "310\n2\n3\n");
    EXPECT_EQ(am->getPixelFanCount(), 0);
}

TEST_F(AchievementManagerTest, FinishingTheSamePictureTwiceCountsOnce) {
    record("ColorMaster", "0\n1\n");
    record("AnimalMaster", "0\n1\n2\n");
    am->saveEarnedPictureAchievement("1_1", "Animal");
    am->saveEarnedPictureAchievement("1_1", "Animal");
    am->saveEarnedPictureAchievement("2_1", "Animal");
    // Three calls name two different pictures, so the list has two lines and both the category's
    // counter and the overall ColorMaster counter reach 2.
    EXPECT_EQ(TempFolder::read(folder("EarnedPicture/AnimalMaster")), "1_1\n2_1\n");
    EXPECT_EQ(TempFolder::read(folder("AnimalMaster")), "2\n1\n2\n");
    EXPECT_EQ(TempFolder::read(folder("ColorMaster")), "2\n1\n");
}

// Every shipped category counts for its row and for "ColorMaster", whatever the letters' case of its
// folder ("Vuvaruv" and "Pixelarts" ship so); the files keep the rows' names.
TEST_F(AchievementManagerTest, EveryCategoryCountsForItsKeyWhateverItsCase) {
    struct Case {
        const char* category;
        const char* key;  // "" when nothing is recorded
    } cases[] = {{"Alphabet", "AlphabetMaster"},
                 {"Vuvaruv", "VuvaRuvMaster"},
                 {"Vuva Ruv", "VuvaRuvMaster"},
                 {"Animal", "AnimalMaster"},
                 {"Flower", "FlowerMaster"},
                 {"XMAS", "XmasMaster"},
                 {"Valentine", "ValentineMaster"},
                 {"dinosaur", "DinosaurMaster"},
                 {"Pixelarts", "PixelArtsMaster"},
                 {"Pixel Arts", "PixelArtsMaster"},
                 {"Tutorial", ""},
                 {"Vuvaru", ""}};
    // Counts the cases that have a key, so the check after the loop notices if the table changes:
    // 12 cases less the 2 without a key make 10.
    int counted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        const std::string key = c.key;
        // Each case starts from an empty folder. Several cases share a key, and a "1_1" left in
        // the list by an earlier one would keep the next from counting.
        std::filesystem::remove_all(folder(""));
        record("ColorMaster", "0\n1\n");
        // PixelArtsMaster gets no record, because that category keeps only its list of pictures
        // and still counts towards ColorMaster.
        if (!key.empty() && key != "PixelArtsMaster") record(key, "0\n1\n2\n");
        am->saveEarnedPictureAchievement("1_1", c.category);
        if (key.empty()) {  // no file is written
            EXPECT_EQ(TempFolder::read(folder("ColorMaster")), "0\n1\n");
            // Either outcome is accepted, a folder that was not created or one left empty, since
            // only a written list would be wrong.
            EXPECT_TRUE(!std::filesystem::exists(folder("EarnedPicture")) ||
                        std::filesystem::is_empty(folder("EarnedPicture")));
            continue;
        }
        ++counted;
        EXPECT_EQ(TempFolder::read(folder("ColorMaster")), "1\n1\n");
        EXPECT_EQ(TempFolder::read(folder("EarnedPicture/" + key)), "1_1\n");
        if (key == "PixelArtsMaster")
            EXPECT_FALSE(std::filesystem::exists(folder(key)));  // a list, no record
        else
            EXPECT_EQ(TempFolder::read(folder(key)), "1\n1\n2\n");
    }
    EXPECT_EQ(counted, 10);
    // Every category the library ships but the tutorial's has a row.
    for (const std::string& category : hueworks::CategoryList::split(hueworks::CategoryList::kDefault)) {
        // Checks the mapping alone, without files: a shipped category must lead to a record key or
        // to the list-only PixelArtsMaster.
        const std::string key = AchievementManager::keyOfCategory(category);
        EXPECT_TRUE(category == "Tutorial" || AchievementManager::isCategoryRecordKey(key) ||
                    key == "PixelArtsMaster")
            << category;
    }
}

// A data folder from before keeps counting: its lists under the rows' names go on, a picture listed
// there is not counted twice.
TEST_F(AchievementManagerTest, AnOldFoldersEarnedListsStayValid) {
    record("ColorMaster", "3\n1\n");
    record("VuvaRuvMaster", "2\n1\n");
    record("EarnedPicture/VuvaRuvMaster", "1_1\n1_2\n");
    record("EarnedPicture/PixelArtsMaster", "2_1\n");
    am->saveEarnedPictureAchievement("1_2", "Vuvaruv");
    am->saveEarnedPictureAchievement("1_3", "Vuvaruv");
    am->saveEarnedPictureAchievement("2_1", "Pixelarts");
    am->saveEarnedPictureAchievement("2_2", "Pixelarts");
    // "1_2" was already listed, so only "1_3" is appended and the counter goes from 2 to 3.
    EXPECT_EQ(TempFolder::read(folder("EarnedPicture/VuvaRuvMaster")), "1_1\n1_2\n1_3\n");
    EXPECT_EQ(TempFolder::read(folder("VuvaRuvMaster")), "3\n1\n");
    EXPECT_EQ(TempFolder::read(folder("EarnedPicture/PixelArtsMaster")), "2_1\n2_2\n");
    // Of the four calls, "1_3" and "2_2" are new, which takes the overall counter from 3 to 5.
    EXPECT_EQ(TempFolder::read(folder("ColorMaster")), "5\n1\n");
}

// Plants two kinds of bad record, one with a line that is not a number and one with no text.
// Neither may be overwritten, since that would destroy what the player had.
TEST_F(AchievementManagerTest, CorruptRecordIsLeftAloneAndTheStepContinues) {
    record("PixelFan", "12\nabc\n");
    record("ColorMaster", "");
    am->addPixelFanCount();
    am->savePixelFanAchievement();
    am->saveEarnedPictureAchievement("1_1", "Animal");
    EXPECT_EQ(TempFolder::read(folder("PixelFan")), "12\nabc\n");
    EXPECT_EQ(TempFolder::read(folder("ColorMaster")), "");
    // The painted cell stays in memory because the save could not use the record.
    EXPECT_EQ(am->getPixelFanCount(), 1);
    // The picture is still listed although ColorMaster is unreadable and AnimalMaster has no
    // record.
    EXPECT_EQ(TempFolder::read(folder("EarnedPicture/AnimalMaster")), "1_1\n");
    EXPECT_EQ(AchievementRecord::read(folder("PixelFan")).status, AchievementRecord::Status::Corrupt);
}

// The game's events reach the one live manager; a second copy does not listen, and none is left
// listening once the manager is gone.
TEST_F(AchievementManagerTest, HearsThePlayEventsWhileItLives) {
    hueworks::PlayEvents& events = hueworks::PlayEvents::get();
    record("PixelFan", "5\n1\n");
    record("ColorMaster", "0\n1\n");
    for (int i = 0; i < 3; ++i) events.cellPainted.invoke();
    EXPECT_EQ(am->getPixelFanCount(), 3);
    // The end of a replay clears the waiting count without saving it, so the 3 cells painted so
    // far never reach the record.
    events.replayEnded.invoke();
    EXPECT_EQ(am->getPixelFanCount(), 0);
    events.cellPainted.invoke();
    events.paintingSaved.invoke();
    // 5 from the file plus the one cell painted after the replay make 6; had the replay's cells
    // been kept, this would be 9.
    EXPECT_EQ(TempFolder::read(folder("PixelFan")), "6\n1\n");
    events.pictureFinished.invoke("1_1", "Animal");
    EXPECT_EQ(TempFolder::read(folder("EarnedPicture/AnimalMaster")), "1_1\n");
    EXPECT_EQ(am->finishedPictureCount(), 1);

    engine::GameObject::create("copy")->addComponent<AchievementManager>();
    frames(1);
    // One listener after a frame with two managers created shows that the copy did not subscribe.
    EXPECT_EQ(events.cellPainted.listenerCount(), 1u);
    engine::Object::destroy(am->gameObject());
    // Destruction takes effect during the frame, so the listener counts are read only after it.
    frames(1);
    EXPECT_EQ(events.cellPainted.listenerCount() + events.replayEnded.listenerCount() +
                  events.paintingSaved.listenerCount() + events.pictureFinished.listenerCount(),
              0u);
    // Raising the event once more checks that it can still be invoked after the manager has gone.
    events.cellPainted.invoke();
}
