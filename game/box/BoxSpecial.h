#pragma once
// Makes a box special (gold or bomb): it takes the special look and, when tapped, leaves
// whatever stands in its way without sliding, raising OnTouchBoxSpecial (the reward popup opens
// on it) and disappearing 0.1 s later where it stands.
#include "box/IBoxSpecialTouch.h"
#include "box/TypeBox.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class BoxItem;

class BoxSpecial final : public Component, public IBoxSpecialTouch {
public:
    TypeBox typeSpecial = TypeBox::Gold;
    // The box's looks, child objects of the box. The usual one is made with the box; a special
    // one is made by makeLook the first time the box turns that type (most boxes never do, so a
    // level of thousands of boxes carries one look per box).
    Ref<GameObject> skinGoldSpecial;
    Ref<GameObject> skinBombSpecial;
    Ref<GameObject> normalSkin;
    using LookMaker = GameObject& (*)(GameObject& box, TypeBox type);
    LookMaker makeLook = nullptr;  // set by the box template

    void Awake() override;

    // Shows the look of `type` in place of the usual one and marks the box special. Its cell,
    // direction and path stay as they are.
    void EnableSpecial(TypeBox type);
    void OnSpecialTouched() override;

private:
    BoxItem& Item();

    BoxItem* _boxItem = nullptr;
};
