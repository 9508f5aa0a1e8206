#pragma once
// The lose screen. It pops in and shows the medium-rectangle ad. Retry replays the level after an
// interstitial, once per showing (every press still sounds the button cue); the video continues
// the lost level with 10 moves. No coins either way.
//
// Opened by activating its object (the navigation's lose handler); it closes itself.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/PillarGameLink.h"

class UILoseController : public Component {
public:
    // Set up by the scene; written once, as "+10 MOVES".
    Ref<Text> lblMove;
    Ref<GameObject> rewardButton;  // where the ad-error popup opens when no video is ready

    // Activation: the first time, the moves label; then OnShow, and the buttons are taken again.
    void OnEnable() override;
    virtual void OnShow();

    void OnClickRetry();
    void OnClickReward();

private:
    void OnWacthRewardDone();
    void OnCloseAdsRetry();
    IPillarGameFlow* PillarGame();

    PillarGameLink pillarGame;
    bool isClickedButton = false;
    bool _labelled = false;
};
