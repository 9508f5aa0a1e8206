/*
 * Hands a start value to the shared tween; an empty handle skips it silently.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

Tween Tween::FromValue(const TweenValue& start) const {
    if (core() && !core()->SetStart(start)) Logs::Warn("Tween: From ignored, the value type does not match the tween");
    return *this;
}
