#pragma once
// The box skins and trails the game offers, in shop order: what the box template dresses every
// box with and what the shop's icons are drawn from. Skin 0 (the first a player owns) keeps its
// own material on every level; the others come in colour variants. Each trail throws pieces in
// its own colours behind a sliding box.
#include "box/BoxSkinConfig.h"
#include "engine/graphics/Material.h"

#include <glm/glm.hpp>

#include <vector>

struct SkinLook {
    const char* name;
    Material material;                    // colour, smoothness, metalness and pattern
    std::vector<BoxSkinConfig> variants;  // empty: the material stays as it is
};

struct TrailLook {
    const char* name;
    std::vector<glm::vec4> colors;
    float perSecond;  // pieces thrown per second while the box slides
    float lifetime;   // seconds
    float speed;      // how fast the pieces leave the box, backwards
    glm::vec2 size;
    glm::vec3 gravity;  // negative y falls, positive rises
};

const std::vector<SkinLook>& SkinLooks();
const std::vector<TrailLook>& TrailLooks();
