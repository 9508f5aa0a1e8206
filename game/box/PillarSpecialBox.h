#pragma once
// Marks a random box of the level special (on the object that carries PillarLevel). Nothing in
// the game calls it; a control may.
#include "engine/scene/Component.h"

class PillarLevel;

class PillarSpecialBox final : public Component {
public:
    void Awake() override;

    // Draws one entry of the level's boxes with the engine's random generator and sets its
    // IsSpecialBox; its look is not changed. A box that has already left keeps no mark worth
    // having, and one whose object is gone is skipped. Without boxes it does nothing.
    void PickRandomBoxToSpecial();

private:
    PillarLevel* _pillarLevel = nullptr;
};
