#include "ui/ScrollTexture.h"

#include "engine/time/Time.h"

#include <cmath>

void ScrollTexture::Start() {
    _renderer = gameObject().GetComponent<MeshRenderer>();
    if (MeshRenderer* renderer = _renderer.get()) renderer->material = Material(renderer->material);
}

void ScrollTexture::Update() {
    MeshRenderer* renderer = _renderer.get();
    if (!renderer) return;
    glm::vec2& offset = renderer->material.mainTextureOffset;
    offset += speed * time().deltaTime;
    // The texture repeats every unit: keep the offset small so it stays exact over a long run.
    offset -= glm::floor(offset);
}
