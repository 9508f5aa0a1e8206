#pragma once
// The game controller of the puzzle. For now it holds what the tappable-box search needs: the
// level it plays, the camera that shows the pillar, and the class-level reference to the
// controller most recently created.
#include "engine/Component.h"
#include "engine/GameObject.h"

class Camera;
class PillarLevel;
class Transform;

class PillarGame final : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // Scene settings.
    void SetRotationCamera(Camera* camera);
    Camera* RotationCamera() const { return _rotationCamera.get(); }

    PillarLevel* Level() const { return _pillarLevel; }
    int GetCurrentLevel() const;

    // The controller most recently created, or null once it is gone.
    static PillarGame* PillarInstance() { return _pillarGameInstance.get(); }

    // A box the player could take right now: among the boxes still in the level whose path is
    // free, the one nearest to the camera; the first in build order among equally near ones.
    // Null when there is none, or no controller. Special boxes get no exemption here.
    static Transform* GetBoxCanTap();

private:
    Transform* FindBoxCanTap() const;

    inline static Ref<PillarGame> _pillarGameInstance;

    Ref<Camera> _rotationCamera;
    PillarLevel* _pillarLevel = nullptr;
};
