#pragma once
// Shrinks an RGBA image by area averaging while its rows arrive top to bottom, holding one output row in
// flight: the same weights as a whole-image area resize (alpha-weighted, so transparent pixels lend no
// colour), without ever holding the full-size image.
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class RowDownscaler {
public:
    // Each output side at most the source's; a side the same size passes through unscaled.
    RowDownscaler(int srcWidth, int srcHeight, int dstWidth, int dstHeight);

    // The next source row: srcWidth RGBA pixels.
    void addRow(const std::uint8_t* rgba);
    bool done() const { return rowsIn_ >= srcH_; }
    int width() const { return dstW_; }
    int height() const { return dstH_; }
    // Output rows top to bottom; rows never covered stay transparent.
    std::vector<Color32> take() { return std::move(out_); }

private:
    struct Span {  // the source pixels of one output column or row: first, last, and their edge shares
        int first = 0, last = 0;
        double firstShare = 1, lastShare = 1;
    };
    struct Sums {
        double r = 0, g = 0, b = 0, a = 0, area = 0;
    };
    static std::vector<Span> spans(int src, int dst);
    void reduceRow(const std::uint8_t* rgba);
    void emit(int row);

    int srcW_, srcH_, dstW_, dstH_;
    std::vector<Span> columns_, rows_;
    std::vector<Sums> reduced_;     // the current source row, shrunk to the output width
    std::vector<Sums> pending_[2];  // output rows oy and oy + 1 while source rows straddle them
    int pendingRow_ = 0;
    int rowsIn_ = 0;
    std::vector<Color32> out_;
};

}  // namespace engine
