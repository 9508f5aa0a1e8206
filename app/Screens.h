#pragma once
// The screens over the pillar and the navigation between them. Screens that are not built yet
// (win, lose, level selection, shop, settings, popups) are left empty in the navigation.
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

Screens BuildScreens(Scene& scene);
