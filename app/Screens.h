#pragma once
// The menus over the pillar and the navigation between the screens: the main menu, with the
// in-level display (built with the puzzle) as the stack's first entry and the level-end screens
// (built with the screens' canvas: UIWin, UILose) found by name, and the settings screen.
// Screens that are not built yet (level selection, shop, the reward and rating popups) are left
// empty in the navigation. The in-level display's pause panel gets a way to the main menu.
class Scene;
class UIController;

UIController& BuildNavigation(Scene& scene);
