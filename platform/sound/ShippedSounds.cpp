/*
 * Builds the bank from the embedded text; each problem found becomes a warning, and the usable
 * groups are still returned.
 */
#include "platform/sound/ShippedSounds.h"

#include "engine/core/Log.h"
#include "platform/sound/SoundDescription.h"

SoundBank ShippedSounds::Bank() {
    std::vector<std::string> problems;
    SoundBank bank = ReadSoundDescription(Text(), problems);
    for (const std::string& problem : problems) Logs::Warn("Sound: the shipped sounds,", problem);
    return bank;
}
