/*
 * Changes a material through property names and builds the ready-made looks. A known name writes
 * its field and returns true; another name logs a warning. The looks start from a default
 * Material, so the fields they leave out keep the struct's defaults.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Log.h"

#include <string>

bool Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == "_Color") {
        // Stored as given, unlike the float properties, which are clamped: a smoothness of 1.4
        // becomes 1.
        color = value;
        return true;
    }
    Log::Warn("material: no colour property " + std::string(property));
    return false;
}

bool Material::SetFloat(std::string_view property, float value) {
    if (property == "_Glossiness") {
        smoothness = glm::clamp(value, 0.0f, 1.0f);
        return true;
    }
    if (property == "_Metallic") {
        metalness = glm::clamp(value, 0.0f, 1.0f);
        return true;
    }
    Log::Warn("material: no float property " + std::string(property));
    return false;
}

Material Material::Gold() {
    Material gold;
    gold.color = {1.0f, 0.78f, 0.28f, 1.0f};
    gold.smoothness = 0.8f;
    gold.metalness = 0.75f;
    gold.emission = {0.10f, 0.07f, 0.0f};
    return gold;
}

Material Material::Bomb() {
    Material bomb;
    bomb.color = {0.16f, 0.16f, 0.18f, 1.0f};
    bomb.smoothness = 0.6f;
    bomb.metalness = 0.3f;
    bomb.emission = {0.35f, 0.04f, 0.02f};
    return bomb;
}
