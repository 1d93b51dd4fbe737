#pragma once
// What the player chooses when an image becomes a picture: the grid size, the number of colours and how
// much detail to keep, with what each detail level means for the smoothing and the small regions.
#include <optional>
#include <string_view>

namespace hueworks {

// Smooth: broad regions, quick to paint. Fine: small features stay, more small regions to find.
enum class ImportDetail { Smooth, Normal, Fine };

struct DetailLevel {
    int smoothingRadius;   // cells around each cell that the edge-preserving smoothing averages
    float smoothingRange;  // CIELAB distance at which a neighbour's weight falls to 0.6
    int minRegion;         // regions of fewer cells are merged into a neighbouring colour...
    float keepContrast;    // ...unless every neighbour differs from them by more than this (eyes)
};

DetailLevel detailLevel(ImportDetail detail);
std::string_view detailName(ImportDetail detail);
std::optional<ImportDetail> parseDetail(std::string_view name);

struct ImportSettings {
    static constexpr int kMinGrid = 16, kMaxGrid = 256, kDefaultGrid = 48;
    static constexpr int kMinColours = 2, kMaxColours = 24, kDefaultColours = 12;  // white counted
    static constexpr int kRecommendedColours = 0;  // colours: the count the image is judged to need

    int grid = kDefaultGrid;        // cells along the long side
    int colours = kDefaultColours;  // palette entries, white included
    ImportDetail detail = ImportDetail::Normal;

    // Grid and colours brought into range; kRecommendedColours stays as it is.
    ImportSettings clamped() const;
    friend bool operator==(const ImportSettings&, const ImportSettings&) = default;
};

}  // namespace hueworks
