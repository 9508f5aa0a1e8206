#pragma once
// The gold-box popup: a tapped gold box pays out here. Closing pays 25 coins; watching the video
// pays 50 instead. Either way the popup closes, the pillar comes back (unless a held win screen
// opens over it) and only the first of the two pays on a showing.
//
// Opened by activating its object (the navigation's gold-box handler); it closes itself.
#include "ui/RewardPopup.h"

class PopupGoldBoxController : public RewardPopup {
public:
    void OnShow() override;
    void OnClose();
    void OnClickReward();

    // Closed or paid on this showing.
    bool isClickedButton = false;

private:
    void OnWacthRewardDone();
};
