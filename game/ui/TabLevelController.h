#pragma once
// One tab of the level selection: the items of one difficulty band, copied once from the item
// template, and the button that starts the band's current level, captioned "Level N". The
// button shows up to the band's second-to-last level; it is hidden when the last level is the
// current one and once the band is finished.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/LevelItem.h"

#include <functional>
#include <vector>

struct Template;

class TabLevelController final : public Component {
public:
    const Template* levelItemTemplate = nullptr;
    Ref<Transform> content;                 // receives the items
    std::vector<Ref<LevelItem>> listLevel;  // in level order
    Ref<Text> lblCurrentLevel;
    Ref<GameObject> buttonCurrentLevel;
    Ref<Text> lblNumBadget;  // set by the scene, not written here
    std::function<void(int)> onClickedHandle;
    int currentLevel = 0;

    // Copies the template once per level of the band, levels start .. start + total - 1.
    void InitLevel(int start, int total, int current, const std::function<void(int)>& onPlayClicked);
    void UpdateState(int start, int _currentLevel, int maxLevel);

    void OnClickPlayCurrentLevel();
    void OnClickShowLevel() {}
    void OnClickBack() {}
};
