/*
 * Hands out box tuning by reference; the static fallback outlives the call.
 */
#include "play/PillarLevel.h"

#include "play/GameConfigs.h"

const BoxConfigs& PillarLevel::BoxTuning() const {
    static const BoxConfigs NONE{};
    return configs ? configs->boxConfigs : NONE;
}
