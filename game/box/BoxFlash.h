#pragma once
// The flash of the box that blocks a tapped one: it lights up at once and dims back to its own
// look over FLASH_SECONDS, so the player sees what is in the way. Added to a box the first time
// it blocks one; a new flash starts over from full light.
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

#include <vector>

class BoxFlash final : public Component {
public:
    static constexpr float FLASH_SECONDS = 0.45f;
    static constexpr glm::vec3 FLASH_LIGHT{0.95f, 0.62f, 0.12f};  // a warm gold glow, added to the lit colour

    void Flash();
    bool flashing() const { return _left > 0.0f; }
    void Update() override;
    void OnDisable() override;

private:
    void Light(float share);

    struct Lit {
        Ref<MeshRenderer> renderer;
        glm::vec3 own{0.0f};  // its emission before the flash
    };
    std::vector<Lit> _lit;
    float _left = 0.0f;
};
