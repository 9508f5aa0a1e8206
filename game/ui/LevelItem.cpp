/*
 * Compares an item's level number with the band's current level to pick its face, then switches
 * the three face objects and the button to match.
 */
#include "ui/LevelItem.h"

#include "progression/GameEvents.h"

#include <string>

void LevelItem::Init(int _level, int _currentLevel) {
    level = _level;
    if (Text* label = lblLevel.get()) label->text = std::to_string(level);
    UpdateState(_currentLevel);
}

void LevelItem::UpdateState(int currentLevel) {
    // With current level 5, item 4 is Done, item 5 Play and item 6 Lock.
    _face = level < currentLevel ? Face::Done : level == currentLevel ? Face::Play : Face::Lock;
    if (GameObject* done = groupDone.get()) done->SetActive(_face == Face::Done);
    if (GameObject* play = groupPlay.get()) play->SetActive(_face == Face::Play);
    if (GameObject* lock = groupLock.get()) lock->SetActive(_face == Face::Lock);
    if (Button* own = button.get()) own->interactable = _face != Face::Lock;
}

void LevelItem::OnClickPlay() {
    if (onClickedHandle) onClickedHandle(level);
    GameEvents::UIButtonPressed.Raise();
}
