#pragma once
// One entry of a shop tab: the icon face when unlocked (drawn in the look's own colours), the
// mystery face when locked, and a frame when chosen. A locked item's button does not respond,
// so only unlocked items can be chosen.
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/TypeSkin.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

class Button;

class SkinItem : public Component {
public:
    int id = 0;
    Ref<GameObject> groupIcon;
    Ref<GameObject> groupMystery;
    Ref<GameObject> border;
    TypeSkin typeSkin = TypeSkin::Box;
    bool isActive = false;
    bool isUnLocked = false;
    std::function<void(SkinItem&)> OnSelected;
    std::function<void(SkinItem&)> OnRemoveSkin;  // never run by the item
    Ref<Image> icon;
    std::vector<Ref<Image>> iconParts;  // the icon face's shapes, painted by PaintIcon
    Ref<Button> button;

    void Init(int _id, TypeSkin type, int unlocked, int active);
    // Colours of the icon face's shapes, in order (the last colour repeats).
    void PaintIcon(const std::vector<glm::vec4>& colors);
    // The item's button: chooses it when it is not chosen yet; always the button cue.
    void OnClickSelect();
    // chosen = (active == id), unlocked = (unlocked == 1).
    void UpdateState(int active, int unlocked);
    void ShowBorder(bool show);

private:
    void ShowFaces();
};
