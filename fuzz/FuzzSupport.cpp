/*
 * Holds the process-wide state the fuzz targets run on, and the shared image check. The first
 * dataFolder call makes a temporary folder and turns the log off; ensureEngine builds one engine
 * on top of that folder, and scratchFile writes inputs into it. Folder and engine are reused by
 * later runs and cleaned up at process exit.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "game/picture/ImageToPicture.h"

namespace fuzz {
namespace {

struct State {
    std::unique_ptr<engine::Engine> engine;
    std::string folder;
    ~State() {
        // The engine goes first, while its data folder still exists.
        engine.reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string dataFolder() {
    State& s = state();
    if (s.folder.empty()) {
        // Readers that keep a bad file aside write it durably; in memory that costs nothing.
        std::error_code ec;
        const auto root = std::filesystem::is_directory("/dev/shm", ec)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        std::string pattern = (root / "hueworks-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (::mkdtemp(pattern.data())) s.folder = pattern;
        engine::Log::setLevel(engine::LogLevel::Off);  // millions of runs: the log would be the cost
    }
    return s.folder;
}

void ensureEngine() {
    State& s = state();
    if (s.engine) return;
    const std::string folder = dataFolder();
    s.engine = std::make_unique<engine::Engine>();
    s.engine->get<engine::ApplicationInfo>().setPersistentDataPath(folder);
}

std::string scratchFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const std::string path = dataFolder() + "/" + name;
    // Not flushed: a sync per input would cap the runs per second, and the file is only read back.
    engine::FileSystem::writeAllBytes(path, {data, size}, engine::FileSystem::Durability::Replaceable);
    return path;
}

void decodeImage(const std::uint8_t* data, std::size_t size, const std::string& format) {
    dataFolder();  // quiets the log
    if (engine::ImageDecoder::formatOf({data, size}) != format) return;
    engine::ImageDecoder::Options options;
    // Sizes divisible by 7, zero included, decode at full size. Otherwise the last byte gives a
    // grid of 16 to 256: 240 gives 256, 241 wraps to 16.
    if (size % 7 != 0) {
        const int grid = size ? 16 + data[size - 1] % 241 : 48;
        options.sizeFor = [grid](int w, int h) {
            int pw = 0, ph = 0;
            hueworks::ImageToPicture::pictureSize(w, h, grid, pw, ph);
            // At most four pixels per picture cell each way, and no larger than the source.
            return engine::ImageDecoder::Size{std::min(w, pw * 4), std::min(h, ph * 4)};
        };
    }
    engine::ImageDecoder::Failure why;
    const auto image = engine::ImageDecoder::decodeHere({data, size}, options, &why);
    // Aborting turns a broken rule into a crash the fuzzer records: a decoded image has width ×
    // height pixels, and a refusal has a message.
    if (image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height) std::abort();
    if (!image && why.message().empty()) std::abort();
}

}  // namespace fuzz
