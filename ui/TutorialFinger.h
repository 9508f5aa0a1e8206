#pragma once
// The tutorial's finger: two images, the finger raised and the finger pressed, that tap in a
// cycle of TapInterval seconds while tapping is on:
//
//   0   .. 0.4 s   raised
//   0.4 .. 1.1 s   pressed
//   1.1 .. 1.5 s   raised
//   1.5 s ..       raised, fading from opaque at 1.5 s to clear at 1.7 s
//
// Each image is a small tree of shapes on the canvas: enabling an image shows its tree, and its
// colour is the tree's tint (its group's alpha). The images never catch touches.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <glm/glm.hpp>

class TutorialFinger final : public Component {
public:
    static constexpr float TapInterval = 2.0f;

    // One image of the finger: its shapes, tinted through the group.
    struct FingerImage {
        Ref<CanvasGroup> group;
        void SetEnabled(bool enabled) const;
        bool enabled() const;
        void SetColor(const glm::vec4& color) const;
        float alpha() const;
    };

    FingerImage FingerUp;
    FingerImage FingerDown;

    // Starts or stops the tap animation; nothing happens when it is already so. Stopping ends a drag.
    void SetTapStatus(bool isTapping);
    // Drags instead of tapping, in the same cycle: the finger stands at `from`, presses, slides
    // to `to` while pressed, lifts and fades there (screen pixels, origin lower left).
    void DragBetween(const glm::vec2& from, const glm::vec2& to);
    bool isDragging() const { return _isDragging; }
    // Places both images at (x, y) canvas units from the finger's point.
    void TapOffset(float x, float y);

    bool isTapping() const { return _isTapping; }
    float tapTime() const { return _time; }

    void Awake() override;
    void Start() override;
    void Update() override;
    // One step of the animation by `deltaTime`, as a frame makes it.
    void Advance(float deltaTime);

private:
    void ResetImages();

    void PlaceDrag();

    float _time = 0.0f;
    bool _isTapping = false;
    bool _isDragging = false;
    glm::vec2 _dragFrom{0.0f};
    glm::vec2 _dragTo{0.0f};
};
