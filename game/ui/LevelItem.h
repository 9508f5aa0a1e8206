#pragma once
// One level on a level-selection tab: its number and three faces, of which exactly one shows:
// done (passed), play (the band's level to play now) and lock (not reached yet). Its button
// hands the level number to the tab's callback. A locked item's button does not respond: the
// callback would start any level it is given.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>

class LevelItem final : public Component {
public:
    enum class Face { Done, Play, Lock };

    Ref<Text> lblLevel;
    Ref<GameObject> groupDone;
    Ref<GameObject> groupPlay;
    Ref<GameObject> groupLock;
    Ref<Button> button;  // the item's own button; pressable unless locked
    int level = 0;
    std::function<void(int)> onClickedHandle;

    void Init(int _level, int _currentLevel);
    // Shows the face for this item's level against the band's current level.
    void UpdateState(int currentLevel);
    // The button's handler: the callback with this level, then the button cue.
    void OnClickPlay();

    Face face() const { return _face; }

private:
    Face _face = Face::Lock;
};
