/*
 * Fills the three level tabs from the profile and shows one of them at a time. BANDS and Tabs()
 * are walked with the same index, which joins a tab to its level range and profile field, so their
 * orders must match. InitLevel has to get past its profile check once to build the items; each
 * activation then refreshes them and opens the tab of the current level.
 */
#include "ui/UILevelSelectionController.h"

#include "ads/AdManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "play/PillarGame.h"
#include "progression/GameManager.h"

#include <algorithm>

namespace {
struct Band {
    int start;
    int count;
    // A pointer to member, so the value is read from the profile at each call and not stored here.
    int PlayerData::*field;
};
constexpr Band BANDS[] = {
    {GameManager::START_LEVEL_EASY, GameManager::NUM_LEVEL_EASY, &PlayerData::LevelEasy},
    {GameManager::START_LEVEL_MEDIUM, GameManager::NUM_LEVEL_MEDIUM, &PlayerData::LevelMedium},
    {GameManager::START_LEVEL_HARD, GameManager::NUM_LEVEL_HARD, &PlayerData::LevelHard},
};

// The tab holding `level`; levels past the bands belong to the last.
int TabOf(int level) {
    // With medium starting at 11 and hard at 31, level 10 gives 0, 11 gives 1 and 75 gives 2.
    if (level < GameManager::START_LEVEL_MEDIUM) return 0;
    return level < GameManager::START_LEVEL_HARD ? 1 : 2;
}
}  // namespace

std::array<TabLevelController*, 3> UILevelSelectionController::Tabs() const {
    return {tabLevelEasy.get(), tabLevelMedium.get(), tabLevelHard.get()};
}

void UILevelSelectionController::InitLevel(const std::function<void(int)>& onClickedHandle) {
    const GameManager* manager = GameManager::Instance();
    if (_built) return;  // once per run
    // Leaves _built false, so a later call can still build the tabs once there is a profile.
    if (!manager || !manager->playerData) {
        Logs::Warn("level selection: no profile to build the levels from");
        return;
    }
    const std::array<TabLevelController*, 3> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        const Band& band = BANDS[i];
        tabs[i]->InitLevel(band.start, band.count, (*manager->playerData).*band.field, onClickedHandle);
    }
    _built = true;
    UpdateStateLevel();
}

void UILevelSelectionController::UpdateStateLevel() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) return;
    const std::array<TabLevelController*, 3> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Band& band = BANDS[i];
        // The profile value comes before the count here, but after it in InitLevel; both are int,
        // so a swap would compile.
        if (tabs[i]) tabs[i]->UpdateState(band.start, (*manager->playerData).*band.field, band.count);
    }
}

void UILevelSelectionController::ShowTab(int index) {
    // An index of -1 opens tab 0, and 7 opens tab 2.
    _shownTab = std::clamp(index, 0, 2);
    const std::array<TabLevelController*, 3> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool shown = static_cast<int>(i) == _shownTab;
        if (tabs[i]) tabs[i]->gameObject().SetActive(shown);
        if (Image* image = tabButtonImages[i].get()) image->color = shown ? selectedTabColor : tabColor;
    }
}

void UILevelSelectionController::OnEnable() {
    OnShow();
    UpdateStateLevel();
    const PillarGame* game = PillarGame::PillarInstance();
    // Without a game, level 1 stands in and the easy tab opens.
    ShowTab(TabOf(game ? game->GetCurrentLevel() : 1));
}

void UILevelSelectionController::OnShow() {
    BaseUI::OnShow();
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
}
