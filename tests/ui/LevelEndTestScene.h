#pragma once
// The app's managers and level-end screens over the simulated SDKs (quick ads, remote interval 0
// unless told otherwise), with a stand-in game controller that records what the screens ask of
// it. Start-up has run and the ads are loaded.
#include "app/SceneBuilder.h"
#include "app/SdkSetup.h"
#include "app/Screens.h"
#include "engine/EngineServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ScratchDirectory.h"
#include "engine/ui/UIEventSystem.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "progression/IPillarGame.h"
#include "sdk/SdkServices.h"
#include "sdk/SimulatedAdMediation.h"
#include "ui/IPillarGameFlow.h"

#include <memory>
#include <string>
#include <vector>

class StandInGameFlow : public Component, public IPillarGame, public IPillarGameFlow {
public:
    int level = 1;
    int nexts = 0;
    int restarts = 0;
    std::vector<int> revives;
    bool pillarShown = true;

    int GetCurrentLevel() const override { return level; }
    void NextGame() override {
        ++level;
        ++nexts;
    }
    void RestartGame() override { ++restarts; }
    void Revive(int moves) override { revives.push_back(moves); }
    void HideBoxContainer() override { pillarShown = false; }
    void ShowBoxContainer() override { pillarShown = true; }
    bool MakeTappableBoxGold() override { return false; }
};

struct LevelEndSetup {
    float fill = 1.0f;
    std::string remoteValues = R"({"ADS_INTERVAL": 0})";
    bool navigation = false;  // the navigation and the main menu too (they open the popups on events)
};

class LevelEndTestScene {
public:
    static constexpr float INTERSTITIAL_SECONDS = 2.0f;
    static constexpr float REWARDED_SECONDS = 3.0f;

    explicit LevelEndTestScene(const LevelEndSetup& setup = {}) : _scene(std::make_unique<Scene>()) {
        ScratchDirectory::Write(_dir.Path() / "sdk.json",
                                R"({"ads": {"latency": 0.1, "initSeconds": 0.1, "interstitialSeconds": 2,
                                            "rewardedSeconds": 3, "fill": )" +
                                    std::to_string(setup.fill) + R"(},
                                    "analytics": {"latency": 0}, "remote": {"latency": 0}})");
        ScratchDirectory::Write(_dir.Path() / "remote.json", setup.remoteValues);
        Scene& s = *_scene;
        InstallEngineServices(s, {});
        s.AddService<KeyValueStore>(std::make_unique<MemoryKeyValueBackend>());
        InstallSdk(s, _dir.Path(), {});
        BuildManagers(s);
        BuildScreens(s);
        if (setup.navigation) {
            s.CreateObject("InLevelDisplay");  // the stack's first entry, as the puzzle builds it
            BuildNavigation(s);
        }
        GameObject& context = s.CreateObject(GameManager::PILLAR_CONTEXT_NAME);
        context.SetActive(false);
        game = context.AddComponent<StandInGameFlow>();
        GameEvents::UIButtonPressed.Add([this] { ++buttonCues; });
        s.Start();
        RunFor(2.0);
        mediation = dynamic_cast<SimulatedAdMediation*>(s.GetService<SdkServices>()->adMediation());
    }
    ~LevelEndTestScene() {
        _scene.reset();
        GameEvents::RemoveAllListeners();
    }
    LevelEndTestScene(const LevelEndTestScene&) = delete;
    LevelEndTestScene& operator=(const LevelEndTestScene&) = delete;

    Scene& scene() { return *_scene; }
    void RunFor(double seconds) {
        const double end = _scene->time().time + seconds;
        while (_scene->time().time + 1e-9 < end) _scene->Frame(1.0f / 60.0f);
    }

    // The level ends on `level` and the navigation opens this screen ("UIWin" or "UILose"). A
    // win banks its COIN_WIN with the winning tap, as the game controller does.
    void Open(const char* screen, int level) {
        game->level = level;
        if (std::string(screen) == "UIWin") GameManager::Instance()->UpdateCoin(GameManager::COIN_WIN);
        _scene->Find(screen, true)->SetActive(true);
        RunFor(0.5);
    }
    void Raise(Event<>& event) {
        event.Raise();
        RunFor(0.1);
    }
    bool Active(const char* name) const { return _scene->Find(name) != nullptr; }
    UIClickResult Press(const std::string& name) { return UIEventSystem::ClickByName(*_scene, name); }
    // Watches the full-screen ad on view to its end and closes it; false when none is on view.
    bool WatchAndCloseAd() {
        if (!mediation->IsShowingFullScreenAd()) return false;
        RunFor(REWARDED_SECONDS + 0.1);
        return Press("AdClose") == UIClickResult::Clicked;
    }
    int Coins() const { return GameManager::Instance()->playerData->Coins; }
    bool ErrorPopupShowing() const { return Active("PopupErrorAdsPanel"); }

    StandInGameFlow* game = nullptr;
    SimulatedAdMediation* mediation = nullptr;
    int buttonCues = 0;

private:
    ScratchDirectory _dir;
    std::unique_ptr<Scene> _scene;
};
