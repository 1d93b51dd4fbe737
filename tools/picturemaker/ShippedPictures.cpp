/*
 * Walks the picture folder category by category, and either gathers what is wrong, counts the
 * pictures or extends the list of released ones. Everything starts from listCategory, whose two
 * parallel lists give the name and size of a picture and the path to decode it from again. The
 * checks per picture and per category come first, then those that need the whole library in
 * memory, which loadAll supplies and view hands on as pointers. Problems are collected as text
 * rather than stopping the run, so one pass reports them together.
 */
#include "tools/picturemaker/ShippedPictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/io/FileSystem.h"
#include "game/picture/PaintableCells.h"
#include "tools/picturemaker/PngFiles.h"

namespace hueworks::picturemaker {

namespace fs = std::filesystem;

namespace {

// A missing or unreadable list gives an empty set. A name counts once a newline ends it: "a\nb\n"
// gives a and b.
std::set<std::string> lockedNames(const std::string& root, const std::string& category) {
    std::set<std::string> names;
    const std::string text =
        engine::FileSystem::readAllText((fs::path(root) / category / "Locked").string()).value_or("");
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        names.insert(text.substr(start, end - start));
    return names;
}

// The id is category/name, the key that the released list is matched on.
struct LoadedPicture {
    std::string id;
    PixelImage image;
};

// Every readable picture of every category, in category order.
std::vector<LoadedPicture> loadAll(const std::string& root, bool withTutorial) {
    std::vector<LoadedPicture> out;
    for (const std::string& category : kCategories) {
        if (category == "Tutorial" && !withTutorial) continue;
        const CategoryListing listing = listCategory(root, category);
        // Unreadable files are left out here, so the result can be shorter than the listing;
        // checkShippedPictures reports them itself.
        for (std::size_t i = 0; i < listing.files.size(); ++i)
            if (auto image = readPng(listing.files[i]))
                out.push_back({category + "/" + listing.pictures[i].name, std::move(*image)});
    }
    return out;
}

// The result points into loaded, which must outlive it and must not grow or be moved from
// meanwhile.
std::vector<LibraryPicture> view(const std::vector<LoadedPicture>& loaded) {
    std::vector<LibraryPicture> out;
    for (const LoadedPicture& p : loaded) out.push_back({p.id, &p.image});
    return out;
}

}  // namespace

CategoryListing listCategory(const std::string& root, const std::string& category) {
    CategoryListing out{category, {}, {}};
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / category, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the results repeatable. Paths compare as
    // text: 10_1 comes before 1_1, and 1_1 before 2_1.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string error;
        // A file that fails to decode stays in the listing with size 0x0, which keeps both lists
        // in step and lets the caller name it.
        auto image = readPng(file.string(), &error);
        out.pictures.push_back(
            PictureInfo{file.stem().string(), image ? image->width() : 0, image ? image->height() : 0});
        out.files.push_back(file.string());
    }
    return out;
}

std::vector<CategoryCounts> countShippedPictures(const std::string& root) {
    std::vector<CategoryCounts> counts;
    for (const std::string& category : kCategories) {
        if (category == "Tutorial") continue;
        CategoryCounts c{category};
        const std::set<std::string> locked = lockedNames(root, category);
        const CategoryListing listing = listCategory(root, category);
        for (std::size_t i = 0; i < listing.files.size(); ++i) {
            const PictureInfo& p = listing.pictures[i];
            ++c.pictures;
            c.big += std::max(p.width, p.height) >= kBigSide ? 1 : 0;
            // Counts pictures that are on the list, so a listed name without a picture file adds
            // nothing.
            c.locked += locked.count(p.name) ? 1 : 0;
            if (auto image = readPng(listing.files[i])) c.scenes += isScene(*image) ? 1 : 0;
        }
        counts.push_back(c);
    }
    return counts;
}

std::vector<std::string> checkShippedPictures(const std::string& root, const std::string& releasedPath) {
    std::vector<std::string> problems;
    auto report = [&](const std::string& where, const std::vector<std::string>& found) {
        for (const std::string& f : found) problems.push_back(where + ": " + f);
    };
    // Counted by the long side alone, Tutorial pictures included, unlike the scenes of
    // countShippedPictures, which isScene decides and which skip Tutorial.
    int scenes = 0;
    for (const std::string& category : kCategories) {
        const CategoryListing listing = listCategory(root, category);
        for (const PictureInfo& p : listing.pictures)
            scenes += std::max(p.width, p.height) >= kSceneSide ? 1 : 0;
        for (std::size_t i = 0; i < listing.files.size(); ++i) {
            std::string error;
            auto image = readPng(listing.files[i], &error);
            const std::string where = category + "/" + listing.pictures[i].name;
            if (!image) {
                problems.push_back(where + ": " + error);
                continue;
            }
            // Tutorial/1_1 has rules of its own and skips the paintable check; other Tutorial
            // pictures are held to the ordinary ones.
            const bool tutorial = category == "Tutorial" && listing.pictures[i].name == "1_1";
            report(where, tutorial ? checkTutorialPicture(*image) : checkPicture(*image));
            if (!tutorial) report(where, checkPaintable(*image));
        }
        if (category == "Tutorial") {
            const bool hasFirst = std::any_of(listing.pictures.begin(), listing.pictures.end(),
                                              [](const PictureInfo& p) { return p.name == "1_1"; });
            if (!hasFirst) problems.push_back("Tutorial: no picture 1_1");
            // Tutorial has no tab, so neither the set rules nor a lock list apply to it.
            continue;
        }
        report(category, checkCategory(listing.pictures));
        const auto locked = engine::FileSystem::readAllText((fs::path(root) / category / "Locked").string());
        if (!locked)
            problems.push_back(category + ": no Locked list");
        else
            report(category + "/Locked", checkLockedList(*locked, listing.pictures));
    }
    if (scenes < kScenesInLibrary)
        problems.push_back(fmt::format("library: {} pictures {} or more on the long side, at least {}",
                                       scenes, kSceneSide, kScenesInLibrary));
    report("library", checkCounts(countShippedPictures(root)));
    // Kept in a variable because the views point into it; Tutorial pictures take no part in the
    // search for repeats.
    const std::vector<LoadedPicture> tabs = loadAll(root, false);
    report("library", findRepeatedShapes(view(tabs)));
    const auto releasedText = engine::FileSystem::readAllText(releasedPath);
    if (!releasedText) {
        // A missing list is a problem here, whereas recordReleased starts a new one from nothing.
        problems.push_back("cannot read the released pictures, " + releasedPath);
    } else {
        std::vector<std::string> errors;
        const auto released = parseReleased(*releasedText, errors);
        report(releasedPath, errors);
        // Tutorial pictures are included because recordReleased records them too. The temporary
        // pictures live until the whole statement ends, so the views stay valid during the check.
        report("released", checkReleased(released, view(loadAll(root, true))));
    }
    return problems;
}

// Returns -1 with error set when the list does not parse or cannot be written. Parsing comes
// first, so a malformed list is never extended. New lines go after the existing text, which is
// kept as it was: with Animal/a listed and Animal/a and Animal/b in the folder, one line is added
// and 1 returned.
int recordReleased(const std::string& root, const std::string& releasedPath, std::string& error) {
    std::string text = engine::FileSystem::readAllText(releasedPath).value_or("");
    std::vector<std::string> errors;
    std::set<std::string> known;
    for (const ReleasedPicture& r : parseReleased(text, errors)) known.insert(r.id);
    if (!errors.empty()) {
        error = releasedPath + ": " + errors.front();
        return -1;
    }
    int added = 0;
    for (const LoadedPicture& p : loadAll(root, true)) {
        // A known id keeps its recorded size and hash even if the picture has changed since.
        if (known.count(p.id)) continue;
        text += formatReleased({p.id, p.image.width(), p.image.height(), pixelHash(p.image)}) + "\n";
        ++added;
    }
    // With nothing new the file is not touched.
    if (added && !writeFile(releasedPath, text)) {
        error = "cannot write " + releasedPath;
        return -1;
    }
    return added;
}

}  // namespace hueworks::picturemaker
