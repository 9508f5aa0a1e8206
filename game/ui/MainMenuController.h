#pragma once
// The main menu: a screen with the default slide in and out. Its buttons call the navigation
// (UIController::OnClickPlay and the menu operations).
#include "ui/BaseUI.h"

class IPillarGame;

class MainMenuController final : public BaseUI {
public:
    IPillarGame* pillarGame = nullptr;  // the game controller; nothing reads it
};
