#pragma once
// On each skin object of the box template: the skin's name and its colour variants. The skin
// object's own MeshRenderer is what a variant tints. The variants are shared by every box (the
// game's skin list holds them), so a box carries a view of them, not a copy.
#include "box/BoxSkinConfig.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>

class BoxSkinInfo final : public Component {
public:
    std::string_view name;
    std::span<const BoxSkinConfig> variants;
};
