#pragma once
// Makes a box special (gold or bomb): it takes the special look and, when tapped, leaves
// whatever stands in its way without sliding, raising OnTouchBoxSpecial (the reward popup opens
// on it) and disappearing 0.1 s later where it stands.
#include "box/IBoxSpecialTouch.h"
#include "box/TypeBox.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class BoxItem;

class BoxSpecial final : public Component, public IBoxSpecialTouch {
public:
    TypeBox typeSpecial = TypeBox::Gold;
    // The box's looks, child objects set by the box template; the two special ones start hidden.
    Ref<GameObject> skinGoldSpecial;
    Ref<GameObject> skinBombSpecial;
    Ref<GameObject> normalSkin;

    void Awake() override;

    // Shows the look of `type` in place of the usual one and marks the box special. Its cell,
    // direction and path stay as they are.
    void EnableSpecial(TypeBox type);
    void OnSpecialTouched() override;

private:
    BoxItem& Item();

    BoxItem* _boxItem = nullptr;
};
