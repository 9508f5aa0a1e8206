#pragma once
// Hands the desktop's events to the engine's touch input, once a frame before the scene's frame.
// Touch events go straight through. A wheel notch becomes a real two-finger pinch, played over
// the next frames, so the game's pinch recognizer sees what a phone would send: two fingers go
// down around the cursor, move apart (or together) far enough for the pinch to begin, then by
// the notch's scale over PINCH_UPDATES_PER_NOTCH updates; they lift once the wheel has been
// still for PINCH_RELEASE_FRAMES frames. The back key calls OnBack.
#include "engine/input/Input.h"
#include "platform/desktop/DesktopEvent.h"

#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <vector>

class DesktopTouchFeed {
public:
    static constexpr int PINCH_FINGER_A = 8;  // ids the mouse's fingers never use
    static constexpr int PINCH_FINGER_B = 9;
    static constexpr float PINCH_GAP = 240.0f;          // pixels between the fingers at the start
    static constexpr float PINCH_BEGIN_PIXELS = 24.0f;  // the first move, past the pinch's threshold
    static constexpr int PINCH_UPDATES_PER_NOTCH = 3;
    static constexpr int PINCH_RELEASE_FRAMES = 12;

    std::function<void()> OnBack;

    void Feed(const std::vector<DesktopEvent>& events, Input& input);
    // Lifts the pinch fingers at once (the window lost focus).
    void Cancel(Input& input);
    bool pinching() const { return _pinching; }

private:
    void StartPinch(glm::vec2 centre, Input& input);
    void StepPinch(Input& input);
    void PlaceFingers(Input& input, TouchAction action);

    bool _pinching = false;
    bool _begun = false;  // the first move, which starts the pinch, is done
    glm::vec2 _centre{0.0f};
    float _gap = PINCH_GAP;
    int _direction = 1;  // of the first notch: +1 spreads, -1 closes
    int _idleFrames = 0;
    std::deque<float> _steps;  // scale factors still to play, one per frame
};
