#pragma once
// The menus over the pillar and the navigation between the screens: the main menu, with the
// in-level display (built with the puzzle) as the stack's first entry, the level-end screens and
// popups (built with the screens' canvas: UIWin, UILose, PopupRankUp, PopupGoldBox, PopupRating)
// found by name, the prompt that opens the rating popup, the level selection, the skin shop
// and the settings screen. The in-level display's pause panel gets a way to the main menu.
class Scene;
class UIController;

UIController& BuildNavigation(Scene& scene);
