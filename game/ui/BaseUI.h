#pragma once
// The base of every screen and popup. Activating a screen's object slides it in from the right
// (OnShow); OnHide slides it out and then deactivates the object. Screens change what showing
// does by overriding OnShow (and, for a different activation, OnEnable).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

class BaseUI : public Component {
public:
    static constexpr float SLIDE_DISTANCE = 1000.0f;  // canvas units to the right
    static constexpr float SLIDE_SECONDS = 0.3f;

    Ref<RectTransform> screenRect;  // the screen's rectangle on its canvas; what slides
    // A see-through cover over the whole screen, above its widgets, on while the screen slides
    // in: a touch then lands on it, not on a button under the screen or on one still sliding
    // (two quick presses never open two screens). Null: none.
    Ref<GameObject> slideGuard;
    // The button the phone's back action presses while this screen is the topmost thing on view
    // (its own close button; null: back closes nothing here).
    Ref<GameObject> backButton;

    // The activation hook: runs OnShow every time the screen's object becomes active.
    void OnEnable() override;

    // Places the rectangle SLIDE_DISTANCE to the right and slides it to 0.
    virtual void OnShow();
    // Slides the rectangle out to the right, then deactivates the screen's object.
    virtual void OnHide();
    // Shows the medium-rectangle ad.
    virtual void ShowMrec();

    // Sliding out, still active until the slide ends.
    bool isHiding() const { return _hiding; }
    // Sliding in: its guard takes every touch until the slide ends.
    bool isSlidingIn() const { return slideGuard && slideGuard->activeSelf(); }

private:
    void SlideTo(float x, bool hideAfter);
    void GuardTouches(bool on);
    bool _hiding = false;
};
