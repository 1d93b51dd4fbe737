#pragma once
// One category tab above the library pages: selects its page when tapped; pink while selected, in the
// theme's colours (again at once when night mode changes).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hueworks {

class Library;

class LibraryHeaderBtn : public engine::Behaviour, public DisplaySettingsListener {
public:
    engine::Ref<engine::Text> text;
    int index = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<Library> library;

    void changeToDefault();
    void changeToPink();
    void displaySettingsChanged(const DisplaySettings&) override {
        selected_ ? changeToPink() : changeToDefault();
    }

protected:
    void start() override;

private:
    bool selected_ = false;
};

}  // namespace hueworks
