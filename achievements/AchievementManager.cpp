/*
 * Turns play events into stored counters. awake() keeps one instance and listen() connects it:
 * painted cells gather in pixelFanCount until a save adds them to "PixelFan", while a finished
 * picture goes by its category key into an earned list, the category record and the "ColorMaster"
 * total. An update reads the whole record, changes the counter at index 0 and writes it back, so
 * the level lines stay. A record that is missing or unreadable is left alone.
 */
#include "achievements/AchievementManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "achievements/AchievementRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/InterfaceRef.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "game/play/PlayEvents.h"
#include "game/storage/GameManager.h"

namespace hueworks {

engine::Ref<AchievementManager> AchievementManager::instance;
engine::Ref<engine::GameObject> AchievementManager::specialRewardPopup;

namespace {
constexpr std::array<const char*, 7> kCategoryRecordKeys = {
    "AlphabetMaster", "VuvaRuvMaster",   "AnimalMaster",  "FlowerMaster",
    "XmasMaster",     "ValentineMaster", "DinosaurMaster"};
constexpr const char* kListOnlyKey = "PixelArtsMaster";

bool sameLetters(const std::string& a, const char* b) {
    const std::string other(b);
    // tolower() needs the cast: a plain char above 127 can be negative, which is undefined
    // behaviour there.
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

void AchievementManager::awake() {
    if (!instance) {
        instance = this;
        engine::InterfaceRef<FinishedPictures>::offer(this);  // the play log reads the total
    } else {
        // The spare object has not called listen(), so its events_ stays null and its onDestroy()
        // removes nothing from the signals.
        engine::Object::destroy(gameObject());
        return;
    }
    engine::GameObject::dontDestroyOnLoad(gameObject());
    listen();
}

void AchievementManager::listen() {
    events_ = &PlayEvents::get();
    PlayEvents& events = *events_;
    listeners_ = {
        events.cellPainted.addListener([this] { addPixelFanCount(); }),
        events.replayEnded.addListener([this] { clearPixelFanCount(); }),
        events.paintingSaved.addListener([this] { savePixelFanAchievement(); }),
        events.pictureFinished.addListener([this](const std::string& name, const std::string& category) {
            saveEarnedPictureAchievement(name, category);
        })};
}

void AchievementManager::onDestroy() {
    if (!events_) return;
    PlayEvents& events = *events_;
    // Ids are matched by position, so this order must follow the list built in listen().
    events.cellPainted.removeListener(listeners_[0]);
    events.replayEnded.removeListener(listeners_[1]);
    events.paintingSaved.removeListener(listeners_[2]);
    events.pictureFinished.removeListener(listeners_[3]);
    listeners_.clear();
    events_ = nullptr;
}

int AchievementManager::finishedPictureCount() const {
    auto record = getDataAchievement("ColorMaster");
    return record && !record->empty() ? (*record)[0] : 0;
}

void AchievementManager::start() {
    if (GameManager::instance)
        pathAchievementFolder = GameManager::instance->pathStorageFolderUserLocal + "/Achievement";
    findSpecialDealPopup();
}

const std::string& AchievementManager::folder() const {
    if (!pathAchievementFolder.empty()) return pathAchievementFolder;
    // Worked out again on each call until start() has set the path, and kept in a member because a
    // reference is returned. Empty means there is no GameManager, and callers then skip reading
    // and writing.
    fallbackFolder_ =
        GameManager::instance ? GameManager::instance->pathStorageFolderUserLocal + "/Achievement" : "";
    return fallbackFolder_;
}

std::optional<std::vector<int>> AchievementManager::getDataAchievement(const std::string& name) const {
    if (folder().empty()) return std::nullopt;
    auto loaded = AchievementRecord::read(folder() + "/" + name);
    // Missing and Corrupt look the same to callers. Ok promises at least one value, which is why
    // the update methods use index 0 without a check.
    if (loaded.status != AchievementRecord::Status::Ok) return std::nullopt;
    return std::move(loaded.values);
}

void AchievementManager::saveAchievementData(const std::string& name,
                                             const std::vector<int>& listData) const {
    if (folder().empty()) return;
    engine::FileSystem::createDirectory(folder());
    if (!AchievementRecord::write(folder() + "/" + name, listData))
        engine::Log::error("Achievement record {} could not be written", folder() + "/" + name);
}

void AchievementManager::savePixelFanAchievement() {
    // With 100 on file and 12 pending, the record becomes 112 and the pending count 0; the sum
    // stops at the int limit. A replay's end clears cells that no save has added yet.
    auto record = getDataAchievement("PixelFan");
    if (!record) return;  // the pending count waits for a later save
    (*record)[0] = engine::Mathf::saturatingAdd((*record)[0], pixelFanCount);
    saveAchievementData("PixelFan", *record);
    pixelFanCount = 0;
}

// "Pixel Arts" gives "PixelArtsMaster" and "vuvaruv" gives "VuvaRuvMaster"; an unknown "Cars"
// gives "CarsMaster", which saveEarnedPictureAchievement() then ignores.
std::string AchievementManager::keyOfCategory(const std::string& category) {
    std::string key;
    std::copy_if(category.begin(), category.end(), std::back_inserter(key), [](char c) { return c != ' '; });
    key += "Master";
    // The keys are the rows' names, spelt as the rows spell them: a category folder spelt in other
    // letters ("Vuvaruv", "Pixelarts") counts for the same row, and its files keep the row's name.
    for (const char* known : kCategoryRecordKeys)
        if (sameLetters(key, known)) return known;
    if (sameLetters(key, kListOnlyKey)) return kListOnlyKey;
    return key;
}

bool AchievementManager::isCategoryRecordKey(const std::string& key) {
    return std::find(kCategoryRecordKeys.begin(), kCategoryRecordKeys.end(), key) !=
           kCategoryRecordKeys.end();
}

void AchievementManager::saveEarnedPictureAchievement(const std::string& name, const std::string& category) {
    const std::string key = keyOfCategory(category);
    const bool withRecord = isCategoryRecordKey(key);
    if (!withRecord && key != kListOnlyKey) return;
    auto list = getListEarnedByCategory(key);
    // The list is what prevents double counting: a picture finished again is found there and the
    // total stays.
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        list.push_back(name);
        saveListEarnedTotal();
    }
    // Saved even when the name was already listed, which brings a record's counter back in line
    // with its list. The list-only key has no record, so its list is written directly, into the
    // folder that getListEarnedByCategory() asked for.
    if (withRecord)
        saveListEarnedByCategory(key, list);
    else if (!folder().empty())
        AchievementRecord::writeList(folder() + "/EarnedPicture/" + key, list);
}

std::vector<std::string> AchievementManager::getListEarnedByCategory(const std::string& category) const {
    if (folder().empty()) return {};
    engine::FileSystem::createDirectory(folder() + "/EarnedPicture");
    return AchievementRecord::readList(folder() + "/EarnedPicture/" + category);
}

void AchievementManager::saveListEarnedByCategory(const std::string& category,
                                                  const std::vector<std::string>& listdata) const {
    if (folder().empty()) return;
    engine::FileSystem::createDirectory(folder() + "/EarnedPicture");
    AchievementRecord::writeList(folder() + "/EarnedPicture/" + category, listdata);
    // The counter is set to the list's length rather than raised by one, so repeated saves give
    // the same number.
    auto record = getDataAchievement(category);
    if (!record) return;
    (*record)[0] = static_cast<int>(listdata.size());
    saveAchievementData(category, *record);
}

void AchievementManager::saveListEarnedTotal() const {
    auto record = getDataAchievement("ColorMaster");
    if (!record) return;
    (*record)[0] = engine::Mathf::saturatingAdd((*record)[0], 1);
    saveAchievementData("ColorMaster", *record);
}

void AchievementManager::findSpecialDealPopup() {
    // Rows look again through this method while the reference is empty.
    specialRewardPopup = engine::GameObject::findIn("SpecialDealCanvas", false);
}

}  // namespace hueworks
