#pragma once
// One finger on the screen, as the input reports it for the current frame.
#include <glm/glm.hpp>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;              // the platform's id, stable while the finger is down
    glm::vec2 position{0.0f};       // screen pixels, origin at the lower-left corner
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame; zero when it began
    float deltaTime = 0.0f;         // real seconds since the previous frame's report; zero when it began
    // How long the finger has been down. Once it lifted (Ended, Canceled): from its down event to
    // its lift, by the times the platform stamped on the events themselves, so a slow frame in
    // between does not stretch it (unstamped events count at the frame that took them). While it
    // is down: real time from the frame it began to this one.
    double heldSeconds = 0.0;
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;     // 1 for a first touch, 2 when it follows a quick tap close by, ...
    bool overUI = false;  // went down on a widget: it belongs to the UI, not to the scene

    bool isDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};
