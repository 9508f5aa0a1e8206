// Confetti: a burst that flies out, falls, fades and is gone; the same seed, the same burst.
#include "engine/graphics/ParticleEmitter.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {
// The object is placed and the burst size set before the scene starts; nothing flies until a test
// calls Play().
struct Confetti {
    Confetti() {
        GameObject& object = scene.CreateObject("Confetti");
        object.transform().SetPosition({1, 2, 3});
        emitter = object.AddComponent<ParticleEmitter>();
        emitter->burstCount = 50;
        scene.Start();
    }
    Scene scene;
    ParticleEmitter* emitter;
};

TEST(ParticleEmitter, BurstFliesUpFadesAndEnds) {
    Confetti confetti;
    ParticleEmitter& emitter = *confetti.emitter;
    emitter.Play();
    // Stops the test on a mismatch, because particles()[0] is read further down.
    ASSERT_EQ(emitter.particles().size(), 50u);
    for (const auto& piece : emitter.particles()) {
        EXPECT_EQ(piece.position, glm::vec3(1, 2, 3));
        EXPECT_GT(piece.velocity.y, 0.0f);  // the cone opens around the object's up axis
        EXPECT_EQ(piece.opacity, 1.0f);
    }
    // Frames on the real clock move them even when the game clock is stopped (a paused win).
    confetti.scene.time().timeScale = 0.0f;
    // Six frames make 0.1 seconds of real time; the emitter started at y = 2, so any rise shows
    // above that.
    for (int i = 0; i < 6; ++i) confetti.scene.Frame(1.0f / 60.0f);
    EXPECT_GT(emitter.particles()[0].position.y, 2.0f);

    emitter.Step(emitter.lifetime * 0.85f);
    ASSERT_TRUE(emitter.isPlaying());
    bool fading = false;
    // One faded piece is enough; the pieces need not fade together.
    for (const auto& piece : emitter.particles()) fading = fading || piece.opacity < 1.0f;
    EXPECT_TRUE(fading);

    // Together with the earlier step this passes 1.85 lifetimes, so no piece may remain.
    emitter.Step(emitter.lifetime);
    EXPECT_FALSE(emitter.isPlaying());
}

// Neither emitter sets a seed, so both use the default one. Positions and colours are compared
// exactly, without tolerance, so the same steps must give the same floats.
TEST(ParticleEmitter, SameSeedSameBurst) {
    Confetti a, b;
    a.emitter->Play();
    b.emitter->Play();
    a.emitter->Step(0.5f);
    b.emitter->Step(0.5f);
    ASSERT_EQ(a.emitter->particles().size(), b.emitter->particles().size());
    for (std::size_t i = 0; i < a.emitter->particles().size(); ++i) {
        EXPECT_EQ(a.emitter->particles()[i].position, b.emitter->particles()[i].position);
        EXPECT_EQ(a.emitter->particles()[i].color, b.emitter->particles()[i].color);
    }
}

TEST(ParticleEmitter, DisablingClearsAndEmptySettingsAreSafe) {
    Confetti confetti;
    confetti.emitter->colors.clear();
    confetti.emitter->burstCount = -3;
    confetti.emitter->Play();
    EXPECT_FALSE(confetti.emitter->isPlaying());
    confetti.emitter->burstCount = 5;
    // The colour list is still empty here, so a burst must start without any colour to pick from.
    confetti.emitter->Play();
    EXPECT_TRUE(confetti.emitter->isPlaying());
    // Deactivating the object ends the burst at once, with no frame or step in between.
    confetti.emitter->gameObject().SetActive(false);
    EXPECT_FALSE(confetti.emitter->isPlaying());
}
}  // namespace
