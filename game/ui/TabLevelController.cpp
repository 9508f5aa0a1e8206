/*
 * Fills one tab with level items cloned from a template and keeps them in step with the player's
 * current level. InitLevel builds the items and keeps the play handler; UpdateState then sets the
 * level that the tab's own play button passes to it.
 */
#include "ui/TabLevelController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "progression/GameEvents.h"

#include <algorithm>
#include <string>

void TabLevelController::InitLevel(int start, int total, int current, const std::function<void(int)>& onPlayClicked) {
    if (!levelItemTemplate) {
        Logs::Warn("level selection: a tab has no item template");
        return;
    }
    // A negative total is raised to 0 first, as the cast would turn it into an enormous size.
    // Items are appended, so a second call adds to the list.
    listLevel.reserve(listLevel.size() + static_cast<std::size_t>(std::max(total, 0)));
    for (int i = 0; i < total; ++i) {
        GameObject& copy = scene().Instantiate(*levelItemTemplate, content.get());
        copy.name += std::to_string(start + i);  // LevelItem12 is level 12's item
        LevelItem* item = copy.GetComponent<LevelItem>();
        if (!item) {
            Logs::Warn("level selection: the item template makes no LevelItem");
            return;
        }
        item->Init(start + i, current);
        item->onClickedHandle = onPlayClicked;
        onClickedHandle = onPlayClicked;
        listLevel.emplace_back(item);
    }
}

void TabLevelController::UpdateState(int start, int _currentLevel, int maxLevel) {
    if (Text* caption = lblCurrentLevel.get()) caption->text = "Level " + std::to_string(_currentLevel);
    // With start 11 and maxLevel 10 the button shows up to level 19 (8 < 9) and is hidden from
    // level 20 (9 < 9 fails).
    if (GameObject* button = buttonCurrentLevel.get()) button->SetActive(_currentLevel - start < maxLevel - 1);
    currentLevel = _currentLevel;
    for (const Ref<LevelItem>& item : listLevel) {
        if (item) item->UpdateState(currentLevel);
    }
}

void TabLevelController::OnClickPlayCurrentLevel() {
    // The handler stays empty until InitLevel has made an item, and the press then only raises the
    // event.
    if (onClickedHandle) onClickedHandle(currentLevel);
    GameEvents::UIButtonPressed.Raise();
}
