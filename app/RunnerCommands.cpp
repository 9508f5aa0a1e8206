#include "app/RunnerCommands.h"

#include "app/Game.h"
#include "progression/GameManager.h"

std::optional<nlohmann::ordered_json> ExecuteGameCommand(Game& game, std::string_view command,
                                                         const std::vector<std::string_view>& args) {
    (void)game;
    (void)command;
    (void)args;
    return std::nullopt;
}

void FillGameState(Game& game, nlohmann::ordered_json& state) {
    state["time"] = game.scene().time().time;
    state["frame"] = game.scene().time().frameCount;
    const GameManager* manager = GameManager::Instance();
    state["profile"] = manager && manager->playerData ? manager->playerData->ToJson() : nlohmann::ordered_json();
}
