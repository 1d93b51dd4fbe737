#pragma once
// One category tab above the library pages: selects its page when tapped; pink while selected.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hueworks {

class Library;

class LibraryHeaderBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    int index = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<Library> library;

    void changeToDefault();
    void changeToPink();

protected:
    void start() override;
};

}  // namespace hueworks
