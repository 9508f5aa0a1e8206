#pragma once
// The fade of a freed box: DelayFading seconds after the slide starts, the box shrinks to
// nothing while its materials fade to transparent over FadingDuration seconds; 0.1 s after that
// the box is recycled (destroyed 0.1 s later). Scheduled once however often it is asked.
#include "box/IBoxOnValidTouch.h"
#include "engine/core/SmallList.h"
#include "engine/scene/Component.h"

class BoxItem;
class GameObject;
class MeshRenderer;

// The renderers of a box and of its descendants that are active with it: the look it wears now
// (its skin may have changed since it was built).
void CollectBoxRenderers(GameObject& object, SmallList<MeshRenderer, 2>& found);

class BoxFading final : public Component, public IBoxOnValidTouch {
public:
    void Awake() override;
    void OnValidTouch() override;

private:
    void MeshFading();
    void DelayDestroy();

    BoxItem* _boxData = nullptr;
    bool _isFading = false;
    // The renderers of the box and of its active descendants when it was first shown.
    SmallList<MeshRenderer, 2> _meshRenderers;
};
