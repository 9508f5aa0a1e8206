#pragma once
// Fades an image in each time its object is enabled: the image starts clear, waits `delay`
// seconds and fades to opaque over `duration`; the button on the same object takes no press
// until the fade starts. Disabling the object stops the fade where it stands.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

class FadeInColor final : public Component {
public:
    Ref<Image> image;
    float duration = 0.5f;
    float delay = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};
