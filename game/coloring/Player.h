#pragma once
// The coloring controller of the coloring scene: it sets the screen up for a new, started or finished
// picture, runs the restore and time-lapse replays of the coloring order, the finishing sequence, the
// idle hint, the touch timer and the play record. What the screen holds (the cells, the counts, the
// coloring order, the finished state) is the board's model (BoardModel): the controller names it as
// the rules do, through the read accessors below, and never writes it but through the model. The
// palette, the progress bar, the gestures and the boosters hear the model themselves.
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Connections.h"
#include "game/board/BoardModel.h"
#include "game/play/PlayEvents.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace hueworks {

class BoardFrame;
class ColorsBoard;
class Importer;
class Pixel;
class ProgressBar;
class SkillController;
class ZoomInZoomOut;

class Player : public engine::Behaviour {
public:
    // Entries are released at N / 1.8 per second: a whole picture replays in 1.8 seconds.
    static constexpr float kReplaySeconds = 1.8f;
    // The veil's width taken for a picture one cell wide (whose veil has none) when the zoom's view
    // scale is worked out.
    static constexpr float kNarrowestVeil = 0.05f;

    // The screen's parts, as the scene wires them (the controller calls none of the palette's, the
    // progress bar's or the boosters': they hear the board).
    engine::Ref<Importer> importer;
    engine::Ref<ColorsBoard> colorsBoard;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ZoomInZoomOut> zoomInZoomOut;
    engine::Ref<BoardFrame> boardFrame;  // frames the board in the free area (none: the whole screen)
    engine::Ref<SkillController> skillController;
    // The board's model, on the grid root; taken from pictureObj when the scene did not hand it over.
    engine::Ref<BoardModel> board;

    int indexStartGame = 0;
    float time = 0;
    float timePlay = 0;
    float timeCountAds = 0;
    float noActionTime = 0;
    engine::Ref<engine::GameObject> disableProtector;
    engine::Ref<engine::GameObject> pictureObj;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::SpriteRenderer> bg_zoom;
    // Draws the veil: the picture's greyscale preview over the whole board, at the veil's opacity.
    engine::Ref<engine::SpriteRenderer> veilPreview;
    engine::Ref<engine::SpriteRenderer> bg_map;
    engine::Ref<engine::Transform> pictureBorder_rect;
    engine::Ref<engine::GameObject> GamePlayCanvas;
    engine::Ref<engine::GameObject> GameEndCanvas;
    engine::Ref<engine::Transform> bombButton;  // where the hint hand points (the bomb's button)
    std::shared_ptr<engine::AudioClip> destroyColorBtnSoundEffect;
    std::shared_ptr<engine::AudioClip> endgameSoundEffect;
    engine::InterfaceRef<FreeToolOffer> freeToolOffer;  // the free-booster offer; may be absent

    // The board's state under the controller's names (read only; the board writes it).
    const std::vector<int>& listColorRemaining() const;
    const std::vector<int>& listPixelColor() const;
    const std::vector<int>& listOrderColoring() const;
    const std::vector<std::string>& listPictureDone() const;
    int remainPixel() const;
    int selectedColorID() const;
    bool isColoredSomething() const;
    bool isDonePicture() const;
    bool isReprogress() const;
    std::shared_ptr<engine::Texture2D> finishedTexture() const;
    // For the end screen's figures: cells already painted when the scene started, and the unscaled app
    // time the last cell was painted in this visit (−1 until then).
    int paintedAtStart() const;
    float timeFinished() const;

    void setUp(std::shared_ptr<engine::Texture2D> picture);
    void changeAlphaBGZoom(float cameraSizeReverse);
    // Paints the cell of that index for the player, through the board (its bookkeeping follows).
    void caculateRemainPixelColor(int indexColor, int indexPixel);
    // Selecting: unpainted cells grey for the selected colour, white for the rest (the board does it).
    void changeSelectedPixelColor();
    void changeUnSelectedPixelColor();
    // Paints every colourable cell not painted yet, as the player would.
    void colorAll();
    int caculateRemainPixel() const;
    // The progress bar: its maximum, and the cells left now.
    void setMaxValueSlider(int maxValue);
    void updateProgress();
    void reProgress();
    void reProgressStartSkip();

    // The veil and pan area sized for a w × h picture; the veil's opacity for a camera size.
    void setBGZoomSize(int w, int h);
    void setBGMapSize(int w, int h);
    // The pan area for the camera's size now (heard whenever the zoom control changes the size).
    void sizePanArea();
    // A tap on the protector skips the restore replay.
    void checkClickProtecter();
    // The idle hint hand.
    void checkNoAction();
    void endGameCanvasPos();

    // Finishing and replays.
    void endGame(bool isLogDev);
    void Replay();
    void showEndgameCanvas();
    void movePictureEndgame();
    void openFreeToolCanvas();
    // The play record to analytics.
    void logPlayDevData(bool isFinished);
    // The touch interstitial timer (every frame).
    void countTimeShowAds();

    // Progress files: the board's one save, and the images it makes and writes.
    void saveProgress();
    std::shared_ptr<engine::Texture2D> createTexture() const;
    void saveTextureToPNG(const engine::Texture2D& texture, std::error_code* error = nullptr) const;
    void addPictureDone();
    // Progress images made and written in this visit.
    int progressSaves() const;

    // Cell index's component; null when absent.
    Pixel* cellAt(int index) const;
    int colourableCount() const;
    bool gridReady() const;
    // The player is colouring: the grid is there, no replay runs, the picture is not finished.
    bool colouring() const;
    // The camera size of the opening view: the board framed in the free area, or, with no frame, twice
    // the veil's width (a full-screen phone view).
    float openingCameraSize();
    // The zoom control's view scale (1 without one).
    float viewScale() const;
    // Where the camera looks at the opening view: the middle of the board's cells (a picture of odd
    // width has a cell there, one of even width a line), the origin before the grid is built.
    engine::Vector3 cameraHome() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    BoardModel* model() const;
    void listenToBoard();
    void applyRemainingOrder();
    void restoreEnded();
    void reselectAfterRestore();
    void placeHintHand();
    void finishing();
    void setZoomEnabled(bool on);
    float bgZoomWidth() const;
    void followOpeningView();

    engine::Connections board_;
    float lastOpening_ = 0;  // the opening size the camera was last sized against
};

}  // namespace hueworks
