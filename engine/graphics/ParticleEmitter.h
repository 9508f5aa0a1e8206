#pragma once
// Flat pieces thrown out of the object's position in a cone around its up axis: Play() throws a
// burst of burstCount (confetti); with emitPerSecond above 0 the emitter also throws pieces
// steadily while it is active (a trail behind a moving object: the pieces stay where they were
// thrown, in world space). They tumble, slow down in the air, fall (or rise, with an upward
// gravity), optionally shrink, and fade out at the end of their life. The simulation runs in
// Update on the real clock (a win pauses nothing), with its own seeded generator so a run is
// repeatable. The renderer draws the pieces. Deactivating the emitter clears its pieces.
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

class ParticleEmitter final : public RegisteredComponent<ParticleEmitter> {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};
        float spinSpeed = 0.0f;  // radians per second
        glm::vec4 color{1.0f};
        float opacity = 1.0f;  // falls to 0 over the last fadeFraction of the life
        glm::vec2 size{0.3f, 0.18f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    int burstCount = 120;
    float lifetime = 2.5f;  // seconds; each piece lives 70 to 100 % of it
    float fadeFraction = 0.3f;
    float speed = 10.0f;        // start speed; each piece gets 60 to 100 % of it
    float coneDegrees = 40.0f;  // half angle around the object's up axis
    float drag = 1.2f;          // per second, slows the pieces towards a flutter
    glm::vec3 gravity{0.0f, -9.8f, 0.0f};
    glm::vec2 size{0.32f, 0.18f};
    std::vector<glm::vec4> colors{{0.96f, 0.30f, 0.36f, 1.0f},
                                  {0.30f, 0.75f, 0.96f, 1.0f},
                                  {1.00f, 0.82f, 0.25f, 1.0f},
                                  {0.45f, 0.86f, 0.45f, 1.0f},
                                  {0.72f, 0.50f, 0.95f, 1.0f}};
    float emitPerSecond = 0.0f;  // steady emission while active; 0: bursts only
    bool shrink = false;         // pieces shrink to nothing over their life
    bool playOnEnable = false;
    std::uint32_t seed = 12345;

    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Clear() { _particles.clear(); }
    bool isPlaying() const { return !_particles.empty(); }
    const std::vector<Particle>& particles() const { return _particles; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Advances the pieces by dt seconds; Update calls it with the real frame time.
    void Step(float dt);

private:
    float NextUnit();  // uniform in [0, 1)

    std::vector<Particle> _particles;
    std::uint32_t _state = 0;
    float _emitDue = 0.0f;  // pieces owed to the steady emission, below one
    bool _seeded = false;
};
