/*
 * Simulates bursts of short-lived particles in world space and draws them as quads. play() emits a
 * burst; update() passes the frame time to simulate(), which may burst again, then moves and ages
 * the particles and removes the dead; draw() turns the rest into quads. They share particles_,
 * while playing_ and elapsed_ track just the cycle, so particles in flight keep moving after a
 * plain stop().
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldView.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kParticleLimit = 100000;  // whatever maxParticles says

// Times from settings: anything but a finite positive number counts as zero.
float seconds(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}
}  // namespace

// Seeded from the instance id, not from a clock; setSeed() can replace the sequence.
ParticleSystem::ParticleSystem() : random_(static_cast<std::uint32_t>(instanceId())) {}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    unregisterDrawable();
    stop(true);  // a hidden system neither plays nor keeps particles, like an inactive object
}

void ParticleSystem::play() {
    // A second call during a cycle neither bursts again nor restarts the clock.
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::emit(int count) {
    // The outer max keeps room from going negative, which clamp() below needs. With a maximum of
    // 1000 and 980 alive, a burst of 30 emits 20.
    int room = std::max(0, std::min(maxParticles, kParticleLimit) - particleCount());
    count = std::clamp(count, 0, room);
    Vector3 origin = transform()->position();
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    std::uniform_real_distribution<float> speed(0.5f, 1.0f);
    for (int i = 0; i < count; ++i) {
        float a = angle(random_), s = speed(random_) * startSpeed;
        particles_.push_back({{origin.x, origin.y},
                              {std::cos(a) * s, std::sin(a) * s},
                              0,
                              seconds(startLifetime),
                              startSize,
                              startColor});
    }
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::simulate(float dt) {
    // Written as !(dt > 0) so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    float cycle = seconds(duration);
    if (playing_) {
        elapsed_ += dt;
        if (elapsed_ >= cycle) {
            if (loop && cycle > 0) {
                // Keeping the remainder holds the rhythm: with a cycle of 1 s, 0.9 + 0.25 leaves
                // 0.15. A step longer than several cycles still bursts once. The cycle > 0 test
                // keeps fmod() from dividing by zero.
                elapsed_ = std::fmod(elapsed_, cycle);
                emit(burstCount);
            }
        }
    }
    float fall = gravityModifier * kGravity * dt;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the move already uses this step's fall.
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A single cycle ends once its time is up and its last particle has died.
    if (playing_ && (!loop || cycle == 0) && elapsed_ >= cycle && particles_.empty()) playing_ = false;
}

void ParticleSystem::setSortingOrder(int order) {
    sortingOrder_ = order;
    sortingOrderChanged();
}

bool ParticleSystem::drawBounds(Rect& worldBounds) const {
    if (particles_.empty()) return false;
    Vector2 lo = particles_.front().position, hi = lo;
    float half = 0;
    for (const Particle& p : particles_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
        // Half the largest size pads every side, so the box may be looser than the tightest fit.
        half = std::max(half, p.size / 2);
    }
    worldBounds = Rect::minMax(lo - Vector2{half, half}, hi + Vector2{half, half});
    return true;
}

void ParticleSystem::draw(DrawList& out, const WorldView& view) const {
    for (const Particle& p : particles_) {
        float half = p.size / 2;
        if (!view.sees(p.position - Vector2{half, half}, p.position + Vector2{half, half})) continue;
        Vector2 c = view.toScreen(p.position);
        float hw = half * view.pixelsPerUnitX, hh = half * view.pixelsPerUnitY;
        // Alpha falls linearly with age: at 0.5 s of a 2 s lifetime, 1 - 0.25 leaves 0.75 of the
        // colour's alpha. A zero lifetime gives 0 instead of a division by zero.
        float fade = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
        DrawQuad q =
            DrawQuad::fromRect({c.x - hw, c.y - hh, 2 * hw, 2 * hh}, p.color.withAlpha(p.color.a * fade));
        // The size tests protect the divisions below; without a usable texture the quad stays a
        // flat colour.
        if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
            float w = static_cast<float>(sprite->texture->width()),
                  h = static_cast<float>(sprite->texture->height());
            q.texture = sprite->texture;
            // Texels become fractions of the texture: x = 32 in a texture 128 wide gives 0.25.
            q.uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
        }
        out.add(std::move(q));
    }
}

void ParticleSystem::describe(nlohmann::json& out) const {
    out["isPlaying"] = playing_;
    out["particleCount"] = particleCount();
    auto c = startColor.toBytes();
    out["startColor"] = {c.r, c.g, c.b, c.a};
}

}  // namespace engine
