/*
 * Funnels every value change through Assign, which refuses NaN, clamps, stores and updates the
 * fill; SetValue then raises the event only if Assign reports a change. SetRange keeps _minValue
 * <= _maxValue, which the clamps rely on.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

float Slider::normalizedValue() const {
    const float span = _maxValue - _minValue;
    return span > 0.0f ? (_value - _minValue) / span : 0.0f;
}

bool Slider::Assign(float value) {
    if (std::isnan(value)) {
        Logs::Warn("Slider", gameObject().name, "refused a value that is not a number");
        return false;
    }
    const float clamped = std::clamp(value, _minValue, _maxValue);
    // A value pushed past the end the slider already sits at clamps to the same number, so no
    // event repeats during such a drag.
    if (clamped == _value) return false;
    _value = clamped;
    UpdateFill();
    return true;
}

void Slider::SetValue(float value) {
    if (Assign(value)) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) { Assign(value); }

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) {
        Logs::Warn("Slider", gameObject().name, "refused a value that is not a number");
        return;
    }
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        Logs::Warn("Slider", gameObject().name, "refused a range that is not a number");
        return;
    }
    if (minValue > maxValue) {
        Logs::Warn("Slider", gameObject().name, "got a reversed range", minValue, maxValue);
        std::swap(minValue, maxValue);
    }
    _minValue = minValue;
    _maxValue = maxValue;
    const float clamped = std::clamp(_value, _minValue, _maxValue);
    if (clamped != _value) {
        SetValue(clamped);
    } else {
        // An unchanged value still needs its fill updated, since its fraction may have moved: 0.5
        // fills half of 0..1 but a quarter of 0..2.
        UpdateFill();
    }
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    fill->anchorMin = glm::vec2(0.0f, 0.0f);
    fill->anchorMax = glm::vec2(normalizedValue(), 1.0f);
}
