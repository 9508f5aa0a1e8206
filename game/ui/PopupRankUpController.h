#pragma once
// The rank-up popup: "You reached rank N" over the hidden pillar. It fades in, shows the banner
// and, one second later, the medium rectangle and the close button, so it cannot be closed
// before then. Closing asks for an interstitial, shows the pillar and opens the held win screen
// if there is one (else hides the medium rectangle). The rank's coins are paid by the rank rule.
//
// Opened by activating its object (the navigation's rank-up handler); it closes itself.
#include "engine/ui/Text.h"
#include "ui/RewardPopup.h"

class PopupRankUpController : public RewardPopup {
public:
    static constexpr const char* RANK_TEXT = "You reached rank ";

    Ref<Text> lblRank;
    Ref<GameObject> buttonClose;

    void OnShow() override;
    // The medium rectangle, then the close button.
    void ShowMrec() override;
    void OnClose();
};
