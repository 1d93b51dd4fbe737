#pragma once
// The steps of the guided first picture, in the order they run; none = the guide has not started.
namespace hueworks {

enum class Tutorial : int {
    none = 0,
    drag = 1,
    zoomIn = 2,
    zoomOut = 3,
    coloring1 = 4,
    coloring2 = 5,
    coloring3 = 6,
    coloring4 = 7,
    usingItems1 = 8,
    usingItems2 = 9,
};

}  // namespace hueworks
