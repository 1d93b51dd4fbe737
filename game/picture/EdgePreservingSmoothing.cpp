/*
 * Averages each cell with the square window around it in CIELAB, weighting by distance on the grid
 * and by distance in colour, then converts the mean back to sRGB.
 */
#include "game/picture/EdgePreservingSmoothing.h"

#include <cmath>
#include <vector>

#include "game/picture/LabColor.h"

namespace hueworks {

PixelImage smoothKeepingEdges(const PixelImage& opaque, int radius, float range) {
    // A radius or range of zero would make the factors below divide by zero.
    if (radius <= 0 || range <= 0 || opaque.empty()) return opaque;
    const int w = opaque.width(), h = opaque.height();
    std::vector<LabColor> lab(opaque.pixels().size());
    for (std::size_t i = 0; i < lab.size(); ++i) lab[i] = toLab(opaque.pixels()[i]);
    // Adding the two negative exponents multiplies two Gaussians; a neighbour at colour distance
    // range gets exp(-0.5), about 0.61.
    const float rangeFactor = -1.f / (2.f * range * range);
    const float spaceFactor = -1.f / (2.f * static_cast<float>(radius * radius));
    PixelImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const LabColor& centre = lab[static_cast<std::size_t>(y) * w + x];
            float sum = 0, L = 0, a = 0, b = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Cells outside the image are skipped and the division by sum makes up for
                    // them; the centre's own weight of 1 keeps sum above zero.
                    if (!opaque.contains(x + dx, y + dy)) continue;
                    const LabColor& n = lab[static_cast<std::size_t>(y + dy) * w + x + dx];
                    const float weight = std::exp(static_cast<float>(dx * dx + dy * dy) * spaceFactor +
                                                  labDistance2(centre, n) * rangeFactor);
                    sum += weight, L += weight * n.L, a += weight * n.a, b += weight * n.b;
                }
            out.set(x, y, fromLab({L / sum, a / sum, b / sum}));
        }
    return out;
}

}  // namespace hueworks
