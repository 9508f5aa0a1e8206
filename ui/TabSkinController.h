#pragma once
// One tab of the skin shop: an item per entry of its profile list (box skins or trails), built
// once. Choosing an unlocked item chooses that look. The random unlock spends COIN_UNLOCK_SKIN
// coins on one locked entry picked at random, saved at once, then plays a five-second animation
// in which the frame blinks over the locked items (a new pick every BLINK_SECONDS) before the
// unlocked item is shown chosen. When a reveal ends every item shows what the profile holds (a
// look picked meanwhile, or bought in a second reveal within the first, included). The rewarded video pays COIN_REWARD_SHOP coins.
//
// With every entry unlocked the random unlock takes nothing and does nothing (CanUnlockRandom
// tells the shop to show its button unavailable).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "ui/SkinItem.h"
#include "ui/TypeSkin.h"

#include <functional>
#include <string>
#include <vector>

class TabSkinController : public Component {
public:
    static constexpr float UNLOCK_SECONDS = 5.0f;
    static constexpr float BLINK_SECONDS = 0.5f;

    const Template* skinItemTemplate = nullptr;
    Ref<Transform> content;
    TypeSkin typeSkin = TypeSkin::Box;
    std::vector<Ref<SkinItem>> listSkin;
    Ref<SkinItem> currentSkin;
    std::function<void()> OnUnLockSkin;
    // Set up by the scene: the items' object names (prefix and entry number) and, per entry, the
    // colours of its icon face.
    std::string itemNamePrefix = "SkinItem";
    std::vector<std::vector<glm::vec4>> iconColors;

    // Blinks of the last unlock animation, and whether one is running.
    int blinks() const { return _blinks; }
    bool isUnlocking() const { return _unlocking > 0; }

    void InitSkin();
    void OnClickUnLockRandom();
    void OnCLickShowReward();
    // True when some entry of the tab's list is still locked.
    bool CanUnlockRandom() const;

private:
    void OnSelected(SkinItem& item);
    void OnRemoveSkin(SkinItem& item);
    void OnWatchReward();
    Routine UnlockAnimation();
    // Each item's face (icon or mystery) from the profile's list; the chosen frames stay.
    void ShowProfileFaces();
    const std::vector<int>* List() const;
    int ChosenIndex() const;

    int _blinks = 0;
    int _unlocking = 0;
};
