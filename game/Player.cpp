#include "game/Player.h"

#include "achievements/AchievementManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game/Importer.h"
#include "game/Pixel.h"
#include "game/storage/GameManager.h"
#include "game/storage/ProgressFiles.h"

namespace hueworks {

namespace {
bool inScene(const char* name) {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    return scene && scene->name() == name;
}
}  // namespace

std::string Player::orderFilePath() const {
    if (!GameManager::instance) return {};
    return GameManager::instance->pathFolderColoredData + GameManager::instance->pictureName;
}

void Player::start() {
    timePlay = engine::Time::unscaledTime();
    if (auto* manager = engine::GameObject::find("GameManager"))
        achievementManager = manager->getComponent<AchievementManager>();
    orderPath_ = orderFilePath();
    if (!orderPath_.empty()) {
        if (auto order = ProgressFiles::readColoringOrder(orderPath_)) {
            listOrderColoring = std::move(order->entries);
            rejectedOrderLines_ = std::move(order->rejectedLines);
        }
    }
    finishedTexture = std::make_shared<engine::Texture2D>(1, 1);
}

void Player::update() { reProgress(); }

void Player::setUp(std::shared_ptr<engine::Texture2D> /*picture*/) {
    if (importer) {
        // The saved order is checked against the grid now that it exists: a bad entry never counts twice.
        ProgressFiles::cleanColoringOrder(listOrderColoring, rejectedOrderLines_, importer->grid(), orderPath_);
        rejectedOrderLines_.clear();
    }
    gridReady_ = true;
    remainPixel = caculateRemainPixel();
    if (static_cast<int>(listOrderColoring.size()) >= colourableCount()) {
        timePlay = 0;
        isDonePicture = true;
        isReprogress = false;
        reProgressStartSkip();
    } else {
        isDonePicture = false;
    }
}

void Player::changeAlphaBGZoom(float /*cameraSizeReverse*/) {}

int Player::caculateRemainPixel() const {
    int sum = 0;
    for (int v : listColorRemaining) sum += v;
    return sum;
}

Pixel* Player::cellAt(int index) const {
    if (!pictureObj || index < 0 || index >= pictureObj->transform()->childCount()) return nullptr;
    return pictureObj->transform()->getChild(index)->gameObject()->getComponent<Pixel>();
}

void Player::applyOrderEntry(int p) {
    Pixel* cell = cellAt(listOrderColoring[p]);
    if (!cell) return;
    cell->setTrueColor();
    if (cell->colorID >= 0 && cell->colorID < static_cast<int>(listColorRemaining.size()))
        listColorRemaining[cell->colorID] -= 1;
    remainPixel -= 1;
}

void Player::reProgress() {
    if (!isReprogress || !gridReady_) return;
    time += engine::Time::deltaTime();
    const float rate = static_cast<float>(colourableCount()) / kReplaySeconds;
    const int count = static_cast<int>(listOrderColoring.size());
    for (int p = indexStartGame; p < count && time > static_cast<float>(p) / rate; ++p) {
        applyOrderEntry(p);
        ++indexStartGame;
    }
    if (indexStartGame >= count) restoreEnded();
}

void Player::restoreEnded() {
    isReprogress = false;
    time = 0;
    if (AchievementManager::instance) AchievementManager::instance->clearPixelFanCount();
    if (disableProtector) disableProtector->setActive(false);
    indexStartGame = 0;
}

void Player::reProgressStartSkip() {
    for (int p = indexStartGame; p < static_cast<int>(listOrderColoring.size()); ++p) applyOrderEntry(p);
    if (AchievementManager::instance) AchievementManager::instance->clearPixelFanCount();
}

void Player::caculateRemainPixelColor(int indexColor, int indexPixel) {
    if (indexColor < 0 || indexColor >= static_cast<int>(listColorRemaining.size())) return;
    listColorRemaining[indexColor] -= 1;
    remainPixel -= 1;
    listOrderColoring.push_back(indexPixel);
    if (remainPixel == 0) {
        addPictureDone();
        saveProgress();
        isDonePicture = true;
        isReprogress = false;
        reProgressStartSkip();
        if (AchievementManager::instance && GameManager::instance)
            AchievementManager::instance->saveEarnedPictureAchievement(GameManager::instance->pictureName,
                                                                       GameManager::instance->category);
    }
}

void Player::changeSelectedPixelColor() {
    if (!importer) return;
    for (const auto& ref : importer->listPixel) {
        Pixel* cell = ref.get();
        if (!cell || cell->isColored) continue;
        if (cell->colorID == selectedColorID)
            cell->setColorSelected();
        else
            cell->setColorDefault();
    }
}

void Player::changeUnSelectedPixelColor() {
    if (!importer) return;
    for (const auto& ref : importer->listPixel) {
        Pixel* cell = ref.get();
        if (cell && !cell->isColored && cell->colorID == selectedColorID) cell->setColorDefault();
    }
}

void Player::colorAll() {
    for (int index : std::vector<int>(listPixelColor)) {
        if (Pixel* cell = cellAt(index)) {
            cell->setTrueColor();
            caculateRemainPixelColor(cell->colorID, cell->index());
        }
    }
}

void Player::saveProgress() {
    if (inScene("TutorialScene") || !GameManager::instance) return;
    // No grid (the picture file was missing or broken): nothing is written, so no progress is lost.
    if (!gridReady_ || !importer || !importer->imported()) return;
    const auto& manager = *GameManager::instance;
    engine::FileSystem::createDirectory(manager.pathFolderColoredData);
    if (!ProgressFiles::writeColoringOrder(orderFilePath(), listOrderColoring))
        engine::Log::error("Coloring order {} could not be written", orderFilePath());
    finishedTexture = createTexture();
    saveTextureToPNG(*finishedTexture);
}

std::shared_ptr<engine::Texture2D> Player::createTexture() const {
    const PixelGrid& grid = importer->grid();
    std::vector<bool> colored(grid.cellCount(), false);
    for (const auto& ref : importer->listPixel)
        if (const Pixel* cell = ref.get(); cell && cell->index() >= 0 && cell->index() < grid.cellCount())
            colored[cell->index()] = cell->isColored;
    return ProgressFiles::createTexture(grid, colored);
}

void Player::saveTextureToPNG(const engine::Texture2D& texture) const {
    const auto& manager = *GameManager::instance;
    const std::string path = manager.pathPictureProgress + "/" + manager.pictureName + ".png";
    if (!ProgressFiles::writeProgressImage(path, texture)) engine::Log::error("Progress image {} could not be written", path);
}

void Player::addPictureDone() {
    if (!GameManager::instance) return;
    listPictureDone = ProgressFiles::addPictureDone(GameManager::instance->pathPictureProgress, GameManager::instance->pictureName);
}

}  // namespace hueworks
