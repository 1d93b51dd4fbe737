#include "game/picture/ColorQuantizer.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "game/picture/LabColor.h"

namespace hueworks {

namespace {

constexpr int kMaxIterations = 40;

std::uint32_t keyOf(Color32 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The image's distinct colours with their pixel counts: k-means runs over these, not every pixel.
struct Histogram {
    std::vector<Color32> colours;
    std::vector<LabColor> lab;
    std::vector<double> weight;
    std::unordered_map<std::uint32_t, int> slot;

    explicit Histogram(const PixelImage& image) {
        for (const Color32& px : image.pixels()) {
            auto [it, added] = slot.emplace(keyOf(px), static_cast<int>(colours.size()));
            if (added) {
                colours.push_back(Color32{px.r, px.g, px.b, 255});
                lab.push_back(toLab(px));
                weight.push_back(0);
            }
            weight[it->second] += 1;
        }
    }
    std::size_t size() const { return colours.size(); }
};

int nearest(const LabColor& p, const std::vector<LabColor>& centres, float* distance = nullptr) {
    int best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (std::size_t c = 0; c < centres.size(); ++c) {
        const float d = labDistance2(p, centres[c]);
        if (d < bestD) bestD = d, best = static_cast<int>(c);
    }
    if (distance) *distance = bestD;
    return best;
}

// The colour that most pixels would be furthest from: the next centre (a deterministic k-means++).
int farthestHeavy(const Histogram& h, const std::vector<LabColor>& centres) {
    int pick = -1;
    double best = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        float d = 0;
        nearest(h.lab[i], centres, &d);
        const double score = h.weight[i] * d;
        if (score > best) best = score, pick = static_cast<int>(i);
    }
    return pick;
}

std::vector<LabColor> cluster(const Histogram& h, int k, std::vector<int>& assignment) {
    std::vector<LabColor> centres{toLab(kWhite)};  // index 0, pinned
    while (static_cast<int>(centres.size()) < k) {
        const int next = farthestHeavy(h, centres);
        if (next < 0) break;  // every colour already sits on a centre
        centres.push_back(h.lab[next]);
    }
    assignment.assign(h.size(), -1);
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        bool changed = false;
        for (std::size_t i = 0; i < h.size(); ++i) {
            const int c = nearest(h.lab[i], centres);
            changed = changed || c != assignment[i];
            assignment[i] = c;
        }
        if (!changed) break;
        std::vector<double> sum(centres.size() * 3, 0.0), mass(centres.size(), 0.0);
        for (std::size_t i = 0; i < h.size(); ++i) {
            const int c = assignment[i];
            sum[c * 3] += h.lab[i].L * h.weight[i];
            sum[c * 3 + 1] += h.lab[i].a * h.weight[i];
            sum[c * 3 + 2] += h.lab[i].b * h.weight[i];
            mass[c] += h.weight[i];
        }
        for (std::size_t c = 1; c < centres.size(); ++c) {
            if (mass[c] <= 0) continue;  // an emptied group keeps its place; it may win pixels back
            centres[c] = {static_cast<float>(sum[c * 3] / mass[c]),
                          static_cast<float>(sum[c * 3 + 1] / mass[c]),
                          static_cast<float>(sum[c * 3 + 2] / mass[c])};
        }
    }
    return centres;
}

}  // namespace

PixelImage ColorQuantizer::quantize(const PixelImage& opaque, int colours) {
    const Histogram h(opaque);
    std::vector<int> assignment;
    const std::vector<LabColor> centres = cluster(h, std::max(colours, 1), assignment);
    std::vector<Color32> rgb;
    for (const LabColor& c : centres) rgb.push_back(fromLab(c));
    rgb[0] = kWhite;
    PixelImage out(opaque.width(), opaque.height());
    for (std::size_t i = 0; i < opaque.pixels().size(); ++i)
        out.pixels()[i] = rgb[assignment[h.slot.at(keyOf(opaque.pixels()[i]))]];
    return out;
}

}  // namespace hueworks
