/*
 * Puts the player's chosen skin on a box and tints it for the level. LoadSkin, run from Awake,
 * hides the old look, takes the index from the player data, has Skin fetch or build the object,
 * shows it, then writes one variant's colour, smoothness and metal into its material. The box
 * stays entered in the scene's BoxLooksHub until it is destroyed.
 */
#include "box/BoxSkin.h"

#include "box/BoxItem.h"
#include "box/BoxLooksHub.h"
#include "box/BoxSkinInfo.h"
#include "box/BoxSpecial.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"

#include <algorithm>

// Seeding with the level makes the pick repeatable, so boxes of one level with equal variant
// counts match. Levels up to FIRST_DRAWN_LEVEL take variant 0; -1 means there is none.
int BoxSkin::VariantFor(int level, int variants) {
    if (variants <= 0) return -1;
    if (level <= FIRST_DRAWN_LEVEL) return 0;
    Random::InitState(level);
    return Random::Range(0, variants);
}

void BoxSkin::Awake() {
    BoxLooksHub::Of(scene()).Add(*this);
    LoadSkin();
}

void BoxSkin::OnDestroy() {
    if (BoxLooksHub* hub = scene().GetService<BoxLooksHub>()) hub->Remove(*this);
}

int BoxSkin::CurrentLevel() const {
    const BoxItem* box = gameObject().GetComponent<BoxItem>();
    return box && box->pillarLevel ? box->pillarLevel->CurrentLevel : 1;
}

void BoxSkin::LoadSkin() {
    if (GameObject* shown = currentSkin.get()) shown->SetActive(false);
    currentSkin = nullptr;
    _variant = -1;
    const GameManager* manager = GameManager::Instance();
    int index = manager && manager->playerData ? manager->playerData->SkinIndex : 0;
    // Skins may be listed ahead or made on demand, so the larger number counts: skinCount 5 with
    // an empty list still allows index 4.
    const int count = std::max(skinCount, static_cast<int>(listSkin.size()));
    if (index < 0 || index >= count) {
        if (BoxLooksHub::Of(scene()).FirstToMissSkin(index)) {
            Logs::Warn("box skin: no skin", index, "of", count, "; every box wears the first one");
        }
        index = 0;
    }
    GameObject* skin = count > 0 ? Skin(index) : nullptr;
    if (!skin) return;
    _skinIndex = index;
    currentSkin = skin;
    skin->SetActive(true);

    const BoxSkinInfo* info = skin->GetComponent<BoxSkinInfo>();
    // A skin without variants keeps its material as it is, and _variant stays -1.
    if (!info || info->variants.empty()) return;
    _variant = VariantFor(CurrentLevel(), static_cast<int>(info->variants.size()));
    SetEnvironment(info->variants[static_cast<std::size_t>(_variant)]);
}

GameObject* BoxSkin::Skin(int index) {
    const auto slot = static_cast<std::size_t>(index);
    if (listSkin.size() <= slot) listSkin.resize(std::max(slot + 1, static_cast<std::size_t>(skinCount)));
    // A made skin is kept in its slot for later loads. Without makeSkin an empty slot gives null,
    // and LoadSkin shows nothing.
    if (!listSkin[slot] && makeSkin) {
        const BoxSpecial* special = gameObject().GetComponent<BoxSpecial>();
        GameObject* normal = special && special->normalSkin ? special->normalSkin.get() : &gameObject();
        listSkin[slot] = &makeSkin(*normal, index);
    }
    return listSkin[slot].get();
}

void BoxSkin::SetEnvironment(const BoxSkinConfig& skinConfig) {
    SetEnvironment(skinConfig.color, skinConfig.smooth, skinConfig.metal);
}

void BoxSkin::SetEnvironment(const glm::vec4& color, float smooth, float metal) {
    GameObject* skin = currentSkin.get();
    MeshRenderer* renderer = skin ? skin->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return;
    Material& material = renderer->material;
    material.SetColor("_Color", color);
    material.SetFloat("_Glossiness", smooth);
    material.SetFloat("_Metallic", metal);
}
