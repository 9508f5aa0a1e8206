#pragma once
// Where the level being played stands. Only OnPlay admits taps on boxes.
#include <cstdint>

enum class LevelStates : std::uint8_t {
    None = 0,        // no level started yet
    OnPlay = 1,      // the player can tap boxes
    Paused = 2,      // the pillar is hidden by a pause
    Transition = 3,  // a level is being set up and its intro is playing
    Win = 4,         // every box has left
    Lose = 5,        // moves ran out with boxes left
};

// The state's name as the code writes it ("OnPlay", ...), "None" for anything else.
constexpr const char* NameOf(LevelStates state) {
    switch (state) {
        case LevelStates::OnPlay: return "OnPlay";
        case LevelStates::Paused: return "Paused";
        case LevelStates::Transition: return "Transition";
        case LevelStates::Win: return "Win";
        case LevelStates::Lose: return "Lose";
        case LevelStates::None: break;
    }
    return "None";
}
