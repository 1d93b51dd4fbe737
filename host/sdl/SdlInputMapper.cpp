/*
 * Translates SDL window events into queued engine input. Mouse, wheel, key and drop events are
 * queued at once by handle(), while finger events only update the tables of fingers and mark them
 * dirty. The caller runs endEvents() after each batch, which queues the finger set if it changed.
 * Positions pass through the stored height to flip y, so setWindowSize() must be kept up to date.
 */
#include "host/sdl/SdlInputMapper.h"

namespace hueworks::host {
namespace {

int engineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Marks a button the engine has no number for; handle() then consumes the event
            // without queuing anything.
            return -1;
    }
}

}  // namespace

void SdlInputMapper::setWindowSize(int width, int height) {
    // A size of zero or less becomes 1, so the scale for finger positions is always positive.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

// Sends the complete set of fingers, not a change; an empty set tells the engine that all were
// lifted.
void SdlInputMapper::queueFingers(engine::InputState& input) const {
    std::vector<engine::TouchPoint> points;
    for (const auto& [id, p] : fingers_) points.push_back({id, p});
    input.queueTouches(std::move(points));
}

void SdlInputMapper::endEvents(engine::InputState& input) {
    if (dirty_) queueFingers(input);
    dirty_ = false;
    // Fingers queued so far have been seen down, so a later lift no longer needs an extra set.
    fresh_.clear();
}

bool SdlInputMapper::handle(const SDL_Event& e, engine::InputState& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = engineButton(e.button.button);
            if (b < 0) return true;
            auto p = toEngine(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.queueMouseDown(b, p);
            else
                input.queueMouseUp(b, p);
            return true;
        }
        case SDL_MOUSEMOTION:
            input.queueMouseMove(toEngine(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports reversed deltas; multiplying by -1 gives the same sign for
            // both settings.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.queueScroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped: the key is already down for the engine.
            if (e.key.repeat) return true;
            const char* name = SDL_GetKeyName(e.key.keysym.sym);
            // SDL gives an empty name for keys it does not know.
            if (!name || !*name) return true;
            if (e.type == SDL_KEYDOWN)
                input.queueKeyDown(name);
            else
                input.queueKeyUp(name);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they are scaled to pixels
            // first. In an 800 by 600 window, (0.5, 0.25) is pixel (400, 150), which becomes (400,
            // 450) from the bottom.
            auto p =
                toEngine(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
            auto it = ids_.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERUP) {
                // The lift of a finger that was never seen going down has nothing to remove.
                if (it == ids_.end()) return true;
                if (fresh_.count(it->second)) {  // a quick tap: let the engine see it down first
                    fingers_[it->second] = p;
                    endEvents(input);
                }
                // Erasing from fingers_ frees the engine id for the next finger. The set without
                // this finger goes out with the next endEvents().
                fingers_.erase(it->second);
                ids_.erase(it);
            } else {
                if (it == ids_.end()) {
                    // Takes the smallest id not in use: with 0 and 2 down, a new finger gets 1.
                    int id = 0;
                    while (fingers_.count(id)) ++id;
                    it = ids_.emplace(e.tfinger.fingerId, id).first;
                    fresh_.insert(id);
                }
                fingers_[it->second] = p;
            }
            dirty_ = true;
            return true;
        }
        case SDL_DROPFILE:
            // SDL hands the path over: it is ours to free.
            if (e.drop.file) input.queueFileDrop(e.drop.file);
            SDL_free(e.drop.file);
            return true;
        case SDL_DROPTEXT:
            // Dropped text arrives in the same field as a file path and must be freed as well.
            SDL_free(e.drop.file);
            return true;  // dragged text is not a file
        default:
            return false;
    }
}

}  // namespace hueworks::host
