#pragma once
// Shows the trail the player has chosen behind the box while it slides out: from the box's own
// BoxStartMove until its own BoxStopMove (its destruction being scheduled). A bump raises no
// start, so a bumping box shows none. The box hears its own slide events and its trail choices
// (GameManager::OnChangeTrail) through the scene's BoxLooksHub, from before its first frame
// until it is destroyed.
// No trail chosen (-1) takes the trail off at once, also from boxes already on the screen.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

class Transform;

class BoxTrail final : public Component {
public:
    // The trail objects, by trail number, children of the box; an entry is made by makeTrail
    // the first time the box shows that trail (most boxes never slide with most trails).
    std::vector<Ref<GameObject>> listTrail;
    Ref<GameObject> currentTrail;  // shown only while the box slides
    using TrailMaker = GameObject& (*)(GameObject& box, int index);
    TrailMaker makeTrail = nullptr;  // set by the box template
    int trailCount = 0;

    // The trail number of the current choice, -1 for none.
    int trailIndex() const { return _trailIndex; }

    void Start() override;
    void OnDestroy() override;

    void OnChangeTrail() { LoadTrail(); }
    void LoadTrail();
    void OnBoxStartMove(Transform* t);
    void OnBoxStop(Transform* t);

private:
    void Show(bool show);

    friend class BoxLooksHub;
    std::size_t _hubSlot = static_cast<std::size_t>(-1);
    int _trailIndex = -1;
    bool _sliding = false;
};
