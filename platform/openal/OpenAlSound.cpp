#include "platform/openal/OpenAlSound.h"

#include "engine/core/Log.h"
#include "platform/openal/OpenAlOutput.h"
#include "platform/sound/ShippedSounds.h"

namespace {
// Enough for a tap, a bump's collisions, a button and a level's end at once.
constexpr int VOICES = 12;
}  // namespace

std::shared_ptr<SoundGroupPlayer> OpenGameSound() {
    std::string why;
    std::unique_ptr<OpenAlOutput> output = OpenAlOutput::Open(VOICES, why);
    if (!output) {
        Logs::Warn("Sound:", why + "; the game runs silent");
        return std::make_shared<SoundGroupPlayer>(SoundBank(), nullptr);
    }
    return std::make_shared<SoundGroupPlayer>(ShippedSounds::Bank(), std::move(output));
}
