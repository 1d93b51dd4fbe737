/*
 * Checks a picture library as a whole and returns the breaches as text lines, so that one run
 * reports them all. Pictures are first reduced to something comparable: their set of snapped
 * colours, a ShapePrint of region labels, or a hash of size and pixels. Scenes and shapes are
 * judged on snapped colours, while the hash takes the exact ones. Stored release lines depend on
 * pixelHash and on the text format shared by parseReleased and formatReleased; changing either
 * makes old entries stop matching.
 */
#include "tools/picturemaker/LibraryRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "game/picture/GridColor.h"

namespace hueworks::picturemaker {

namespace {

// Alike by the measure, different to a player.
const std::set<std::pair<std::string, std::string>> kDistinct{{"Alphabet/1_15", "Alphabet/1_17"}};

// Alpha is left out, so colours that differ only in alpha get the same key.
std::uint32_t key(Color32 c) {
    return static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

}  // namespace

// Both conditions must hold after snapping: of 400 cells, 130 white ones pass and 150 do not, and
// shades that snap together count as one colour.
bool isScene(const PixelImage& picture) {
    if (picture.empty()) return false;
    std::set<std::uint32_t> colours;
    std::size_t white = 0;
    for (const Color32& c : picture.pixels()) {
        const Color32 snapped = snapColor(c);
        if (isGridWhite(snapped))
            ++white;
        else
            colours.insert(key(snapped));
    }
    return white <= kMaxSceneWhite * static_cast<double>(picture.pixels().size()) &&
           static_cast<int>(colours.size()) >= kSceneColours;
}

ShapePrint::ShapePrint(const PixelImage& picture) : labels_(kSide * kSide), mirrored_(kSide * kSide) {
    // The box starts inside out, so the first painted pixel sets all four sides, and x1 stays -1
    // if there is none. In that case both prints keep their initial zeros.
    int x0 = picture.width(), y0 = picture.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!isGridWhite(snapColor(picture.at(x, y))))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return;  // nothing painted: one region
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::map<std::uint32_t, std::uint8_t> labels;
    for (int sy = 0; sy < kSide; ++sy)
        for (int sx = 0; sx < kSide; ++sx) {
            // The colour most of the cell's box has; a box smaller than a pixel takes the pixel.
            const int bx0 = x0 + sx * w / kSide, by0 = y0 + sy * h / kSide;
            // With w = 16 the first cell would run from 0 to 1 * 16 / 32 = 0 and hold no votes;
            // the lower limit of one pixel prevents that. With w = 64 each cell is two pixels
            // wide.
            const int bx1 = std::max(bx0 + 1, x0 + (sx + 1) * w / kSide),
                      by1 = std::max(by0 + 1, y0 + (sy + 1) * h / kSide);
            std::map<std::uint32_t, int> votes;
            for (int y = by0; y < by1; ++y)
                for (int x = bx0; x < bx1; ++x) ++votes[key(snapColor(picture.at(x, y)))];
            // On a tie the first entry wins, which in this map is the lowest colour key.
            const auto best = std::max_element(
                votes.begin(), votes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            // The number offered is the count of labels so far, and a known colour keeps its old
            // one: sky, sun, sky gives 0, 1, 0. Colours past the 256th share label 255, the most a
            // byte can hold.
            const std::uint8_t label =
                labels
                    .try_emplace(best->first,
                                 static_cast<std::uint8_t>(std::min<std::size_t>(labels.size(), 255)))
                    .first->second;
            labels_[static_cast<std::size_t>(sy) * kSide + sx] = label;
            // The mirrored labels are not renumbered by first appearance. That does no harm,
            // because agreement looks only at which cells share a label.
            mirrored_[static_cast<std::size_t>(sy) * kSide + (kSide - 1 - sx)] = label;
        }
}

// Compares two labelings through pairs of cells: how many pairs lie together in both, set against
// how many would by chance. Both vectors must have the same length. The label values themselves
// play no part, so a recoloured copy can still score 1.
double ShapePrint::agreement(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                             bool withBackground) {
    auto largest = [](const std::vector<std::uint8_t>& labels) {
        std::array<int, 256> sizes{};
        for (std::uint8_t l : labels) ++sizes[l];
        return static_cast<std::uint8_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    };
    // The background is taken to be the most frequent label of each print, the lowest one on a
    // tie.
    const std::uint8_t backA = largest(a), backB = largest(b);
    std::map<std::pair<int, int>, double> both;
    std::map<int, double> rows, columns;
    double cells = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only cells that are background in both are dropped; where a subject faces background,
        // the mismatch still counts.
        if (!withBackground && a[i] == backA && b[i] == backB) continue;
        ++both[{a[i], b[i]}], ++rows[a[i]], ++columns[b[i]], ++cells;
    }
    // Without two cells there are no pairs, and pairs(cells) would be a zero divisor below.
    if (cells < 2) return 1.0;
    auto pairs = [](double n) { return n * (n - 1) / 2; };
    double index = 0, sumRows = 0, sumColumns = 0;
    for (const auto& [cell, n] : both) index += pairs(n);
    for (const auto& [label, n] : rows) sumRows += pairs(n);
    for (const auto& [label, n] : columns) sumColumns += pairs(n);
    // For labels 0 0 1 1 against themselves, index, sumRows and sumColumns are 2 and pairs(4) is
    // 6, so expected is 0.67, most is 2 and the result 1. Against 0 1 0 1 index is 0 and the
    // result -0.5.
    const double expected = sumRows * sumColumns / pairs(cells);
    const double most = (sumRows + sumColumns) / 2;
    if (most == expected) return 1.0;  // both a single region
    return (index - expected) / (most - expected);
}

double ShapePrint::likeness(const ShapePrint& other) const {
    // Alike both over the whole grid and without the background they share: two subjects on one
    // plain background, or one layout of sky and ground, are not yet one shape.
    auto alike = [this](const std::vector<std::uint8_t>& b) {
        return std::min(agreement(labels_, b, true), agreement(labels_, b, false));
    };
    // Mirroring one side is enough, since mirroring both would pair up the same cells again.
    return std::max(alike(other.labels_), alike(other.mirrored_));
}

// Prints are made once, as each is compared with all the others. Each pair is visited once, and
// the later picture is named as the repeat. Every image pointer must be set.
std::vector<std::string> findRepeatedShapes(const std::vector<LibraryPicture>& pictures) {
    std::vector<ShapePrint> prints;
    prints.reserve(pictures.size());
    for (const LibraryPicture& p : pictures) prints.emplace_back(*p.image);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < prints.size(); ++i)
        for (std::size_t j = i + 1; j < prints.size(); ++j) {
            const double like = prints[i].likeness(prints[j]);
            // The list of exceptions holds a pair in one order only, while the pictures may come
            // in either, so both are looked up.
            if (like >= kSameShape && !kDistinct.count({pictures[i].id, pictures[j].id}) &&
                !kDistinct.count({pictures[j].id, pictures[i].id}))
                found.push_back(
                    fmt::format("{} repeats the shape of {} ({:.2f})", pictures[j].id, pictures[i].id, like));
        }
    return found;
}

// Multiplying instead of dividing keeps the shares exact: 7 pictures need 4 scenes, since 3 * 2 <
// 7, and 2 big ones, since 1 * 4 < 7. An empty category passes both tests but adds nothing to the
// total.
std::vector<std::string> checkCounts(const std::vector<CategoryCounts>& counts) {
    std::vector<std::string> errors;
    int total = 0;
    for (const CategoryCounts& c : counts) {
        total += c.pictures;
        if (c.scenes * 2 < c.pictures)
            errors.push_back(
                fmt::format("{}: {} scenes of {} pictures, at least half", c.category, c.scenes, c.pictures));
        if (c.big * 4 < c.pictures)
            errors.push_back(
                fmt::format("{}: {} of {} pictures 96 or more on the long side, at least a quarter",
                            c.category, c.big, c.pictures));
    }
    if (total < kLibraryPictures)
        errors.push_back(
            fmt::format("{} pictures in the tab categories, at least {}", total, kLibraryPictures));
    return errors;
}

std::uint64_t pixelHash(const PixelImage& picture) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    auto mix = [&h](std::uint64_t byte) { h = (h ^ byte) * 1099511628211ull; };
    // The size goes in first, so that the same run of pixels laid out 2×8 and 4×4 hashes
    // differently. Taking the bytes by shifts, lowest first, makes the hash independent of the
    // machine's byte order.
    for (int v : {picture.width(), picture.height()})
        for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint64_t>(v >> shift) & 0xff);
    for (const Color32& c : picture.pixels()) mix(c.r), mix(c.g), mix(c.b), mix(c.a);
    return h;
}

// A malformed line adds an error and is left out of the result, while the lines after it are still
// read.
std::vector<ReleasedPicture> parseReleased(const std::string& text, std::vector<std::string>& errors) {
    std::vector<ReleasedPicture> out;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        // A '#' starts a comment; without one find gives npos and the whole line is kept. Lines
        // with no words left are skipped without an error.
        std::istringstream words(raw.substr(0, raw.find('#')));
        ReleasedPicture p;
        std::string size, hash;
        if (!(words >> p.id)) continue;
        auto number = [](std::string_view text, int& out) {
            return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), out).ptr ==
                                        text.data() + text.size();
        };
        // "64x48" splits at the first x into 64 and 48. "64x48x2" fails, because the second part,
        // "48x2", is not a number to its end.
        const bool sized = words >> size && size.find('x') != std::string::npos &&
                           number(std::string_view(size).substr(0, size.find('x')), p.width) &&
                           number(std::string_view(size).substr(size.find('x') + 1), p.height);
        const bool hashed =
            words >> hash &&
            std::from_chars(hash.data(), hash.data() + hash.size(), p.hash, 16).ec == std::errc{};
        if (!sized || !hashed) {
            errors.push_back(fmt::format("line {}: expected Category/name WIDTHxHEIGHT HASH", lineNo));
            continue;
        }
        out.push_back(p);
    }
    return out;
}

// The hash is padded to 16 digits, so 255 is written as 00000000000000ff, and parseReleased reads
// it back as base 16.
std::string formatReleased(const ReleasedPicture& p) {
    return fmt::format("{} {}x{} {:016x}", p.id, p.width, p.height, p.hash);
}

std::vector<std::string> checkReleased(const std::vector<ReleasedPicture>& released,
                                       const std::vector<LibraryPicture>& shipped) {
    std::map<std::string, const PixelImage*> byId;
    // Only pointers are kept, so the images must outlive this call; if an id occurs twice, the
    // later picture is the one compared.
    for (const LibraryPicture& p : shipped) byId[p.id] = p.image;
    std::vector<std::string> errors;
    for (const ReleasedPicture& r : released) {
        const auto it = byId.find(r.id);
        if (it == byId.end()) continue;  // no longer shipped: players who have it keep their copy
        const PixelImage& now = *it->second;
        // Size is compared first for the clearer message; the hash, which also covers the size, is
        // needed only when the sizes agree.
        if (now.width() != r.width || now.height() != r.height)
            errors.push_back(
                fmt::format("{} was released {}x{} and is now {}x{}: a changed picture needs a new name",
                            r.id, r.width, r.height, now.width(), now.height()));
        else if (pixelHash(now) != r.hash)
            errors.push_back(fmt::format(
                "{} differs from the released picture: a changed picture needs a new name", r.id));
    }
    return errors;
}

}  // namespace hueworks::picturemaker
