#pragma once
// The screen navigation over stand-in screens: each screen a canvas with a sliding rectangle and
// a BaseUI, the in-level screen as the stack's first entry, the main menu active and not on the
// stack, reward popups that can hold a screen, and a stand-in game controller whose pillar is
// either shown or hidden.
#include "engine/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameEvents.h"
#include "progression/IPillarGame.h"
#include "ui/BaseUI.h"
#include "ui/IHoldLastPopup.h"
#include "ui/MainMenuController.h"
#include "ui/UIController.h"

#include <memory>
#include <string>

// Records the last show or hide request instead of moving a pillar. Tests set pillarShown to false
// themselves when they need to prove that a call shows it again.
class StandInGame : public Component, public IPillarGame {
public:
    bool pillarShown = true;
    int restarts = 0;
    void HideBoxContainer() override { pillarShown = false; }
    void ShowBoxContainer() override { pillarShown = true; }
    void RestartGame() override { ++restarts; }
    bool MakeTappableBoxGold() override { return false; }
};

// Remembers the screen handed to it without opening it, so a test can tell which popup was asked
// to hold the win screen.
class StandInRewardPopup : public BaseUI, public IHoldLastPopup {
public:
    Ref<GameObject> lastPopup;
    void SetLastPopup(GameObject* screen) override { lastPopup = screen; }
};

class NavigationScene {
public:
    static constexpr float DT = 1.0f / 60.0f;

    // The controller's references are filled before Start. Without the shop, shopSkin stays unset,
    // which is how the tests get a missing screen.
    explicit NavigationScene(bool withShop = true) : _scene(std::make_unique<Scene>()) {
        InstallEngineServices(*_scene, EngineSetup{});
        game = _scene->CreateObject("Puzzle").AddComponent<StandInGame>();
        nav = _scene->CreateObject("UIController").AddComponent<UIController>();
        GameObject& inGame = MakeScreen<BaseUI>("InGame", true);
        nav->ingame = &inGame;
        nav->listUIShowing.emplace_back(&inGame);
        nav->mainMenu = &MakeScreen<MainMenuController>("MainMenu", true);
        if (withShop) nav->shopSkin = &MakeScreen<BaseUI>("Shop", false);
        nav->win = &MakeScreen<BaseUI>("Win", false);
        nav->lose = &MakeScreen<BaseUI>("Lose", false);
        nav->popupGoldBox = &MakeScreen<StandInRewardPopup>("PopupGoldBox", false);
        nav->popupRankUp = &MakeScreen<StandInRewardPopup>("PopupRankUp", false);
        // Registered with this as owner, so that the destructor can remove it; the lambda would
        // otherwise be called on a dead object by the next test's events.
        GameEvents::UIButtonPressed.Add([this] { ++buttonCues; }, this);
        _scene->Start();
        Wait(1.0f);
    }
    ~NavigationScene() {
        _scene.reset();
        GameEvents::UIButtonPressed.RemoveOwner(this);
    }

    // Runs whole frames, so 0.1 s takes at least six. Checks made before a Wait see the state at
    // the start of a slide.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += DT) _scene->Frame(DT);
    }
    bool Active(const Ref<GameObject>& screen) const { return screen && screen->activeSelf(); }
    std::size_t Stack() const { return nav->listUIShowing.size(); }
    template <typename T>
    T* Popup(const Ref<GameObject>& screen) const {
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    Scene& scene() { return *_scene; }
    StandInGame* game = nullptr;
    UIController* nav = nullptr;
    int buttonCues = 0;

private:
    // The screen component sits on the canvas object but slides the child panel through
    // screenRect. The active flag is set last, once the parts are in place.
    template <typename T>
    GameObject& MakeScreen(const std::string& name, bool active) {
        GameObject& screen = _scene->CreateObject(name);
        screen.AddComponent<Canvas>();
        GameObject& panel = _scene->CreateObject(name + "Panel", &screen.transform());
        RectTransform* rect = panel.AddComponent<RectTransform>();
        rect->Stretch();
        screen.AddComponent<T>()->screenRect = rect;
        screen.SetActive(active);
        return screen;
    }

    std::unique_ptr<Scene> _scene;
};
