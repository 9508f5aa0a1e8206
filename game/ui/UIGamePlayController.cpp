#include "ui/UIGamePlayController.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "sdk/IAdMediation.h"
#include "ui/SafeAreaCanvas.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "play/PillarGame.h"

#include <algorithm>
#include <cmath>

namespace {
void Show(const Ref<Text>& label, const std::string& text) {
    if (Text* target = label.get()) target->text = text;
}
}  // namespace

std::string UIGamePlayController::TwoDigits(int number) {
    if (number >= 0 && number < 10) return "0" + std::to_string(number);
    if (number < 0 && number > -10) return "-0" + std::to_string(-number);
    return std::to_string(number);
}

void UIGamePlayController::UpdateLevel(int num) { ShowLevel(std::to_string(num)); }
void UIGamePlayController::UpdateLevelText(const std::string& text) { ShowLevel(text); }

// Bold capitals take about 0.75 of the font size each: a word that would run past the label's
// place (into the moves beside it) is drawn smaller.
void UIGamePlayController::ShowLevel(const std::string& text) {
    Text* label = txtLevel.get();
    if (!label) return;
    if (_levelFontSize <= 0.0f) _levelFontSize = label->fontSize;
    label->text = text;
    const RectTransform* rect = label->gameObject().GetComponent<RectTransform>();
    const float width = rect ? rect->sizeDelta.x : 0.0f;
    const float letters = static_cast<float>(std::max<std::size_t>(text.size(), 1));
    label->fontSize = width > 0.0f ? std::min(_levelFontSize, width / (0.75f * letters)) : _levelFontSize;
}
void UIGamePlayController::UpdateMoves(int num) {
    Text* label = txtNumberMoves.get();
    if (label && !_hasMoves) _movesColor = label->color;
    if (_hasMoves && num != _moves) _popAge = 0.0f;
    const bool warning = num <= MOVES_WARNING;
    if (warning && !_warning) _pulseAge = 0.0f;
    _hasMoves = true;
    _moves = num;
    _warning = warning;
    Show(txtNumberMoves, std::to_string(num));
    ShowMovesLook();
}

void UIGamePlayController::Update() {
    if (!_hasMoves) return;
    // The pop answers the player's tap at the full rate; the warning's pulse goes on by itself and
    // so moves at the decoration's pace, standing still while the decoration rests.
    const bool popping = _popAge < POP_SECONDS;
    _popAge = std::min(_popAge + time().unscaledDeltaTime, POP_SECONDS);
    const DecorClock& decor = scene().decor();
    const bool pulsed = _warning && decor.stepped();
    if (pulsed) _pulseAge = std::fmod(_pulseAge + decor.step(), PULSE_SECONDS);
    if (popping || pulsed) ShowMovesLook();
}

// The pop eases out from POP_SCALE; the warning's pulse breathes on top of it.
void UIGamePlayController::ShowMovesLook() {
    Text* label = txtNumberMoves.get();
    if (!label) return;
    label->color = _warning ? WARNING_COLOR : _movesColor;
    const float pop = 1.0f - _popAge / POP_SECONDS;
    float scale = 1.0f + (POP_SCALE - 1.0f) * pop * pop;
    if (_warning) scale += PULSE_SCALE * 0.5f * (1.0f - std::cos(6.2831853f * _pulseAge / PULSE_SECONDS));
    label->transform().SetLocalScale(glm::vec3(scale));
}

void UIGamePlayController::OnStartLevel(int /*level*/) { RefreshRank(); }

void UIGamePlayController::OnTakedBox() {
    // Boxes of a daily or a shared level count toward no rank: they are played beside the progression.
    const PillarGame* game = PillarGame::PillarInstance();
    if (game && game->Mode() != PlayMode::Levels) return;
    if (GameManager* manager = GameManager::Instance()) manager->AddBoxToUpRank();
    RefreshRank();
}

void UIGamePlayController::Start() {
    GameEvents::OnTakedBox.Add([this] { OnTakedBox(); }, this);
    GameEvents::LoadedLevel.Add([this](int level) { OnStartLevel(level); }, this);
    _subscribed = true;
    RefreshRank();
}

void UIGamePlayController::OnDestroy() {
    if (!_subscribed) return;
    GameEvents::OnTakedBox.RemoveOwner(this);
    GameEvents::LoadedLevel.RemoveOwner(this);
}

void UIGamePlayController::RefreshRank() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) return;
    const PlayerData& profile = *manager->playerData;
    if (Slider* slider = sliderRank.get()) {
        slider->SetValue(static_cast<float>(profile.currentBoxOfRank) / static_cast<float>(GameManager::NUM_BOX_UP_RANK));
    }
    Show(currentRank, TwoDigits(profile.currentRank));
    Show(nextRank, TwoDigits(profile.currentRank + 1));
}

void UIGamePlayController::PlayObstacles(glm::vec2 screen, std::vector<UIRect>& out) const {
    out.clear();
    if (const SafeAreaCanvas* area = gameObject().GetComponentInChildren<SafeAreaCanvas>(true)) {
        for (const Transform* child : area->transform().children()) {
            const GameObject& widget = child->gameObject();
            // A layer stretched over the whole display (the tutorial's, whose hand points at
            // the boxes) covers nothing itself.
            const RectTransform* rect = widget.GetComponent<RectTransform>();
            if (!widget.activeInHierarchy() || (rect && rect->anchorMin != rect->anchorMax)) continue;
            out.push_back(UILayout::ScreenRect(widget, screen));
        }
    }
    // The banner keeps its points on every screen.
    const Screen* device = scene().GetService<Screen>();
    const float pixels = device ? device->pixelsPerPoint() : 1.0f;
    const glm::vec2 banner = glm::vec2(AdViewSize::BANNER_WIDTH_POINTS, AdViewSize::BANNER_HEIGHT_POINTS) * pixels;
    out.push_back({{(screen.x - banner.x) * 0.5f, 0.0f}, {(screen.x + banner.x) * 0.5f, banner.y}});
}
