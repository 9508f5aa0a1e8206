#pragma once
// A value in [minValue, maxValue], shown as a bar filled from the left. A finger down on an
// interactable slider sets the value from its horizontal position across the slider's rectangle
// and drags it until it lifts. Every change through SetValue raises onValueChanged with the new
// value; SetValueWithoutNotify changes it silently.
//
// fillRect, when set, is kept spanning the filled part: anchors (0, 0) to (normalizedValue, 1).
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISelectable.h"

class Slider : public UISelectable {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;

    float value() const { return _value; }
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    // 0 at minValue, 1 at maxValue; 0 when the range is empty.
    float normalizedValue() const;

    // The value is clamped to the range. A value that is not a number is refused with a warning.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetNormalizedValue(float normalized);
    // A reversed range is put the right way round; one that is not a number is refused. The
    // value is clamped into the new range (and notifies when that changes it).
    void SetRange(float minValue, float maxValue);

    void OnEnable() override { UpdateFill(); }

private:
    bool Assign(float value);  // true when the value changed
    void UpdateFill();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};
