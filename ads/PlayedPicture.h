#pragma once
// The picture being played, as the ads' parameters name it; the game's manager implements it.
#include <string>

namespace hueworks {

class PlayedPicture {
public:
    virtual ~PlayedPicture() = default;
    // category + "_" + picture name.
    virtual std::string playedPictureId() const = 0;
};

}  // namespace hueworks
