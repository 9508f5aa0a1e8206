#pragma once
// The box skin models, in skin order, as the scene sets them up.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

class SkinManager : public Component {
public:
    std::vector<Ref<GameObject>> listSkin;

    // Skin model `index`, or null (with a log line) when there is no such skin.
    GameObject* GetCurrentSkin(int index) const;
};
