#pragma once
// The in-level display: the level number, the moves left and the rank bar (current rank, next
// rank, progress towards it). The game controller pushes the level and the moves; the display
// refreshes the rank bar from the profile when a level becomes playable and whenever a box is
// freed, and it is what counts every freed box towards rank and gold box.
//
// Formats: level and moves in plain decimal ("7", "100"); the rank labels in the pattern "00",
// at least two digits ("01", "10", "123").
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/ui/UIRect.h"

class UIGamePlayController final : public Component {
public:
    Ref<Text> txtLevel;
    Ref<Text> txtNumberMoves;
    Ref<Text> currentRank;
    Ref<Text> nextRank;
    Ref<Slider> sliderRank;

    // The moves label pops on every change; at MOVES_WARNING moves or fewer it turns to the
    // warning colour and pulses until the level has more moves again.
    static constexpr int MOVES_WARNING = 5;
    static constexpr glm::vec4 WARNING_COLOR{1.0f, 0.30f, 0.28f, 1.0f};
    static constexpr float POP_SCALE = 1.4f;
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float PULSE_SCALE = 0.12f;
    static constexpr float PULSE_SECONDS = 0.7f;

    void UpdateLevel(int num);
    // A level without a number (the daily, a shared one) shows a word in its place, smaller
    // where the word is wider than the number's place.
    void UpdateLevelText(const std::string& text);
    void UpdateMoves(int num);
    // Listener of LoadedLevel: refreshes the rank bar; the level is not used.
    void OnStartLevel(int level);
    // Listener of OnTakedBox: counts the box towards the rank, then refreshes the rank bar.
    void OnTakedBox();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool movesWarning() const { return _warning; }

    // What covers the play area on a screen of this size (pixels, origin lower left): each
    // widget the display shows on it (counters, rank bar, coins, pause; not the tutorial's layer
    // over the whole display) and the banner's place
    // at the bottom's middle, kept free whether or not a banner shows now.
    void PlayObstacles(glm::vec2 screen, std::vector<UIRect>& out) const;

    // `number` with at least two digits.
    static std::string TwoDigits(int number);

private:
    void RefreshRank();
    void ShowMovesLook();
    void ShowLevel(const std::string& text);
    bool _subscribed = false;
    bool _warning = false;
    bool _hasMoves = false;
    int _moves = 0;
    float _popAge = POP_SECONDS;  // seconds since the moves changed; done at POP_SECONDS
    float _pulseAge = 0.0f;
    glm::vec4 _movesColor{1.0f};  // the label's own colour, taken at the first update
    float _levelFontSize = 0.0f;  // the level label's own size, taken at the first update
};
