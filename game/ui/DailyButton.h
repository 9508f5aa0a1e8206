#pragma once
// The main menu's DAILY button: it shows the streak of days in a row the daily level was won
// inside its circle, and under it whether today's is done ("DONE") or still to play ("DAILY").
// It follows the profile and the UTC clock while the menu shows, so a day that turns or a
// daily won shows at once.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/DailyLevel.h"

class Scene;

class DailyButton final : public Component {
public:
    static constexpr glm::vec4 DONE_COLOR{0.27f, 0.78f, 0.47f, 1.0f};

    Ref<Text> streakLabel;
    Ref<Text> captionLabel;
    Ref<Image> face;
    glm::vec4 openColor{0.17f, 0.21f, 0.31f, 1.0f};

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    // Today's daily for the profile, by the application's UTC clock; an empty status (no
    // streak, not done) without a profile.
    static DailyStatus Today(Scene& scene);

private:
    void Refresh();
};
