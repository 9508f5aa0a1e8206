/*
 * Finds a box that can leave, or a turn that would reveal one, takes the price and points the
 * tutorial's finger at it. Press runs Find, pays and calls Show, which records the target; Update
 * then watches the game each frame and keeps, replaces or hides the hint. At most one of _cell and
 * _turn is set, and with neither set no hint is showing. The finger and the highlight tag are
 * shared with the tutorial, so Show and Hide take care over whose widgets they touch.
 */
#include "ui/HintGuide.h"

#include "ads/AdManager.h"
#include "box/BoxItem.h"
#include "camera/PillarRotation.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "play/GameConfigs.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "ui/PopupAdsError.h"
#include "ui/Tutorial.h"
#include "ui/TutorialFinger.h"
#include "ui/VideoButton.h"

#include <limits>
#include <string>

namespace {
// Where the finger's tip stands from the point it shows, as the tutorial's tapping finger.
constexpr float FINGER_OFFSET_X = 40.0f;
constexpr float FINGER_OFFSET_Y = -60.0f;

PillarLevel* PlayedLevel() {
    const PillarGame* game = PillarGame::PillarInstance();
    return game ? game->Level() : nullptr;
}
}  // namespace

// Both handlers are registered with this as their owner, which is how OnDestroy finds and removes
// them; left behind, they would call into a destroyed component.
void HintGuide::Start() {
    if (Button* pressed = button.get()) pressed->onClick.Add([this] { Press(); }, this);
    GameEvents::LevelBeginLoading.Add([this](int) { Hide(); }, this);
    ShowPrice();
}

void HintGuide::OnDestroy() {
    if (Button* pressed = button.get()) pressed->onClick.RemoveOwner(this);
    GameEvents::LevelBeginLoading.RemoveOwner(this);
}

Tutorial* HintGuide::Guide() const { return scene().FindObjectOfType<Tutorial>(true); }

// Looks up in two steps: the cell gives a slot in BoxIndexes, and the slot gives the box in
// BoxItems. Null covers a cell or slot out of range, an empty slot and a box already being
// destroyed, so Update can read null as "the box has left".
BoxItem* HintGuide::BoxIn(int cell) const {
    const PillarLevel* level = PlayedLevel();
    if (!level || cell < 0 || static_cast<std::size_t>(cell) >= level->BoxIndexes.size()) return nullptr;
    const int slot = level->BoxIndexes[static_cast<std::size_t>(cell)];
    if (slot < 0 || static_cast<std::size_t>(slot) >= level->BoxItems.size()) return nullptr;
    BoxItem* box = level->BoxItems[static_cast<std::size_t>(slot)].get();
    return box && !box->gameObject().isDestroying() ? box : nullptr;
}

float HintGuide::QuarterDragPixels() const {
    const PillarLevel* level = PlayedLevel();
    const float speed = level && level->configs ? level->configs->pillarRotationSpeed : 100.0f;
    // The turn counts the finger's way in points.
    const float degreesPerPoint = speed * PillarRotation::REFERENCE_FRAME_TIME * PillarRotation::MOVE_SCALE;
    const Screen* screen = scene().GetService<Screen>();
    const float pixelsPerPoint = screen ? screen->pixelsPerPoint() : 1.0f;
    // For example, if a point of drag turns the pillar 0.5 degrees and a point is 3 pixels, a
    // quarter turn takes 90 / 0.5 * 3 = 540 pixels. A speed of 0 gives no drag instead of a
    // division by zero.
    return degreesPerPoint > 0.0f ? 90.0f / degreesPerPoint * pixelsPerPoint : 0.0f;
}

// Prefers a box whose way shows from the current view and falls back to a turn only when there is
// none. A target with neither means there is nothing to show. It changes no state, so Press can
// call it before charging.
HintGuide::Target HintGuide::Find() const {
    Target target;
    const PillarGame* game = PillarGame::PillarInstance();
    const PillarLevel* level = game ? game->Level() : nullptr;
    const Camera* camera = game ? game->RotationCamera() : nullptr;
    if (!camera) camera = Camera::main(scene());
    const Transform* container = game ? game->BoxesContainer() : nullptr;
    if (!level || !camera || !container) return target;
    PillarSight sight;
    if (!sight.Load(level->Data.Width, level->Data.Height, level->Data.Depth, level->BoxesData)) return target;
    const PillarView view = PillarSight::ViewOf(*camera, *container);
    const std::vector<int> showing = sight.Showing(view);
    // Of the boxes that show their way, the one nearest the camera: the easiest to touch.
    float nearest = std::numeric_limits<float>::max();
    for (const int cell : showing) {
        const BoxItem* box = BoxIn(cell);
        if (!box) continue;
        const float distance = glm::length(box->transform().position() - camera->transform().position());
        if (distance < nearest) {
            nearest = distance;
            target.cell = cell;
        }
    }
    if (target.found()) return target;
    if (level->configs && level->configs->lockedPillarRotation) return target;  // no turn to show
    const PillarTurnPlan plan = sight.NearestShowing(view);
    // Only the first turn of the plan is shown. Once the pillar has turned, Update calls Find
    // again, so a plan of two turns is shown one at a time.
    if (plan.found && !plan.turns.empty()) target.turn = plan.turns.front();
    return target;
}

void HintGuide::Press() {
    GameEvents::UIButtonPressed.Raise();
    const PillarLevel* level = PlayedLevel();
    if (!level || level->State != LevelStates::OnPlay) return;
    if (_cell >= 0 || _turn) {  // already paid for: shown again
        PlaceFinger();
        return;
    }
    // Searched before any payment, so a position with no hint to give costs nothing.
    const Target target = Find();
    if (!target.found()) {
        Logs::Info("hint: no box can leave from any view near this one; nothing is charged");
        return;
    }
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // Free and coin hints are recorded at once, while a video hint is recorded only in the reward
    // callback.
    if (manager->NextHintPayment() != GameManager::HintPayment::Video) {
        manager->TakeHint(false);
        Show(target);
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        Logs::Warn("hint: no ad manager; no video to watch");
        return;
    }
    if (!ads->HasReward() && button) PlaceAdsErrorOver(scene(), button->gameObject());
    // The level may end or this component may go while the video plays, so the callback holds a
    // Ref and checks the state again before recording the hint. It also searches afresh, because
    // the target found before the video may be out of date.
    ads->ShowRewardAd(
        [self = Ref<HintGuide>(this)] {
            HintGuide* guide = self.get();
            const PillarLevel* played = PlayedLevel();
            if (!guide || !played || played->State == LevelStates::Win || played->State == LevelStates::Lose) return;
            if (GameManager* paying = GameManager::Instance()) paying->TakeHint(true);
            guide->Show(guide->Find());
        },
        nullptr);
}

void HintGuide::Show(const Target& target) {
    // Must come before the new target is stored, since Hide clears _cell and _turn and removes the
    // old highlight.
    Hide();
    const PillarGame* game = PillarGame::PillarInstance();
    const PillarLevel* level = game ? game->Level() : nullptr;
    if (!level || !target.found()) return;
    _cell = target.cell;
    _turn = target.turn;
    // Update compares the move count with this one, and any difference ends the hint.
    _moves = level->RemainMoveCount;
    // The baseline for noticing a turn. With an older one, Update could take a turn made before
    // the hint for a new one.
    if (const Transform* container = game->BoxesContainer()) _seenRotation = container->rotation();
    _turning = false;
    Tutorial* tutorial = Guide();
    // One highlight at a time: the tutorial's goes while the hint's shows.
    if (GameObject* other = scene().FindWithTag(Tutorial::HIGHLIGHT_TAG)) scene().Destroy(*other);
    if (BoxItem* box = BoxIn(_cell); box && tutorial && tutorial->CubeHightlight) {
        GameObject& copy = scene().Instantiate(*tutorial->CubeHightlight, &box->transform());
        copy.tag = Tutorial::HIGHLIGHT_TAG;
        _highlight = &copy;
    }
    PlaceFinger();
}

void HintGuide::Hide() {
    // The finger may be serving the tutorial. Without this return, a Hide with no hint showing,
    // such as at a level's loading, would switch the tutorial's tapping off.
    if (_cell < 0 && !_turn) return;
    _cell = -1;
    _turn.reset();
    if (GameObject* highlight = _highlight.get(); highlight && !highlight->isDestroying()) scene().Destroy(*highlight);
    _highlight = nullptr;
    if (Tutorial* tutorial = Guide()) {
        if (TutorialFinger* finger = tutorial->fingerInstance()) finger->SetTapStatus(false);
    }
}

std::optional<glm::vec2> HintGuide::drag() const {
    if (!_turn) return std::nullopt;
    return PillarSight::DragOf(*_turn) * QuarterDragPixels();
}

// A box hint is placed again every frame from Update, while a drag is started once by Show and
// again by a repeated press. Any missing piece leaves the finger as it is.
void HintGuide::PlaceFinger() {
    Tutorial* tutorial = Guide();
    TutorialFinger* finger = tutorial ? tutorial->Finger() : nullptr;
    const Screen* screen = scene().GetService<Screen>();
    const PillarGame* game = PillarGame::PillarInstance();
    if (!finger || !screen || !game) return;
    auto* rect = finger->gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    finger->TapOffset(FINGER_OFFSET_X, FINGER_OFFSET_Y);
    if (const BoxItem* box = BoxIn(_cell)) {
        const Camera* camera = game->RotationCamera() ? game->RotationCamera() : Camera::main(scene());
        if (!camera) return;
        // A finger still dragging for an earlier turn is stopped before it starts to tap.
        if (finger->isDragging()) finger->SetTapStatus(false);
        finger->SetTapStatus(true);
        const glm::vec3 point = camera->WorldToScreenPoint(box->transform().position());
        UILayout::SetScreenPosition(*rect, glm::vec2(point), screen->size());
        return;
    }
    if (const std::optional<glm::vec2> way = drag()) {
        // Across the middle of the play area; the screen's y grows upward here.
        const UIRect& area = game->PlayArea();
        const glm::vec2 middle = (area.min + area.max) * 0.5f * screen->size();
        // drag() has y down, so y is flipped. A drag of (0, 200) becomes (0, -200): the finger
        // starts 100 pixels above the middle and ends 100 below it.
        const glm::vec2 up(way->x, -way->y);
        finger->DragBetween(middle - up * 0.5f, middle + up * 0.5f);
    }
}

void HintGuide::ShowPrice() {
    const GameManager* manager = GameManager::Instance();
    // Without a manager the price falls back to a video, the one payment that can turn the button
    // grey.
    const GameManager::HintPayment payment = manager ? manager->NextHintPayment() : GameManager::HintPayment::Video;
    bool live = true;
    std::string caption;
    switch (payment) {
        case GameManager::HintPayment::Free: caption = "FREE"; break;
        case GameManager::HintPayment::Coins: caption = std::to_string(GameManager::COIN_HINT); break;
        case GameManager::HintPayment::Video: {
            const AdManager* ads = AdManager::Instance();
            live = ads && ads->HasReward();
            caption = "VIDEO";
            break;
        }
    }
    if (Image* image = face.get()) image->color = live ? liveColor : VideoButton::UNAVAILABLE;
    if (Text* text = price.get()) {
        if (text->text != caption) text->text = caption;
        text->color = live ? glm::vec4(1.0f) : VideoButton::CAPTION_UNAVAILABLE;
    }
}

void HintGuide::Update() {
    ShowPrice();
    if (_cell < 0 && !_turn) return;
    const PillarGame* game = PillarGame::PillarInstance();
    const PillarLevel* level = game ? game->Level() : nullptr;
    const Transform* container = game ? game->BoxesContainer() : nullptr;
    // A tap ends it: on its box (which leaves), or on another one.
    if (!level || !container || level->State != LevelStates::OnPlay || level->RemainMoveCount != _moves ||
        (_cell >= 0 && !BoxIn(_cell))) {
        Hide();
        return;
    }
    // The baseline moves only when the threshold is passed, so slow turns add up: steps of 0.4
    // degrees one way count as a turn at the third, with 1.2.
    if (Tutorial::Angle(container->rotation(), _seenRotation) > TURN_DEGREES) {
        _turning = true;
        _seenRotation = container->rotation();
    }
    const Input* input = scene().GetService<Input>();
    // Without an Input service no finger counts as down, so a turn is judged at once.
    const bool fingerDown = input && input->touchCount() > 0;
    if (_turning && !fingerDown) {
        // The turn has come to rest: the box's way still shows, or the hint moves on.
        _turning = false;
        const Target now = Find();
        if (_cell >= 0) {
            bool stillShows = false;
            // Checks the hinted box itself, not the nearest one, so the hint does not jump to
            // another box while its own way still shows. Without a camera the way counts as
            // hidden.
            if (const Camera* camera = game->RotationCamera() ? game->RotationCamera() : Camera::main(scene())) {
                PillarSight sight;
                stillShows = sight.Load(level->Data.Width, level->Data.Height, level->Data.Depth, level->BoxesData) &&
                             sight.ShowsWay(PillarSight::ViewOf(*camera, *container), _cell);
            }
            if (!stillShows) {
                Hide();
                return;
            }
        } else {
            // The drag was shown to bring a box into view: it goes on, paid already.
            if (!now.found()) {
                Hide();
                return;
            }
            // Show takes a new rotation baseline and clears _turning, so the next turn is measured
            // from here. TakeHint is not called on this path.
            Show(now);
            return;
        }
    }
    if (_cell >= 0) PlaceFinger();  // the box moves on the screen as the camera does
}
