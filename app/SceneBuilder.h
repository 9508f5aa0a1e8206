#pragma once
// Builds the game's scene: every object, component and value that the game is set up with.
struct GameOptions;
class Scene;

void BuildScene(Scene& scene, const GameOptions& options);
