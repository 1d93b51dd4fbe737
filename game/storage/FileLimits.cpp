/*
 * Turns the reason a read failed into one sentence for the player; a reason without wording of its
 * own gets the general one at the end.
 */
#include "game/storage/FileLimits.h"

#include <fmt/format.h>

namespace hueworks {

std::string FileLimits::sentence(engine::ReadFailure failure, engine::ReadLimit limit) {
    using engine::ReadFailure;
    switch (failure) {
        case ReadFailure::Missing:
            return "The file could not be found.";
        case ReadFailure::Folder:
            return "This is a folder, not a file.";
        case ReadFailure::NotAFile:
            return "This is not a file that can be read (a pipe or a device).";
        case ReadFailure::LinkLoop:
            return "The file's links lead round in a loop.";
        case ReadFailure::TooLarge:
            // Rounds up to whole megabytes, so a 4 KB limit reads as 1 MB and not 0, while 64 MB
            // stays 64.
            return fmt::format("The file is larger than {} MB.", (limit.maxBytes + (1 << 20) - 1) >> 20);
        case ReadFailure::Unreadable:
            break;
    }
    return "The file could not be read.";
}

}  // namespace hueworks
