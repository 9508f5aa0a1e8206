#pragma once
// What the rest of the game asks of the game controller: the profile manager at start-up and for
// the gold box, the screen navigation for showing the pillar, resuming and restarting. The controller
// implements it; others find it on the puzzle context, or among the scene's active objects.
class IPillarGame {
public:
    virtual ~IPillarGame() = default;

    // Deactivates / activates the boxes container (the pillar on screen).
    virtual void HideBoxContainer() = 0;
    virtual void ShowBoxContainer() = 0;

    // Starts the current level again.
    virtual void RestartGame() = 0;

    // Resumes the level if it is paused; nothing otherwise. The navigation calls it when the
    // player comes back to the level from the menus.
    virtual void ResumeGame() {}

    // Starts today's daily level; false when there is none to play.
    virtual bool StartDaily() { return false; }

    // Turns the tappable box nearest the camera into a gold box. False when no box can be
    // tapped now; nothing changes then.
    virtual bool MakeTappableBoxGold() = 0;
};
