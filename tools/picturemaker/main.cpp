// picturemaker: builds the shipped pictures from the list file, their contact sheets, checks
// them against the game's rules, and makes the sounds and the application icon.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/picture/PaintableCells.h"
#include "tools/picturemaker/AppIcon.h"
#include "tools/picturemaker/ContactSheet.h"
#include "tools/picturemaker/PictureBuilder.h"
#include "tools/picturemaker/PngFiles.h"
#include "tools/picturemaker/ShippedPictures.h"
#include "tools/picturemaker/ToolIcons.h"
#include "tools/picturemaker/sound/SoundSet.h"

using namespace hueworks;
using namespace hueworks::picturemaker;
namespace fs = std::filesystem;

namespace {

// Turns the gathered messages into the process exit code: 0 for an empty list, 1 otherwise.
// Messages go to stderr, so they stay apart from the counts and results on stdout.
int printProblems(const std::vector<std::string>& problems) {
    for (const std::string& p : problems) fmt::print(stderr, "{}\n", p);
    return problems.empty() ? 0 : 1;
}

// Builds the entries one by one and gathers problems instead of stopping at the first, so a single
// run reports on the whole list. The inputs come by value because their scenes are filled in here.
// One problem of any kind makes the exit code 1, even when pictures were written.
int buildPictures(const std::string& listPath, const std::string& scenesPath, BuildInputs inputs,
                  const std::string& outRoot) {
    const auto text = engine::FileSystem::readAllText(listPath);
    const auto scenesText = engine::FileSystem::readAllText(scenesPath);
    // The only early exit: without both texts there is nothing to build. When neither can be read,
    // the message names the list file.
    if (!text || !scenesText) return printProblems({"cannot read " + (text ? scenesPath : listPath)});
    std::vector<std::string> problems, sceneProblems;
    const auto entries = parsePictureList(*text, problems);
    // Scene messages are collected apart so that the scenes file's path can be put in front of
    // each. The scenes must be in the inputs before the builder is constructed from them.
    inputs.scenes = SceneComposer::parse(*scenesText, sceneProblems);
    for (const std::string& p : sceneProblems) problems.push_back(scenesPath + ": " + p);
    const PictureBuilder builder(inputs);
    // Category to the names for its Locked file, one per line, each ended by a newline;
    // buildSheets relies on that form when it looks a name up.
    std::map<std::string, std::string> locked;
    int written = 0;
    for (const PictureEntry& e : entries) {
        std::string error;
        auto picture = builder.build(e, error);
        const std::string where = fmt::format("{}:{}: {}/{}", listPath, e.line, e.category, e.name);
        if (!picture) {
            problems.push_back(where + ": " + error);
            continue;
        }
        // A broken rule is reported but does not hold the picture back: it is still written below,
        // so it can be looked at.
        for (const std::string& p : checkPicture(*picture)) problems.push_back(where + ": " + p);
        // Tutorial pictures are exempt from the paintable check, though not from checkPicture
        // above.
        if (e.category != "Tutorial")
            for (const std::string& p : checkPaintable(*picture)) problems.push_back(where + ": " + p);
        // A picture that could not be written is neither counted nor entered in the locked names,
        // so the Locked file lists just pictures written in this run.
        if (!writePng((fs::path(outRoot) / e.category / (e.name + ".png")).string(), *picture)) {
            problems.push_back(where + ": cannot write the picture");
            continue;
        }
        ++written;
        if (e.locked)
            locked[e.category] += e.name + "\n";
        else
            locked.try_emplace(e.category);
    }
    // A category whose pictures are all unlocked is in the map with an empty text, so its Locked
    // file is rewritten as empty and names from an earlier run do not linger. Categories with no
    // picture written are not in the map, and their files stay as they are.
    for (const auto& [category, names] : locked) {
        if (category == "Tutorial") continue;
        const std::string path = (fs::path(outRoot) / category / "Locked").string();
        writeFile(path, names);
    }
    fmt::print("{} of {} pictures written to {}\n", written, entries.size(), outRoot);
    return printProblems(problems);
}

// Compares each picture with each later one across all categories but Tutorial, then prints the
// pairs with the highest likeness first. The work grows with the square of the picture count: 4
// pictures give 6 pairs, 400 give 79,800.
int printClosestShapes(const std::string& root, int count) {
    std::vector<std::pair<std::string, PixelImage>> loaded;
    for (const std::string& category : kCategories) {
        if (category == "Tutorial") continue;
        const CategoryListing listing = listCategory(root, category);
        // The listing's files and pictures run in parallel, so one index serves both. A file that
        // does not decode adds no entry.
        for (std::size_t i = 0; i < listing.files.size(); ++i)
            if (auto image = readPng(listing.files[i]))
                loaded.emplace_back(category + "/" + listing.pictures[i].name, std::move(*image));
    }
    // Made in the order of loaded, so an index into prints is also an index into loaded; the pairs
    // below store such indices.
    std::vector<ShapePrint> prints;
    for (const auto& [id, image] : loaded) prints.emplace_back(image);
    std::vector<std::tuple<double, std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < prints.size(); ++i)
        for (std::size_t j = i + 1; j < prints.size(); ++j)
            pairs.emplace_back(prints[i].likeness(prints[j]), i, j);
    // Clamped at both ends: a negative count shows nothing, and a count above the number of pairs
    // shows them all. Without this the middle iterator of the sort could lie outside the vector.
    const std::size_t shown = std::min(pairs.size(), static_cast<std::size_t>(std::max(count, 0)));
    // Puts just the shown pairs in order, highest likeness first; the rest stay in unspecified
    // order, which is enough because they are not printed.
    std::partial_sort(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(shown), pairs.end(),
                      [](const auto& a, const auto& b) { return std::get<0>(a) > std::get<0>(b); });
    for (std::size_t k = 0; k < shown; ++k) {
        const auto [like, i, j] = pairs[k];
        fmt::print("{:.3f} {} {}\n", like, loaded[i].first, loaded[j].first);
    }
    return 0;
}

// Makes one sheet per category, and a second one when it has big pictures. A missing Locked file
// reads as empty text, so nothing is marked as locked.
int buildSheets(const std::string& root, const std::string& fontPath, const std::string& outDir) {
    for (const std::string& category : kCategories) {
        const CategoryListing listing = listCategory(root, category);
        const std::string lockedText =
            engine::FileSystem::readAllText((fs::path(root) / category / "Locked").string()).value_or("");
        std::vector<SheetItem> items;
        for (std::size_t i = 0; i < listing.files.size(); ++i) {
            auto image = readPng(listing.files[i]);
            if (!image) continue;
            const std::string& name = listing.pictures[i].name;
            // Matches a whole line, either at the start of the text or after a newline. With "Big
            // Cat" in the file, "Cat" is found neither at position 0 nor after a newline, so it is
            // not marked.
            items.push_back(SheetItem{name, *image,
                                      lockedText.find(name + "\n") == 0 ||
                                          lockedText.find("\n" + name + "\n") != std::string::npos});
        }
        // Orders by the first number parsed from the name, descending, then by the second,
        // ascending: (1,3), (2,5), (2,1) becomes (2,1), (2,5), (1,3). Equal pairs keep the
        // listing's order because the sort is stable.
        std::stable_sort(items.begin(), items.end(), [](const SheetItem& a, const SheetItem& b) {
            int ga = 0, na = 0, gb = 0, nb = 0;
            parsePictureName(a.name, ga, na);
            parsePictureName(b.name, gb, nb);
            return ga != gb ? ga > gb : na < nb;
        });
        // Big pictures get a sheet of their own, so the small ones stay enlarged enough to judge.
        std::vector<SheetItem> small, big;
        // The conditional yields a reference to one of the two vectors, and a side of exactly
        // kBigSide counts as big. Items are moved out, so the items vector must not be read after
        // this loop; both halves keep the sorted order.
        for (SheetItem& item : items)
            (std::max(item.picture.width(), item.picture.height()) >= kBigSide ? big : small)
                .push_back(std::move(item));
        writePng((fs::path(outDir) / (category + ".png")).string(), ContactSheet::compose(small, fontPath));
        // The sheet of big pictures is written only when there are some, while the other is
        // composed even from an empty list.
        if (!big.empty())
            writePng((fs::path(outDir) / (category + "-large.png")).string(),
                     ContactSheet::compose(big, fontPath));
    }
    return 0;
}

}  // namespace

// Parses one subcommand and passes its options to the matching function, whose result becomes the
// exit code. The strings declared first hold the defaults and are bound by reference, so parsing
// overwrites them in place; they must outlive the parse. The default paths are relative, apart
// from the emoji font, so they depend on the working directory.
int main(int argc, char** argv) {
    CLI::App app{"Builds and checks Hueworks content"};
    app.require_subcommand(1);
    std::string list = "tools/picturemaker/pictures.list", scenes = "tools/picturemaker/scenes.list";
    std::string svgFolder, iconSet, font = "assets/fonts/Comfortaa-Bold.ttf";
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::string pictures = "assets/pictures", sheets = "tools/picturemaker/sheets", sounds = "assets/sounds";
    std::string icons = "assets/icons";

    auto* build = app.add_subcommand("pictures", "build every picture of the list file");
    build->add_option("--list", list, "the list file")->capture_default_str();
    build->add_option("--scenes", scenes, "the scenes file")->capture_default_str();
    build->add_option("--svg", svgFolder, "folder of the SVG sources (CODE.svg)")->required();
    build->add_option("--icons", iconSet, "the icon set (one JSON file)")->required();
    build->add_option("--font", font, "font of the letters")->capture_default_str();
    build->add_option("--emoji", emojiFont, "colour emoji font of the emoji: sources")->capture_default_str();
    // The same variable backs --pictures of the other subcommands, so what is built by default is
    // also what they read by default.
    build->add_option("--out", pictures, "picture folder")->capture_default_str();

    auto* sheet = app.add_subcommand("sheets", "one contact sheet per category");
    sheet->add_option("--pictures", pictures)->capture_default_str();
    sheet->add_option("--font", font)->capture_default_str();
    sheet->add_option("--out", sheets)->capture_default_str();

    std::string released = "tools/picturemaker/released.list";
    int closest = 20;
    auto* check = app.add_subcommand("check", "check the shipped pictures against the game's rules");
    check->add_option("--pictures", pictures)->capture_default_str();
    check->add_option("--released", released, "the released pictures")->capture_default_str();

    auto* release =
        app.add_subcommand("released", "add every shipped picture not yet released to the released list");
    release->add_option("--pictures", pictures)->capture_default_str();
    release->add_option("--released", released)->capture_default_str();

    auto* shapes = app.add_subcommand("shapes", "the pairs of pictures whose shapes are the most alike");
    shapes->add_option("--pictures", pictures)->capture_default_str();
    shapes->add_option("--count", closest)->capture_default_str();

    auto* sound = app.add_subcommand("sounds", "synthesize the sound effects and music");
    sound->add_option("--out", sounds)->capture_default_str();

    auto* icon =
        app.add_subcommand("icons", "draw the application icon in several sizes and the booster icons");
    icon->add_option("--out", icons)->capture_default_str();

    // Returns from main on a parse error or a help request, so the code below runs with valid
    // options.
    CLI11_PARSE(app, argc, argv);
    // The scenes member is left empty here; buildPictures fills it from the scenes file.
    if (build->parsed())
        return buildPictures(list, scenes, BuildInputs{{svgFolder, iconSet}, font, emojiFont, {}}, pictures);
    if (sheet->parsed()) return buildSheets(pictures, font, sheets);
    if (check->parsed()) {
        // The counts are printed before the check, so they appear even when it finds problems.
        for (const CategoryCounts& c : countShippedPictures(pictures))
            fmt::print("{:<10} {:>3} pictures, {:>3} scenes, {:>3} of 96 or more, {:>3} locked\n", c.category,
                       c.pictures, c.scenes, c.big, c.locked);
        const auto problems = checkShippedPictures(pictures, released);
        if (problems.empty()) fmt::print("every picture in {} follows the rules\n", pictures);
        return printProblems(problems);
    }
    if (release->parsed()) {
        std::string error;
        const int added = recordReleased(pictures, released, error);
        // A negative count signals failure, with the reason in error; zero is a success that added
        // nothing.
        if (added < 0) return printProblems({error});
        fmt::print("{} pictures added to {}\n", added, released);
        return 0;
    }
    if (shapes->parsed()) return printClosestShapes(pictures, closest);
    if (sound->parsed()) return writeSoundSet(sounds) ? 0 : 1;
    // The booster icons are drawn only once the application icons have succeeded, and both must
    // succeed for exit code 0.
    if (icon->parsed()) return writeAppIcons(icons) && writeToolIcons(icons) ? 0 : 1;
    return 2;
}
