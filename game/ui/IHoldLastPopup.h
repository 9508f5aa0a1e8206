#pragma once
// A popup that can hold back a screen and open it when it closes: the reward popups keep the
// win screen this way while they are open.
class GameObject;

class IHoldLastPopup {
public:
    virtual ~IHoldLastPopup() = default;
    virtual void SetLastPopup(GameObject* screen) = 0;
};
