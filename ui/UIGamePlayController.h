#pragma once
// The in-level display: the level number, the moves left and the rank bar (current rank, next
// rank, progress towards it). The game controller pushes the level and the moves; the display
// refreshes the rank bar from the profile when a level becomes playable and whenever a box is
// freed, and it is what counts every freed box towards rank and gold box.
//
// Formats: level and moves in plain decimal ("7", "100"); the rank labels in the pattern "00",
// at least two digits ("01", "10", "123").
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include <string>

class UIGamePlayController final : public Component {
public:
    Ref<Text> txtLevel;
    Ref<Text> txtNumberMoves;
    Ref<Text> currentRank;
    Ref<Text> nextRank;
    Ref<Slider> sliderRank;

    void UpdateLevel(int num);
    void UpdateMoves(int num);
    // Listener of LoadedLevel: refreshes the rank bar; the level is not used.
    void OnStartLevel(int level);
    // Listener of OnTakedBox: counts the box towards the rank, then refreshes the rank bar.
    void OnTakedBox();

    void Start() override;
    void OnDestroy() override;

    // `number` with at least two digits.
    static std::string TwoDigits(int number);

private:
    void RefreshRank();
    bool _subscribed = false;
};
