/*
 * Turns the board model's signals and the per-frame update into what the coloring screen shows.
 * awake subscribes to the model, whose gridBuilt signal runs setUp; that sizes the veil and the
 * pan area and sends an already finished picture straight to endGame. After that, update drives
 * the idle hint, the replay, the pan area and the touch timer. A replay is the model's replaying
 * flag together with two fields kept here: time, and indexStartGame, the next entry of the
 * coloring order to release. Code that ends or skips a replay has to treat the three together, and
 * in the right order.
 */
#include "game/coloring/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "game/endscreen/EndGameParticleController.h"
#include "game/input/BoardFrame.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/palette/ProgressBar.h"
#include "game/play/PlayEvents.h"
#include "game/storage/DisplaySettings.h"
#include "game/storage/LoadingScreen.h"
#include "game/theme/BoardLook.h"
#include "sdk/RemoteConfig.h"

namespace hueworks {

namespace {
// The accessors below return references, so without a board they need an empty vector that
// outlives the call.
const std::vector<int> kNoCounts;
const std::vector<std::string> kNoNames;
}  // namespace

BoardModel* Player::model() const {
    return board.get();
}

void Player::awake() {
    if (!board && pictureObj) {
        board = pictureObj->getComponent<BoardModel>();
        if (!board) board = pictureObj->addComponent<BoardModel>();
    }
    // First among the board's listeners (the scene makes the controller before the palette): the
    // screen is set up for the grid before the palette builds its buttons.
    listenToBoard();
}

void Player::listenToBoard() {
    BoardModel* b = model();
    if (!b) return;
    board_.connect(*b, b->gridBuilt, [this] {
        const PixelGrid& grid = model()->grid();
        // The picture texture: the cells in cell index order; the controller uses its size only.
        auto picture = std::make_shared<engine::Texture2D>(grid.width, grid.height);
        std::vector<engine::Color32> cells(static_cast<std::size_t>(grid.cellCount()));
        for (int i = 0; i < grid.cellCount(); ++i) cells[i] = grid.cellColor(i);
        picture->setPixels32(cells);
        setUp(picture);
        // The veil's opacity goes by the camera size divided by the view scale, so the same
        // relative zoom looks the same whatever the opening view: at a view scale of 2, a camera
        // size of 10 counts as 5.
        if (mainCamera) changeAlphaBGZoom(mainCamera->orthographicSize() / viewScale());
    });
    board_.connect(*b, b->cellPainted, [this](int, int, BoardModel::By) { updateProgress(); });
    board_.connect(*b, b->colourUsedUp, [this](int, bool selected) {
        if (selected && AudioManager::instance && destroyColorBtnSoundEffect)
            AudioManager::instance->playOneShot(destroyColorBtnSoundEffect);
    });
    board_.connect(*b, b->pictureFinished, [this] { finishing(); });
    // Activity on the board both restarts the idle count and takes the hand away; checkNoAction
    // only ever shows it.
    board_.connect(*b, b->active, [this] {
        noActionTime = 0;
        if (hand && hand->activeSelf()) hand->setActive(false);
    });
}

// The handlers capture this, so the connections to the board and the zoom control have to go
// before the controller does.
void Player::onDestroy() {
    board_.clear();
}

void Player::start() {
    if (LoadingScreen::instance) LoadingScreen::instance->gameObject()->setActive(false);
    // Without a veil (a partial scene) the camera keeps the size it was given.
    if (mainCamera && bg_zoom) {
        mainCamera->setOrthographicSize(openingCameraSize());
        mainCamera->transform()->setPosition(cameraHome());
    }
    if (pictureBorder_rect) pictureBorder_rect->setPosition({0, 1.75f, 0});
    if (GameEndCanvas) GameEndCanvas->setActive(false);
    // The starting moment on the unscaled clock, not a duration: logPlayDevData subtracts it from
    // the clock to get the length of play.
    timePlay = engine::Time::unscaledTime();
    if (BoardModel* b = model()) b->readSavedOrder();
    if (ZoomInZoomOut* zoom = zoomInZoomOut.get()) {
        // The zoom control changes the camera size: the pan limits and the veil follow.
        board_.connect(*zoom, zoom->sizeChanged, [this] { sizePanArea(); });
        board_.connect(*zoom, zoom->zoomed, [this](float sizeReverse) { changeAlphaBGZoom(sizeReverse); });
    }
}

void Player::update() {
    checkNoAction();
    reProgress();
    // Polled every frame because nothing here listens for a window resize; followOpeningView,
    // reached from here, notices that the opening size has changed.
    sizePanArea();
    checkClickProtecter();
    countTimeShowAds();
}

// The board's state under the controller's names.
const std::vector<int>& Player::listColorRemaining() const {
    return model() ? model()->colorRemaining() : kNoCounts;
}
const std::vector<int>& Player::listPixelColor() const {
    return model() ? model()->cellsToPaint() : kNoCounts;
}
const std::vector<int>& Player::listOrderColoring() const {
    return model() ? model()->order() : kNoCounts;
}
const std::vector<std::string>& Player::listPictureDone() const {
    return model() ? model()->picturesDone() : kNoNames;
}
int Player::remainPixel() const {
    return model() ? model()->remaining() : 0;
}
int Player::selectedColorID() const {
    return model() ? model()->selected() : -1;
}
bool Player::isColoredSomething() const {
    return model() && model()->strokePainted();
}
bool Player::isDonePicture() const {
    return model() && model()->finished();
}
// With no board this answers true, unlike the other yes-or-no accessors: the screen then counts as
// busy with a replay rather than ready for play.
bool Player::isReprogress() const {
    return !model() || model()->replaying();
}
std::shared_ptr<engine::Texture2D> Player::finishedTexture() const {
    return model() ? model()->finishedTexture() : nullptr;
}
int Player::paintedAtStart() const {
    return model() ? model()->paintedAtStart() : 0;
}
float Player::timeFinished() const {
    return model() ? model()->finishedAt() : -1;
}
Pixel* Player::cellAt(int index) const {
    return model() ? model()->cell(index) : nullptr;
}
int Player::colourableCount() const {
    return model() ? model()->colourableCount() : 0;
}
bool Player::gridReady() const {
    return model() && model()->built();
}

// The board alone does not decide: while the protector is up over the restore, the player is not
// colouring, whatever the model says.
bool Player::colouring() const {
    if (!model() || !model()->colouring()) return false;
    return !disableProtector || !disableProtector->activeInHierarchy();
}

// The veil's width in world units. The absolute value keeps it positive under a mirrored
// (negative) scale.
float Player::bgZoomWidth() const {
    if (!bg_zoom) return 2.5f;  // a camera size of 5 when the scene has no veil
    return bg_zoom->size().x * std::abs(bg_zoom->transform()->lossyScale().x);
}

void Player::setZoomEnabled(bool on) {
    if (zoomInZoomOut) zoomInZoomOut->setEnabled(on);
}

// A cell is 0.1 units wide and the veil is one cell short: 50 cells give 4.9, a single cell gives
// 0, which is why followOpeningView puts a floor under the width.
void Player::setBGZoomSize(int w, int h) {
    if (bg_zoom) bg_zoom->setSize({0.1f * w - 0.1f, 0.1f * h - 0.1f});
}

// More than a getter: with a frame and a veil it also applies the frame and stores the result in
// lastOpening_, which later resizes are measured against. Without them lastOpening_ stays
// untouched.
float Player::openingCameraSize() {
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
    if (!gridReady() || model()->grid().cellCount() == 0) return {0, 0, -10};
    const PixelGrid& grid = model()->grid();
    const engine::Vector2 middle = PixelGrid::boardRect(grid.width, grid.height).center();
    return {middle.x, middle.y, -10};
}

// A resize changes the opening view: the camera keeps its zoom relative to it and its centre.
void Player::followOpeningView() {
    if (!boardFrame || !bg_zoom || !mainCamera) return;
    // Read first, because openingCameraSize overwrites lastOpening_ with the new value.
    const float before = lastOpening_;
    const float opening = openingCameraSize();
    // A picture one cell wide has a veil of no width: its phone view is taken as half a cell's.
    if (zoomInZoomOut) zoomInZoomOut->viewScale = opening / (2 * std::max(bgZoomWidth(), kNarrowestVeil));
    // The camera keeps its share of the opening view: if that goes from 10 to 12, a camera zoomed
    // in to 5 becomes 6, still half. Before the first opening size is known (0) there is nothing
    // to scale from.
    if (before > 0 && opening != before)
        mainCamera->setOrthographicSize(mainCamera->orthographicSize() * opening / before);
}

void Player::setBGMapSize(int w, int h) {
    // Goes first, as it may change the camera size that the pan area is worked out from.
    followOpeningView();
    if (bg_map && mainCamera) {
        const float size = mainCamera->orthographicSize();
        // The board, a margin of 0.1 on each side, and one whole view. For 50 cells at camera size
        // 5 and aspect 0.5 the width is 5 + 0.2 + 5 = 10.2; a view 5 wide kept inside it can move
        // its centre over 5.2, just past both edges of the board.
        bg_map->setSize({0.1f * w + 0.2f + 2 * size * mainCamera->aspect(), 0.1f * h + 0.2f + 2 * size});
        // Around the board's middle, so the pan limits (and a view wider than them) centre on it.
        const engine::Vector3 home = cameraHome(), at = bg_map->transform()->position();
        bg_map->transform()->setPosition({home.x, home.y, at.z});
    }
    if (zoomInZoomOut && bg_zoom) {
        zoomInZoomOut->setUpMapSize(boardFrame ? lastOpening_ : 2 * bgZoomWidth());
        // Clamped only while the zoom control is running: once endGame has switched it off, the
        // camera stays where it was placed.
        if (boardFrame && mainCamera && zoomInZoomOut->isActiveAndEnabled()) {
            auto* t = mainCamera->transform();
            t->setPosition(zoomInZoomOut->ClampCamera(t->position()));
        }
    }
}

void Player::sizePanArea() {
    if (gridReady()) setBGMapSize(model()->grid().width, model()->grid().height);
}

void Player::changeAlphaBGZoom(float cameraSizeReverse) {
    if (!bg_zoom) return;
    bg_zoom->color = bg_zoom->color.withAlpha(BoardLook::veilAlpha(cameraSizeReverse));
    // The preview takes the whole colour, so the veil's tint carries over as well as its opacity.
    if (veilPreview) veilPreview->color = bg_zoom->color;
}

void Player::checkClickProtecter() {
    if (!disableProtector || !disableProtector->activeSelf()) return;
    if (GamePlayCanvas && !GamePlayCanvas->activeInHierarchy()) return;
    const auto& input = engine::Engine::current().input();
    const bool touchBegan = input.touchCount() > 0 && input.getTouch(0).phase == engine::TouchPhase::Began;
    if (!input.getMouseButtonDown(0) && !touchBegan) return;
    const engine::Vector2 point =
        touchBegan ? input.getTouch(0).position : engine::Vector2(input.mousePosition());
    // A ray with no direction tests just the point under the pointer. The pointer's position is
    // passed unconverted, so the protector's collider has to lie in the same coordinates.
    const auto hit = engine::Physics2D::raycast(point, {0, 0});
    if (!hit || hit.collider->gameObject()->name() != disableProtector->name()) return;
    if (BoardModel* b = model()) b->setReplaying(false);
    reProgressStartSkip();
    disableProtector->setActive(false);
    setZoomEnabled(true);
    time = 0;
    // Reset only after the skip, which starts from this index: with 40 of 100 entries released, it
    // replays entries 40 to 99. Clearing it earlier would release the first 40 again.
    indexStartGame = 0;
    reselectAfterRestore();
}

void Player::checkNoAction() {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    if (!scene || scene->name() != "GameScene") return;
    if (!isDonePicture())
        noActionTime += engine::Time::deltaTime();
    else
        noActionTime = 0;
    // Shown, it stays on the bomb button, which a resize moves.
    if (hand && hand->activeSelf()) placeHintHand();
    // The hand comes up in the first frame in which the idle time has reached helpingHandTime;
    // once it is up there is nothing more to do until the board reports activity.
    if (noActionTime < Tamber::RemoteConfig::CONFIG().helpingHandTime || !hand || hand->activeSelf()) return;
    placeHintHand();
    hand->setActive(true);
}

// Callers check hand first. Without a bomb button the hand simply stays where the scene put it.
void Player::placeHintHand() {
    if (bombButton) hand->transform()->setPosition(bombButton->position());
}

void Player::endGameCanvasPos() {
    if (bg_zoom && pictureObj) bg_zoom->transform()->setPosition(pictureObj->transform()->position());
}

void Player::setUp(std::shared_ptr<engine::Texture2D> picture) {
    if (GamePlayCanvas) GamePlayCanvas->setActive(true);
    if (GameEndCanvas) GameEndCanvas->setActive(false);
    // The bar's range is the number of cells left when the picture opens, so it is set before the
    // first updateProgress: with 70 of 100 cells left, the maximum is 70.
    setMaxValueSlider(remainPixel());
    updateProgress();
    if (picture) {
        // The veil is sized before the pan area, because setBGMapSize works out the opening view
        // from the veil's size.
        setBGZoomSize(picture->width(), picture->height());
        setBGMapSize(picture->width(), picture->height());
        if (mainCamera && bg_zoom) mainCamera->transform()->setPosition(cameraHome());
    }
    PlayEvents& events = PlayEvents::get();
    if (isDonePicture()) {
        events.finishedPictureOpened.invoke();
        timePlay = 0;
        model()->setReplaying(false);
        reProgressStartSkip();
        // Shown at once for a picture opened finished. When the replay that endGame starts runs
        // out, restoreEnded finds this canvas active and skips both the picture's move and the
        // delayed canvas.
        if (GameEndCanvas) GameEndCanvas->setActive(true);
        endGame(false);
        // Done after endGame, which sets the camera size this height is worked out from and lines
        // the veil up with the picture before it is lifted.
        if (pictureObj && mainCamera) {
            auto* t = pictureObj->transform();
            t->setPosition({t->position().x, 2 * mainCamera->orthographicSize() / 5.8f, t->position().z});
        }
    }
    events.pictureSetUp.invoke();
}

void Player::setMaxValueSlider(int maxValue) {
    if (progressBar) progressBar->setMaxValue(maxValue);
}

void Player::updateProgress() {
    if (progressBar) progressBar->setProgress(remainPixel());
}

// Adds up the counts per colour afresh, where remainPixel returns the total the model reports.
int Player::caculateRemainPixel() const {
    int sum = 0;
    for (int v : listColorRemaining()) sum += v;
    return sum;
}

void Player::reProgress() {
    BoardModel* b = model();
    if (!b || !b->replaying() || !b->built()) return;
    time += engine::Time::deltaTime();
    // Entry p is due once time passes p / rate. With 900 colourable cells the rate is 500 a
    // second, so at 0.101 seconds entries 0 to 50 are out. A half-painted picture, with 450
    // entries, keeps that pace and takes 0.9 seconds. One slow frame releases several entries at
    // once.
    const float rate = static_cast<float>(colourableCount()) / kReplaySeconds;
    const int count = static_cast<int>(b->order().size());
    for (int p = indexStartGame; p < count && time > static_cast<float>(p) / rate; ++p) {
        b->replay(p);
        ++indexStartGame;
    }
    // With an empty order the replay ends on its first frame.
    if (indexStartGame >= count) restoreEnded();
}

// The common end of a restore and of a finished picture's time-lapse. It uses the model unchecked,
// relying on reProgress to have tested it.
void Player::restoreEnded() {
    model()->setReplaying(false);
    time = 0;
    PlayEvents::get().replayEnded.invoke();
    if (disableProtector) disableProtector->setActive(false);
    setZoomEnabled(true);
    reselectAfterRestore();
    // Only a finished picture ends on the end screen: a restore that stops one cell short (a picture
    // of one cell, or one left unpainted) goes on to play.
    if (isDonePicture() || indexStartGame >= colourableCount()) {
        // Undoes the switch-on above, since a finished picture is not zoomed.
        setZoomEnabled(false);
        if (!GameEndCanvas || !GameEndCanvas->activeSelf()) {
            endGameCanvasPos();
            movePictureEndgame();
            // Waits half a second, as long as the picture's move takes.
            invoke(0.5f, [this] { showEndgameCanvas(); });
        }
    }
    // Cleared last, because the test for a finished picture above still reads it.
    indexStartGame = 0;
}

// The replay removes used-up colours without moving the selection; a colour left selected without its
// button would make every tap paint nothing, so the selection goes to the nearest colour left.
void Player::reselectAfterRestore() {
    BoardModel* b = model();
    if (!b || b->finished() || b->selected() <= 0) return;
    b->selectNearest(b->selected());
}

// Completes the order in one go and sends the same replayEnded as a replay that runs its course,
// so listeners need not tell the two apart. The replaying flag and indexStartGame are left to the
// caller.
void Player::reProgressStartSkip() {
    applyRemainingOrder();
    PlayEvents::get().replayEnded.invoke();
}

// Releases the entries from indexStartGame to the end without moving the index. After a restore
// has ended the index is 0, so finishing goes through the whole order here and replay has to
// accept cells already painted.
void Player::applyRemainingOrder() {
    BoardModel* b = model();
    for (int p = indexStartGame; b && p < static_cast<int>(b->order().size()); ++p) b->replay(p);
}

// The board has painted the picture's last cell and saved: the finishing sequence.
void Player::finishing() {
    applyRemainingOrder();  // not a replay's end: a restore still running is completed at once
    endGame(false);
    const CurrentPicture& picture = model()->picture();
    // Sent after endGame, so listeners hear pictureFinishing, then paintingSaved, then this.
    PlayEvents::get().pictureFinished.invoke(picture.pictureName, picture.category);
}

// The colour argument is ignored; the board is given the cell's index alone.
void Player::caculateRemainPixelColor(int /*indexColor*/, int indexPixel) {
    if (BoardModel* b = model()) b->paint(indexPixel);
}

void Player::changeSelectedPixelColor() {
    if (BoardModel* b = model()) b->showSelection(b->selected());
}

void Player::changeUnSelectedPixelColor() {
    if (BoardModel* b = model()) b->showSelection(-1);
}

// Shared by a picture just finished and one opened finished. It closes the play screen, returns
// the camera to the opening view, then clears the cells for the time-lapse.
void Player::endGame(bool isLogDev) {
    PlayEvents::get().pictureFinishing.invoke();
    if (isLogDev) logPlayDevData(true);
    if (GamePlayCanvas) GamePlayCanvas->setActive(false);
    setZoomEnabled(false);
    if (bg_zoom) bg_zoom->gameObject()->setActive(false);
    if (mainCamera && bg_zoom) {
        mainCamera->setOrthographicSize(openingCameraSize());
        mainCamera->transform()->setPosition(cameraHome());
    }
    endGameCanvasPos();
    if (BoardModel* b = model()) {
        b->unpaintForReplay(true);
        // The picture is saved as it was finished (or opened finished); the achievements save with it.
        PlayEvents::get().paintingSaved.invoke();
        // From here reProgress paints the order back, and its end goes through restoreEnded.
        b->setReplaying(true);
    }
    if (AudioManager::instance && endgameSoundEffect)
        AudioManager::instance->playOneShot(endgameSoundEffect, 0.6f);
    if (auto* particles = getComponent<EndGameParticleController>()) particles->playEndGamePartical();
    openFreeToolCanvas();
}

// Runs the time-lapse again. If the end canvas is already up, restoreEnded neither moves the
// picture nor brings the canvas in again.
void Player::Replay() {
    BoardModel* b = model();
    if (!b) return;
    b->unpaintForReplay(false);  // white cells stay opaque white
    indexStartGame = 0;
    b->setReplaying(true);
}

void Player::showEndgameCanvas() {
    if (GameEndCanvas) GameEndCanvas->setActive(true);
}

void Player::movePictureEndgame() {
    if (!pictureObj || !mainCamera) return;
    // The full view height divided by 5.8, measured from the world's origin: a camera size of 8.7
    // gives a y of 3.
    const float y = 2 * mainCamera->orthographicSize() / 5.8f;
    if (DisplaySettings::current().reducedMotion) {  // the picture is where the move ends, at once
        const engine::Vector3 at = pictureObj->transform()->position();
        pictureObj->transform()->setPosition({at.x, y, at.z});
        return;
    }
    engine::Tweens::moveY(pictureObj->transform(), y, 0.5f);
}

// The chance grows with each miss. With percentShowClaimTool at 20 the range falls from 100 to 80,
// 60, 40 and 20; the fifth draw cannot exceed 20, so it wins if an offer is present, and the range
// returns to 100. The range lives in the shared FreeToolChance, so misses carry over between
// calls.
void Player::openFreeToolCanvas() {
    float& range = FreeToolChance::get().maxRangeClaimPercent;
    const int a = engine::Random::range(0, static_cast<int>(range));
    engine::Log::info("free tool draw {} of {}", a, range);
    const float percent = Tamber::RemoteConfig::CONFIG().percentShowClaimTool;
    // Handed over by the scene builder; otherwise looked for (the panel stays active, its canvas off).
    FreeToolOffer* freeTool =
        freeToolOffer ? freeToolOffer.get() : engine::InterfaceRef<FreeToolOffer>::offered().get();
    if (percent >= static_cast<float>(a) && freeTool) {
        freeTool->showFreeTool();
        range = 100;
    } else {
        range -= percent;
    }
}

void Player::logPlayDevData(bool isFinished) {
    BoardModel* b = model();
    if (!b || !b->built()) return;
    const auto done = engine::InterfaceRef<FinishedPictures>::offered();
    const int finished = done ? done->finishedPictureCount() : 0;
    const PixelGrid& grid = b->grid();
    // A flat list in which names and values alternate; a new entry needs both, in that order.
    PlayEvents::get().playRecorded.invoke(
        {std::string("timePlay"), engine::Time::unscaledTime() - timePlay, std::string("thisPicture"),
         b->picture().id(), std::string("sizeThisPicture"),
         std::to_string(grid.width) + "x" + std::to_string(grid.height), std::string("isFinishedThisPicture"),
         isFinished, std::string("finishedPicture"), static_cast<std::int32_t>(finished)});
}

void Player::countTimeShowAds() {
    // Unscaled, so the count goes on while the game's time is slowed or stopped.
    timeCountAds += engine::Time::unscaledDeltaTime();
    const auto& input = engine::Engine::current().input();
    const bool touchTrigger =
        input.touchCount() > 0 && (input.getTouch(0).phase == engine::TouchPhase::Began ||
                                   input.getTouch(0).phase == engine::TouchPhase::Moved);
    const bool mouseTrigger =
        timeCountAds > Tamber::RemoteConfig::CONFIG().timeShowInterInGameTouch && input.getMouseButtonDown(0);
    if (!touchTrigger && !mouseTrigger) return;
    bool asked = false;  // the interstitial this timer brings
    // Listeners answer through asked, which stays false when none of them brings up an
    // interstitial.
    PlayEvents::get().touchTimerFired.invoke(asked);
    if (asked) {
        timeCountAds = 0;
    } else {
        // A refusal takes back 3 seconds instead of the whole count: a click refused just past a
        // limit of 30 leaves about 27, so clicks ask again some 3 seconds later.
        timeCountAds -= 3;
    }
}

void Player::colorAll() {
    BoardModel* b = model();
    if (!b) return;
    // Loops over a copy, since painting changes the board's own list of cells still to paint.
    for (int index : std::vector<int>(b->cellsToPaint())) b->paint(index);
}

void Player::saveProgress() {
    if (BoardModel* b = model()) b->save();
}

std::shared_ptr<engine::Texture2D> Player::createTexture() const {
    return model() ? model()->createTexture() : nullptr;
}

// Without a board nothing is written and error keeps its old value, so an unset error does not
// prove that there is a file.
void Player::saveTextureToPNG(const engine::Texture2D& texture, std::error_code* error) const {
    if (model()) model()->saveTextureToPNG(texture, error);
}

int Player::progressSaves() const {
    return model() ? model()->progressSaves() : 0;
}

void Player::addPictureDone() {
    if (BoardModel* b = model()) b->addPictureDone();
}

}  // namespace hueworks
