#pragma once
// The game's one long-lived manager: the user folder and its paths, the current picture, the four
// settings and their file, and the version check at start-up. Reached through its static instance;
// the sound player below it reads it through SoundSwitches.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/SoundSwitches.h"
#include "game/storage/CurrentPicture.h"

namespace engine {
class GameObject;
}

namespace hueworks {

class UpdateAnnouncer;

class GameManager : public engine::Behaviour, public SoundSwitches {
public:
    static engine::Ref<GameManager> instance;
    static engine::Ref<engine::GameObject> pictureSelectionPopup;
    static constexpr int kSettingCount = 4;
    enum Setting { HideFinished = 0, Music = 1, SoundEffects = 2, Vibration = 3 };

    std::string pathStorageFolderUserLocal;
    std::string pathStorageFolderPictureDefault;
    std::string pathStorageFolderPictureProgress;
    std::string pictureName;
    std::string category;
    std::string pathPictureDefault;
    std::string pathPictureProgress;
    std::string pathFolderColoredData;
    std::vector<bool> listSetting;
    std::vector<std::string> listSettingText;
    // An image file dropped on the window in another scene, for the home screen's import dialog.
    std::string pendingImport;
    bool isUpdatedPicture = false;
    bool isUpdatedLock = false;
    bool isUpdatedAchievement = false;
    int notifyAchievement = 0;
    engine::Ref<engine::GameObject> versionPopup;
    engine::Ref<UpdateAnnouncer> announcementUpdateController;  // the home scene's announcement panel

    void setUpUserLocalPath(const std::string& username);
    void addSettingList();
    void getSetting();
    void saveSetting();
    void checkIfUpdated();
    void isUpdated();
    void loadSceneSetting();
    void findPictureSelectionPopup();

    // The current picture and its three folders, as a library tile or My Work sets them.
    void setCurrentPicture(const std::string& pictureCategory, const std::string& name);
    // The picture category and name in this user folder (its folders derived), current or not.
    CurrentPicture pictureOf(const std::string& pictureCategory, const std::string& name) const;
    // The fields above as one (empty until a picture is opened).
    CurrentPicture currentPicture() const;
    bool setting(Setting which) const {
        return which < static_cast<int>(listSetting.size()) && listSetting[which];
    }
    bool musicOn() const override { return setting(Music); }
    bool soundEffectsOn() const override { return setting(SoundEffects); }
    std::string settingsFilePath() const { return pathStorageFolderUserLocal + "/Settings"; }
    static std::string versionFilePath();

    // The remote configuration's appVersion ("" when no remote value is known).
    static std::string remoteAppVersion();

protected:
    void awake() override;
    void start() override;

private:
    void showAnnouncementUpdate();
};

}  // namespace hueworks
