/*
 * Turns a captured frame into PNG bytes in memory first, so a failed encoding returns false before
 * anything is written to path.
 */
#include "host/FrameCapture.h"

#include "engine/render/PngCodec.h"
#include "host/driver/WriteFile.h"

namespace hueworks::host {

bool saveFramePng(const CapturedFrame& frame, const std::string& path, std::string* error) {
    auto png = engine::PngCodec::encode(frame.width, frame.height, frame.pixels.data());
    if (png.empty()) {
        if (error) *error = "PNG encoding failed";
        return false;
    }
    return writeFile(path, png, error);
}

}  // namespace hueworks::host
