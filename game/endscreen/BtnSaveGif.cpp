/*
 * Turns the finished board into a GIF without stopping the scene. A press creates a Job shared by
 * the main thread and the worker: the worker writes its progress, update() reads it for the
 * caption, and onDestroy() raises its cancel flag. The result returns through the main thread
 * queue to finished(), the one place that touches the gallery. job_ is non-null exactly while an
 * encode is awaited.
 */
#include "game/endscreen/BtnSaveGif.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardModel.h"
#include "game/endscreen/BtnDownloadPicture.h"
#include "game/endscreen/TimeLapseGif.h"
#include "platform/gallery/Gallery.h"

namespace hueworks {

namespace {
constexpr double kResultSeconds = 2.5;
}  // namespace

void BtnSaveGif::OnBtnClick() {
    if (busy()) return;
    if (!board || !board->built() || board->picture().empty()) {
        engine::Log::warning("save GIF: no finished picture to animate");
        return;
    }
    // The worker gets its own copies: the scene may change while it encodes.
    auto job = std::make_shared<Job>();
    job_ = job;
    engine::MainThreadQueue& main = engine::Engine::current().mainThread();
    engine::Ref<BtnSaveGif> self(this);
    worker_.post([job, self, &main, grid = board->grid(), order = board->order()] {
        std::string error;
        // The callback runs during the encode, so it only stores to the atomic and leaves the text
        // and bar to update().
        auto gif = TimeLapseGif::encode(
            grid, order, [&job](float f) { job->done = f; }, &job->cancel, &error);
        main.post([self, job, gif = std::move(gif), error]() mutable {
            // The button may be gone by the time this runs, and only the job still held in job_
            // may report.
            if (self && self->job_ == job) self->finished(std::move(gif), error);
        });
    });
    show(fmt::format("{}%", 0), 0);
}

void BtnSaveGif::finished(std::vector<std::uint8_t> gif, const std::string& error) {
    // Cleared first, so update() stops writing percentages over the result shown below.
    job_.reset();
    bool saved = false;
    if (gif.empty()) {
        engine::Log::error("save GIF: the animation could not be made: {}", error);
    } else {
        saved = engine::Engine::current().get<platform::Gallery>().saver().saveGifToGallery(
            gif, BtnDownloadPicture::kAlbum,
            board && !board->picture().empty() ? board->picture().pictureName : "picture");
    }
    show(saved ? "Saved!" : "Not saved", saved ? 1.f : 0.f);
    // A saved animation stays said; after a failure the button offers itself again.
    restoreAt_ = saved ? -1 : engine::Time::unscaledTime() + kResultSeconds;
}

void BtnSaveGif::update() {
    // A running job comes first, so a restoreAt_ left by an earlier failure cannot replace the
    // percentage; finished() sets it anew.
    if (job_) {
        const float f = job_->done.load();
        show(fmt::format("{}%", static_cast<int>(f * 100)), f);
    } else if (restoreAt_ >= 0 && engine::Time::unscaledTime() >= restoreAt_) {
        restoreAt_ = -1;
        show(kCaption, 0);
    }
}

void BtnSaveGif::show(const std::string& text, float fill) {
    if (caption) caption->setText(text);
    if (progress) progress->setFillAmount(fill);
}

void BtnSaveGif::onDestroy() {
    // The flag is raised before stop(), which waits for a running encode.
    if (job_) job_->cancel = true;
    worker_.stop();
}

}  // namespace hueworks
