#pragma once
// Slides the main texture of its object's mesh by `speed` units a second. It works on a copy of
// the material it found when the scene started, so other meshes that began with the same look
// keep theirs.
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/vec2.hpp>

class ScrollTexture final : public Component {
public:
    glm::vec2 speed{0.0f, 0.0f};

    void Start() override;
    void Update() override;

private:
    Ref<MeshRenderer> _renderer;
};
