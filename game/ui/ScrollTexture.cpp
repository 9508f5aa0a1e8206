#include "ui/ScrollTexture.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <cmath>

void ScrollTexture::Start() {
    _renderer = gameObject().GetComponent<MeshRenderer>();
    if (MeshRenderer* renderer = _renderer.get()) renderer->material = Material(renderer->material);
}

void ScrollTexture::Update() {
    MeshRenderer* renderer = _renderer.get();
    if (!renderer) return;
    // Decoration: it moves at the decoration's pace and stands still while that rests.
    const DecorClock& decor = scene().decor();
    if (!decor.stepped()) return;
    glm::vec2& offset = renderer->material.mainTextureOffset;
    offset += speed * (decor.step() * time().timeScale);
    // The texture repeats every unit: keep the offset small so it stays exact over a long run.
    offset -= glm::floor(offset);
}
