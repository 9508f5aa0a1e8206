#pragma once
// The level selection: three tabs, easy (levels 1 to 10), medium (11 to 30) and hard (31 to 60),
// each with its band's passed levels done, its first unpassed level to play and the rest locked.
// The items are built once, when the puzzle starts; every showing refreshes them from the
// profile and opens the tab of the level being played. Choosing a level hands its number to
// the callback given to InitLevel.
#include "engine/ui/Image.h"
#include "ui/BaseUI.h"
#include "ui/TabLevelController.h"

#include <array>
#include <functional>

class UILevelSelectionController final : public BaseUI {
public:
    Ref<TabLevelController> tabLevelEasy;
    Ref<TabLevelController> tabLevelMedium;
    Ref<TabLevelController> tabLevelHard;
    // The tab buttons, in the tabs' order; the chosen one is drawn in the selected colour.
    std::array<Ref<Image>, 3> tabButtonImages;
    glm::vec4 tabColor{1.0f};
    glm::vec4 selectedTabColor{1.0f};

    // Builds the three tabs with the profile's band fields of this moment.
    void InitLevel(const std::function<void(int)>& onClickedHandle);
    // Refreshes every tab from the profile.
    void UpdateStateLevel();
    // Shows tab 0 (easy), 1 (medium) or 2 (hard) and hides the others.
    void ShowTab(int index);
    int shownTab() const { return _shownTab; }
    bool built() const { return _built; }

    // The activation: slide in with the banner, then refresh the items.
    void OnEnable() override;
    void OnShow() override;

private:
    std::array<TabLevelController*, 3> Tabs() const;
    bool _built = false;
    int _shownTab = 0;
};
