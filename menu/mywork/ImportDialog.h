#pragma once
// The import dialog of the home screen: an image file dropped on the window (or chosen otherwise)
// shown beside the picture it becomes, with the grid size, the number of colours (the count the image
// is judged to need is shown and chosen for each new image) and the detail to keep, and "Create".
// Reading and converting run on a worker thread, so the window keeps its frame rate; the preview
// follows every change live, the newest settings always win, and the result reaches the screen on the
// main thread. "Create" saves the picture in My Pictures and opens it.
#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/WorkerThread.h"
#include "game/picture/ImageToPicture.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace hueworks {

class ImportDialog : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> window;  // shown while the dialog is open
    engine::Ref<engine::Image> original, result;
    engine::Ref<engine::Slider> gridSlider, coloursSlider;
    engine::Ref<engine::Text> gridValue, coloursValue, coloursAdvice, message;
    std::array<engine::Ref<engine::Button>, 3> detailBtns;  // smooth, normal, fine
    engine::Ref<engine::Button> createBtn;

    // Shows the dialog for the file and starts reading it; a file that is no image shows why.
    void openFile(const std::string& path);
    void setGrid(int grid);
    void setColours(int colours);
    void setDetail(ImportDetail detail);
    void changeGrid(int by) { setGrid(settings_.grid + by); }
    void changeColours(int by) { setColours(settings_.colours + by); }
    // Saves the picture and opens it for coloring; nothing while no result is ready.
    void create();
    void cancel();

    bool isOpen() const;
    // A result for the current settings is shown (Create would save it).
    bool ready() const { return picture_ != nullptr && !working_ && !dirty_; }
    // Nothing is being read or converted: the dialog shows the result for its settings, or why there is none.
    bool settled() const { return !working_ && !dirty_; }
    const ImportSettings& settings() const { return settings_; }
    // The colour count judged right for the image shown, 0 before one is read.
    int recommendedColours() const { return recommended_; }
    const std::string& createdName() const { return created_; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct Source;
    void changed();
    void convert();
    void showSource(std::shared_ptr<const Source> source);
    void showResult(std::shared_ptr<const PixelImage> picture, const std::string& error);
    void showSettings();
    void say(const std::string& text);

    ImportSettings settings_;
    std::shared_ptr<const Source> source_;
    std::shared_ptr<const PixelImage> picture_;
    std::string created_;
    int recommended_ = 0;
    int generation_ = 0;  // results of older requests are dropped
    bool working_ = false, dirty_ = false;
    std::chrono::steady_clock::time_point changedAt_;  // the newest change the preview has to follow
    engine::WorkerThread worker_;                      // last: stops first
};

}  // namespace hueworks
