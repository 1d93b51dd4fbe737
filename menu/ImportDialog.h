#pragma once
// The import dialog of the home screen: an image file dropped on the window (or chosen otherwise)
// shown beside the picture it becomes, with the grid size and the number of colours to choose and
// "Create". Reading and converting run on a worker thread; the newest settings always win, and the
// result reaches the screen on the main thread. "Create" saves the picture in My Pictures and opens it.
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
    engine::Ref<engine::Text> gridValue, coloursValue, message;
    engine::Ref<engine::Button> createBtn;

    // Shows the dialog for the file and starts reading it; a file that is no image shows why.
    void openFile(const std::string& path);
    void setGrid(int grid);
    void setColours(int colours);
    void changeGrid(int by) { setGrid(settings_.grid + by); }
    void changeColours(int by) { setColours(settings_.colours + by); }
    // Saves the picture and opens it for coloring; nothing while no result is ready.
    void create();
    void cancel();

    bool isOpen() const;
    // A result for the current settings is shown (Create would save it).
    bool ready() const { return picture_ != nullptr && !working_ && !dirty_; }
    const ImportSettings& settings() const { return settings_; }
    const std::string& createdName() const { return created_; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void convert();
    void showSource(std::shared_ptr<const PixelImage> source);
    void showResult(std::shared_ptr<const PixelImage> picture, const std::string& error);
    void showSettings();
    void say(const std::string& text);

    ImportSettings settings_;
    std::shared_ptr<const PixelImage> source_, picture_;
    std::string created_;
    int generation_ = 0;  // results of older requests are dropped
    bool working_ = false, dirty_ = false;
    engine::WorkerThread worker_;  // last: stops first
};

}  // namespace hueworks
