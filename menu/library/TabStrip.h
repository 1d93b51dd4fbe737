#pragma once
// Builds the library's category tab strip: "LibraryHeaderLocation" along the top of the library
// screen with its "Viewport" (masked, scrolling sideways) and "Content" (the tabs' container), the
// faded edges "FadeStart" and "FadeEnd", and the arrows "prevTabsBtn" and "nextTabsBtn".
namespace engine {
class RectTransform;
}

namespace hueworks {

class Library;

namespace TabStrip {
engine::RectTransform* build(engine::RectTransform* libraryRoot, Library* library);
}

}  // namespace hueworks
