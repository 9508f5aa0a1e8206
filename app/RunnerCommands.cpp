#include "app/RunnerCommands.h"

#include "app/Game.h"
#include "engine/Input.h"
#include "engine/TextParsing.h"
#include "engine/Screen.h"
#include "engine/UIEventSystem.h"
#include "progression/GameManager.h"
#include "sdk/FullScreenAdView.h"
#include "sdk/SdkServices.h"
#include "ui/PopupAdsError.h"
#include "ui/UILoseController.h"
#include "ui/UIWinController.h"

namespace {
using Json = nlohmann::ordered_json;

Json Fail(const std::string& error) { return Json{{"ok", false}, {"error", error}}; }
Json Ok() { return Json{{"ok", true}}; }

// touch ID down|move|up X Y, in screen pixels with the origin at the top left.
Json TouchCommand(Game& game, const std::vector<std::string_view>& args) {
    static constexpr const char* USAGE = "usage: touch ID down|move|up X Y";
    int id = 0;
    float x = 0.0f;
    float y = 0.0f;
    if (args.size() != 4 || !ParseInteger(args[0], id) || !ParseFloat(args[2], x) || !ParseFloat(args[3], y)) {
        return Fail(USAGE);
    }
    if (id < 0 || id > 9) return Fail("touch: ID must be 0 to 9");
    TouchAction action;
    if (args[1] == "down") {
        action = TouchAction::Down;
    } else if (args[1] == "move") {
        action = TouchAction::Move;
    } else if (args[1] == "up") {
        action = TouchAction::Up;
    } else {
        return Fail(USAGE);
    }
    const Screen* screen = game.scene().GetService<Screen>();
    Input* input = game.scene().GetService<Input>();
    if (!screen || !input) return Fail("touch: no touch input in this run");
    if (x < 0.0f || y < 0.0f || x > static_cast<float>(screen->width()) || y > static_cast<float>(screen->height())) {
        return Fail("touch: the point is off the screen");
    }
    input->QueueTouch(id, action, screen->FromTopLeft({x, y}));
    return Ok();
}
// press NAME: clicks the button (or toggle) on the active object of that name.
Json PressCommand(Game& game, const std::vector<std::string_view>& args) {
    if (args.size() != 1) return Fail("usage: press NAME");
    const UIClickResult result = UIEventSystem::ClickByName(game.scene(), args[0]);
    if (result != UIClickResult::Clicked) {
        return Fail("press " + std::string(args[0]) + ": " + UIEventSystem::Describe(result));
    }
    return Ok();
}

// The screens and popups on view, in scene order: the level-end screens while active, the
// ad-error popup while its panel shows, and a full-screen ad while it runs.
Json ActiveScreens(const Scene& scene) {
    Json names = Json::array();
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroying()) continue;
        const PopupAdsError* popup = object->GetComponent<PopupAdsError>();
        const FullScreenAdView* ad = object->GetComponent<FullScreenAdView>();
        const bool shown = object->GetComponent<UIWinController>() || object->GetComponent<UILoseController>() ||
                           (popup && popup->root && popup->root->activeInHierarchy()) || (ad && ad->showing());
        if (shown) names.push_back(object->name);
    }
    return names;
}
}  // namespace

std::optional<nlohmann::ordered_json> ExecuteGameCommand(Game& game, std::string_view command,
                                                         const std::vector<std::string_view>& args) {
    if (command == "touch") return TouchCommand(game, args);
    if (command == "press") return PressCommand(game, args);
    return std::nullopt;
}

void FillGameState(Game& game, nlohmann::ordered_json& state) {
    state["time"] = game.scene().time().time;
    state["frame"] = game.scene().time().frameCount;
    const GameManager* manager = GameManager::Instance();
    state["profile"] = manager && manager->playerData ? manager->playerData->ToJson() : nlohmann::ordered_json();
    state["screens"] = ActiveScreens(game.scene());
    // The analytics and attribution events sent since the last `state`, as the event log has them.
    Json analytics = Json::array();
    const SdkServices* sdk = game.scene().GetService<SdkServices>();
    if (EventLog* log = sdk ? sdk->eventLog() : nullptr) {
        for (nlohmann::ordered_json& line : log->TakeRecent()) analytics.push_back(std::move(line));
    }
    state["analytics"] = std::move(analytics);
}
