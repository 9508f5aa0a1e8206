#pragma once
// The main menu's word under PLAY: which level waits ("LEVEL 14"), the level the game controller
// has built behind the menu, so PLAY says where it goes on. Empty while no level is built. The
// text changes only when the level does.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

class PillarLevel;

class PlayLevelLabel final : public Component {
public:
    Ref<Text> label;

    static std::string Caption(int level) { return level > 0 ? "LEVEL " + std::to_string(level) : std::string(); }

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    Ref<PillarLevel> _level;
    int _shown = -1;
};
