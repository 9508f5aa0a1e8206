#pragma once
// The pop-in of the level-end screens and the rating popup: the screen starts at 0.8 of its
// size and grows to full size over 0.3 s with an out-bounce.
class Component;

inline constexpr float POP_IN_START_SCALE = 0.8f;
inline constexpr float POP_IN_SECONDS = 0.3f;

void PopIn(Component& screen);
