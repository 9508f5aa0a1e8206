#pragma once
// Shows the box skin the player has chosen and tints it with one colour variant of that skin.
// Levels 1 to FIRST_DRAWN_LEVEL wear the first variant; later levels draw one with the shared
// random generator seeded with the level number, so every box of a level wears the same variant
// and a level always gets the same one. A skin without variants keeps its own material.
//
// Hears GameManager::OnChangeSkin (through the scene's BoxLooksHub) from the box's first
// activation until it is destroyed, so a skin chosen in the shop dresses every box on the screen
// at once.
#include "box/BoxSkinConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

class BoxSkin final : public Component {
public:
    static constexpr int FIRST_DRAWN_LEVEL = 5;

    // The skin objects, by skin number, children of the box's usual look (BoxSpecial's
    // normalSkin). An entry is made by makeSkin the first time the box wears that skin, so a
    // box carries only the skins it has worn.
    std::vector<Ref<GameObject>> listSkin;
    Ref<GameObject> currentSkin;
    using SkinMaker = GameObject& (*)(GameObject& normal, int index);
    SkinMaker makeSkin = nullptr;  // set by the box template
    int skinCount = 0;

    // What the box wears: the skin number, and the variant (-1: the skin's own material).
    int skinIndex() const { return _skinIndex; }
    int variant() const { return _variant; }

    // The variant a level gets for a skin with `variants` variants (-1 with none). Reseeds the
    // shared generator.
    static int VariantFor(int level, int variants);

    void Awake() override;
    void OnDestroy() override;

    void OnChangeSkin() { LoadSkin(); }
    void LoadSkin();

private:
    void SetEnvironment(const BoxSkinConfig& skinConfig);
    void SetEnvironment(const glm::vec4& color, float smooth, float metal);
    int CurrentLevel() const;
    GameObject* Skin(int index);

    friend class BoxLooksHub;
    std::size_t _hubSlot = static_cast<std::size_t>(-1);
    int _skinIndex = -1;
    int _variant = -1;
};
