#pragma once
// The pop-in of the level-end screens and the rating popup: the screen starts at 0.8 of its
// size and grows to full size over 0.3 s with an out-bounce.
class Component;

inline constexpr float POP_IN_START_SCALE = 0.8f;
inline constexpr float POP_IN_SECONDS = 0.3f;

void PopIn(Component& screen);

// The same pop-in for each widget of the screen about its own centre, the screen's backdrop
// staying whole: no widget moves on the way, so none passes under an ad laid out beside it.
void PopInEach(Component& screen);
