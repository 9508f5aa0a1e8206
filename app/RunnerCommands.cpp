#include "app/RunnerCommands.h"

#include "app/Game.h"
#include "box/BoxFlash.h"
#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "box/BoxSkin.h"
#include "box/BoxTrail.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/device/Screen.h"
#include "engine/audio/SoundService.h"
#include "engine/input/TapRecognizer.h"
#include "engine/core/TextParsing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "levels/PillarUtils.h"
#include "play/LevelsContext.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"
#include "render/CameraView.h"
#include "render/FrameDrawList.h"
#include "sdk/FullScreenAdView.h"
#include "sdk/SdkServices.h"
#include "sdk/SimulatedAdWidgets.h"
#include "ui/DailyButton.h"
#include "ui/SaveNotice.h"
#include "ui/PopupAdsError.h"
#include "ui/SplashScreen.h"
#include "engine/ui/UILayout.h"
#include "ui/HintGuide.h"
#include "ui/Tutorial.h"
#include "ui/UIController.h"
#include "ui/UIGameController.h"
#include "ui/UILevelSelectionController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
using Json = nlohmann::ordered_json;

Json Fail(const std::string& error) { return Json{{"ok", false}, {"error", error}}; }
Json Ok() { return Json{{"ok", true}}; }

// The puzzle object's parts; any of them may be missing from a scene built otherwise.
struct Puzzle {
    PillarLevel* level = nullptr;
    PillarGame* game = nullptr;
    LevelsContext* levels = nullptr;
    Transform* container = nullptr;
};

Puzzle FindPuzzle(Scene& scene) {
    Puzzle puzzle;
    if (GameObject* object = scene.Find(GameManager::PILLAR_CONTEXT_NAME, true)) {
        puzzle.level = object->GetComponent<PillarLevel>();
        puzzle.game = object->GetComponent<PillarGame>();
        puzzle.levels = object->GetComponentInChildren<LevelsContext>(true);
    }
    if (GameObject* boxes = scene.Find("Boxes", true)) puzzle.container = &boxes->transform();
    return puzzle;
}

// play N: starts level N as the level selection does (resumes it when it is the paused level).
Json Play(Game& game, const std::vector<std::string_view>& args) {
    int number = 0;
    if (args.size() != 1 || !ParseInteger(args[0], number) || number < 1) return Fail("usage: play N (a level number from 1)");
    const Puzzle puzzle = FindPuzzle(game.scene());
    if (!puzzle.game || !puzzle.game->gameObject().activeInHierarchy()) return Fail("play: the puzzle has not started");
    // Through the level selection's own handler, so every open screen closes as it does there.
    if (UIGameController* controller = puzzle.game->gameObject().GetComponent<UIGameController>()) {
        controller->OnLevelSelected(number);
    } else {
        puzzle.game->OnPlayLevelClicked(number);
    }
    return Ok();
}

// buildline LINE: starts a level line of one's own as the current level, as a level start does.
Json BuildLine(Game& game, const std::vector<std::string_view>& args) {
    if (args.empty()) return Fail("usage: buildline LINE (depth|width|height|cells)");
    std::string line;
    for (const std::string_view word : args) line += word;  // spaces are not part of a level line
    const Puzzle puzzle = FindPuzzle(game.scene());
    if (!puzzle.game || !puzzle.levels || !puzzle.game->gameObject().activeInHierarchy()) {
        return Fail("buildline: the puzzle has not started");
    }
    LevelData data;
    if (!puzzle.levels->Parser.ParseLine(line, data)) return Fail("buildline: the line does not parse");
    puzzle.game->StartLevelData(data);
    return Ok();
}

// The box a command names by its cell (X Y Z), or the error to answer.
struct CellBox {
    BoxItem* box = nullptr;
    std::optional<Json> error;
};

CellBox BoxInCell(Game& game, const char* command, const std::vector<std::string_view>& args) {
    const std::string name(command);
    int x = 0;
    int y = 0;
    int z = 0;
    if (args.size() != 3 || !ParseInteger(args[0], x) || !ParseInteger(args[1], y) || !ParseInteger(args[2], z)) {
        return {nullptr, Fail("usage: " + name + " X Y Z")};
    }
    const Puzzle puzzle = FindPuzzle(game.scene());
    if (!puzzle.level) return {nullptr, Fail(name + ": the scene has no puzzle")};
    const PillarLevel& level = *puzzle.level;
    const LevelData& data = level.Data;
    if (x < 0 || x >= data.Width || y < 0 || y >= data.Height || z < 0 || z >= data.Depth) {
        return {nullptr, Fail(name + ": no cell " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z))};
    }
    const std::size_t cell = static_cast<std::size_t>(PillarUtils::CalcDataIndex(data.Width, data.Depth, x, y, z));
    const int slot = cell < level.BoxIndexes.size() ? level.BoxIndexes[cell] : -1;
    BoxItem* box = slot >= 0 && static_cast<std::size_t>(slot) < level.BoxItems.size()
                       ? level.BoxItems[static_cast<std::size_t>(slot)].get()
                       : nullptr;
    if (!box || !box->gameObject().activeInHierarchy() || box->gameObject().isDestroying()) {
        return {nullptr, Fail(name + ": no box in that cell")};
    }
    return {box, std::nullopt};
}

// Taps the box in a cell through its tap recognizer, as a finger would.
// A finger's touch that goes past the touch input (press, tapcell): the decoration wakes and the
// next frames come at the full rate, as after a touch on the screen.
void Touched(Game& game) {
    Scene& scene = game.scene();
    scene.decor().Touched(scene.time().unscaledTime);
    scene.pacing().KeepAwake();
}

Json TapCell(Game& game, const std::vector<std::string_view>& args) {
    const CellBox found = BoxInCell(game, "tapcell", args);
    if (found.error) return *found.error;
    Touched(game);
    BoxItem* box = found.box;
    TapRecognizer* recognizer = box->gameObject().GetComponent<TapRecognizer>();
    if (!recognizer || !recognizer->Tap()) return Fail("tapcell: the box in that cell takes no taps");
    return Ok();
}

// point X Y Z: where the last frame drew the centre of the box in that cell, in touch pixels.
Json PointCommand(Game& game, const std::vector<std::string_view>& args) {
    const CellBox found = BoxInCell(game, "point", args);
    if (found.error) return *found.error;
    const FrameDrawList* frame = game.scene().GetService<FrameDrawList>();
    if (!frame || frame->framesGathered() == 0) return Fail("point: no frame has been drawn yet");
    // The look the renderer draws for the box (normal, gold or bomb), else the box itself.
    const MeshRenderer* look = found.box->gameObject().GetComponentInChildren<MeshRenderer>();
    const Transform& drawn = look ? look->transform() : found.box->transform();
    const glm::vec3 centre = glm::vec3(drawn.localToWorldMatrix() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const std::optional<glm::vec2> point = CameraView::ScreenPoint(frame->view(), centre);
    if (!point) return Fail("point: the box is behind the camera");
    Json answer = Ok();
    answer["x"] = point->x;
    answer["y"] = point->y;
    return answer;
}

std::string CellDigits(const std::vector<int>& cells) {
    std::string digits;
    digits.reserve(cells.size());
    for (const int code : cells) digits.push_back(code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '?');
    return digits;
}

// Cell indexes of the special boxes still in the level, in cell order.
Json SpecialCells(PillarLevel& level) {
    Json cells = Json::array();
    for (const Ref<BoxItem>& entry : level.BoxItems) {
        BoxItem* box = entry.get();
        if (!box || !box->IsSpecialBox) continue;
        const BoxRecycle* recycle = box->Recycle();
        if (recycle && recycle->IsRemoved()) continue;
        cells.push_back(box->DataIndex);
    }
    return cells;
}
// The cells of the boxes flashing now: the boxes in the way of a blocked tap.
Json FlashingCells(PillarLevel& level) {
    Json cells = Json::array();
    for (const Ref<BoxItem>& entry : level.BoxItems) {
        const BoxItem* box = entry.get();
        const BoxFlash* flash = box ? box->gameObject().GetComponent<BoxFlash>() : nullptr;
        if (flash && flash->flashing()) cells.push_back(box->DataIndex);
    }
    return cells;
}
// What the boxes of the level wear: the skin number and its variant (-1: the skin's own
// material), and the trail number (-1: none). Without a live box, the profile's choice.
void FillLooks(const Puzzle& puzzle, const GameManager* manager, Json& state) {
    const PlayerData* profile = manager && manager->playerData ? &*manager->playerData : nullptr;
    Json skin{{"index", profile ? profile->SkinIndex : 0}, {"variant", nullptr}};
    int trail = profile ? profile->TrailIndex : -1;
    if (puzzle.level) {
        for (const Ref<BoxItem>& entry : puzzle.level->BoxItems) {
            const BoxItem* box = entry.get();
            const BoxSkin* looks = box ? box->gameObject().GetComponent<BoxSkin>() : nullptr;
            if (!looks || looks->skinIndex() < 0) continue;
            skin = Json{{"index", looks->skinIndex()}, {"variant", looks->variant()}};
            if (const BoxTrail* trails = box->gameObject().GetComponent<BoxTrail>()) trail = trails->trailIndex();
            break;
        }
    }
    state["skin"] = std::move(skin);
    state["trail"] = trail;
}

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
std::string Pixels(const Screen* screen, glm::vec2 point) {
    if (screen) point = screen->FromTopLeft(point);  // the same flip both ways
    return "(" + std::to_string(static_cast<int>(std::lround(point.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(point.y))) + ")";
}

// The answer of press or where NAME when the button cannot be reached by a finger.
Json Unreachable(Game& game, std::string_view command, std::string_view name, const UIEventSystem::Reach& reach) {
    const std::string prefix = std::string(command) + " " + Echo(name) + ": ";
    const Screen* screen = game.scene().GetService<Screen>();
    switch (reach.result) {
        case UIClickResult::Covered:
            if (!reach.taker) return Fail(prefix + "nothing takes a touch at its centre " + Pixels(screen, reach.point));
            return Fail(prefix + reach.taker->name + " takes the touch at its centre " + Pixels(screen, reach.point));
        case UIClickResult::OffScreen: return Fail(prefix + "its centre " + Pixels(screen, reach.point) + " is off the screen");
        default: return Fail(prefix + UIEventSystem::Describe(reach.result));
    }
}

// press NAME: touches the centre of the button (or toggle) on the active object of that name,
// as a finger would; whatever covers that point takes the touch instead, and is named.
Json PressCommand(Game& game, const std::vector<std::string_view>& args) {
    if (args.size() != 1) return Fail("usage: press NAME");
    UIEventSystem* ui = game.scene().GetService<UIEventSystem>();
    if (!ui) return Fail("press: no touch input in this run");
    Touched(game);
    const UIEventSystem::Reach reach = ui->PressByName(args[0]);
    if (reach.result == UIClickResult::Clicked) return Ok();
    return Unreachable(game, "press", args[0], reach);
}

// where NAME: the point press NAME would touch (pixels, origin top left, as touch takes them),
// so a real finger can be put there; the same errors as press when no finger would reach it.
Json WhereCommand(Game& game, const std::vector<std::string_view>& args) {
    if (args.size() != 1) return Fail("usage: where NAME");
    UIEventSystem* ui = game.scene().GetService<UIEventSystem>();
    const Screen* screen = game.scene().GetService<Screen>();
    if (!ui || !screen) return Fail("where: no touch input in this run");
    const UIEventSystem::Reach reach = ui->ReachByName(args[0]);
    if (reach.result != UIClickResult::Clicked) return Unreachable(game, "where", args[0], reach);
    const glm::vec2 point = screen->FromTopLeft(reach.point);  // the same flip both ways
    Json answer = Ok();
    answer["x"] = point.x;
    answer["y"] = point.y;
    return answer;
}

// rect NAME: the rectangle of the active widget or ad view of that name on the screen (pixels,
// origin top left, as touch takes them: x, y its top left corner) and the screen's pixels per
// point, so a size can be checked in points.
Json RectCommand(Game& game, const std::vector<std::string_view>& args) {
    if (args.size() != 1) return Fail("usage: rect NAME");
    const Screen* screen = game.scene().GetService<Screen>();
    if (!screen) return Fail("rect: no screen in this run");
    bool named = false;
    for (const auto& object : game.scene().objects()) {
        if (object->name != args[0]) continue;
        named = true;
        if (!object->activeInHierarchy() || object->isDestroying()) continue;
        const UIRect rect = UILayout::ScreenRect(*object, screen->size());
        Json answer = Ok();
        answer["x"] = rect.min.x;
        answer["y"] = static_cast<float>(screen->height()) - rect.max.y;
        answer["w"] = rect.max.x - rect.min.x;
        answer["h"] = rect.max.y - rect.min.y;
        answer["scale"] = screen->pixelsPerPoint();
        return answer;
    }
    return Fail("rect " + std::string(args[0]) + ": " + (named ? "not on view" : "no object of that name"));
}

// The buttons a finger reaches now, in drawing order.
Json ReachableButtons(Game& game) {
    Json names = Json::array();
    if (UIEventSystem* ui = game.scene().GetService<UIEventSystem>()) {
        for (const GameObject* object : ui->ReachableButtons()) names.push_back(object->name);
    }
    return names;
}

// back: the phone's back button, as Escape in the window and the page press it.
Json BackCommand(Game& game, const std::vector<std::string_view>& args) {
    if (!args.empty()) return Fail("usage: back");
    UIController* navigation = game.scene().FindObjectOfType<UIController>();
    if (!navigation) return Fail("back: no screen navigation in this run");
    navigation->OnBack();
    return Ok();
}

// focus 0|1: the game goes to the background / comes back, as the platform reports it.
Json FocusCommand(Game& game, const std::vector<std::string_view>& args) {
    if (args.size() != 1 || (args[0] != "0" && args[0] != "1")) return Fail("usage: focus 0|1");
    Application* application = game.scene().GetService<Application>();
    if (!application) return Fail("focus: no application in this run");
    application->SetFocus(args[0] == "1");
    return Ok();
}

// resize W H: the screen becomes W x H pixels, as when a phone is turned or a window resized
// (a window or a page sets its own size again at its next frame).
Json Resize(Game& game, const std::vector<std::string_view>& args) {
    int width = 0;
    int height = 0;
    if (args.size() != 2 || !ParseInteger(args[0], width) || !ParseInteger(args[1], height) || width < 1 || height < 1 ||
        width > 16384 || height > 16384) {
        return Fail("usage: resize W H (pixels, 1 to 16384)");
    }
    Screen* screen = game.scene().GetService<Screen>();
    if (!screen) return Fail("resize: no screen in this run");
    screen->SetSize(width, height);
    return Ok();
}

// advanceclock S: the UTC clock the game reads moves S seconds on, or back for a negative S as
// a player setting the phone's clock back (nothing else moves).
Json AdvanceClock(Game& game, const std::vector<std::string_view>& args) {
    float seconds = 0.0f;
    if (args.size() != 1 || !ParseFloat(args[0], seconds) || !(std::abs(seconds) <= 1e9f)) {
        return Fail("usage: advanceclock S (seconds, -1e9 to 1e9; negative sets the clock back)");
    }
    Application* application = game.scene().GetService<Application>();
    if (!application) return Fail("advanceclock: no application in this run");
    application->AdvanceClock(seconds);
    return Ok();
}

// The screens on show: the splash while it is up, those of the navigation (the stack first),
// then the ad-error popup while its panel shows and a full-screen ad while it runs.
Json ActiveScreens(const Scene& scene) {
    Json names = Json::array();
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    const SplashScreen* splash = SplashScreen::Instance();
    if (splash && splash->gameObject().activeInHierarchy()) add(splash->gameObject().name);
    if (const UIController* navigation = scene.FindObjectOfType<UIController>()) {
        for (const std::string& name : navigation->ActiveScreens()) add(name);
    }
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroying()) continue;
        const PopupAdsError* popup = object->GetComponent<PopupAdsError>();
        const FullScreenAdView* ad = object->GetComponent<FullScreenAdView>();
        if ((popup && popup->root && popup->root->activeInHierarchy()) || (ad && ad->showing())) add(object->name);
        const SaveNotice* notice = object->GetComponent<SaveNotice>();
        if (notice && notice->panel && notice->panel->activeInHierarchy()) add(notice->panel->name);
    }
    return names;
}

// The ad views on view that take touches (the banner, the medium rectangle), in drawing order:
// a finger landing on one reaches neither a button nor the pillar under it.
Json AdViewsOnView(const Scene& scene) {
    Json names = Json::array();
    const GameObject* canvas = scene.Find(AD_VIEWS_CANVAS_NAME);
    if (!canvas || !canvas->activeInHierarchy()) return names;
    for (const Transform* child : canvas->transform().children()) {
        const GameObject& view = child->gameObject();
        if (!view.activeInHierarchy() || view.isDestroying()) continue;
        const Image* image = view.GetComponent<Image>();
        if (image && image->enabled() && image->raycastTarget) names.push_back(view.name);
    }
    return names;
}

// Sound levels are floats; shown to four places, 0.3 reads 0.3.
double Level(float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; }

// The sound cues asked for since the last `state`: group, volume fraction and the pitch override
// (null: the group's own pitch).
Json SoundRequests(Scene& scene) {
    Json sounds = Json::array();
    SoundService* sound = scene.GetService<SoundService>();
    if (!sound) return sounds;
    for (const SoundCue& cue : sound->TakeRequests()) {
        Json pitch = cue.pitch ? Json(Level(*cue.pitch)) : Json();
        sounds.push_back(Json{{"group", cue.group}, {"volume", Level(cue.volume)}, {"pitch", std::move(pitch)}});
    }
    return sounds;
}

// The level selection's faces, one letter per item in level order (d done, p play, l locked),
// once its items are built; null before.
Json LevelFaces(const Scene& scene) {
    const auto* selection = scene.FindObjectOfType<UILevelSelectionController>(true);
    if (!selection || !selection->built()) return nullptr;
    std::string letters;
    for (const Ref<TabLevelController>* tab : {&selection->tabLevelEasy, &selection->tabLevelMedium, &selection->tabLevelHard}) {
        if (!*tab) continue;
        for (const Ref<LevelItem>& item : (*tab)->listLevel) {
            if (!item) continue;
            const LevelItem::Face face = item->face();
            letters.push_back(face == LevelItem::Face::Done ? 'd' : face == LevelItem::Face::Play ? 'p' : 'l');
        }
    }
    return letters;
}

// The tutorial's hints: the point the finger taps (screen pixels, origin top left) while it
// taps, the cell of the highlighted box, and whether the rotation and zoom hints show.
Json TutorialState(const Scene& scene) {
    const Tutorial* tutorial = scene.FindObjectOfType<Tutorial>(true);
    if (!tutorial) return nullptr;
    Json finger = nullptr;
    if (const TutorialFinger* shown = tutorial->fingerInstance();
        shown && shown->isTapping() && shown->gameObject().activeInHierarchy()) {
        if (const Screen* screen = scene.GetService<Screen>()) {
            const glm::vec2 point = UILayout::ScreenRect(shown->gameObject(), screen->size()).center();
            finger = Json::array({point.x, screen->size().y - point.y});
        }
    }
    Json highlight = nullptr;
    for (const auto& object : scene.objects()) {
        if (object->tag != Tutorial::HIGHLIGHT_TAG || !object->activeInHierarchy() || object->isDestroying()) continue;
        const Transform* box = object->transform().parent();
        if (const BoxItem* item = box ? box->gameObject().GetComponent<BoxItem>() : nullptr) highlight = item->DataIndex;
        break;
    }
    const bool rotateHint = tutorial->RotateCurve && tutorial->RotateCurve->gameObject().activeInHierarchy();
    const bool zoomHint = tutorial->zoom && tutorial->zoom->activeInHierarchy();
    return Json{{"finger", finger}, {"highlight", highlight}, {"rotateHint", rotateHint}, {"zoomHint", zoomHint}};
}

// The hint on show: the cell of its box, or the drag that turns the pillar towards one.
Json HintState(const Scene& scene) {
    const HintGuide* hint = scene.FindObjectOfType<HintGuide>(true);
    Json cell = hint && hint->cell() >= 0 ? Json(hint->cell()) : Json();
    Json drag = nullptr;
    if (const std::optional<glm::vec2> way = hint ? hint->drag() : std::nullopt) drag = Json::array({way->x, way->y});
    return Json{{"cell", std::move(cell)}, {"drag", std::move(drag)}};
}

// The boxes container's turn, as Euler angles in degrees.
Json PillarTurn(const Scene& scene) {
    const GameObject* boxes = scene.Find("Boxes", true);
    if (!boxes) return nullptr;
    const glm::vec3 euler = boxes->transform().localEulerAngles();
    return Json::array({euler.x + 0.0f, euler.y + 0.0f, euler.z + 0.0f});  // no -0
}
}  // namespace

std::string Echo(std::string_view word) {
    if (word.size() <= ECHO_CHARACTERS) return std::string(word);
    // Cut before a byte that continues a UTF-8 character, so the answer stays valid text.
    std::size_t end = ECHO_CHARACTERS;
    while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
    return std::string(word.substr(0, end)) + "... (" + std::to_string(word.size()) + " bytes)";
}

std::optional<nlohmann::ordered_json> ExecuteGameCommand(Game& game, std::string_view command,
                                                         const std::vector<std::string_view>& args) {
    if (command == "touch") return TouchCommand(game, args);
    if (command == "press") return PressCommand(game, args);
    if (command == "where") return WhereCommand(game, args);
    if (command == "rect") return RectCommand(game, args);
    if (command == "back") return BackCommand(game, args);
    if (command == "focus") return FocusCommand(game, args);
    if (command == "advanceclock") return AdvanceClock(game, args);
    if (command == "resize") return Resize(game, args);
    if (command == "tapcell") return TapCell(game, args);
    if (command == "point") return PointCommand(game, args);
    if (command == "play") return Play(game, args);
    if (command == "buildline") return BuildLine(game, args);
    return std::nullopt;
}

void FillGameState(Game& game, nlohmann::ordered_json& state) {
    state["time"] = game.scene().time().time;
    state["frame"] = game.scene().time().frameCount;
    if (const Puzzle puzzle = FindPuzzle(game.scene()); puzzle.level) {
        PillarLevel& level = *puzzle.level;
        state["level"] = level.CurrentLevel;
        state["state"] = NameOf(level.State);
        state["moves"] = level.RemainMoveCount;
        state["remain"] = level.BoxRemainCount;
        state["size"] = Json::array({level.Data.Width, level.Data.Height, level.Data.Depth});
        state["cells"] = CellDigits(level.BoxesData);
        state["gold"] = SpecialCells(level);
        state["flashing"] = FlashingCells(level);
        if (puzzle.game) {
            // Pixels, origin top left, as `touch`: [left, top, right, bottom].
            const UIRect& area = puzzle.game->PlayArea();
            const Screen* screen = game.scene().GetService<Screen>();
            const glm::vec2 size = screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
            state["playArea"] = Json::array(
                {area.min.x * size.x, (1.0f - area.max.y) * size.y, area.max.x * size.x, (1.0f - area.min.y) * size.y});
        }
    }
    const GameManager* manager = GameManager::Instance();
    state["profile"] = manager && manager->playerData ? manager->playerData->ToJson() : nlohmann::ordered_json();
    FillLooks(FindPuzzle(game.scene()), manager, state);
    state["screens"] = ActiveScreens(game.scene());
    state["ads"] = AdViewsOnView(game.scene());
    const FrameDrawList* frame = game.scene().GetService<FrameDrawList>();
    state["drawn"] = frame ? frame->drawList().boxInstances() : 0;
    state["culled"] = frame ? frame->drawList().culledBoxes() : 0;
    state["cheaper"] = frame ? frame->drawList().cheaperBoxes() : 0;
    // When the game needs its next frame: 0 at once, seconds until its next timer, null for none
    // until an input (the window and the page then draw nothing and wait).
    const double nextFrame = game.scene().SecondsToNextFrame();
    state["nextFrame"] = std::isfinite(nextFrame) ? Json(nextFrame) : Json(nullptr);
    state["buttons"] = ReachableButtons(game);
    if (const Screen* screen = game.scene().GetService<Screen>()) {
        state["screen"] = Json::array({screen->width(), screen->height()});
    }
    state["rotation"] = PillarTurn(game.scene());
    state["levelFaces"] = LevelFaces(game.scene());
    // What is on the pillar (the progression's level, the daily or a shared level) and today's daily.
    const PillarGame* pillar = PillarGame::PillarInstance();
    state["mode"] = NameOf(pillar ? pillar->Mode() : PlayMode::Levels);
    const DailyStatus daily = DailyButton::Today(game.scene());
    state["daily"] = Json{{"date", daily.Date}, {"done", daily.Done}, {"streak", daily.Streak}};
    state["tutorial"] = TutorialState(game.scene());
    state["hint"] = HintState(game.scene());
    // The analytics and attribution events sent since the last `state`, as the event log has them.
    Json analytics = Json::array();
    const SdkServices* sdk = game.scene().GetService<SdkServices>();
    if (SdkEventLog* log = sdk ? sdk->eventLog() : nullptr) {
        for (nlohmann::ordered_json& line : log->TakeRecent()) analytics.push_back(std::move(line));
    }
    state["analytics"] = std::move(analytics);
    Json opened = Json::array();
    Application* application = game.scene().GetService<Application>();
    if (application) {
        for (std::string& url : application->TakeRecentUrls()) opened.push_back(std::move(url));
    }
    state["opened"] = std::move(opened);
    // Links handed to the platform's share sheet since the last `state` (the part after the address).
    Json shared = Json::array();
    if (application) {
        for (std::string& link : application->TakeRecentShares()) shared.push_back(std::move(link));
    }
    state["shared"] = std::move(shared);
    // The main menu's message (a shared level that could not be played), null when none shows.
    const GameObject* notice = game.scene().Find("MenuNotice");
    const Text* noticeText = notice && notice->activeInHierarchy() ? notice->GetComponent<Text>() : nullptr;
    const GameObject* reason = game.scene().Find("MenuNoticeReason");
    const Text* reasonText = reason ? reason->GetComponent<Text>() : nullptr;
    state["notice"] = noticeText && !noticeText->text.empty()
                          ? Json(noticeText->text + " " + (reasonText ? reasonText->text : std::string()))
                          : Json();
    // What the platform last reported: the page shown or hidden, the window focused or not.
    if (application) state["application"] = Json{{"focused", application->isFocused()}, {"paused", application->isPaused()}};
    state["sounds"] = SoundRequests(game.scene());
    const SoundService* sound = game.scene().GetService<SoundService>();
    state["volume"] = Level(sound ? sound->GetMasterVolume() : 1.0f);
    // Whether saves reach storage now, and why not when they do not (what SaveNotice shows).
    const std::optional<std::string> problem = game.store().SaveProblem();
    state["saving"] = Json{{"ok", !problem}, {"reason", problem ? Json(*problem) : Json()}};
}
