#pragma once
// The game-wide event bus: the puzzle, the touch handling, the screens, the tutorial and the
// sound cues tell each other what happened through these events without holding references to
// each other. Every listener runs inside the raise. The events live for the whole run.
#include "engine/core/Event.h"

class Transform;
class PanRecognizer;

class GameEvents {
public:
    inline static Event<> Win;
    inline static Event<> Congratulation;
    inline static Event<> Lose;
    inline static Event<> UIButtonPressed;
    inline static Event<> UIButtonReleased;
    inline static Event<> InvalidTapButMoveable;
    inline static Event<> BoxCollide;
    inline static Event<Transform*> BoxStartMove;
    inline static Event<Transform*> BoxStopMove;
    inline static Event<> OnTouchBoxSpecial;
    inline static Event<> OnTakedBox;
    inline static Event<> OnRankUp;
    inline static Event<int> OnNewLevel;
    inline static Event<float> OnZoom;
    inline static Event<PanRecognizer*> OnPan;
    inline static Event<int> LoadedLevel;
    inline static Event<int> LevelBeginLoading;
    inline static Event<> OnRotate;

    // Drops every listener, as ending the process would. Only a relaunch inside one process
    // (the headless runner's restart, tests) calls it, after the old scene is gone.
    static void RemoveAllListeners();
};
