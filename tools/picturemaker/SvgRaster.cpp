/*
 * Turns SVG text into a PixelImage of a requested size, and tells the proportions of a document so
 * that a caller can choose that size. Both entry points parse the text afresh through load and
 * keep nothing between calls. Rendering goes through a cairo surface, whose premultiplied pixels
 * are converted one by one to straight alpha.
 */
#include "tools/picturemaker/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace hueworks::picturemaker {

namespace {

constexpr int kMaxSide = 8192;  // a canvas larger than this is a mistake in the list, not art

// The handle is a reference-counted GObject, so it is released by dropping the reference, not with
// delete.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Returns a null handle with error filled on failure; the GError belongs to this function and is
// freed once its message is copied.
Handle load(const std::string& text, std::string& error) {
    GError* failure = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure));
    if (!handle) {
        error = std::string("not an SVG document: ") + (failure ? failure->message : "unknown error");
        if (failure) g_error_free(failure);
    }
    return handle;
}

// Alpha must not be 0, as it is the divisor. Adding half of it rounds to nearest: channel 64 at
// alpha 128 gives (16320 + 64) / 128 = 128. The cap keeps a channel above its alpha from wrapping
// round.
std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

// Width divided by height, from the view box first, then from the pixel size. Text that does not
// parse, or gives neither, counts as square.
double SvgRaster::aspect(const std::string& svgText) {
    std::string error;
    const Handle handle = load(svgText, error);
    if (!handle) return 1.0;
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
    if (hasViewBox && box.width > 0 && box.height > 0) return box.width / box.height;
    double pw = 0, ph = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &pw, &ph) && pw > 0 && ph > 0) return pw / ph;
    return 1.0;
}

std::optional<PixelImage> SvgRaster::render(const std::string& svgText, int width, int height,
                                            std::string& error) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "bad raster size";
        return std::nullopt;
    }
    const Handle handle = load(svgText, error);
    if (!handle) return std::nullopt;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a raster of that size";
        // Cairo returns an error surface rather than null, so it is destroyed on this path as
        // well.
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* failure = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &failure);
    cairo_destroy(cr);
    std::optional<PixelImage> out;
    if (!drawn) {
        error = std::string("cannot draw the SVG: ") + (failure ? failure->message : "unknown error");
        if (failure) g_error_free(failure);
    } else {
        // Pending drawing must reach the memory before it is read directly.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride is in bytes and may exceed width * 4, so rows are found from it and not from
        // the width.
        const int stride = cairo_image_surface_get_stride(surface);
        out.emplace(width, height);
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                // Cairo keeps premultiplied ARGB in native-endian 32-bit words.
                const std::uint32_t p = row[x];
                const auto a = static_cast<std::uint8_t>(p >> 24);
                // Skipping clear pixels also keeps a zero alpha out of the division.
                if (a == 0) continue;
                out->set(x, y,
                         Color32{unpremultiply(static_cast<std::uint8_t>(p >> 16), a),
                                 unpremultiply(static_cast<std::uint8_t>(p >> 8), a),
                                 unpremultiply(static_cast<std::uint8_t>(p), a), a});
            }
        }
    }
    // Reached whether or not the drawing succeeded; the pixels were copied into out, so nothing
    // refers to the surface any more.
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace hueworks::picturemaker
