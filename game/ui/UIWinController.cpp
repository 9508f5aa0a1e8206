#include "ui/UIWinController.h"

#include "ads/AdManager.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "levels/LevelLink.h"
#include "play/PillarGame.h"
#include "engine/core/Log.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "ui/PopIn.h"
#include "ui/PopupAdsError.h"

namespace {
void PayCoins(int coins) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->UpdateCoin(coins);
    } else {
        Logs::Warn("win screen: no profile manager; the coins are not paid");
    }
}
}  // namespace

IPillarGameFlow* UIWinController::PillarGame() {
    IPillarGameFlow* game = pillarGame.Get(scene());
    if (!game) Logs::Warn("win screen: no game controller in the scene");
    return game;
}

void UIWinController::OnEnable() {
    pillarGame.Get(scene());
    // A win that paid nothing (a shared level, a daily won again) offers no coins to double.
    const ::PillarGame* game = ::PillarGame::PillarInstance();
    _paid = !game || game->LastWinPaid();
    if (Text* coins = lblCoinReward.get()) {
        if (_coinText.empty()) _coinText = coins->text;
        coins->text = _paid ? _coinText : "+0";
    }
    if (Text* times = lblXReward.get()) {
        if (_timesText.empty()) _timesText = times->text;
        times->text = _paid ? _timesText : "";
    }
    if (GameObject* reward = rewardButton.get()) reward->SetActive(_paid);
    OnShow();
    isClickedButton = false;
}

void UIWinController::OnShow() {
    PopInEach(*this);
    if (AdManager* ads = AdManager::Instance()) ads->ShowMREC();
}

void UIWinController::OnClickNext() {
    if (isClickedButton) return;
    isClickedButton = true;
    GameEvents::UIButtonPressed.Raise();
    const IPillarGameFlow* game = PillarGame();
    AdManager* ads = AdManager::Instance();
    if (!ads || !game || game->GetCurrentLevel() < FIRST_LEVEL_WITH_INTERSTITIAL) {
        OnCloseAdsNext();
        return;
    }
    ads->ShowInterstitial([self = Ref<UIWinController>(this)] {
        if (self) self->OnCloseAdsNext();
    });
}

// The level's COIN_WIN was banked by the winning tap; next and retry pay nothing more.
void UIWinController::OnCloseAdsNext() {
    gameObject().SetActive(false);
    if (IPillarGameFlow* game = PillarGame()) game->NextGame();
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowBanner();
        ads->HideMREC();
    }
}

void UIWinController::OnClickRetry() {
    if (isClickedButton) return;
    isClickedButton = true;
    GameEvents::UIButtonPressed.Raise();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        OnCloseAdsRetry();
        return;
    }
    ads->ShowInterstitial([self = Ref<UIWinController>(this)] {
        if (self) self->OnCloseAdsRetry();
    });
}

// The replayed level is played as any other: the medium rectangle goes with the screen (left in
// the middle, it would take the touches meant for the pillar until its own refresh hid it).
void UIWinController::OnCloseAdsRetry() {
    gameObject().SetActive(false);
    if (IPillarGameFlow* game = PillarGame()) game->RestartGame();
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowBanner();
        ads->HideMREC();
    }
}

void UIWinController::OnClickShare() {
    GameEvents::UIButtonPressed.Raise();
    const ::PillarGame* game = ::PillarGame::PillarInstance();
    const std::string text = game ? LevelLink::Encode(game->PlayedLine()) : std::string();
    Application* application = scene().GetService<Application>();
    if (text.empty() || !application) {
        Logs::Warn("win screen: the level cannot be shared");
        return;
    }
    application->ShareLink("#level=" + text);
}

void UIWinController::OnClickReward() {
    GameEvents::UIButtonPressed.Raise();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        Logs::Warn("win screen: no ad manager; no video to watch");
        return;
    }
    // Whether no video is ready or the one asked for fails to display, the message opens over
    // this button.
    if (rewardButton) PlaceAdsErrorOver(scene(), *rewardButton);
    ads->ShowRewardAd(
        [self = Ref<UIWinController>(this)] {
            if (self) self->OnWacthRewardDone();
        },
        nullptr);
}

void UIWinController::OnWacthRewardDone() {
    // A reward that arrives after the screen has closed (its level already left) pays nothing more.
    if (!gameObject().activeInHierarchy() || !_paid) {
        Logs::Warn("win screen: a video reward came after the screen closed; ignored");
        return;
    }
    // The video's reward replaces the banked COIN_WIN: pay the difference, together with the
    // next level's start.
    const KeyValueStore::Batch batch = GameManager::BatchSaves();
    PayCoins(GameManager::COIN_WIN_REWARD - GameManager::COIN_WIN);
    gameObject().SetActive(false);
    isClickedButton = true;
    if (IPillarGameFlow* game = PillarGame()) game->NextGame();
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowBanner();
        ads->HideMREC();
    }
}
