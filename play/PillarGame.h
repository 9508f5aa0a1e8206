#pragma once
// The game controller of the puzzle. For now it holds what the tappable-box search needs (the
// level it plays, the camera that shows the pillar, the class-level reference to the controller
// most recently created) and what the profile manager asks of it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "progression/IPillarGame.h"

class Camera;
class PillarLevel;
class Transform;

class PillarGame final : public Component, public IPillarGame {
public:
    void Awake() override;
    void OnDestroy() override;

    // Scene settings.
    void SetRotationCamera(Camera* camera);
    void SetBoxesContainer(Transform* container);
    Camera* RotationCamera() const { return _rotationCamera.get(); }

    PillarLevel* Level() const { return _pillarLevel; }
    int GetCurrentLevel() const;

    // The controller most recently created, or null once it is gone.
    static PillarGame* PillarInstance() { return _pillarGameInstance.get(); }

    // A box the player could take right now: among the boxes still in the level whose path is
    // free, the one nearest to the camera; the first in build order among equally near ones.
    // Null when there is none, or no controller. Special boxes get no exemption here.
    static Transform* GetBoxCanTap();

    // Hides the pillar on screen.
    void HideBoxContainer() override;
    void ShowBoxContainer();
    // Turns the box GetBoxCanTap finds gold; false when there is none.
    bool MakeTappableBoxGold() override;

private:
    Transform* FindBoxCanTap() const;

    inline static Ref<PillarGame> _pillarGameInstance;

    Ref<Camera> _rotationCamera;
    Ref<Transform> _boxesContainer;
    PillarLevel* _pillarLevel = nullptr;
};
