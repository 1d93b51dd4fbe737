#pragma once
// How many pictures the player has finished, as the achievements record it, for the play analytics.
namespace hueworks {

class FinishedPictures {
public:
    virtual ~FinishedPictures() = default;
    // 0 while there is no record.
    virtual int finishedPictureCount() const = 0;
};

}  // namespace hueworks
