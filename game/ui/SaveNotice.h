#pragma once
// A small notice that stays on the screen for as long as the player's progress is not reaching
// storage: "Progress is not being saved: No space left on device". It looks at the store every
// frame and hides itself at the first save that gets through. It takes no touch.
#include "engine/scene/Component.h"

#include <optional>
#include <string>

class GameObject;
class Text;

class SaveNotice final : public Component {
public:
    static constexpr const char* TITLE = "Progress is not being saved:";

    GameObject* panel = nullptr;  // shown while saves fail
    Text* label = nullptr;

    void Start() override;
    void Update() override;

    // The reason the notice gives now (the store's SaveProblem); nothing while it is hidden.
    const std::optional<std::string>& shown() const { return _shown; }

private:
    void Show(const std::optional<std::string>& problem);

    std::optional<std::string> _shown;
};
