/*
 * Empties the events of the bus one by one. An event added to the class needs its own line here,
 * or its listeners survive the reset.
 */
#include "progression/GameEvents.h"

void GameEvents::RemoveAllListeners() {
    Win.Clear();
    Congratulation.Clear();
    Lose.Clear();
    UIButtonPressed.Clear();
    UIButtonReleased.Clear();
    InvalidTapButMoveable.Clear();
    BoxCollide.Clear();
    BoxStartMove.Clear();
    BoxStopMove.Clear();
    OnTouchBoxSpecial.Clear();
    OnTakedBox.Clear();
    OnRankUp.Clear();
    OnNewLevel.Clear();
    OnZoom.Clear();
    OnPan.Clear();
    LoadedLevel.Clear();
    LevelBeginLoading.Clear();
    OnRotate.Clear();
}
