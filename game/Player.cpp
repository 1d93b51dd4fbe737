/*
 * Takes a picture from its loaded grid to the end screen. start reads the saved painting order,
 * and setUp, run once the grid exists, checks it and opens the picture as unfinished or finished.
 * update then releases the order entry by entry through reProgress until restoreEnded hands the
 * board to the player or brings the end screen. Cells painted in play go through
 * caculateRemainPixelColor, which keeps the counts, the palette selection and listOrderColoring in
 * step and calls endGame after the last one. Replays, saves and the finished test share
 * listOrderColoring, and indexStartGame marks how far a replay has got.
 */
#include "game/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/AudioManager.h"
#include "game/BoardFrame.h"
#include "game/BoardGrid.h"
#include "game/BoardLook.h"
#include "game/BoardTheme.h"
#include "game/CellMarks.h"
#include "game/CellPatterns.h"
#include "game/ColorBtn.h"
#include "game/ColorBtnProgress.h"
#include "game/ColorsBoard.h"
#include "game/EndGameParticleController.h"
#include "game/FinishedPictures.h"
#include "game/FreeToolChance.h"
#include "game/Importer.h"
#include "game/LoadingScreen.h"
#include "game/Pixel.h"
#include "game/PlayEvents.h"
#include "game/ProgressBar.h"
#include "game/SkillController.h"
#include "game/ZoomInZoomOut.h"
#include "game/storage/DisplaySettings.h"
#include "game/storage/GameManager.h"
#include "game/storage/ProgressFiles.h"
#include "sdk/RemoteConfig.h"

namespace hueworks {

namespace {
bool inScene(const char* name) {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    return scene && scene->name() == name;
}
}  // namespace

// Folder and name are joined as they are, so pathFolderColoredData has to end with its own
// separator, unlike pathPictureProgress, to which saveTextureToPNG adds one. Empty without a
// GameManager, which start takes as no saved order.
std::string Player::orderFilePath() const {
    if (!GameManager::instance) return {};
    return GameManager::instance->pathFolderColoredData + GameManager::instance->pictureName;
}

void Player::start() {
    if (LoadingScreen::instance) LoadingScreen::instance->gameObject()->setActive(false);
    // Without a veil (a partial scene) the camera keeps the size it was given.
    if (mainCamera && bg_zoom) {
        mainCamera->setOrthographicSize(openingCameraSize());
        // Without a grid cameraHome gives the origin; setUp centres the camera again once the
        // board's size is known.
        mainCamera->transform()->setPosition(cameraHome());
    }
    if (pictureBorder_rect) pictureBorder_rect->setPosition({0, 1.75f, 0});
    if (GameEndCanvas) GameEndCanvas->setActive(false);
    // Unscaled, like the clock logPlayDevData subtracts this from, so the play time ignores the
    // game's time scale.
    timePlay = engine::Time::unscaledTime();
    skillController = getComponent<SkillController>();
    orderPath_ = orderFilePath();
    if (!orderPath_.empty()) {
        // Only read here: the entries are checked against the grid in setUp, which needs the
        // rejected lines as well.
        if (auto order = ProgressFiles::readColoringOrder(orderPath_)) {
            listOrderColoring = std::move(order->entries);
            rejectedOrderLines_ = std::move(order->rejectedLines);
        }
    }
    paintedAtStart = static_cast<int>(listOrderColoring.size());
    // Keeps finishedTexture non-null until saveProgress puts the real progress image in it.
    finishedTexture = std::make_shared<engine::Texture2D>(1, 1);
}

void Player::update() {
    checkNoAction();
    reProgress();
    sizePanArea();
    checkClickProtecter();
    countTimeShowAds();
}

// World width: the sprite's size times its scale, taken without the sign so that a mirrored veil
// still gives a positive camera size.
float Player::bgZoomWidth() const {
    if (!bg_zoom) return 2.5f;  // a camera size of 5 when the scene has no veil
    return bg_zoom->size().x * std::abs(bg_zoom->transform()->lossyScale().x);
}

void Player::setZoomEnabled(bool on) {
    if (zoomInZoomOut) zoomInZoomOut->setEnabled(on);
}

void Player::setBGZoomSize(int w, int h) {
    if (!bg_zoom) return;
    // Cells are 0.1 apart, so this is the distance between the centres of the first and last cell:
    // 32 cells give 3.1. openingCameraSize adds the missing 0.1 back.
    bg_zoom->setSize({0.1f * w - 0.1f, 0.1f * h - 0.1f});
    // The veil shows the picture in greys once the grid of this size exists: its preview covers every
    // cell (the veil itself is a cell short each way) and stands in for the plain veil.
    if (!veilPreview || !importer || importer->grid().width != w || importer->grid().height != h) return;
    BoardTheme* look = boardTheme();
    auto preview = BoardLook::previewSprite(importer->grid(), look ? look->colours() : Theme::day().board,
                                            selectedColorID);
    // When no preview could be made, the plain veil keeps its sprite and goes on covering the
    // board.
    if (!preview) return;
    veilPreview->setSprite(std::move(preview));
    const engine::Rect board = PixelGrid::boardRect(w, h);
    veilPreview->transform()->setLocalPosition({board.center().x, board.center().y, 0});
    veilPreview->color = bg_zoom->color;
    // Only the sprite goes: bg_zoom stays, because its size and colour are still read for the
    // camera and the opacity.
    bg_zoom->setSprite(nullptr);
}

float Player::openingCameraSize() {
    // For a veil of 32 cells at scale 1 this is 2 × 3.1 = 6.2. lastOpening_ is set only on the
    // framed path below.
    const float unframed = 2 * bgZoomWidth();
    if (!boardFrame || !bg_zoom) return unframed;
    boardFrame->apply();
    // The veil is a tenth of a unit short of the board each way.
    const engine::Vector2 veil = bg_zoom->size();
    lastOpening_ = boardFrame->openingSize({veil.x + 0.1f, veil.y + 0.1f});
    return lastOpening_;
}

float Player::viewScale() const {
    return zoomInZoomOut ? zoomInZoomOut->viewScale : 1.f;
}

engine::Vector3 Player::cameraHome() const {
    const PixelGrid* grid = importer ? &importer->grid() : nullptr;
    if (!grid || grid->cellCount() == 0) return {0, 0, -10};
    const engine::Vector2 middle = PixelGrid::boardRect(grid->width, grid->height).center();
    return {middle.x, middle.y, -10};
}

// A resize changes the opening view: the camera keeps its zoom relative to it and its centre.
void Player::followOpeningView() {
    if (!boardFrame || !bg_zoom || !mainCamera) return;
    // openingCameraSize overwrites lastOpening_, so the old value has to be read first.
    const float before = lastOpening_;
    const float opening = openingCameraSize();
    // A picture one cell wide has a veil of no width: its phone view is taken as half a cell's.
    if (zoomInZoomOut) zoomInZoomOut->viewScale = opening / (2 * std::max(bgZoomWidth(), kNarrowestVeil));
    // Keeps the zoom ratio: a camera at 3, when the opening size goes from 6 to 8, moves to 3 × 8
    // / 6 = 4. A former size of 0 means there was no framed view to scale from.
    if (before > 0 && opening != before)
        mainCamera->setOrthographicSize(mainCamera->orthographicSize() * opening / before);
}

void Player::setBGMapSize(int w, int h) {
    // Comes first because it may change the orthographic size from which the map is sized below.
    followOpeningView();
    if (bg_map && mainCamera) {
        const float size = mainCamera->orthographicSize();
        // The board, one whole view and a margin of 0.2: 32 cells across at size 5 and aspect 0.5
        // give 3.2 + 0.2 + 5 = 8.4. The result depends on the camera size, so each zoom step needs
        // a new map.
        bg_map->setSize({0.1f * w + 0.2f + 2 * size * mainCamera->aspect(), 0.1f * h + 0.2f + 2 * size});
        // Around the board's middle, so the pan limits (and a view wider than them) centre on it.
        const engine::Vector3 home = cameraHome(), at = bg_map->transform()->position();
        bg_map->transform()->setPosition({home.x, home.y, at.z});
    }
    if (zoomInZoomOut && bg_zoom) {
        zoomInZoomOut->setUpMapSize(boardFrame ? lastOpening_ : 2 * bgZoomWidth());
        if (boardFrame && mainCamera && zoomInZoomOut->isActiveAndEnabled()) {
            // New limits can leave the camera outside them, so it is clamped at once. With the
            // zoom control off, as on the end screen, the camera stays where it was put.
            auto* t = mainCamera->transform();
            t->setPosition(zoomInZoomOut->ClampCamera(t->position()));
        }
    }
}

void Player::sizePanArea() {
    // Runs every frame from update, so a resize is followed without any event.
    if (importer && importer->sourceTexture)
        setBGMapSize(importer->sourceTexture->width(), importer->sourceTexture->height());
}

void Player::changeAlphaBGZoom(float cameraSizeReverse) {
    if (!bg_zoom) return;
    // Both sprites get the same colour, so the opacity holds whichever of them draws the veil.
    bg_zoom->color = bg_zoom->color.withAlpha(BoardLook::veilAlpha(cameraSizeReverse));
    if (veilPreview) veilPreview->color = bg_zoom->color;
}

void Player::checkClickProtecter() {
    if (!disableProtector || !disableProtector->activeSelf()) return;
    if (GamePlayCanvas && !GamePlayCanvas->activeInHierarchy()) return;
    const auto& input = engine::Engine::current().input();
    // Only the first touch counts, and only on the frame it begins.
    const bool touchBegan = input.touchCount() > 0 && input.getTouch(0).phase == engine::TouchPhase::Began;
    if (!input.getMouseButtonDown(0) && !touchBegan) return;
    const engine::Vector2 point =
        touchBegan ? input.getTouch(0).position : engine::Vector2(input.mousePosition());
    // A ray of no length tests the single point under the finger. The hit is matched by name, so a
    // hit on another object's collider leaves the replay running.
    const auto hit = engine::Physics2D::raycast(point, {0, 0});
    if (!hit || hit.collider->gameObject()->name() != disableProtector->name()) return;
    // The replay stops, then the entries from indexStartGame on are applied in one go, so those
    // already shown are not counted twice. Clock and index are reset only after that, and the
    // selection is checked last, when used-up colours have lost their buttons.
    isReprogress = false;
    reProgressStartSkip();
    disableProtector->setActive(false);
    setZoomEnabled(true);
    time = 0;
    indexStartGame = 0;
    reselectAfterRestore();
}

void Player::checkNoAction() {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    // In another scene, such as the tutorial, the idle time does not grow and the hand is not
    // brought up.
    if (!scene || scene->name() != "GameScene") return;
    if (!isDonePicture)
        noActionTime += engine::Time::deltaTime();
    else
        noActionTime = 0;
    // Shown, it stays on the bomb button, which a resize moves.
    if (hand && hand->activeSelf()) placeHintHand();
    if (noActionTime < Tamber::RemoteConfig::CONFIG().helpingHandTime || !hand || hand->activeSelf()) return;
    placeHintHand();
    hand->setActive(true);
}

// Needs hand to be set, which checkNoAction tests before both calls. Without a bomb button the
// hand stays where it is.
void Player::placeHintHand() {
    if (skillController && skillController->bombBtn)
        hand->transform()->setPosition(skillController->bombBtn->transform()->position());
}

void Player::endGameCanvasPos() {
    if (bg_zoom && pictureObj) bg_zoom->transform()->setPosition(pictureObj->transform()->position());
}

// Expects the grid, listPixelColor and listColorRemaining to be filled already. The order of steps
// matters: saved entries are cleaned before their number decides whether the picture is finished,
// and the counts are summed before a replay starts lowering them.
void Player::setUp(std::shared_ptr<engine::Texture2D> picture) {
    if (importer) {
        // The saved order is checked against the grid now that it exists: a bad entry never counts twice.
        ProgressFiles::cleanColoringOrder(listOrderColoring, rejectedOrderLines_, importer->grid(),
                                          orderPath_);
        rejectedOrderLines_.clear();
    }
    // Opens the gate for reProgress, colouring and saveProgress, which do nothing before this.
    // isReprogress starts out true, so the restore of an unfinished picture begins with the next
    // update.
    gridReady_ = true;
    if (GamePlayCanvas) GamePlayCanvas->setActive(true);
    if (GameEndCanvas) GameEndCanvas->setActive(false);
    remainPixel = caculateRemainPixel();
    setMaxValueSlider(remainPixel);
    updateProgress();
    if (picture) {
        if (boardGrid) boardGrid->setBoard(picture->width(), picture->height());
        if (cellMarks) cellMarks->setBoard(picture->width(), picture->height());
        if (cellPatterns) cellPatterns->setBoard(picture->width(), picture->height());
        // The veil comes before the pan area, because setBGMapSize works out the opening view from
        // the veil's size.
        setBGZoomSize(picture->width(), picture->height());
        setBGMapSize(picture->width(), picture->height());
        if (mainCamera && bg_zoom) mainCamera->transform()->setPosition(cameraHome());
    }
    PlayEvents& events = PlayEvents::get();
    // An order as long as the list of colourable cells means a finished picture. Its entries are
    // applied at once instead of being restored step by step, and endGame starts the time-lapse.
    if (static_cast<int>(listOrderColoring.size()) >= colourableCount()) {
        events.finishedPictureOpened.invoke();
        timePlay = 0;
        isDonePicture = true;
        isReprogress = false;
        reProgressStartSkip();
        // Active before the time-lapse runs, so restoreEnded finds it open and neither moves the
        // picture nor schedules the canvas again.
        if (GameEndCanvas) GameEndCanvas->setActive(true);
        endGame(false);
        // The height movePictureEndgame would move to, set at once. It has to follow endGame,
        // which gives the camera the opening size used here.
        if (pictureObj && mainCamera) {
            auto* t = pictureObj->transform();
            t->setPosition({t->position().x, 2 * mainCamera->orthographicSize() / 5.8f, t->position().z});
        }
    } else {
        isDonePicture = false;
    }
    events.pictureSetUp.invoke();
}

void Player::setMaxValueSlider(int maxValue) {
    if (progressBar) progressBar->setMaxValue(maxValue);
}

void Player::updateProgress() {
    if (progressBar) progressBar->setProgress(remainPixel);
}

int Player::caculateRemainPixel() const {
    int sum = 0;
    for (int v : listColorRemaining) sum += v;
    return sum;
}

bool Player::colouring() const {
    if (!gridReady_ || isDonePicture || isReprogress) return false;
    // While the protector covers the board, taps belong to it, even if no replay is running.
    return !disableProtector || !disableProtector->activeInHierarchy();
}

// Relies on the grid root's children being the cells in index order. Adding or reordering children
// there would make a saved order paint other cells.
Pixel* Player::cellAt(int index) const {
    if (!pictureObj || index < 0 || index >= pictureObj->transform()->childCount()) return nullptr;
    return pictureObj->transform()->getChild(index)->gameObject()->getComponent<Pixel>();
}

// Shows one saved cell and lowers the counts as caculateRemainPixelColor does, but adds nothing to
// listOrderColoring and starts no finish, since the entry is already recorded. p must be a valid
// position in the list; an entry whose cell is absent is passed over.
void Player::applyOrderEntry(int p) {
    Pixel* cell = cellAt(listOrderColoring[p]);
    if (!cell) return;
    cell->showTrueColor();
    const int id = cell->colorID;
    // A cell whose id is outside the palette is shown but not counted.
    if (id < 0 || id >= static_cast<int>(listColorRemaining.size())) return;
    listColorRemaining[id] -= 1;
    // The replay removes used-up buttons but never moves the selection.
    if (ColorBtn* btn = colorsBoard ? colorsBoard->buttonOf(id) : nullptr) {
        if (listColorRemaining[id] <= 0)
            engine::Object::destroy(btn->gameObject());
        else if (btn->progress)
            btn->progress->setProgressColorBtn(listColorRemaining[id]);
    }
    remainPixel -= 1;
    updateProgress();
}

void Player::reProgress() {
    if (!isReprogress || !gridReady_) return;
    time += engine::Time::deltaTime();
    // Entry p is due once time passes p / rate. With 900 colourable cells the rate is 500 a
    // second, so at 0.101 seconds entries 0 to 50 are out. The rate comes from the whole picture
    // and not from the saved order, so a half-painted one is restored in half of kReplaySeconds.
    const float rate = static_cast<float>(colourableCount()) / kReplaySeconds;
    const int count = static_cast<int>(listOrderColoring.size());
    for (int p = indexStartGame; p < count && time > static_cast<float>(p) / rate; ++p) {
        applyOrderEntry(p);
        ++indexStartGame;
    }
    // An empty order gets here on the first frame, which is how a new picture is released for
    // play.
    if (indexStartGame >= count) restoreEnded();
}

void Player::restoreEnded() {
    isReprogress = false;
    time = 0;
    PlayEvents::get().replayEnded.invoke();
    if (disableProtector) disableProtector->setActive(false);
    setZoomEnabled(true);
    reselectAfterRestore();
    // Only a finished picture ends on the end screen: a restore that stops one cell short (a picture
    // of one cell, or one left unpainted) goes on to play.
    if (isDonePicture || indexStartGame >= colourableCount()) {
        // Takes back the enabling above: a finished picture is not zoomed.
        setZoomEnabled(false);
        if (!GameEndCanvas || !GameEndCanvas->activeSelf()) {
            endGameCanvasPos();
            movePictureEndgame();
            // The same half second as the tween in movePictureEndgame, so the canvas opens as the
            // picture arrives.
            invoke(0.5f, [this] { showEndgameCanvas(); });
        }
        if (onTimeLapseEnded) onTimeLapseEnded();
    }
    // Reset only at the end, because the finished test above needs the number of entries reached.
    indexStartGame = 0;
}

// The replay removes used-up buttons without moving the selection; a colour left selected without its
// button would make every tap paint nothing, so the selection goes to the nearest colour left.
void Player::reselectAfterRestore() {
    // Palette ids start at 1, so 0 or less names no button to look for.
    if (isDonePicture || !colorsBoard || selectedColorID <= 0) return;
    if (!colorsBoard->buttonOf(selectedColorID)) colorsBoard->selectNearest(selectedColorID);
}

// Applies what is left without waiting for the clock. indexStartGame stays where it was, which is
// why checkClickProtecter resets it afterwards.
void Player::reProgressStartSkip() {
    applyRemainingOrder();
    PlayEvents::get().replayEnded.invoke();
}

void Player::applyRemainingOrder() {
    for (int p = indexStartGame; p < static_cast<int>(listOrderColoring.size()); ++p) applyOrderEntry(p);
}

// Books one newly painted cell and must run once for it, as each call lowers the counts and adds
// an entry to the order. A colour outside the palette is refused before anything changes.
void Player::caculateRemainPixelColor(int indexColor, int indexPixel) {
    if (indexColor < 0 || indexColor >= static_cast<int>(listColorRemaining.size())) return;
    listColorRemaining[indexColor] -= 1;
    remainPixel -= 1;
    updateProgress();
    ColorBtn* own = colorsBoard ? colorsBoard->buttonOf(indexColor) : nullptr;
    if (own && own->progress) own->progress->setProgressColorBtn(listColorRemaining[indexColor]);
    if (listColorRemaining[indexColor] == 0) {
        // Only a used-up selected colour moves the selection: a booster that uses up another colour
        // would otherwise walk the selection off the colour the player picked, even onto the button
        // about to go.
        if (colorsBoard && indexColor == selectedColorID) {
            const auto& list = colorsBoard->listColorBtn;
            for (int p = 0; p < static_cast<int>(list.size()); ++p) {
                // Palette position p belongs to colour id p + 1.
                ColorBtn* btn = colorsBoard->buttonOf(p + 1);
                if (!btn || btn->colorID != selectedColorID) continue;
                moveSelectionFrom(p);
                if (AudioManager::instance && destroyColorBtnSoundEffect)
                    AudioManager::instance->playOneShot(destroyColorBtnSoundEffect);
                break;
            }
        }
        // Removed after the selection has moved, because the loop above still has to find this
        // button in the palette.
        if (own) engine::Object::destroy(own->gameObject());
    }
    // Added before the finish below, so that the saved order and the time-lapse include the last
    // cell.
    listOrderColoring.push_back(indexPixel);
    if (remainPixel == 0) {
        timeFinished = engine::Time::unscaledTime();
        addPictureDone();
        // Saves the finished state before the end screen's work begins. endGame asks again, which
        // writes only if this save failed or a booster count has changed since.
        saveProgress();
        isDonePicture = true;
        isReprogress = false;
        applyRemainingOrder();  // not a replay's end: this touch's cells are still endGame's to save
        endGame(false);
        if (GameManager::instance)
            PlayEvents::get().pictureFinished.invoke(GameManager::instance->pictureName,
                                                     GameManager::instance->category);
    }
}

// For {true, false, true, true}, p = 0 passes over 1 and gives 2, while p = 3 finds nothing to the
// right and goes left to 2. The q != p test matters for p = 0, where the leftward loop starts at p
// itself; q < n keeps a p past the end from reading outside the list.
int Player::selectionAfter(const std::vector<bool>& present, int p) {
    const int n = static_cast<int>(present.size());
    for (int q = p + 1; q < n; ++q)
        if (present[q]) return q;
    for (int q = std::max(p - 1, 0); q >= 0; --q)
        if (q != p && q < n && present[q]) return q;
    return -1;
}

void Player::moveSelectionFrom(int p) {
    std::vector<bool> present;
    for (int q = 0; q < static_cast<int>(colorsBoard->listColorBtn.size()); ++q)
        present.push_back(colorsBoard->buttonOf(q + 1) != nullptr);
    // The used-up button may still be marked present, but selectionAfter leaves p out. With no
    // other button left, the selection stays as it was.
    const int next = selectionAfter(present, p);
    if (next >= 0) colorsBoard->buttonOf(next + 1)->selectColorID();
}

void Player::changeSelectedPixelColor() {
    if (!importer) return;
    BoardTheme* theme = boardTheme();
    const BoardColours& look = theme ? theme->colours() : Theme::day().board;
    for (const auto& ref : importer->listPixel) {
        Pixel* cell = ref.get();
        // Painted cells keep their colour. The unpainted ones each take one of the two looks
        // below, so the previously selected colour loses its grey without a separate call.
        if (!cell || cell->isColored) continue;
        if (cell->colorID == selectedColorID)
            cell->setColorSelected(look);
        else
            cell->setColorDefault(look);
    }
    if (theme) theme->selectionChanged(selectedColorID);
}

// Works on the colour selected now, so it has to run before selectedColorID changes; later it
// would clear the new colour's cells and leave the old ones grey.
void Player::changeUnSelectedPixelColor() {
    if (!importer) return;
    BoardTheme* theme = boardTheme();
    const BoardColours& look = theme ? theme->colours() : Theme::day().board;
    for (const auto& ref : importer->listPixel) {
        Pixel* cell = ref.get();
        if (cell && !cell->isColored && cell->colorID == selectedColorID) cell->setColorDefault(look);
    }
    if (theme) theme->selectionChanged(-1);
}

BoardTheme* Player::boardTheme() const {
    return pictureObj ? pictureObj->getComponent<BoardTheme>() : nullptr;
}

// Leaves the board as the time-lapse needs it: play controls off, camera at the opening view,
// cells back to their unpainted look. reProgress goes on from indexStartGame, so a full time-lapse
// needs that to be 0.
void Player::endGame(bool isLogDev) {
    PlayEvents::get().pictureFinishing.invoke();
    if (isLogDev) logPlayDevData(true);
    if (GamePlayCanvas) GamePlayCanvas->setActive(false);
    setZoomEnabled(false);
    if (bg_zoom) bg_zoom->gameObject()->setActive(false);
    // The grid lines guide the colouring only: the time-lapse and the finished picture go without.
    if (boardGrid) boardGrid->gameObject()->setActive(false);
    if (mainCamera && bg_zoom) {
        mainCamera->setOrthographicSize(openingCameraSize());
        mainCamera->transform()->setPosition(cameraHome());
    }
    endGameCanvasPos();
    if (importer) {
        for (const auto& ref : importer->listPixel)
            if (Pixel* cell = ref.get()) {
                cell->setColorDefault();
                cell->showNumber();
            }
        for (const auto& ref : importer->listPixelWhite)
            if (Pixel* cell = ref.get()) {
                cell->setTransparentColor(0);
                cell->hideNumber();
            }
    }
    // The cells have just lost their painted look, but createTexture also reads listOrderColoring,
    // so the saved image still shows the finished picture.
    saveProgress();
    isColoredSomething = false;  // this touch's cells are in the finish's save
    PlayEvents::get().paintingSaved.invoke();
    // Set once the cells are cleared and the save is done; update then plays the order from the
    // blank board.
    isReprogress = true;
    if (AudioManager::instance && endgameSoundEffect)
        AudioManager::instance->playOneShot(endgameSoundEffect, 0.6f);
    if (auto* particles = getComponent<EndGameParticleController>()) particles->playEndGamePartical();
    openFreeToolCanvas();
}

// Clears the cells and restarts the order, but leaves camera, canvases and files alone, so it
// suits a picture already on the end screen.
void Player::Replay() {
    if (importer) {
        for (const auto& ref : importer->listPixel)
            if (Pixel* cell = ref.get()) {
                cell->setColorDefault();
                cell->showNumber();
            }
        for (const auto& ref : importer->listPixelWhite)
            if (Pixel* cell = ref.get()) cell->hideNumber();
    }
    indexStartGame = 0;
    isReprogress = true;
}

void Player::showEndgameCanvas() {
    if (GameEndCanvas) GameEndCanvas->setActive(true);
}

void Player::movePictureEndgame() {
    if (!pictureObj || !mainCamera) return;
    // Proportional to the camera size, so large and small pictures rise by a like share of the
    // view: at size 5.8 the picture goes to y = 2.
    const float y = 2 * mainCamera->orthographicSize() / 5.8f;
    if (DisplaySettings::current().reducedMotion) {  // the picture is where the move ends, at once
        const engine::Vector3 at = pictureObj->transform()->position();
        pictureObj->transform()->setPosition({at.x, y, at.z});
        return;
    }
    engine::Tweens::moveY(pictureObj->transform(), y, 0.5f);
}

void Player::openFreeToolCanvas() {
    // A reference, so a changed range carries over to the next draw.
    float& range = FreeToolChance::get().maxRangeClaimPercent;
    const int a = engine::Random::range(0, static_cast<int>(range));
    engine::Log::info("free tool draw {} of {}", a, range);
    const float percent = Tamber::RemoteConfig::CONFIG().percentShowClaimTool;
    // Handed over by the scene builder; otherwise looked for (the panel stays active, its canvas off).
    FreeToolOffer* freeTool =
        freeToolOffer ? freeToolOffer.get() : engine::InterfaceRef<FreeToolOffer>::offered().get();
    // Misses raise the chance. After an offer the range is 100; with a percent of 20, misses lower
    // it to 80, 60, 40 and 20, where no draw can exceed 20 and the offer must come. A winning draw
    // with no offer object counts as a miss.
    if (percent >= static_cast<float>(a) && freeTool) {
        freeTool->showFreeTool();
        range = 100;
    } else {
        range -= percent;
    }
}

void Player::logPlayDevData(bool isFinished) {
    if (!GameManager::instance || !importer || !importer->sourceTexture) return;
    const auto& manager = *GameManager::instance;
    const auto done = engine::InterfaceRef<FinishedPictures>::offered();
    const int finished = done ? done->finishedPictureCount() : 0;
    const auto& tex = *importer->sourceTexture;
    // Names and values alternate, so a field is added or removed as a pair.
    PlayEvents::get().playRecorded.invoke(
        {std::string("timePlay"), engine::Time::unscaledTime() - timePlay, std::string("thisPicture"),
         manager.category + "_" + manager.pictureName, std::string("sizeThisPicture"),
         std::to_string(tex.width()) + "x" + std::to_string(tex.height()),
         std::string("isFinishedThisPicture"), isFinished, std::string("finishedPicture"),
         static_cast<std::int32_t>(finished)});
}

void Player::countTimeShowAds() {
    // Unscaled, so the timer keeps running while the game's time is slowed or stopped.
    timeCountAds += engine::Time::unscaledDeltaTime();
    const auto& input = engine::Engine::current().input();
    const bool touchTrigger =
        input.touchCount() > 0 && (input.getTouch(0).phase == engine::TouchPhase::Began ||
                                   input.getTouch(0).phase == engine::TouchPhase::Moved);
    const bool mouseTrigger =
        timeCountAds > Tamber::RemoteConfig::CONFIG().timeShowInterInGameTouch && input.getMouseButtonDown(0);
    if (!touchTrigger && !mouseTrigger) return;
    bool asked = false;  // the interstitial this timer brings
    // asked goes out false and is read back, so a listener answers through it; with nobody
    // listening the timer takes the second branch.
    PlayEvents::get().touchTimerFired.invoke(asked);
    if (asked) {
        timeCountAds = 0;
    } else {
        // Puts the next mouse trigger off by three seconds: with a limit of 60, a press at 61
        // leaves 58.
        timeCountAds -= 3;
    }
}

void Player::colorAll() {
    // Runs over a copy, because the last cell starts the whole finish from inside this loop, and a
    // change to the list there must not upset the iteration.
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
    // The finish, the back button and the end of a stroke may all ask for the same state: it is
    // written once (the painted cells only grow, so their count names the state with the boosters').
    const SavedState state{static_cast<int>(listOrderColoring.size()),
                           skillController ? skillController->bombRemain : -1,
                           skillController ? skillController->paintRemain : -1};
    // savedState_ is empty before the first save and after a failed one, so neither case is
    // skipped here.
    if (savedState_ == state) return;
    const auto& manager = *GameManager::instance;
    engine::FileSystem::createDirectory(manager.pathFolderColoredData);
    std::error_code failed;
    bool written = ProgressFiles::writeColoringOrder(orderFilePath(), listOrderColoring, &failed);
    if (!written) engine::Log::error("Coloring order {} could not be written", orderFilePath());
    finishedTexture = createTexture();
    // The call stands before the && so that the image is attempted even when the order could not
    // be written; written stays true only if both succeeded.
    written = saveTextureToPNG(*finishedTexture, &failed) && written;
    ++progressSaves_;
    if (skillController) skillController->saveSkillRemain();
    // A write that failed leaves the state unsaved, so the next save tries again.
    savedState_ = written ? std::optional<SavedState>(state) : std::nullopt;
    if (failed) PlayEvents::get().saveFailed.invoke(failed);
}

std::shared_ptr<engine::Texture2D> Player::createTexture() const {
    // Needs importer, which saveProgress checks before calling.
    const PixelGrid& grid = importer->grid();
    std::vector<bool> colored(grid.cellCount(), false);
    for (const auto& ref : importer->listPixel)
        if (const Pixel* cell = ref.get(); cell && cell->index() >= 0 && cell->index() < grid.cellCount())
            colored[cell->index()] = cell->isColored;
    // The order counts too: while the restore replay runs, saved cells are not painted yet.
    for (int index : listOrderColoring)
        if (index >= 0 && index < grid.cellCount()) colored[index] = true;
    return ProgressFiles::createTexture(grid, colored);
}

bool Player::saveTextureToPNG(const engine::Texture2D& texture, std::error_code* error) const {
    // Needs a GameManager, which saveProgress makes sure of.
    const auto& manager = *GameManager::instance;
    const std::string path = manager.pathPictureProgress + "/" + manager.pictureName + ".png";
    if (ProgressFiles::writeProgressImage(path, texture, error)) return true;
    engine::Log::error("Progress image {} could not be written", path);
    return false;
}

void Player::addPictureDone() {
    if (!GameManager::instance) return;
    // The list is replaced by the one ProgressFiles returns, not added to here.
    listPictureDone = ProgressFiles::addPictureDone(GameManager::instance->pathPictureProgress,
                                                    GameManager::instance->pictureName);
}

}  // namespace hueworks
