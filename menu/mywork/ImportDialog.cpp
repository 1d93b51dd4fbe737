/*
 * Turns an image file into a colouring picture, with the reading and converting done on a worker
 * thread and the widgets touched on the main thread. A path enters through openFile, comes back
 * decoded in showSource, and from then on a settings change runs through changed, convert and
 * showResult. Three members tie the threads together: working_ marks a job in flight, dirty_ a
 * change that arrived meanwhile, and generation_ tells the callbacks of an abandoned request from
 * those of the current one. create saves the picture shown and hands it to the opener.
 */
#include "menu/mywork/ImportDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/storage/GameManager.h"
#include "game/storage/ImageImport.h"
#include "game/storage/MyPictures.h"
#include "game/storage/PictureOpener.h"
#include "game/theme/ThemeColor.h"

namespace hueworks {

// What the worker makes of a file once: the pixels, the view of them beside the result, the advice.
struct ImportDialog::Source {
    PixelImage image, preview;
    int recommended = ImportSettings::kDefaultColours;
};

namespace {

constexpr int kPreviewSide = 256;  // the original is shown at most this many texels across

std::shared_ptr<engine::Sprite> spriteOf(const PixelImage& image) {
    auto texture = std::make_shared<engine::Texture2D>(image.width(), image.height());
    // Textures keep their rows bottom to top.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) texture->setPixel(x, image.height() - 1 - y, image.at(x, y));
    // Point filtering keeps the cells of a small picture sharp when it is enlarged; smoothing
    // would blend neighbouring colours.
    texture->filterMode = engine::FilterMode::Point;
    return engine::Sprite::create(
        texture, {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())}, {0.5f, 0.5f});
}

// A null image also makes the widget transparent, so no blank white box stands where a picture
// would be.
void show(const engine::Ref<engine::Image>& widget, const PixelImage* image) {
    if (!widget) return;
    widget->setSprite(image && !image->empty() ? spriteOf(*image) : nullptr);
    widget->setColor(image ? engine::Color::white() : engine::Color::clear());
}

}  // namespace

bool ImportDialog::isOpen() const {
    return window && window->activeSelf();
}

void ImportDialog::start() {
    // A file dropped while a picture was being coloured came home with the player.
    if (GameManager* gm = GameManager::instance.get(); gm && !gm->pendingImport.empty()) {
        // Cleared after the call, because openFile takes a reference to this very string and
        // copies it into the job.
        openFile(gm->pendingImport);
        gm->pendingImport.clear();
    }
}

void ImportDialog::update() {
    // A file dropped on the window while the home screen shows opens here.
    const auto& drops = engine::Input::droppedFiles();
    // When several files are dropped at once, the last one is opened.
    if (!drops.empty()) openFile(drops.back());
}

void ImportDialog::openFile(const std::string& path) {
    if (window) window->setActive(true);
    // Dropping picture_ makes ready() false, so the say() below switches Create off even though
    // working_ is not set yet.
    source_.reset(), picture_.reset(), created_.clear();
    recommended_ = 0;
    show(original, nullptr), show(result, nullptr);
    showSettings();
    say("Reading the image...");
    // Callbacks compare their number with this one, so a slow first file cannot replace a second
    // one opened after it.
    const int generation = ++generation_;
    working_ = true, dirty_ = false;
    engine::MainThreadQueue& main = engine::Engine::current().mainThread();
    engine::Ref<ImportDialog> self(this);
    worker_.post([path, generation, self, &main, worker = &worker_] {
        std::string error;
        std::shared_ptr<Source> source;
        ImageNeeds needs;
        needs.stop = [worker] { return worker->stopping(); };  // a quit does not wait for the decode
        if (auto image = ImageImport::readImage(path, error, needs)) {
            source = std::make_shared<Source>();
            source->image = std::move(*image);
            source->preview = ImageToPicture::fitted(source->image, kPreviewSide, kPreviewSide);
            source->recommended = ImageToPicture::recommendedColours(source->image);
        }
        main.post([self, generation, source, error] {
            // The number is checked before working_ is cleared: a stale callback must not mark the
            // newer request as finished.
            if (!self || self->generation_ != generation) return;
            self->working_ = false;
            if (!source) return self->say(error);
            self->showSource(source);
        });
    });
}

void ImportDialog::showSource(std::shared_ptr<const Source> source) {
    source_ = std::move(source);
    show(original, &source_->preview);
    // A new image starts from the colour count it is judged to need.
    recommended_ = source_->recommended;
    // The grid size and the detail carry over from the image before.
    settings_.colours = recommended_;
    showSettings();
    changed();
}

// The accepted value is written back to the slider, so the handle ends where the setting does even
// if clamped() changed it.
void ImportDialog::setGrid(int grid) {
    settings_.grid = grid;
    settings_ = settings_.clamped();
    showSettings();
    changed();
}

void ImportDialog::setColours(int colours) {
    // Raised to the minimum first, so clamped() is not given a smaller count when the minus button
    // is pressed at the lowest one.
    settings_.colours = std::max(colours, ImportSettings::kMinColours);
    settings_ = settings_.clamped();
    showSettings();
    changed();
}

void ImportDialog::setDetail(ImportDetail detail) {
    settings_.detail = detail;
    showSettings();
    changed();
}

void ImportDialog::changed() {
    // A rerun caused by dirty_ calls convert directly and leaves this time alone, so the delay
    // logged in showResult counts from the newest change.
    changedAt_ = std::chrono::steady_clock::now();
    convert();
}

// Keeps one conversion in flight and merges the changes made meanwhile. If a job for grid 48 runs
// while the slider passes 49, 50 and 51, dirty_ is set three times but one more job follows, for
// 51.
void ImportDialog::convert() {
    // Changes made while the file is still being read need no flag: showSource calls changed,
    // which picks up the settings of that moment.
    if (!source_) return;
    if (working_) {
        dirty_ = true;  // converted again with the newest settings once the running one is back
        return;
    }
    working_ = true, dirty_ = false;
    if (!picture_) say("Making the picture...");  // a shown result stays until the next one replaces it
    // Set by hand because say(), which refreshes the button, is skipped while an older result
    // stays on screen.
    if (createBtn) createBtn->setInteractable(false);
    const int generation = generation_;
    engine::MainThreadQueue& main = engine::Engine::current().mainThread();
    engine::Ref<ImportDialog> self(this);
    // The job holds its own copy of the settings and a share of the source, so later slider moves
    // or another openFile cannot alter what it works on.
    worker_.post([source = source_, settings = settings_, generation, self, &main] {
        std::string error;
        PixelImage picture = ImageImport::convert(source->image, settings, error);
        auto shared = picture.empty() ? nullptr : std::make_shared<const PixelImage>(std::move(picture));
        main.post([self, generation, shared, error] {
            if (!self || self->generation_ != generation) return;
            self->working_ = false;
            // An outdated result is dropped unseen. working_ has to be false by now, or convert
            // would merely set dirty_ again and start nothing.
            if (self->dirty_) return self->convert();
            self->showResult(shared, error);
        });
    });
}

void ImportDialog::showResult(std::shared_ptr<const PixelImage> picture, const std::string& error) {
    picture_ = std::move(picture);
    show(result, picture_.get());
    engine::Log::debug(
        "import: preview shown {:.0f} ms after the change",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - changedAt_).count());
    if (!picture_) return say(error);
    say(fmt::format("{} x {} cells", picture_->width(), picture_->height()));
}

void ImportDialog::showSettings() {
    // Setting the value with notification would call the slider's listener, which leads back to
    // setGrid and starts another conversion.
    if (gridSlider) gridSlider->setValueWithoutNotify(static_cast<float>(settings_.grid));
    if (coloursSlider) coloursSlider->setValueWithoutNotify(static_cast<float>(settings_.colours));
    if (gridValue) gridValue->setText(std::to_string(settings_.grid));
    if (coloursValue) coloursValue->setText(std::to_string(settings_.colours));
    if (coloursAdvice)
        coloursAdvice->setText(recommended_ > 0 ? fmt::format("Recommended: {}", recommended_) : "");
    for (std::size_t i = 0; i < detailBtns.size(); ++i)
        if (detailBtns[i]) {
            // The button's index is compared with the enum's number, so detailBtns must stay in
            // the order of ImportDetail's values.
            const bool chosen = static_cast<int>(i) == static_cast<int>(settings_.detail);
            ThemeColor::bind(detailBtns[i]->gameObject()->getComponent<engine::Image>(),
                             chosen ? UiRole::AccentFill : UiRole::Quiet);
            if (auto* caption = detailBtns[i]->gameObject()->getComponentInChildren<engine::Text>())
                ThemeColor::bind(caption, chosen ? UiRole::OnAccent : UiRole::Ink);
        }
}

// Also refreshes Create from ready(), so picture_ and the flags must be up to date before this is
// called.
void ImportDialog::say(const std::string& text) {
    if (message) message->setText(text);
    if (createBtn) createBtn->setInteractable(ready());
}

void ImportDialog::create() {
    if (!ready()) return;
    std::string error;
    created_ = ImageImport::add(*picture_, error);
    // A failed save leaves the dialog open with the picture still held, so Create can be pressed
    // again.
    if (created_.empty()) return say(error);
    if (window) window->setActive(false);
    PictureOpener::open(MyPictures::kCategory, created_);
}

void ImportDialog::cancel() {
    ++generation_;  // whatever is still running is dropped
    // The dropped callback returns before clearing working_, so without this settled() would stay
    // false after a cancel.
    working_ = dirty_ = false;
    if (window) window->setActive(false);
}

void ImportDialog::onDestroy() {
    ++generation_;
    worker_.stop();
}

}  // namespace hueworks
