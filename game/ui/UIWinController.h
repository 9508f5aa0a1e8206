#pragma once
#include <string>
// The win screen. It pops in and shows the medium-rectangle ad. Next pays the level's 200 coins
// and starts the next level, after an interstitial when the won level is 5 or higher; Retry pays
// them and replays the level after an interstitial; the video pays 400 instead and starts the
// next level. Next and Retry are taken once per showing, the video is not guarded (with no video
// ready the ad-error popup opens and the screen stays usable).
//
// Opened by activating its object (the navigation's win handler); it closes itself.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/PillarGameLink.h"

class UIWinController : public Component {
public:
    static constexpr int FIRST_LEVEL_WITH_INTERSTITIAL = 5;

    // Set up by the scene; the code does not write them.
    Ref<Text> lblCoinReward;
    Ref<Text> lblXReward;
    Ref<GameObject> rewardButton;  // where the ad-error popup opens when no video is ready

    // Activation: OnShow, then the buttons are taken again.
    void OnEnable() override;
    virtual void OnShow();

    void OnClickNext();
    void OnClickRetry();
    void OnClickReward();
    // SHARE: hands a link to the level just won to the platform (share sheet, clipboard, terminal).
    void OnClickShare();

private:
    void OnWacthRewardDone();
    void OnCloseAdsNext();
    void OnCloseAdsRetry();
    IPillarGameFlow* PillarGame();

    PillarGameLink pillarGame;
    bool isClickedButton = false;
    bool _paid = true;      // the win shown paid its coins
    std::string _coinText;  // the labels as built, for a win that pays
    std::string _timesText;
};
