#pragma once
// The level loader, parser and collection as scene objects carry them. The collection's lines
// belong to its class, so every instance sees the same lines.
#include "engine/scene/Component.h"
#include "levels/KubroLevelsParser.h"
#include "levels/KubroLevelsTextLoader.h"
#include "levels/LevelsCollection.h"

class LevelsContext final : public Component {
public:
    KubroLevelsTextLoader Loader;
    KubroLevelsParser Parser;
    LevelsCollection Collection;

    LevelsContext() { Loader.SetLevelsCollection(&Collection); }
};
