/*
 * Stores the tap position before raising OnTapped, so listeners can read it.
 */
#include "engine/input/TapRecognizer.h"

bool TapRecognizer::Tap(const glm::vec2& screenPosition) {
    if (!isActiveAndEnabled()) return false;
    _tapPosition = screenPosition;
    OnTapped.Raise(*this);
    return true;
}
