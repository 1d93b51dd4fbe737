/*
 * Parses the picture list line by line into entries for the builder. Each line passes its checks
 * in order: name, category, size, colour count, source, options and finally duplicates. The first
 * check that fails adds one numbered error and drops the line, and parsing goes on, so a single
 * run reports every bad line.
 */
#include "tools/picturemaker/PictureList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

#include "game/picture/PictureRules.h"

namespace hueworks::picturemaker {

namespace {

// Shipped pictures stay well under the largest picture the game opens.
constexpr int kMinSide = 8;
constexpr int kMaxSide = 256;

// The entire text must be a number, so "32px", an empty text and an overflowing value fail. After
// a failure out may already hold the leading digits.
bool toInt(const std::string& s, int& out, int base = 10) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
    return ec == std::errc{} && end == s.data() + s.size();
}

// "48" sets only the width and leaves height at 0, meaning square; "48x32" sets both, and "48x"
// fails on its empty second half.
bool parseSize(const std::string& s, ConvertOptions& o) {
    const auto x = s.find('x');
    auto fits = [](int side) { return side >= kMinSide && side <= kMaxSide; };
    if (x == std::string::npos) return toInt(s, o.width) && fits(o.width);
    return toInt(s.substr(0, x), o.width) && toInt(s.substr(x + 1), o.height) && fits(o.width) &&
           fits(o.height);
}

bool parseOption(const std::string& word, PictureEntry& e) {
    int value = 0;
    if (word == "mirror") return e.options.mirror = true;
    if (word == "locked") return e.locked = true;
    if (word == "outline") return e.options.outline = true;
    // Empty parts are skipped, so "with=A++B" gives two subjects. A repeated with= adds to the
    // list.
    if (word.rfind("with=", 0) == 0) {
        std::istringstream parts(word.substr(5));
        for (std::string part; std::getline(parts, part, '+');)
            if (!part.empty()) e.subjects.push_back(part);
        return !e.subjects.empty();
    }
    // The comma returns true after the assignment; returning the value itself would reject hue=0.
    if (word.rfind("hue=", 0) == 0 && toInt(word.substr(4), value)) return e.options.hueShift = value, true;
    // Nine characters are "bg=" and six hex digits. FF8000 splits into 255, 128 and 0, as each
    // cast keeps the low eight bits.
    if (word.rfind("bg=", 0) == 0 && word.size() == 9 && toInt(word.substr(3), value, 16)) {
        e.options.background =
            Color32{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value), 255};
        return true;
    }
    return false;
}

}  // namespace

std::vector<PictureEntry> parsePictureList(const std::string& text, std::vector<std::string>& errors) {
    std::vector<PictureEntry> entries;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The comment is cut off before any parsing, so no field can contain "#".
        const std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::string id, size, colours;
        PictureEntry e;
        e.line = lineNo;
        // Blank and comment lines are no error, yet they have been counted, which keeps the
        // reported numbers true to the text.
        if (!(words >> id)) continue;
        auto fail = [&](const std::string& why) {
            errors.push_back(fmt::format("line {}: {}", lineNo, why));
        };
        const auto slash = id.find('/');
        int group = 0, number = 0;
        if (slash == std::string::npos || !parsePictureName(id.substr(slash + 1), group, number)) {
            fail("expected Category/group_number, got '" + id + "'");
            continue;
        }
        e.category = id.substr(0, slash);
        // The category names a folder under the output: letters and digits only, never a path.
        const bool plain =
            !e.category.empty() && std::all_of(e.category.begin(), e.category.end(), [](char c) {
                // isalnum is undefined for negative values, which a plain char can hold, hence the
                // cast.
                return std::isalnum(static_cast<unsigned char>(c)) != 0;
            });
        if (!plain) {
            fail("a category is letters and digits only, got '" + e.category + "'");
            continue;
        }
        e.name = id.substr(slash + 1);
        if (!(words >> size >> colours >> e.source) || !parseSize(size, e.options) ||
            !toInt(colours, e.options.maxColors) || e.options.maxColors < 1 || e.options.maxColors > 23) {
            fail(fmt::format("expected width ({}-{}), colours (1-23) and a source", kMinSide, kMaxSide));
            continue;
        }
        bool good = e.source.find(':') != std::string::npos;
        // parseOption stands left of && so that words after a bad one are still parsed; one bad
        // word is enough to fail the line.
        for (std::string word; words >> word;) good = parseOption(word, e) && good;
        if (!good) {
            fail("bad source or option");
            continue;
        }
        // Ids are recorded only once everything else has passed, so a rejected line does not block
        // a later correct one. Of two good lines the first stays. The id includes the category, so
        // the same name may appear in two categories.
        if (!seen.insert(id).second) {
            fail(id + " is listed twice");
            continue;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace hueworks::picturemaker
