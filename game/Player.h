#pragma once
// The coloring controller's data side: set-up for a new, started or finished picture, the restore and
// time-lapse replays of the coloring order, the bookkeeping of every painted cell, and the progress
// files. The palette bar, progress bar, zoom control and boosters plug in through their own classes.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "game/FreeToolOffer.h"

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
class BoardGrid;
class BoardTheme;
class CellMarks;
class CellPatterns;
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

    engine::Ref<Importer> importer;
    engine::Ref<ColorsBoard> colorsBoard;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ZoomInZoomOut> zoomInZoomOut;
    engine::Ref<BoardFrame> boardFrame;  // frames the board in the free area (none: the whole screen)
    engine::Ref<SkillController> skillController;
    std::vector<int> listColorRemaining;
    std::vector<int> listPixelColor;
    std::vector<int> listOrderColoring;
    std::vector<std::string> listPictureDone;
    int remainPixel = 0;
    int selectedColorID = 1;
    bool isColoredSomething = false;
    bool isDonePicture = false;
    bool isReprogress = true;
    int indexStartGame = 0;
    float time = 0;
    float timePlay = 0;
    float timeCountAds = 0;
    float noActionTime = 0;
    std::shared_ptr<engine::Texture2D> finishedTexture;
    engine::Ref<engine::GameObject> disableProtector;
    engine::Ref<engine::GameObject> pictureObj;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::SpriteRenderer> bg_zoom;
    // Draws the veil: the picture's greyscale preview over the whole board, at the veil's opacity.
    engine::Ref<engine::SpriteRenderer> veilPreview;
    engine::Ref<BoardGrid> boardGrid;        // the lines between unpainted cells
    engine::Ref<CellMarks> cellMarks;        // hover, hint and wrong-tap marks on cells
    engine::Ref<CellPatterns> cellPatterns;  // the colour-blind help's glyphs on cells
    engine::Ref<engine::SpriteRenderer> bg_map;
    engine::Ref<engine::Transform> pictureBorder_rect;
    engine::Ref<engine::GameObject> GamePlayCanvas;
    engine::Ref<engine::GameObject> GameEndCanvas;
    // For the end screen's figures: cells already painted when the scene started, and the unscaled app
    // time the last cell was painted in this visit (−1 until then).
    int paintedAtStart = 0;
    float timeFinished = -1;
    std::shared_ptr<engine::AudioClip> destroyColorBtnSoundEffect;
    std::shared_ptr<engine::AudioClip> endgameSoundEffect;
    engine::InterfaceRef<FreeToolOffer> freeToolOffer;  // the free-booster offer; may be absent

    void setUp(std::shared_ptr<engine::Texture2D> picture);
    void changeAlphaBGZoom(float cameraSizeReverse);
    void caculateRemainPixelColor(int indexColor, int indexPixel);
    // Unpainted cells: grey for selectedColorID, white for the rest.
    void changeSelectedPixelColor();
    // Unpainted cells of selectedColorID back to white.
    void changeUnSelectedPixelColor();
    void colorAll();
    int caculateRemainPixel() const;
    void setMaxValueSlider(int maxValue);
    void updateProgress();
    void reProgress();
    void reProgressStartSkip();

    // The veil and pan area sized for a w × h picture; the veil's opacity for a camera size.
    void setBGZoomSize(int w, int h);
    void setBGMapSize(int w, int h);
    // The pan area for the camera's size now (the zoom control calls it whenever it changes the size).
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
    // Called at the end of a restore or time-lapse that reached the end of a finished picture.
    std::function<void()> onTimeLapseEnded;

    // Progress files. saveProgress writes only a state not written yet in this visit.
    void saveProgress();
    std::shared_ptr<engine::Texture2D> createTexture() const;
    // error, when given, gets the reason of a failed write; false when the image was not kept.
    bool saveTextureToPNG(const engine::Texture2D& texture, std::error_code* error = nullptr) const;
    void addPictureDone();
    // Progress images made and written in this visit.
    int progressSaves() const { return progressSaves_; }

    // The palette position the selection moves to when the colour at position p is used up: the first
    // present button to the right, else the first to the left; -1 when none (p itself never counts).
    static int selectionAfter(const std::vector<bool>& present, int p);

    // Cell index's component (the grid root's child of that number); null when absent.
    Pixel* cellAt(int index) const;
    int colourableCount() const { return static_cast<int>(listPixelColor.size()); }
    bool gridReady() const { return gridReady_; }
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
    // The board's colours and number size (on the grid root); null before the grid is built.
    BoardTheme* boardTheme() const;

protected:
    void start() override;
    void update() override;

private:
    void applyOrderEntry(int p);
    void applyRemainingOrder();
    void moveSelectionFrom(int p);
    void restoreEnded();
    void reselectAfterRestore();
    void placeHintHand();
    void setZoomEnabled(bool on);
    float bgZoomWidth() const;
    std::string orderFilePath() const;

    // What the last save wrote: the painted cells' count and the bombs and buckets left.
    using SavedState = std::array<int, 3>;
    std::optional<SavedState> savedState_;
    int progressSaves_ = 0;
    std::vector<std::string> rejectedOrderLines_;
    std::string orderPath_;
    void followOpeningView();
    float lastOpening_ = 0;  // the opening size the camera was last sized against
    bool gridReady_ = false;
};

}  // namespace hueworks
