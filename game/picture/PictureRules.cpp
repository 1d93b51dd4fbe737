/*
 * Checks pictures, their names, a whole category, its lock list and the tutorial picture against
 * fixed rules. The check functions return their findings as texts, an empty list meaning that the
 * rules hold, and mostly carry on after a finding so that one run shows several. They stop early
 * only where later steps would need cells that are not there. The tutorial check builds on the
 * general picture check, and the category check on the name parser.
 */
#include "game/picture/PictureRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/io/NumberText.h"
#include "game/picture/GridColor.h"
#include "game/picture/PixelGrid.h"

namespace hueworks {

namespace {

// A part of a picture name: one to three digits, no sign or blank, above 0.
bool parseNumber(const std::string& text, int& out) {
    // The digits are tested here first: "12" passes and "007" counts as 7, while "+1", "1000" and
    // "0" fail.
    const bool digits = !text.empty() && text.size() <= 3 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && engine::parseNumber(text, out) && out > 0;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size(), so text ending in a newline yields a last empty line:
    // "a\nb\n" gives "a", "b" and "".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> checkPicture(const PixelImage& image) {
    std::vector<std::string> errors;
    if (image.empty()) return {"the image is empty"};
    int offGrid = 0, translucent = 0;
    for (const Color32& c : image.pixels()) {
        // Alpha is set to 255 for this test so that a translucent pixel on the grid is reported
        // only once, by the count below.
        offGrid += isOnGrid(Color32{c.r, c.g, c.b, 255}) ? 0 : 1;
        translucent += c.a == 255 ? 0 : 1;
    }
    if (offGrid) errors.push_back(fmt::format("{} pixels are off the 11-level grid", offGrid));
    if (translucent) errors.push_back(fmt::format("{} pixels are not fully opaque", translucent));
    // The palette as the game numbers it: white first even when the top-right pixel is not.
    const PixelGrid grid = PixelGrid::fromImage(image);
    if (!isGridWhite(image.at(image.width() - 1, 0))) errors.push_back("the top-right pixel is not white");
    if (grid.listColor.size() > static_cast<std::size_t>(kMaxPaletteEntries))
        errors.push_back(
            fmt::format("{} palette entries, at most {}", grid.listColor.size(), kMaxPaletteEntries));
    if (grid.listPixelColor.empty()) errors.push_back("nothing to paint: every cell is white");
    return errors;
}

bool parsePictureName(const std::string& name, int& group, int& number) {
    // The split is at the first underscore: "3_12" gives 3 and 12, while "1_2_3" fails because
    // "2_3" is not all digits. When the second part fails, group may already have been written.
    const std::size_t cut = name.find('_');
    if (cut == std::string::npos) return false;
    return parseNumber(name.substr(0, cut), group) && parseNumber(name.substr(cut + 1), number);
}

std::vector<std::string> checkCategory(const std::vector<PictureInfo>& pictures) {
    std::vector<std::string> errors;
    std::set<int> groups;
    int large = 0, full = 0, big = 0;
    bool hasFirst = false;
    for (const PictureInfo& p : pictures) {
        int group = 0, number = 0;
        if (!parsePictureName(p.name, group, number)) errors.push_back("bad picture name " + p.name);
        groups.insert(group);
        hasFirst = hasFirst || p.name == "1_1";
        // The three counts are independent, so one picture can add to more than one of them.
        large += p.width >= kLargeWidth ? 1 : 0;
        full += p.width == 64 && p.height == 64 ? 1 : 0;
        big += std::max(p.width, p.height) >= kBigSide ? 1 : 0;
        if (std::max(p.width, p.height) > kMaxShippedSide)
            errors.push_back(
                fmt::format("{} is {}x{}, longer than {}", p.name, p.width, p.height, kMaxShippedSide));
    }
    // The rules from here on concern the category as a whole and need the finished totals.
    if (!hasFirst) errors.push_back("no picture 1_1");
    if (pictures.size() < 24) errors.push_back(fmt::format("{} pictures, at least 24", pictures.size()));
    if (groups.size() < 2) errors.push_back("fewer than two groups");
    if (large < 3)
        errors.push_back(fmt::format("{} pictures {} pixels wide or more, at least 3", large, kLargeWidth));
    if (full < 1) errors.push_back("no 64x64 picture");
    if (big < kBigPerCategory)
        errors.push_back(fmt::format("{} pictures {} or more on the long side, at least {}", big, kBigSide,
                                     kBigPerCategory));
    return errors;
}

std::vector<std::string> checkLockedList(const std::string& text, const std::vector<PictureInfo>& pictures) {
    std::vector<std::string> errors;
    if (text.find('\r') != std::string::npos) errors.push_back("the lock list has \\r characters");
    // The test for empty text must come first, since back() needs at least one character.
    if (text.empty() || text.back() != '\n') errors.push_back("the lock list does not end with \\n");
    std::vector<std::string> lines = splitLines(text);
    // Drops only the empty piece after the final newline; a blank line elsewhere stays and is
    // reported as naming no picture.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::set<std::string> seen;
    for (const std::string& line : lines) {
        const bool known = std::any_of(pictures.begin(), pictures.end(),
                                       [&](const PictureInfo& p) { return p.name == line; });
        if (!known) errors.push_back("the lock list names no picture: '" + line + "'");
        if (line == "1_1") errors.push_back("1_1 is locked");
        // A set keeps one copy of each line, so repeats are reported but do not raise the locked
        // count below.
        if (!seen.insert(line).second) errors.push_back("the lock list repeats " + line);
    }
    const std::size_t n = pictures.size();
    // Accepts from a fifth to a third of the pictures, multiplying to avoid rounding in a
    // division. For 24 pictures that is 5 to 8: 4 * 5 = 20 is below 24, and 9 * 3 = 27 is above
    // it.
    if (seen.size() * 5 < n || seen.size() * 3 > n)
        errors.push_back(fmt::format("{} of {} pictures locked, about one in four expected", seen.size(), n));
    return errors;
}

std::vector<std::string> checkTutorialPicture(const PixelImage& image) {
    std::vector<std::string> errors = checkPicture(image);
    if (image.width() < 28) errors.push_back("narrower than 28 pixels: the first pan cannot be reached");
    // The checks below read cells 434 and 734 by index, so at least 735 cells must exist before
    // they run.
    if (image.width() * image.height() <= 734) {
        errors.push_back("fewer than 735 cells");
        return errors;
    }
    const PixelGrid grid = PixelGrid::fromImage(image);
    // The list includes white, so five colours to paint make six entries.
    if (grid.listColor.size() < 6) errors.push_back("fewer than five colours besides white");
    if (grid.colorIds[734] != 5)
        errors.push_back(fmt::format("cell 734 has palette index {}, not 5", grid.colorIds[734]));
    // This palette index selects the total for the whole colour, which must reach 80 cells; the
    // patch test that follows concerns the area around cell 434 and asks for 40.
    const int bombed = grid.colorIds[434];
    if (grid.isWhiteCell(434)) errors.push_back("cell 434 is white");
    if (grid.listColorRemaining[bombed] < 80)
        errors.push_back("the colour of cell 434 has fewer than 80 cells");
    if (grid.patchSize(434) < 40) errors.push_back("cell 434 is not inside a patch of 40 cells or more");
    return errors;
}

}  // namespace hueworks
