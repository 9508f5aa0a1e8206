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

    Ref<RectTransform> screenRect;   // the screen's rectangle on its canvas; what slides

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

private:
    void SlideTo(float x, bool hideAfter);
    bool _hiding = false;
};
