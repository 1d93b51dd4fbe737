#pragma once
// Where the subjects of a generated setting go: the main subject near the middle, the others beside
// it on the ground or up in the sky (or on the wall). No silhouette covers another beyond a touch,
// none leaves the frame, and none beside the main subject is smaller than a player can read.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/picturemaker/SceneComposer.h"

namespace hueworks::picturemaker {

// A box in canvas units.
struct StageBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// The setting's ground and sky as the subjects see them.
struct Stage {
    double groundTop = 0.6;           // share of the height where the ground starts
    double standAt = 0.85;            // share of the height the subjects stand on
    double mainWidth = 0.5;           // share of the width of the main subject
    bool floating = false;            // underwater, space: the main subject floats in the middle
    std::vector<StageBox> keepClear;  // sun, moon, planets: subjects in the sky stay off them
};

struct Subject {
    std::string source;
    bool high = false;  // in the sky or on the wall instead of on the ground
};

class SubjectLayout {
public:
    // Draws from [0, 1): every choice of the layout, so a recipe always gives the same picture.
    using Random = std::function<double()>;

    SubjectLayout(const Stage& stage, double width, double height, const ArtPainter& painter);
    // Art layers for the subjects (the first one the main subject, outlined), or nullopt with the
    // reason in error when a subject cannot be drawn.
    std::optional<std::vector<SceneLayer>> place(const std::vector<Subject>& subjects, const Random& random,
                                                 std::string& error);
    // The smallest long side, in cells, of a subject beside the main one.
    static double minimumSide(double width, double height);
    // One try at a layout: how large the main subject is and how far off the middle it may stand,
    // and how far below their wished size the others may shrink.
    struct Attempt;

private:
    struct Mask {
        int width = 0, height = 0;
        std::vector<char> cells;
        int area = 0;
        int margin = 0;                      // cells it reaches beyond its box on every side
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the opaque cells' bounds (x1, y1 past the last)
    };
    struct Draws {
        double a, b, c;  // the subject's own draws from [0, 1)
        bool mirror;
    };

    bool layOut(const std::vector<Subject>& subjects, const std::vector<Draws>& draws, const Attempt& attempt,
                bool lenient, std::string& error);
    static Mask grown(const Mask& mask, int by);
    std::optional<Mask> maskOf(const SceneLayer& layer, std::string& error);
    int sharedWith(const Mask& mask, int x, int y, bool inSky) const;
    void occupy(const Mask& mask, int x, int y, int grow);
    std::optional<Mask> sized(SceneLayer& layer, double side, std::string& error);
    bool placeMain(const Subject& s, const Draws& d, double scale, double sway, std::string& error);
    std::optional<bool> placeOther(const Subject& s, int index, const Draws& d, double sideFloor,
                                   bool lenient, std::string& error);

    Stage stage_;
    double w_, h_;
    const ArtPainter& painter_;
    std::vector<char> taken_;  // canvas cells a placed silhouette covers
    std::vector<SceneLayer> layers_;
    StageBox main_;
    std::map<std::string, Mask> masks_;  // by source and size
};

}  // namespace hueworks::picturemaker
