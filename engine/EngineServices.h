#pragma once
// Adds the engine's services to a new scene, in the order the frame needs them: the screen and
// application, touch input (which also feeds the UI's pointer handling), gestures, the UI event
// system, sound and tweens. Every platform calls this once before building the game's scene.
#include <memory>

class Scene;
#include "engine/audio/ISoundPlayer.h"

struct EngineSetup {
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 160.0f;
    std::unique_ptr<ISoundPlayer> soundPlayer;  // null: nothing plays (SoundService can still record the cues)
};

void InstallEngineServices(Scene& scene, EngineSetup setup);
