#pragma once
// A button that plays a rewarded video shows whether a video is ready: in its own colour with
// a white caption while one is, greyed with a dim caption while none is, and alive again as soon
// as one loads. It stays pressable either way, so a press with no video still says why (the
// ad-error popup, over this button).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

class VideoButton : public Component {
public:
    static constexpr glm::vec4 UNAVAILABLE{0.30f, 0.32f, 0.36f, 1.0f};
    static constexpr glm::vec4 CAPTION_UNAVAILABLE{0.72f, 0.74f, 0.78f, 1.0f};

    Ref<Image> background;
    Ref<Text> caption;
    glm::vec4 liveColor{1.0f};

    bool available() const { return _available; }
    void Update() override;
    void OnEnable() override { Update(); }

private:
    bool _available = false;
};
