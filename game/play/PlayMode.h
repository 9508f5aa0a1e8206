#pragma once
// What the level on the pillar is: a level of the numbered progression, today's daily level, or
// a level shared by a link. Only the progression's levels are saved and passed; the others are
// played beside it and leave the player's progress as it was.
enum class PlayMode { Levels, Daily, Shared };

constexpr const char* NameOf(PlayMode mode) {
    switch (mode) {
        case PlayMode::Daily: return "daily";
        case PlayMode::Shared: return "shared";
        case PlayMode::Levels: break;
    }
    return "levels";
}
