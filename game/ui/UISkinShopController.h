#pragma once
// The skin shop: a tab of box skins and a tab of trails, of which one shows at a time. The items
// are built the first time the shop opens. Opening slides it in and shows the banner. The random
// unlock and the video buttons act on the tab on view; the unlock button is shown unavailable
// while that tab has nothing left to unlock. The coin label follows the balance.
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseUI.h"
#include "ui/TypeSkin.h"

class Button;
class TabSkinController;

class UISkinShopController : public BaseUI {
public:
    Ref<TabSkinController> tabBox;
    Ref<TabSkinController> tabTrail;
    // Set up by the scene: the tab buttons' images (the tab on view is highlighted), the unlock
    // button and the coin label.
    Ref<Image> tabBoxImage;
    Ref<Image> tabTrailImage;
    Ref<Button> buttonUnlock;
    Ref<Image> buttonUnlockImage;
    Ref<Text> lblCoins;

    void OnEnable() override;
    void OnShow() override;
    void Update() override;

    void ShowTab(TypeSkin type);
    TypeSkin shownTab() const { return _shown; }
    void OnClickUnLockRandom();
    void OnClickShowReward();

private:
    TabSkinController* ShownTab() const;
    void Refresh();

    bool _built = false;
    TypeSkin _shown = TypeSkin::Box;
    int _coinsShown = -1;
};
