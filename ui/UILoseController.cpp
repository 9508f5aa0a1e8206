/*
 * Handles the lose screen's two ways out: retry, which restarts the level after an interstitial,
 * and a rewarded video, which revives the player with extra moves. Both end by hiding the screen
 * and swapping the MREC ad shown by OnShow for the banner. `isClickedButton` is cleared on each
 * enable and blocks retry once either way has been taken.
 */
#include "ui/UILoseController.h"

#include "ads/AdManager.h"
#include "engine/core/Log.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "ui/PopIn.h"
#include "ui/PopupAdsError.h"

#include <string>

IPillarGameFlow* UILoseController::PillarGame() {
    IPillarGameFlow* game = pillarGame.Get(scene());
    if (!game) Logs::Warn("lose screen: no game controller in the scene");
    return game;
}

void UILoseController::OnEnable() {
    // The reward label is built from a constant, so it is written only on the first enable.
    if (!_labelled) {
        _labelled = true;
        pillarGame.Get(scene());
        if (lblMove) lblMove->text = "+" + std::to_string(GameManager::MOVES_REWARD) + " MOVES";
    }
    OnShow();
    isClickedButton = false;
}

void UILoseController::OnShow() {
    PopInEach(*this);
    if (AdManager* ads = AdManager::Instance()) ads->ShowMREC();
}

void UILoseController::OnClickRetry() {
    GameEvents::UIButtonPressed.Raise();
    // The press event above is raised for repeated clicks too, but only the first one asks for an
    // ad and a restart.
    if (isClickedButton) return;
    isClickedButton = true;
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        // With no ad manager the retry goes straight to the restart, so the player is not stuck
        // here.
        OnCloseAdsRetry();
        return;
    }
    ads->ShowInterstitial([self = Ref<UILoseController>(this)] {
        // The ad can outlast this screen, so the callback holds a Ref and tests it rather than
        // capturing `this`.
        if (self) self->OnCloseAdsRetry();
    });
}

void UILoseController::OnCloseAdsRetry() {
    gameObject().SetActive(false);
    if (IPillarGameFlow* game = PillarGame()) game->RestartGame();
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowBanner();
        ads->HideMREC();
    }
}

void UILoseController::OnClickReward() {
    GameEvents::UIButtonPressed.Raise();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        Logs::Warn("lose screen: no ad manager; no video to watch");
        return;
    }
    // Whether no video is ready or the one asked for fails to display, the message opens over
    // this button.
    if (rewardButton) PlaceAdsErrorOver(scene(), *rewardButton);
    ads->ShowRewardAd(
        [self = Ref<UILoseController>(this)] {
            if (self) self->OnWacthRewardDone();
        },
        nullptr);
}

void UILoseController::OnWacthRewardDone() {
    // A reward that arrives after the screen has closed (the level already replayed) changes nothing.
    if (!gameObject().activeInHierarchy()) {
        Logs::Warn("lose screen: a video reward came after the screen closed; ignored");
        return;
    }
    if (IPillarGameFlow* game = PillarGame()) game->Revive(GameManager::MOVES_REWARD);
    // Hiding the screen also makes the activity check above turn away a second reward.
    gameObject().SetActive(false);
    // Keeps a late retry click from restarting the level just revived; OnEnable clears it.
    isClickedButton = true;
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowBanner();
        ads->HideMREC();
    }
}
