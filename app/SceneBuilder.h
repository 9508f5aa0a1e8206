#pragma once
// Builds the game's scene: every object, component and value that the game is set up with.
struct GameOptions;
class Scene;

void BuildScene(Scene& scene, const GameOptions& options);

// Parts of the scene, also for tests that build a scene around a stand-in puzzle:
// the profile, ad and analytics managers with the splash (start-up starts ads and analytics),
// and the screens' canvas with the level-end screens and the ad-error popup.
void BuildManagers(Scene& scene);
void BuildScreens(Scene& scene);
