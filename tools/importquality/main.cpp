// importquality: how well photos become pictures. For each photo it converts at the given grid and
// colour count and compares the picture with the photo scaled down by area (mean and 95th-percentile
// CIEDE2000), and with what pngquant makes of that same scaled photo at the same count, both snapped to
// the 11-level grid. It also counts the palette entries, the cells in specks (islands of one or two
// cells, edge neighbours) and the photo's border cells turned white. --sheet writes each comparison as a
// PNG: the scaled photo, the picture, pngquant's.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngCodec.h"
#include "game/picture/ColorQuantizer.h"
#include "game/picture/GridColor.h"
#include "game/picture/ImageToPicture.h"
#include "game/picture/LabColor.h"
#include "game/picture/SmallRegions.h"

// POSIX leaves this declaration to the program. It is handed to the spawned pngquant so that the
// child gets the same environment.
extern char** environ;

using namespace hueworks;
namespace fs = std::filesystem;

namespace {

// The command line parser writes straight into these fields, so the values here are the defaults
// for options left out. An empty sheets folder means no comparison PNGs.
struct Options {
    int grid = 64, colours = 16;
    std::string detail = "normal";
    std::string pngquant = "pngquant";
    std::string sheets;
    bool dither = false, curve = false;
    std::vector<std::string> photos;
};

// How far one picture lies from the scaled photo. speckShare is a fraction from 0 to 1 and becomes
// a percentage only when printed. The zeros stay in place when pngquant gives no result.
struct Scores {
    double meanDe = 0, p95De = 0, speckShare = 0;
    int colours = 0;
};

// Gives nullopt both when the file can't be read and when it can't be decoded; a failed decode
// also prints its reason.
std::optional<PixelImage> readImage(const std::string& path) {
    const auto bytes = engine::FileSystem::readAllBytes(path);
    if (!bytes) return std::nullopt;
    engine::ImageDecoder::Failure why;
    auto decoded = engine::ImageDecoder::decode(*bytes, {}, &why);
    if (!decoded) {
        fmt::print(stderr, "{}: {} ({})\n", path, why.message(), why.detail);
        return std::nullopt;
    }
    PixelImage image(decoded->width, decoded->height);
    // The decoder's buffer replaces the one just allocated, so it has to hold width times height
    // pixels in the same row order.
    image.pixels() = std::move(decoded->pixels);
    return image;
}

bool writePng(const std::string& path, const PixelImage& image) {
    // An empty result from the encoder counts as failure, so no empty file is written.
    const auto bytes = engine::PngCodec::encode(image.width(), image.height(), image.pixels().data());
    return !bytes.empty() && engine::FileSystem::writeAllBytes(path, bytes);
}

// Compares cell by cell by index, so both images must have the same size and at least one cell.
// The colour count comes from the caller because it covers the whole picture, frame included,
// while the cells here are just the photo's area.
Scores score(const PixelImage& reference, const PixelImage& cells, int colours) {
    std::vector<double> de;
    for (std::size_t i = 0; i < reference.pixels().size(); ++i)
        de.push_back(ciede2000(toLab(reference.pixels()[i]), toLab(cells.pixels()[i])));
    Scores s;
    for (double d : de) s.meanDe += d / static_cast<double>(de.size());
    std::sort(de.begin(), de.end());
    // Depends on the sort above. With 200 cells the index is 190, the 191st smallest difference.
    s.p95De = de[std::min(de.size() - 1, de.size() * 95 / 100)];
    // This is the share of cells that lie in specks, not the number of specks.
    s.speckShare = static_cast<double>(cellsInSmallRegions(cells, 3)) / static_cast<double>(de.size());
    s.colours = colours;
    return s;
}

// pngquant picks its colours freely, so its result is moved onto the game's colour grid before
// scoring. Colours can merge on the way, which is why they are counted after this step.
PixelImage snapped(const PixelImage& image) {
    PixelImage out = image;
    for (Color32& c : out.pixels()) c = snapColor(c);
    return out;
}

// Packs red, green and blue into one number, 204, 102, 51 becoming 0xCC6633, and leaves alpha out.
// The sort is needed because unique drops only equal neighbours.
int distinctColours(const PixelImage& image) {
    std::vector<std::uint32_t> keys;
    for (const Color32& c : image.pixels())
        keys.push_back((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
    std::sort(keys.begin(), keys.end());
    return static_cast<int>(std::unique(keys.begin(), keys.end()) - keys.begin());
}

// pngquant's picture of the scaled photo at the same count, by default without dithering (a cell takes
// one colour, and dithering only adds to each cell's error).
std::optional<PixelImage> pngquantOf(const Options& o, const PixelImage& reference, const fs::path& work) {
    // Both file names are reused for each photo, so --force is needed to let pngquant overwrite
    // the previous output.
    const std::string in = (work / "in.png").string(), out = (work / "out.png").string();
    if (!writePng(in, reference)) return std::nullopt;
    std::vector<std::string> args{o.pngquant, "--force", "--speed", "1", "--output", out};
    if (!o.dither) args.push_back("--nofs");
    args.insert(args.end(), {std::to_string(o.colours), "--", in});
    // These pointers lead into the strings of args, which must not change or go away until the
    // spawn is done. The null at the end marks where the list stops.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Looks the program up on PATH and passes the arguments without a shell, so spaces in paths
    // need no quoting. Errors come back as a nonzero return value.
    if (posix_spawnp(&pid, o.pngquant.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    // The exit code has meaning only after a normal exit, hence the order of the tests. Leaving
    // here on failure also keeps an earlier photo's out.png from being taken for this one's.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return readImage(out);
}

// The picture (frame included), the scaled photo and pngquant's, side by side, each cell 6 pixels.
void writeSheet(const std::string& path, const ConvertedPicture& ours, const PixelImage& reference,
                const PixelImage* theirs) {
    // Three panels with a gap before, between and after them. For a picture 64 cells wide the
    // panels start at 12, 408 and 804, and the sheet is 1200 pixels wide.
    constexpr int kScale = 6, kGap = 12;
    const int w = ours.picture.width(), h = ours.picture.height();
    PixelImage sheet(3 * w * kScale + 4 * kGap, h * kScale + 2 * kGap, Color32{235, 235, 235, 255});
    auto put = [&](const PixelImage& image, int panel, int dx, int dy) {
        const PixelImage big = image.upscaled(kScale);
        sheet.blendOver(big, kGap + panel * (w * kScale + kGap) + dx * kScale, kGap + dy * kScale);
    };
    // The scaled photo and pngquant's version have no frame, so they are shifted by the photo's
    // place in the picture and the same cell sits at the same spot in each panel. Without a
    // pngquant result the third panel stays grey.
    put(reference, 0, ours.photo.x, ours.photo.y);
    put(ours.picture, 1, 0, 0);
    if (theirs) put(*theirs, 2, ours.photo.x, ours.photo.y);
    writePng(path, sheet);
}

// Handles the photos one after another, prints a row for each and the worst values at the end. A
// photo that can't be read or converted is skipped and makes the exit code 1; a failed pngquant
// run does not.
int run(const Options& o) {
    const fs::path work = fs::temp_directory_path() / fmt::format("importquality-{}", ::getpid());
    fs::create_directories(work);
    if (!o.sheets.empty()) fs::create_directories(o.sheets);
    fmt::print("{:<22} {:>7} {:>5} {:>6} {:>6} {:>6} {:>7} | {:>5} {:>6} {:>6} {:>7} | {:>5} {:>5}\n",
               "photo", "size", "cols", "meanDE", "p95DE", "specks", "border", "pq", "meanDE", "p95DE",
               "specks", "ratio", "rec");
    double worstRatio = 0, worstSpecks = 0;
    int failures = 0;
    for (const std::string& path : o.photos) {
        const auto source = readImage(path);
        if (!source) {
            ++failures;
            continue;
        }
        // The detail is dereferenced unchecked, which relies on main letting just the three known
        // words through.
        const ImportSettings settings{o.grid, o.colours, *parseDetail(o.detail)};
        // The clock covers the conversion alone, not the decoding before it or the scoring after
        // it.
        const auto started = std::chrono::steady_clock::now();
        const ConvertedPicture ours = ImageToPicture::convert(*source, settings);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (!ours.ok()) {
            fmt::print(stderr, "{}: no picture\n", path);
            ++failures;
            continue;
        }
        const PhotoArea& a = ours.photo;
        // The photo is scaled to exactly the area it takes up in the picture, and the picture is
        // cropped to that area, so score gets two images of equal size.
        const PixelImage reference = ImageToPicture::onWhite(resampleArea(*source, a.width, a.height));
        const PixelImage cells = ours.picture.cropped(a.x, a.y, a.width, a.height);
        int whitened = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                // Looks at the outermost cells of the photo's area and counts those that are white
                // in the picture though the scaled photo has another colour there.
                const bool ring = x == 0 || y == 0 || x == a.width - 1 || y == a.height - 1;
                whitened += ring && isGridWhite(cells.at(x, y)) && !isGridWhite(reference.at(x, y)) ? 1 : 0;
            }
        const Scores s = score(reference, cells, distinctColours(ours.picture));
        const auto quantized = pngquantOf(o, reference, work);
        Scores q;
        if (quantized) q = score(reference, snapped(*quantized), distinctColours(snapped(*quantized)));
        // Below 1 the picture is closer to the photo than pngquant's: a mean of 3 against 2 gives
        // 1.5. Without a pngquant mean to divide by the ratio is 0, which can't raise the worst
        // value.
        const double ratio = q.meanDe > 0 ? s.meanDe / q.meanDe : 0;
        worstRatio = std::max(worstRatio, ratio), worstSpecks = std::max(worstSpecks, s.speckShare);
        fmt::print(
            "{:<22} {:>3}x{:<3} {:>5} {:>6.2f} {:>6.1f} {:>5.1f}% {:>7} | {:>5} {:>6.2f} {:>6.1f} {:>6.1f}% "
            "| "
            "{:>5.2f} {:>5}  {:.1f} ms\n",
            fs::path(path).filename().string().substr(0, 22), ours.picture.width(), ours.picture.height(),
            s.colours, s.meanDe, s.p95De, 100 * s.speckShare, whitened, q.colours, q.meanDe, q.p95De,
            100 * q.speckShare, ratio, ImageToPicture::recommendedColours(*source), ms);
        if (o.curve) {
            int w = 0, h = 0;
            // The curve is measured at a fixed 64 cells, so it does not follow --grid.
            ImageToPicture::pictureSize(source->width(), source->height(), 64, w, h);
            const auto errors = ColorQuantizer::errorByCount(
                ImageToPicture::onWhite(resampleArea(*source, w, h)), ImportSettings::kMaxColours);
            std::string line = "    error by count from 2:";
            for (float e : errors) line += fmt::format(" {:.1f}", e);
            fmt::print("{}\n", line);
        }
        if (!o.sheets.empty())
            writeSheet((fs::path(o.sheets) / (fs::path(path).stem().string() + ".png")).string(), ours,
                       reference, quantized ? &*quantized : nullptr);
    }
    fmt::print("worst: {:.2f}x pngquant's mean CIEDE2000, {:.1f}% of cells in specks\n", worstRatio,
               100 * worstSpecks);
    fs::remove_all(work);
    return failures ? 1 : 0;
}

}  // namespace

// The macro returns from main on bad arguments or --help, so run sees only values that passed the
// checks above.
int main(int argc, char** argv) {
    Options o;
    CLI::App app{"importquality: photos as pictures, against pngquant"};
    app.add_option("--grid", o.grid, "cells along the long side")->check(CLI::Range(16, 256));
    app.add_option("--colours", o.colours, "palette entries, white included")->check(CLI::Range(2, 24));
    app.add_option("--detail", o.detail, "smooth, normal or fine")
        ->check(CLI::IsMember({"smooth", "normal", "fine"}));
    app.add_option("--pngquant", o.pngquant, "the pngquant program");
    app.add_flag("--curve", o.curve,
                 "print each photo's mean error by colour count, which the recommendation reads");
    app.add_flag("--dither", o.dither, "let pngquant dither (its default)");
    app.add_option("--sheet", o.sheets, "folder for the side-by-side PNGs");
    app.add_option("photos", o.photos, "image files")->required();
    CLI11_PARSE(app, argc, argv);
    return run(o);
}
