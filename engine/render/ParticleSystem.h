#pragma once
// A simple particle burst: play() emits burstCount particles at the object's position flying out in
// random directions; they fall with gravity, fade over their lifetime and are drawn as small quads.
// Particles live in world space, so moving the object afterwards does not drag them along.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class Sprite;

class ParticleSystem : public Behaviour, public WorldDrawable {
public:
    ParticleSystem();

    Color startColor = Color::white();
    float startSize = 0.1f;      // world units
    float startSpeed = 2.0f;     // world units per second (each particle gets 50..100% of it)
    float startLifetime = 1.0f;  // seconds
    float gravityModifier = 0;   // times 9.81 units/s² downwards
    int burstCount = 30;
    int maxParticles = 1000;
    float duration = 1.0f;  // seconds one cycle lasts
    bool loop = false;      // re-burst every duration while playing
    bool playOnAwake = false;
    std::shared_ptr<Sprite> sprite;  // none: flat squares

    // Starts a cycle with a burst; does nothing while already playing. A cycle plays until duration
    // has passed and its particles have died.
    void play();
    // Stops emitting; the live particles finish their flight unless clear is set.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    // Emits count particles now, playing or not.
    void emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still in flight.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

    // Higher draws later, on top.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    int drawSortingOrder() const override { return sortingOrder_; }
    std::uint64_t drawCreationOrder() const override { return instanceId(); }
    bool drawBounds(Rect& worldBounds) const override;
    bool drawMovesFreely() const override { return true; }
    const Transform* drawTransform() const override { return transform(); }
    void draw(DrawList& out, const WorldView& view) const override;
    void describe(nlohmann::json& out) const override;

    // Advances the particles by dt seconds (update() does this with the frame's scaled time).
    void simulate(float dt);

protected:
    void awake() override;
    void onEnable() override { registerDrawable(); }
    void onDisable() override;
    void onTransformParentChanged() override { regroupDrawable(); }
    void update() override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size;
        Color color;
    };
    std::vector<Particle> particles_;
    int sortingOrder_ = 0;
    std::mt19937 random_;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
