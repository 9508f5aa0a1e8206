#pragma once
// A toggle drawn as a switch: a track and a round knob at one end, with a short word on the
// track. Each state has its look (track colour, knob place, word); the switch follows its
// toggle however the toggle changes, clicked or restored from a stored setting.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <glm/glm.hpp>

#include <string>

class ToggleSwitch final : public Component {
public:
    struct Look {
        glm::vec4 trackColor{1.0f};
        float knobX = 0.0f;  // the knob's anchored x on the track
        std::string word;    // drawn on the free side of the track
        float wordX = 0.0f;
    };

    Ref<Toggle> toggle;
    Ref<Image> track;
    Ref<RectTransform> knob;
    Ref<Text> word;
    Look whenOn;
    Look whenOff;

    void OnEnable() override { Show(); }
    void LateUpdate() override;

private:
    void Show();
    bool _shownOn = false;
};
