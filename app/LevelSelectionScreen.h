#pragma once
// The level selection screen (LevelSelection): a back button, the three band tabs
// (LevelTabEasy, LevelTabMedium, LevelTabHard), each tab's grid of level items (LevelItem1 to
// LevelItem60, built when the puzzle starts) and its current-level button (LevelCurrentEasy,
// LevelCurrentMedium, LevelCurrentHard). The items are made from a template kept with the scene.
class GameObject;
class Scene;
class UIController;

GameObject& BuildLevelSelection(Scene& scene, UIController& navigation);
