#pragma once
// SDL and SDL_ttf set up for the life of this object (the video subsystem only when a window is
// wanted). Creating a second one while the first lives is harmless: SDL counts its users.
#include <string>

namespace hueworks::host {

class SdlRuntime {
public:
    explicit SdlRuntime(bool video);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    bool video_ = false;
    std::string error_;
};

}  // namespace hueworks::host
