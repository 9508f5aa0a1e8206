#pragma once
// The game controller of the puzzle. It wires the level-play components together when it is
// created, loads the level text when the scene starts and one frame later restores the level in
// progress or starts the saved level; it starts levels (fresh, again, next, chosen, restored),
// sets the move budget, places the camera and tilts the pillar for each level, plays the intro,
// charges a move for every admitted tap, saves the level in progress after every move, and
// decides win and loss. It owns the LevelStates machine of the level state:
//
//   any        level start            Transition   (built, budget, camera, tilt, shown, locks,
//                                                   LevelBeginLoading, intro, saved)
//   Transition intro finished         OnPlay       LoadedLevel
//   OnPlay     PauseGame              Paused       pillar hidden
//   Paused     ResumeGame             OnPlay       pillar shown
//   OnPlay     tap leaving no box     Win          band passed, next level saved, confetti;
//                                                   1 s later: pillar hidden, Win
//   OnPlay     tap leaving no move    Lose         level saved; 1 s later: pillar hidden, Lose
//   any        Revive(moves)          OnPlay       pillar shown, moves set
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"
#include "levels/LevelData.h"
#include "play/LevelStates.h"
#include "play/PlayMode.h"
#include "progression/IPillarGame.h"
#include "ui/IPillarGameFlow.h"

#include <functional>
#include <string>
#include <vector>

class BoxItem;
class Camera;
class GameConfigs;
class ILevelParser;
class ILevelsCollection;
class ILevelsLoader;
class LevelsContext;
class PillarGenerator;
class PillarLevel;
class PillarRotation;
class PillarSaver;
class PillarZoomMove;
class Transform;
class UIGameOverPopup;
class UIGamePlayController;
struct LevelData;
struct Template;

class PillarGame final : public Component, public IPillarGame, public IPillarGameFlow {
public:
    // The intro: a box's flight lasts BOX_FADE_TIME plus 0.05 s per unit of its distance from
    // the grid's centre and starts DELAY_TIME_STEP per unit later than the nearest box's; boxes
    // within half of TRAN_DISTANCE_MIN of the centre come from TRAN_DISTANCE_MIN out, the others
    // from twice their distance.
    static constexpr float BOX_FADE_TIME = 1.5f;
    static constexpr float TRAN_DISTANCE_MIN = 20.0f;
    static constexpr float DELAY_TIME_STEP = 0.14f;
    static constexpr float FADE_TIME_PER_UNIT = 0.05f;
    // A level start lays the level out and its intro makes the box objects, this many a frame in
    // the order their flights begin (a box whose flight is due is made in any case): a big pillar
    // is built over the intro's first frames, hidden until its boxes fly in, and no frame stalls.
    // A level of up to this many boxes is built whole in the frame it starts, unless that frame
    // also sends a big level away: sending off RETIRED_PER_BUILT boxes costs about what
    // building one does, and the first frame builds that many fewer.
    static constexpr std::size_t BOXES_BUILT_PER_FRAME = 1000;
    static constexpr std::size_t RETIRED_PER_BUILT = 3;
    // Real seconds from the deciding tap to the Win or Lose event.
    static constexpr float GAME_OVER_DELAY = 1.0f;

    // Level-end reports to analytics; an empty one is skipped. The argument is the level number.
    struct LevelEndHooks {
        std::function<void(const std::string&)> trackingLevelWin;
        std::function<void(const std::string&)> trackingLevelLose;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene settings, made before the puzzle object becomes active.
    void SetRotationCamera(Camera* camera);
    void SetPlayOnStart(bool playOnStart) { _playOnStart = playOnStart; }
    void SetLevelsContext(LevelsContext* levelsContext) { _levelsContext = levelsContext; }
    void SetGameConfigs(GameConfigs* gameConfigs) { _gameConfigs = gameConfigs; }
    void SetBoxesContainer(Transform* container);
    Transform* BoxesContainer() const { return _boxesContainer.get(); }
    void SetBoxItemTemplate(const Template* boxItemTemplate) { _boxItemTemplate = boxItemTemplate; }
    void SetGameOverPopup(UIGameOverPopup* popup);
    void SetUIGamePlayController(UIGamePlayController* display);
    void SetConfettiEffect(GameObject* confetti);
    LevelEndHooks levelEndHooks;
    // Called with true when the level becomes paused and with false when it stops being paused
    // (resumed, or replaced by a level start); may be empty.
    std::function<void(bool)> pauseChanged;

    Camera* RotationCamera() const { return _rotationCamera.get(); }
    PillarLevel* Level() const { return _pillarLevel; }
    int GetCurrentLevel() const override;
    // The part of the screen the camera last fitted the pillar into (viewport units, 0..1 from
    // the lower left): clear of the in-level display and of the banner.
    const UIRect& PlayArea() const { return _playArea; }

    // Restores the saved level in progress, or starts the saved level number (1 when none).
    void LoadSaveGame();
    // Resumes the paused current level, or starts `level`.
    void OnPlayLevelClicked(int level);
    // Builds and starts level CurrentLevel with a fresh budget, and saves it.
    void StartGame();
    // Starts `data` in place of a line of the collection, as level CurrentLevel: for tools and
    // tests that play a level of their own.
    void StartLevelData(const LevelData& data);
    // Today's daily level (by the application's UTC clock), sized like the band of the player's
    // level, proven clearable before it starts; outside the progression: nothing of it is saved
    // but its win (the day, the streak and the coins, as one write). False when none could be made.
    bool StartDaily() override;
    // A level shared by a link, outside the progression: nothing of it is saved, its win pays
    // nothing. Every gesture is unlocked.
    void StartShared(const LevelData& data);
    PlayMode Mode() const { return _mode; }
    // Whether the last win paid its coins (a level's, a day's first daily); not for a shared
    // level or a daily won again the same day. True before any win.
    bool LastWinPaid() const { return _lastWinPaid; }
    // The line of the level on the pillar as it started (for a link to it); empty with none.
    std::string PlayedLine() const;
    // The day number of the daily being played (Mode() == Daily).
    int DailyDay() const { return _dailyDay; }
    // The player leaves a daily or shared level from its win screen (NEXT): the progression's
    // level comes back as it was saved; then this is called (the app opens the main menu).
    std::function<void()> specialLevelLeft;

    // The next level. Past the last line, the levels that replay after the end (the builder's
    // wrap-around) follow, from the first number it has a line for; a collection without them
    // replays its last level.
    void NextGame() override;
    void RestartGame() override;
    // OnPlay -> Paused, pillar hidden; nothing in any other state.
    void PauseGame();
    // Paused -> OnPlay, pillar shown; nothing in any other state.
    void ResumeGame() override;
    // Charges the admitted tap, saves, and decides win or loss.
    void OnBoxTouched(BoxItem& boxItem);
    // Continues the lost level with exactly `moves` moves.
    void Revive(int moves) override;

    void HideBoxContainer() override;
    void ShowBoxContainer() override;
    // Turns the box GetBoxCanTap finds gold; false when there is none.
    bool MakeTappableBoxGold() override;

    // The controller most recently created, or null once it is gone.
    static PillarGame* PillarInstance() { return _pillarGameInstance.get(); }

    // A box the player could take right now: among the boxes still in the level whose path is
    // free, the one nearest to the camera; the first in build order among equally near ones.
    // Null when there is none, or no controller. Special boxes get no exemption here.
    static Transform* GetBoxCanTap();

    // 1 - (1 - x)^5 for x clamped to [0, 1].
    static float easeOutQuad(float x);

private:
    Routine StartUp();
    void InitGame();
    void UpdatePos();
    void OnGameOver();
    Routine LoadLevelFadeIn(unsigned intro);
    GameConfigs* Configs() const;
    // Whether the builder finds a line for level `level` (after its wrap-around) that parses and
    // holds at least one box. Quiet: a line that does not parse says why in `problem`.
    bool BuildsLevel(int level, std::string* problem = nullptr) const;
    // The level to start for `level` (bounded to 1 .. MAX_LEVEL_NUMBER): itself when it builds,
    // else the nearest that does, the later of two equally near. Of the lines on the way that do
    // not parse, the first few are named in the log and the others counted in one line.
    int PlayableLevel(int level) const;
    // Puts the win's confetti where it is seen: in front of the pillar, under its centre.
    void PlaceConfetti(Transform& confetti) const;
    // Builds a daily or shared level (`number`: the level it is played as, for budget and locks).
    void StartSpecial(const LevelData& data, PlayMode mode, int number);
    // Back to the progression's own level after a daily or shared one.
    void LeaveSpecial();
    void Save();
    // The number the level is played as: the progression's own, or a special level's.
    int PlayedAs() const;
    // Sets the level's state, telling pauseChanged when it enters or leaves Paused.
    void SetState(LevelStates state);
    // After a move (or a restore): no box left wins, no move left loses; else nothing.
    void DecideLevel();
    Transform* FindBoxCanTap() const;

    inline static Ref<PillarGame> _pillarGameInstance;

    Ref<Camera> _rotationCamera;
    bool _playOnStart = true;
    LevelsContext* _levelsContext = nullptr;
    GameConfigs* _gameConfigs = nullptr;
    Ref<Transform> _boxesContainer;
    const Template* _boxItemTemplate = nullptr;
    Ref<UIGameOverPopup> _gameOverPopup;
    Ref<UIGamePlayController> _uiGamePlayController;
    Ref<GameObject> _confettiEffect;
    PillarLevel* _pillarLevel = nullptr;
    PillarGenerator* _pillarGenerator = nullptr;
    PillarRotation* _pillarRotation = nullptr;
    PillarZoomMove* _pillarZoom = nullptr;
    PillarSaver* _pillarSaver = nullptr;
    ILevelsLoader* _levelsLoader = nullptr;
    const ILevelParser* _levelParser = nullptr;
    const ILevelsCollection* _levelsCollection = nullptr;
    glm::vec2 _fittedScreen{0.0f};  // the screen the camera was last fitted for
    glm::vec2 _seenScreen{0.0f};    // the screen seen at the last frame
    UIRect _playArea{{0.0f, 0.0f}, {1.0f, 1.0f}};
    std::vector<UIRect> _obstacles;
    unsigned _intro = 0;  // the intro that may still finish; a level start ends the earlier ones
    PlayMode _mode = PlayMode::Levels;
    LevelData _specialData;  // the daily or shared level, to replay it
    int _specialNumber = 0;  // the level it is played as
    int _dailyDay = 0;
    bool _lastWinPaid = true;
    int _ownLevel = 1;  // the progression's level while a special one is played
    // A shared level is played as a level past the bands: every gesture unlocked, no tutorial.
    static constexpr int SHARED_LEVEL_NUMBER = 61;
};
