#pragma once
// What the level-end screens ask of the game controller: move on, replay, or continue the lost
// level. The game controller implements it; the screens find it in the scene.
class IPillarGameFlow {
public:
    virtual ~IPillarGameFlow() = default;

    // The level being played (the one just won or lost on a level-end screen).
    virtual int GetCurrentLevel() const = 0;
    // Starts the next level, if there is one.
    virtual void NextGame() = 0;
    // Starts the current level again.
    virtual void RestartGame() = 0;
    // Continues the lost level as it stands, with exactly `moves` moves left.
    virtual void Revive(int moves) = 0;
};
