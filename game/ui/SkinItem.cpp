/*
 * Holds the chosen and unlocked state of one shop entry and redraws its faces and frame from it.
 * Init and UpdateState take both from outside, while OnClickSelect changes the choice itself and
 * passes it on through OnSelected.
 */
#include "ui/SkinItem.h"

#include "engine/ui/Button.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

void SkinItem::Init(int _id, TypeSkin type, int unlocked, int active) {
    id = _id;
    typeSkin = type;
    if (const GameManager* manager = GameManager::Instance(); manager && icon) {
        icon->sprite = type == TypeSkin::Box ? manager->GetSpriteSkin(id) : manager->GetSpriteTrail(id);
    }
    isUnLocked = unlocked == 1;
    isActive = id == active;
    ShowFaces();
    ShowBorder(isActive);
}

void SkinItem::PaintIcon(const std::vector<glm::vec4>& colors) {
    // With no colours, size() - 1 below would wrap round to a huge index.
    if (colors.empty()) return;
    for (std::size_t i = 0; i < iconParts.size(); ++i) {
        // Five parts and three colours use colours 0, 1, 2, 2, 2.
        if (Image* part = iconParts[i].get()) part->color = colors[std::min(i, colors.size() - 1)];
    }
}

void SkinItem::OnClickSelect() {
    if (!isActive) {
        // Set before OnSelected runs, so the handler sees the item as chosen. The frame of the
        // item chosen before is not touched here; UpdateState on that item clears it.
        isActive = true;
        ShowBorder(true);
        if (OnSelected) OnSelected(*this);
    }
    GameEvents::UIButtonPressed.Raise();
}

void SkinItem::UpdateState(int active, int unlocked) {
    isActive = active == id;
    ShowBorder(isActive);
    isUnLocked = unlocked == 1;
    ShowFaces();
}

void SkinItem::ShowBorder(bool show) {
    if (border) border->SetActive(show);
}

void SkinItem::ShowFaces() {
    if (groupIcon) groupIcon->SetActive(isUnLocked);
    if (groupMystery) groupMystery->SetActive(!isUnLocked);
    if (button) button->interactable = isUnLocked;
}
