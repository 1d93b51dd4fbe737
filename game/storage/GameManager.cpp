/*
 * Sets up the player's folder paths, settings and current picture for the run, and compares the
 * running version with the remote one and the one in the Version file. On waking it takes the
 * paths first, then the default settings, the Settings file and the version check, which may
 * delete the user folder. The settings live in two parallel lists, flags and their text, both
 * indexed by the Setting enum.
 */
#include "game/storage/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "engine/log/Log.h"
#include "game/storage/FileLimits.h"
#include "game/storage/SceneNumbers.h"
#include "game/storage/UpdateAnnouncer.h"
#include "sdk/RemoteConfig.h"

namespace hueworks {

using engine::FileSystem;

engine::Ref<GameManager> GameManager::instance;
engine::Ref<engine::GameObject> GameManager::pictureSelectionPopup;

void GameManager::awake() {
    engine::Application::setTargetFrameRate(60);
    if (!instance) {
        instance = this;
        engine::InterfaceRef<SoundSwitches>::offer(this);  // the sound player reads these
    } else {
        engine::Object::destroy(gameObject());
    }
    engine::GameObject::dontDestroyOnLoad(gameObject());
    // The Settings path lies under the user folder, so the paths come first; getSetting() reads
    // only as many lines as the list has entries, so addSettingList() must have filled it by then.
    setUpUserLocalPath("User1");
    addSettingList();
    getSetting();
    checkIfUpdated();
}

void GameManager::start() {
    findPictureSelectionPopup();
}

void GameManager::setUpUserLocalPath(const std::string& username) {
    pathStorageFolderUserLocal = engine::Application::persistentDataPath() + "/" + username;
    pathStorageFolderPictureDefault = pathStorageFolderUserLocal + "/DefaultArts";
    pathStorageFolderPictureProgress = pathStorageFolderUserLocal + "/ProgressArts";
}

// HideFinished starts off, the other three on. The entries are appended, so a second call on the
// same object would double the list.
void GameManager::addSettingList() {
    listSetting.insert(listSetting.end(), {false, true, true, true});
    listSettingText.insert(listSettingText.end(), {"False", "True", "True", "True"});
}

void GameManager::getSetting() {
    const std::string path = settingsFilePath();
    auto failure = engine::ReadFailure::Missing;
    auto lines = FileSystem::readAllLines(path, FileLimits::kSettings, &failure);
    if (!lines) {
        if (failure != engine::ReadFailure::Missing)
            engine::Log::warning("Settings {} could not be read; the defaults stay", path);
        return;
    }
    // An older or damaged file may hold fewer or more lines: read those there are, keep the defaults for
    // the rest, and the next save writes exactly one line per setting.
    if (lines->size() != listSetting.size())
        engine::Log::warning("Settings {} has {} lines instead of {}", path, lines->size(),
                             listSetting.size());
    // Only the exact text True counts as on. With a two-line file, HideFinished and Music come
    // from it, while SoundEffects and Vibration keep their defaults.
    for (std::size_t i = 0; i < listSetting.size() && i < lines->size(); ++i) {
        listSettingText[i] = (*lines)[i];
        listSetting[i] = (*lines)[i] == "True";
    }
}

void GameManager::saveSetting() {
    listSettingText.resize(listSetting.size());
    for (std::size_t i = 0; i < listSetting.size(); ++i)
        listSettingText[i] = listSetting[i] ? "True" : "False";
    if (!FileSystem::writeAllLines(settingsFilePath(), listSettingText))
        engine::Log::error("Settings {} could not be written", settingsFilePath());
}

// Lies beside the user folder, not in it, so it outlasts the wipe in checkIfUpdated().
std::string GameManager::versionFilePath() {
    return engine::Application::persistentDataPath() + "/Version";
}

void GameManager::checkIfUpdated() {
    // Without a popup the whole check is skipped, the stored version included.
    if (!versionPopup) return;
    const std::string running = engine::Application::version();
    const std::string remote = remoteAppVersion();
    // A known remote version that differs, newer or older, shows the popup and leaves the Version
    // file as it is, so the update steps below wait for a later start.
    if (!remote.empty() && remote != running) {
        versionPopup->setActive(true);
        return;
    }
    const std::string path = versionFilePath();
    auto read = FileSystem::readAllLines(path, FileLimits::kSettings);
    // None, or a damaged one (kept aside by the read): no version is known, so nothing may be wiped.
    if (!read) {
        FileSystem::writeAllLines(path, {running});
        return;
    }
    auto lines = std::move(*read);
    if (!lines.empty() && lines[0] == running) return;
    const auto dot = running.find('.');
    int minor = 0;
    // Takes the text between the first and second dot: in 2.18.3 they are at 1 and 4, so 4 - 1 - 1
    // = 2 characters give 18. In 2.18 the second find() returns npos, and substr() stops at the
    // end.
    const std::string field =
        dot == std::string::npos ? "" : running.substr(dot + 1, running.find('.', dot + 1) - dot - 1);
    if (engine::parseNumber(field, minor)) {
        if (minor <= 18 && FileSystem::isDirectory(pathStorageFolderUserLocal)) {
            engine::Log::info("Version {} wipes the user folder {}", running, pathStorageFolderUserLocal);
            FileSystem::deleteDirectory(pathStorageFolderUserLocal);
        }
    } else {
        // A version without a numeric minor field cannot ask for the wipe; keeping the data is the safe side.
        engine::Log::warning("Version '{}' has no decimal minor number; the user folder is kept", running);
    }
    showAnnouncementUpdate();
    isUpdated();
    // Only the first line is replaced; further lines go back as read. The file is written last, so
    // a run cut short before this repeats the steps at the next start.
    if (lines.empty())
        lines.push_back(running);
    else
        lines[0] = running;
    FileSystem::writeAllLines(path, lines);
}

std::string GameManager::remoteAppVersion() {
    return Tamber::RemoteConfig::CONFIG().appVersion;
}

void GameManager::isUpdated() {
    isUpdatedPicture = true;
    isUpdatedLock = true;
    isUpdatedAchievement = true;
}

void GameManager::showAnnouncementUpdate() {
    if (announcementUpdateController) {
        announcementUpdateController->showAnnouncementUpdate();
        return;
    }
    engine::Log::info("Update announcement: no announcement controller in this scene");
}

void GameManager::loadSceneSetting() {
    engine::Engine::current().scenes().loadScene(kSettingSceneName);
}

void GameManager::findPictureSelectionPopup() {
    pictureSelectionPopup = engine::GameObject::findIn("selectionPopup", false);
}

void GameManager::setCurrentPicture(const std::string& pictureCategory, const std::string& name) {
    // All five fields change together, since currentPicture() copies them as they are and derives
    // nothing.
    const CurrentPicture picture = pictureOf(pictureCategory, name);
    category = picture.category;
    pictureName = picture.pictureName;
    pathPictureDefault = picture.pathPictureDefault;
    pathPictureProgress = picture.pathPictureProgress;
    pathFolderColoredData = picture.pathFolderColoredData;
}

CurrentPicture GameManager::pictureOf(const std::string& pictureCategory, const std::string& name) const {
    return CurrentPicture::in(pathStorageFolderPictureDefault, pathStorageFolderPictureProgress,
                              pictureCategory, name);
}

CurrentPicture GameManager::currentPicture() const {
    // The order must follow the members of CurrentPicture: all five are strings, so a swap would
    // compile unnoticed.
    return {category, pictureName, pathPictureDefault, pathPictureProgress, pathFolderColoredData};
}

}  // namespace hueworks
