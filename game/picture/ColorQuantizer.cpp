#include "game/picture/ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "game/picture/GridColor.h"
#include "game/picture/LabColor.h"

namespace hueworks {

namespace {

constexpr int kMaxIterations = 40;
constexpr int kCurveIterations = 8;
constexpr int kSnapRounds = 3;
constexpr int kPolishRounds = 2;
constexpr int kGridColours = 11 * 11 * 11;

std::uint32_t keyOf(Color32 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// The image's distinct colours with their pixel counts: k-means runs over these, not every pixel. A
// large image of many shades (a photo at the biggest grid) is grouped in bins 8 levels wide per channel
// instead, each at the mean of its pixels, which keeps the work bounded at a tiny cost in precision.
struct Histogram {
    static constexpr std::size_t kMaxExact = 4096;

    std::vector<LabColor> lab;
    std::vector<double> weight;
    std::vector<char> white;  // the game sees it as white: it always takes entry 0
    std::vector<int> slotOfPixel;

    explicit Histogram(const PixelImage& image) {
        build(image, [](Color32 c) { return keyOf(c); });
        if (lab.size() <= kMaxExact) return;
        build(image, [](Color32 c) {
            return (std::uint32_t{isGridWhite(c)} << 15) | (std::uint32_t{c.r} >> 3 << 10) |
                   (std::uint32_t{c.g} >> 3 << 5) | (std::uint32_t{c.b} >> 3);
        });
    }
    std::size_t size() const { return lab.size(); }

private:
    template <typename Key>
    void build(const PixelImage& image, Key key) {
        lab.clear(), weight.clear(), white.clear(), slotOfPixel.clear();
        std::unordered_map<std::uint32_t, int> slot;
        slotOfPixel.reserve(image.pixels().size());
        std::vector<double> sum;
        for (const Color32& px : image.pixels()) {
            auto [it, added] = slot.emplace(key(px), static_cast<int>(weight.size()));
            if (added) {
                weight.push_back(0);
                sum.insert(sum.end(), {0.0, 0.0, 0.0});
                white.push_back(isGridWhite(px) ? 1 : 0);
            }
            const int s = it->second;
            const LabColor c = toLab(px);
            sum[s * 3] += c.L, sum[s * 3 + 1] += c.a, sum[s * 3 + 2] += c.b;
            weight[s] += 1;
            slotOfPixel.push_back(s);
        }
        for (std::size_t s = 0; s < weight.size(); ++s)
            lab.push_back({static_cast<float>(sum[s * 3] / weight[s]),
                           static_cast<float>(sum[s * 3 + 1] / weight[s]),
                           static_cast<float>(sum[s * 3 + 2] / weight[s])});
    }
};

// The 11-level grid's colours in CIELAB, by index r·121 + g·11 + b (levels).
const std::array<LabColor, kGridColours>& gridLab() {
    static const std::array<LabColor, kGridColours> table = [] {
        std::array<LabColor, kGridColours> t{};
        for (int i = 0; i < kGridColours; ++i)
            t[i] = toLab(Color32{gridValue(i / 121), gridValue(i / 11 % 11), gridValue(i % 11), 255});
        return t;
    }();
    return table;
}

Color32 gridColour(int index) {
    return Color32{gridValue(index / 121), gridValue(index / 11 % 11), gridValue(index % 11), 255};
}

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

int assign(const Histogram& h, std::size_t i, const std::vector<LabColor>& centres,
           float* distance = nullptr) {
    if (!h.white[i]) return nearest(h.lab[i], centres, distance);
    if (distance) *distance = labDistance2(h.lab[i], centres[0]);
    return 0;
}

// The colour that most pixels would be furthest from: the next centre (a deterministic k-means++).
// Colours that look like a centre already do not count: an image has only as many colours as the eye
// tells apart, and a new entry for a rounding difference would split a flat area into stripes.
int farthestHeavy(const Histogram& h, const std::vector<LabColor>& centres) {
    constexpr float kAlike = 1.f;  // squared CIELAB distance: below what the eye tells apart
    int pick = -1;
    double best = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        if (h.white[i]) continue;
        float d = 0;
        nearest(h.lab[i], centres, &d);
        if (d < kAlike) continue;
        const double score = h.weight[i] * d;
        if (score > best) best = score, pick = static_cast<int>(i);
    }
    return pick;
}

// Every centre but white (0) moved to the mean of its group; the groups' masses.
std::vector<double> recentred(const Histogram& h, const std::vector<int>& group,
                              std::vector<LabColor>& centres) {
    std::vector<double> sum(centres.size() * 3, 0.0), mass(centres.size(), 0.0);
    for (std::size_t i = 0; i < h.size(); ++i) {
        const int c = group[i];
        sum[c * 3] += h.lab[i].L * h.weight[i], sum[c * 3 + 1] += h.lab[i].a * h.weight[i];
        sum[c * 3 + 2] += h.lab[i].b * h.weight[i], mass[c] += h.weight[i];
    }
    for (std::size_t c = 1; c < centres.size(); ++c)
        if (mass[c] > 0)
            centres[c] = {static_cast<float>(sum[c * 3] / mass[c]),
                          static_cast<float>(sum[c * 3 + 1] / mass[c]),
                          static_cast<float>(sum[c * 3 + 2] / mass[c])};
    return mass;
}

// Lloyd's iterations; centre 0 (white) never moves. An emptied group restarts at the worst-served colour.
void refine(const Histogram& h, std::vector<LabColor>& centres, std::vector<int>& assignment,
            int iterations) {
    assignment.assign(h.size(), -1);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        bool changed = false;
        for (std::size_t i = 0; i < h.size(); ++i) {
            const int c = assign(h, i, centres);
            changed = changed || c != assignment[i];
            assignment[i] = c;
        }
        if (!changed) break;
        const std::vector<double> mass = recentred(h, assignment, centres);
        for (std::size_t c = 1; c < centres.size(); ++c)
            if (mass[c] <= 0)
                if (const int restart = farthestHeavy(h, centres); restart >= 0) centres[c] = h.lab[restart];
    }
}

std::vector<LabColor> seeded(const Histogram& h, int k) {
    std::vector<LabColor> centres{toLab(kWhite)};  // index 0, pinned
    while (static_cast<int>(centres.size()) < k) {
        const int next = farthestHeavy(h, centres);
        if (next < 0) break;  // every colour already sits on a centre
        centres.push_back(h.lab[next]);
    }
    return centres;
}

// Each centre's grid colour, the heaviest group choosing first; a centre whose nearest grid colour is
// taken moves to the nearest free one. Grid white belongs to entry 0.
std::vector<int> snapApart(const std::vector<LabColor>& centres, const std::vector<double>& mass) {
    const auto& grid = gridLab();
    std::vector<char> taken(kGridColours, 0);
    taken[kGridColours - 1] = 1;
    std::vector<int> snapped(centres.size(), kGridColours - 1);
    std::vector<int> order(centres.size() - 1);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return mass[a] > mass[b]; });
    for (int c : order) {
        int best = -1;
        float bestD = std::numeric_limits<float>::max();
        for (int g = 0; g < kGridColours; ++g) {
            if (taken[g]) continue;
            const float d = labDistance2(centres[c], grid[g]);
            if (d < bestD) bestD = d, best = g;
        }
        taken[best] = 1;
        snapped[c] = best;
    }
    return snapped;
}

// Every colour to its nearest grid entry; an entry left without pixels takes back the colours of its
// own group that lie nearest to it, so no entry is empty.
std::vector<int> labelled(const Histogram& h, const std::vector<LabColor>& palette,
                          const std::vector<int>& group) {
    std::vector<int> label(h.size());
    std::vector<double> mass(palette.size(), 0.0);
    for (std::size_t i = 0; i < h.size(); ++i)
        label[i] = assign(h, i, palette), mass[label[i]] += h.weight[i];
    for (std::size_t e = 1; e < palette.size(); ++e) {
        if (mass[e] > 0) continue;
        int back = -1;
        float bestD = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < h.size(); ++i) {
            const float d = labDistance2(h.lab[i], palette[e]);
            if (group[i] == static_cast<int>(e) && mass[label[i]] > h.weight[i] && d < bestD)
                bestD = d, back = static_cast<int>(i);
        }
        if (back < 0) continue;
        mass[label[back]] -= h.weight[back];
        label[back] = static_cast<int>(e);
        mass[e] += h.weight[back];
    }
    return label;
}

// Each colour's distance to its nearest entry and to the one after, for trying one entry elsewhere.
struct Ranking {
    std::vector<float> best, second;
    std::vector<int> owner;

    Ranking(const Histogram& h, const std::vector<int>& snapped)
        : best(h.size()), second(h.size()), owner(h.size()) {
        const auto& grid = gridLab();
        for (std::size_t i = 0; i < h.size(); ++i) {
            float b = std::numeric_limits<float>::max(), s2 = b;
            int o = 0;
            for (std::size_t e = 0; e < (h.white[i] ? 1 : snapped.size()); ++e) {
                const float d = std::sqrt(labDistance2(h.lab[i], grid[snapped[e]]));
                if (d < b)
                    s2 = b, b = d, o = static_cast<int>(e);
                else if (d < s2)
                    s2 = d;
            }
            best[i] = b, second[i] = h.white[i] ? b : s2, owner[i] = o;
        }
    }
    // How much the summed error falls when entry e takes grid colour g instead.
    double gain(const Histogram& h, int e, int g) const {
        const LabColor& candidate = gridLab()[g];
        double total = 0;
        for (std::size_t i = 0; i < h.size(); ++i) {
            if (h.white[i]) continue;
            const float d = std::sqrt(labDistance2(h.lab[i], candidate));
            total += h.weight[i] * (best[i] - std::min(owner[i] == e ? second[i] : best[i], d));
        }
        return total;
    }
};

// Moves grid colours one level at a time (in red, green or blue, or several at once) while that lowers
// the summed colour error: snapping to the coarse grid moves centres, and this wins some of it back.
void polish(const Histogram& h, std::vector<int>& snapped) {
    std::vector<char> taken(kGridColours, 0);
    for (int g : snapped) taken[g] = 1;
    for (int round = 0; round < kPolishRounds; ++round) {
        bool moved = false;
        for (std::size_t e = 1; e < snapped.size(); ++e) {
            const Ranking ranking(h, snapped);
            const int g = snapped[e], r = g / 121, gr = g / 11 % 11, b = g % 11;
            int pick = -1;
            double most = 1e-6;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dg = -1; dg <= 1; ++dg)
                    for (int db = -1; db <= 1; ++db) {
                        const int nr = r + dr, ng = gr + dg, nb = b + db;
                        if (std::min({nr, ng, nb}) < 0 || std::max({nr, ng, nb}) > 10) continue;
                        const int candidate = nr * 121 + ng * 11 + nb;
                        if (taken[candidate]) continue;
                        const double gain = ranking.gain(h, static_cast<int>(e), candidate);
                        if (gain > most) most = gain, pick = candidate;
                    }
            if (pick < 0) continue;
            taken[g] = 0, taken[pick] = 1, snapped[e] = pick, moved = true;
        }
        if (!moved) break;
    }
}

// The picture's palette and labels, leaving out entries that no colour chose (an image with fewer
// colours than asked); white stays entry 0.
QuantizedImage compacted(const Histogram& h, const std::vector<int>& snapped, const std::vector<int>& label) {
    std::vector<char> used(snapped.size(), 0);
    used[0] = 1;
    for (int l : label) used[l] = 1;
    std::vector<int> entry(snapped.size(), 0);
    QuantizedImage out;
    for (std::size_t c = 0; c < snapped.size(); ++c) {
        if (!used[c]) continue;
        entry[c] = static_cast<int>(out.palette.size());
        out.palette.push_back(gridColour(snapped[c]));
    }
    out.labels.reserve(h.slotOfPixel.size());
    for (int slot : h.slotOfPixel) out.labels.push_back(entry[label[slot]]);
    return out;
}

double meanError(const Histogram& h, const std::vector<LabColor>& centres) {
    double sum = 0, mass = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        float d = 0;
        assign(h, i, centres, &d);
        sum += h.weight[i] * std::sqrt(d), mass += h.weight[i];
    }
    return mass > 0 ? sum / mass : 0;
}

// The mean error with 2, 3, ... colours, one more colour at a time (each start kept from the count before),
// until maxColours or until enough(errors so far) says the curve has told what it had to.
template <typename Enough>
std::vector<float> errorCurve(const Histogram& h, int maxColours, Enough enough) {
    std::vector<LabColor> centres{toLab(kWhite)};
    std::vector<int> group;
    std::vector<float> errors;
    for (int k = 2; k <= maxColours; ++k) {
        const int next = farthestHeavy(h, centres);
        if (next >= 0) centres.push_back(h.lab[next]);
        refine(h, centres, group, kCurveIterations);
        errors.push_back(static_cast<float>(meanError(h, centres)));
        if (enough(errors)) break;
    }
    return errors;
}

}  // namespace

QuantizedImage ColorQuantizer::quantize(const PixelImage& opaque, int colours) {
    const Histogram h(opaque);
    std::vector<LabColor> centres = seeded(h, std::max(colours, 1));
    std::vector<int> group;
    refine(h, centres, group, kMaxIterations);
    // Snapping moves centres: a few rounds of snap, regroup and re-centre bring the grid colours back
    // to the middle of their pixels.
    std::vector<int> snapped, label;
    std::vector<double> mass = recentred(h, group, centres);
    for (int round = 0; round < kSnapRounds; ++round) {
        snapped = snapApart(centres, mass);
        if (round + 1 == kSnapRounds) polish(h, snapped);
        std::vector<LabColor> palette;
        for (int g : snapped) palette.push_back(gridLab()[g]);
        label = labelled(h, palette, group);
        group = label;
        mass = recentred(h, group, centres);
    }
    return compacted(h, snapped, label);
}

void ColorQuantizer::refitPalette(QuantizedImage& image, const PixelImage& cells) {
    const std::size_t n = image.palette.size();
    std::vector<double> sum(n * 3, 0.0), mass(n, 0.0);
    for (std::size_t i = 0; i < image.labels.size(); ++i) {
        const int l = image.labels[i];
        const LabColor c = toLab(cells.pixels()[i]);
        sum[l * 3] += c.L, sum[l * 3 + 1] += c.a, sum[l * 3 + 2] += c.b, mass[l] += 1;
    }
    std::vector<LabColor> centres;
    for (std::size_t e = 0; e < n; ++e)
        centres.push_back(mass[e] > 0 && e > 0 ? LabColor{static_cast<float>(sum[e * 3] / mass[e]),
                                                          static_cast<float>(sum[e * 3 + 1] / mass[e]),
                                                          static_cast<float>(sum[e * 3 + 2] / mass[e])}
                                               : toLab(image.palette[e]));
    const std::vector<int> snapped = snapApart(centres, mass);
    for (std::size_t e = 1; e < n; ++e) image.palette[e] = gridColour(snapped[e]);
}

std::vector<float> ColorQuantizer::errorByCount(const PixelImage& opaque, int maxColours) {
    return errorCurve(Histogram(opaque), maxColours, [](const std::vector<float>&) { return false; });
}

int ColorQuantizer::recommendedColours(const PixelImage& opaque, int minColours, int maxColours) {
    // The first count from which the next two colours together take less than this off the mean error.
    constexpr float kWorthwhile = 0.6f;
    int pick = maxColours;
    errorCurve(Histogram(opaque), maxColours, [&](const std::vector<float>& errors) {
        const int k = static_cast<int>(errors.size()) - 1;  // errors[i] is for i + 2 colours
        if (k < minColours || errors[k - 2] - errors[k] >= kWorthwhile) return false;
        pick = k;
        return true;
    });
    return pick;
}

}  // namespace hueworks
