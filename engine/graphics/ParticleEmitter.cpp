/*
 * Emit fills the particle list that Step then moves, ages and trims. Start values are drawn once
 * per piece, while drag, gravity and fade are read afresh on each Step and so change pieces
 * already in the air. Bursts and steady emission share Emit, and every random value comes from
 * NextUnit, so adding or reordering draws changes what a given seed looks like.
 */
#include "engine/graphics/ParticleEmitter.h"


#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float TWO_PI = 6.28318530718f;

// Expects a unit vector. Crossing it with a nearly parallel axis would leave almost nothing to
// normalize, so x serves only while v leans away from it.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}
}  // namespace

float ParticleEmitter::NextUnit() {
    if (!_seeded) {
        // Xorshift never leaves a state of zero, so a zero seed needs a replacement. Changing seed
        // after the first draw has no effect.
        _state = seed ? seed : 0x9E3779B9u;
        _seeded = true;
    }
    // xorshift32: small, and the same sequence on every compiler.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(_state >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::OnEnable() {
    RegisteredComponent::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    RegisteredComponent::OnDisable();
    Clear();
    // Drops the owed fraction but not the generator's state: enabling again continues the
    // sequence.
    _emitDue = 0.0f;
}

void ParticleEmitter::Emit(int requested) {
    const glm::vec3 origin = transform().position();
    const glm::vec3 axis = glm::normalize(transform().up());
    const glm::vec3 side = AnyPerpendicular(axis);
    const glm::vec3 side2 = glm::cross(axis, side);
    const float cone = glm::radians(std::clamp(coneDegrees, 0.0f, 180.0f));
    const int count = std::max(requested, 0);
    _particles.reserve(_particles.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Particle piece;
        // A direction in the cone: uniform turn around the axis, tilt up to the half angle.
        const float turn = NextUnit() * TWO_PI;
        // The square root keeps pieces from crowding around the axis: a draw of 0.25 already tilts
        // by half the cone.
        const float tilt = std::sqrt(NextUnit()) * cone;
        const glm::vec3 across = std::cos(turn) * side + std::sin(turn) * side2;
        const glm::vec3 direction = std::cos(tilt) * axis + std::sin(tilt) * across;
        piece.position = origin;
        piece.velocity = direction * speed * (0.6f + 0.4f * NextUnit());
        piece.rotation = glm::angleAxis(NextUnit() * TWO_PI, AnyPerpendicular(direction));
        const glm::vec3 spin(NextUnit() - 0.5f, NextUnit() - 0.5f, NextUnit() - 0.5f);
        piece.spinAxis = glm::dot(spin, spin) > 1e-6f ? glm::normalize(spin) : axis;
        piece.spinSpeed = 4.0f + 8.0f * NextUnit();
        if (!colors.empty()) {
            const auto pick = std::min(static_cast<std::size_t>(NextUnit() * static_cast<float>(colors.size())), colors.size() - 1);
            piece.color = colors[pick];
        }
        piece.size = size;
        // The floor keeps the lifetime above zero, since Step divides by it.
        piece.lifetime = std::max(lifetime, 0.01f) * (0.7f + 0.3f * NextUnit());
        _particles.push_back(piece);
    }
}

void ParticleEmitter::Update() {
    Step(time().unscaledDeltaTime);
    // Pieces in the air, or more to come: the frames keep coming.
    if (!_particles.empty() || emitPerSecond > 0.0f) scene().pacing().KeepAwake();
}

void ParticleEmitter::Step(float dt) {
    if (dt <= 0.0f) return;
    if (emitPerSecond > 0.0f) {
        _emitDue += emitPerSecond * dt;
        // The fraction carries over: at 10 per second and frames of 0.025 s, 0.25 is owed per
        // frame, so about every fourth frame throws one.
        const int due = static_cast<int>(_emitDue);
        _emitDue -= static_cast<float>(due);
        Emit(due);
    }
    if (_particles.empty()) return;
    // An exponential gives the same slowing over two half steps as over one whole step.
    const float slow = std::exp(-std::max(drag, 0.0f) * dt);
    const float fade = std::clamp(fadeFraction, 0.0f, 1.0f);
    for (Particle& piece : _particles) {
        piece.age += dt;
        piece.velocity = (piece.velocity + gravity * dt) * slow;
        piece.position += piece.velocity * dt;
        piece.rotation = glm::normalize(glm::angleAxis(piece.spinSpeed * dt, piece.spinAxis) * piece.rotation);
        const float left = 1.0f - piece.age / piece.lifetime;
        // With a fade of 0.3, a piece with 0.15 of its life left is at half opacity.
        piece.opacity = fade > 0.0f ? std::clamp(left / fade, 0.0f, 1.0f) : 1.0f;
        if (shrink) piece.size = size * std::clamp(left, 0.0f, 1.0f);
    }
    std::erase_if(_particles, [](const Particle& piece) { return piece.age >= piece.lifetime; });
}
