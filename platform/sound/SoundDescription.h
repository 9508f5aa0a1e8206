#pragma once
// Reads the text that describes the game's sound groups and makes their clips.
//
//   # a comment
//   group TapSound volume=0.9 pitch=1 voices=4      a group (volume, pitch and voices optional)
//   clip                                             a clip of the group; its tones follow
//   tone at=0 length=0.1 hz=760 to=520 wave=sine gain=0.8 attack=0.002 decay=0.03
//
// A tone's fields are those of Tone (ClipSynth.h): `at`, `hz`, `to` (default: hz), `wave`
// (sine, triangle or noise), `gain`, `attack` and `decay` are optional; `length` is required.
// A line that cannot be used is reported (with its number) and skipped; a clip without tones
// and a group without clips are left out, as is a second group of a name already given.
#include "platform/sound/SoundBank.h"

#include <string>
#include <string_view>
#include <vector>

SoundBank ReadSoundDescription(std::string_view text, std::vector<std::string>& problems);
