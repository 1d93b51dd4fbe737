#pragma once
// Smoothing that keeps edges (a bilateral filter in CIELAB): each cell becomes the average of the cells
// around it, weighted by nearness and by how alike their colours look, so the shading and the grain of a
// flat area melt into one tone while the line between two different regions stays sharp.
#include "game/picture/PixelImage.h"

namespace hueworks {

// radius: cells on each side averaged (0 leaves the image as it is); range: the CIELAB distance
// at which a neighbour's weight has fallen to 0.6 of a like neighbour's. The image must be opaque.
PixelImage smoothKeepingEdges(const PixelImage& opaque, int radius, float range);

}  // namespace hueworks
