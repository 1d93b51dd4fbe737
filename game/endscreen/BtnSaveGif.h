#pragma once
// The end screen's "Save GIF" button: the time-lapse of the finished picture as an animated GIF, encoded
// on a worker thread while the button shows how far it is, then kept in the gallery album beside the
// still picture the download button saves. A second press while it works does nothing.
#include <atomic>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/WorkerThread.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hueworks {

class BoardModel;
class Player;

class BtnSaveGif : public engine::Behaviour {
public:
    static constexpr const char* kCaption = "Save GIF";

    engine::Ref<Player> player;
    engine::Ref<BoardModel> board;        // the picture and its coloring order
    engine::Ref<engine::Text> caption;    // the button's caption, showing the progress while it works
    engine::Ref<engine::Image> progress;  // a bar filled as the frames are encoded (optional)

    void OnBtnClick();
    bool busy() const { return job_ != nullptr; }

protected:
    void update() override;
    void onDestroy() override;

private:
    struct Job {
        std::atomic<float> done{0};
        std::atomic<bool> cancel{false};
    };
    void finished(std::vector<std::uint8_t> gif, const std::string& error);
    void show(const std::string& text, float fill);

    std::shared_ptr<Job> job_;
    double restoreAt_ = -1;        // when the caption goes back to kCaption after a failure
    engine::WorkerThread worker_;  // last: stops (and waits for a running encode) first
};

}  // namespace hueworks
