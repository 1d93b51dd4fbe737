#pragma once
// A category's lock files, "RewardPicture/Locked" and "RewardPicture/Unlocked" under its progress
// folder: a picture is locked while it is a line of the first and not of the second. An unlock appends
// the picture to the second file, keeping every earlier line, as a rewarded unlock does.
#include <string>

namespace hueworks {

class PictureLocks {
public:
    static bool isLocked(const std::string& progressFolder, const std::string& pictureName);
    // True once the picture is a line of the Unlocked file (false, logged, when it cannot be written).
    static bool unlock(const std::string& progressFolder, const std::string& pictureName);
};

}  // namespace hueworks
