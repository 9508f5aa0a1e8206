#pragma once
// What the profile manager asks of the game controller. The controller implements it; the
// profile manager finds it on the puzzle context once that is active.
class IPillarGame {
public:
    virtual ~IPillarGame() = default;

    // Deactivates the boxes container (the pillar on screen).
    virtual void HideBoxContainer() = 0;

    // Turns the tappable box nearest the camera into a gold box. False when no box can be
    // tapped now; nothing changes then.
    virtual bool MakeTappableBoxGold() = 0;
};
