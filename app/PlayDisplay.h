#pragma once
// The widgets of level play: the in-level display (level, moves, rank bar, coins) with the pause
// button and the pause panel, the plain game-over popup, and the win confetti.
class GameObject;
class Scene;
class UIGameController;
class UIGameOverPopup;
class UIGamePlayController;

// The in-level display canvas; its pause and resume buttons are handed to `controls`.
UIGamePlayController& BuildInLevelDisplay(Scene& scene, UIGameController& controls);
// The game-over popup, inactive.
UIGameOverPopup& BuildGameOverPopup(Scene& scene);
// The confetti burst shown from a winning tap until the level-end screen, inactive.
GameObject& BuildConfetti(Scene& scene);
