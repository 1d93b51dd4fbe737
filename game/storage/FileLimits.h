#pragma once
// How much of each of the player's files is read, by kind. Past its limit (or when something other
// than a regular file is in its place) a file is damaged: it reads as absent, and the kinds the game
// rewrites whole are kept aside as <file>.corrupt so the next save starts it afresh and nothing is lost.
#include <cstddef>
#include <string>

#include "engine/io/FileSystem.h"

namespace hueworks::FileLimits {

// The largest picture the game plays, a side (PictureFile refuses larger ones).
inline constexpr int kPictureMaxSide = 512;

// "Settings", "Version", "SkillRemain": a few short lines.
inline constexpr engine::ReadLimit kSettings = engine::ReadLimit::own(std::size_t{4} << 10);
// An achievement record: a few numbers. A damaged record stays where it is, untouched (its reader's rule).
inline constexpr engine::ReadLimit kAchievementRecord = engine::ReadLimit::upTo(std::size_t{4} << 10);
// A coloring order: one index per cell of the largest picture, at most six digits and "\r\n" each.
inline constexpr engine::ReadLimit kColoringOrder =
    engine::ReadLimit::own(std::size_t{kPictureMaxSide} * kPictureMaxSide * 8);
// A list of picture names (finished, locked, unlocked, earned): thousands of short lines at most.
inline constexpr engine::ReadLimit kPictureList = engine::ReadLimit::own(std::size_t{1} << 20);
// The finished days: a date a line, eleven bytes, for every day of a century and more.
inline constexpr engine::ReadLimit kDayList = engine::ReadLimit::own(std::size_t{1} << 20);
// A picture or progress image, a PNG of at most kMaxSide a side (1 MB of pixels); a broken one stays
// where it is for its readers to replace or skip.
inline constexpr engine::ReadLimit kPictureImage = engine::ReadLimit::upTo(std::size_t{8} << 20);
// An image file to import: the largest photo or drawing a player would bring, never moved.
inline constexpr engine::ReadLimit kImportImage = engine::ReadLimit::upTo(std::size_t{64} << 20);

// Why a file read under limit gave nothing, in a sentence a player can read ("The file could not be found.").
std::string sentence(engine::ReadFailure failure, engine::ReadLimit limit);

}  // namespace hueworks::FileLimits
