#pragma once
// The screens over the pillar and the navigation between them: the in-level screen (the
// stack's first entry), the main menu, and the level-end screens built with the screens' canvas
// (UIWin, UILose), found by name. Screens that are not built yet (level selection, shop,
// settings, the reward and rating popups) are left empty in the navigation.
class Scene;
class Slider;
class Text;
class UIController;

// The in-level display's widgets, for the component that writes them.
struct InGameWidgets {
    Text* txtLevel = nullptr;
    Text* txtNumberMoves = nullptr;
    Text* currentRank = nullptr;
    Text* nextRank = nullptr;
    Slider* sliderRank = nullptr;
};

struct Screens {
    UIController* navigation = nullptr;
    InGameWidgets inGame;
};

Screens BuildNavigation(Scene& scene);
