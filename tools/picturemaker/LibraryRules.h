#pragma once
// Rules over the library as a whole: how many pictures each tab category holds, how many of them
// are scenes and how many are big, that no picture repeats another's shape, and that a picture
// shipped under a released name still has the pixels players started painting.
#include <cstdint>
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

inline constexpr int kLibraryPictures = 420;    // across the tab categories
inline constexpr double kMaxSceneWhite = 0.35;  // a scene's share of white cells, at most
inline constexpr int kSceneColours = 6;         // a scene's colours besides white, at least
inline constexpr double kSameShape = 0.66;      // shape likeness from which two pictures repeat

// A subject in a setting: the cells are mostly coloured (sky, ground, a room, a pattern) and the
// picture has enough colours to be more than a silhouette.
bool isScene(const PixelImage& picture);

// The picture's shape with its colours left out: the painted part cut to a small square grid of
// region labels (each cell the colour most of its box has), numbered by first appearance, so that
// a copy at another size or in other colours gives the same print.
class ShapePrint {
public:
    static constexpr int kSide = 32;

    explicit ShapePrint(const PixelImage& picture);
    // How far the two pictures cut the grid into the same regions, corrected for chance (the
    // adjusted Rand index), over all cells and again without the cells that are background in both:
    // 1 for the same shape, near 0 for unrelated ones. A mirror image counts as the same shape.
    double likeness(const ShapePrint& other) const;

private:
    static double agreement(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                            bool withBackground);

    std::vector<std::uint8_t> labels_, mirrored_;  // kSide² region labels, row by row
};

struct LibraryPicture {
    std::string id;  // Category/name
    const PixelImage* image = nullptr;
};

// Each pair whose shapes repeat, as "A repeats the shape of B (likeness)". Pairs looked at and
// found to be different pictures (O and Q) are let through.
std::vector<std::string> findRepeatedShapes(const std::vector<LibraryPicture>& pictures);

struct CategoryCounts {
    std::string category;
    int pictures = 0, scenes = 0, big = 0, locked = 0;
};
// Counts every tab category and the library must reach: half of each category scenes, a quarter
// big, kLibraryPictures in all.
std::vector<std::string> checkCounts(const std::vector<CategoryCounts>& counts);

// Released pictures, one a line: "Category/name WIDTHxHEIGHT HASH" (HASH of the pixels, hex).
struct ReleasedPicture {
    std::string id;
    int width = 0, height = 0;
    std::uint64_t hash = 0;
};
std::uint64_t pixelHash(const PixelImage& picture);
std::vector<ReleasedPicture> parseReleased(const std::string& text, std::vector<std::string>& errors);
std::string formatReleased(const ReleasedPicture& picture);
// A picture shipped under a released name keeps that picture's size and pixels.
std::vector<std::string> checkReleased(const std::vector<ReleasedPicture>& released,
                                       const std::vector<LibraryPicture>& shipped);

}  // namespace hueworks::picturemaker
