/*
 * Works out today's daily status from the clock and the profile, then writes it to the button's
 * texts and colour. Refresh polls on enabling and on every update, so nothing has to tell the
 * button of a change. Today is static and reads only the scene and the game manager, so other code
 * can ask it without a button.
 */
#include "ui/DailyButton.h"

#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "progression/GameManager.h"

DailyStatus DailyButton::Today(Scene& scene) {
    const Application* application = scene.GetService<Application>();
    // Without an Application service the day is worked out from time 0.
    const int today = DailyLevel::DayOf(application ? application->UtcNow() : 0.0);
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) return DailyStatus::On(today, "", 0);
    return DailyStatus::On(today, manager->playerData->DailyDate, manager->playerData->DailyStreak);
}

void DailyButton::Refresh() {
    const DailyStatus status = Today(scene());
    const std::string streak = std::to_string(status.Streak);
    const std::string caption = status.Done ? "DONE" : "DAILY";
    // Only what changed is set: the menu draws nothing new while nothing does.
    if (Text* label = streakLabel.get(); label && label->text != streak) label->text = streak;
    if (Text* label = captionLabel.get(); label && label->text != caption) label->text = caption;
    const glm::vec4 color = status.Done ? DONE_COLOR : openColor;
    if (Image* image = face.get(); image && image->color != color) image->color = color;
}
