#pragma once
// Owns the pinch and the two-finger pan recognizers and turns their updates into the game
// events OnZoom (the zoom value of the update) and OnPan (the pan recognizer). One live
// instance: a later one destroys its own object when it wakes and adds no recognizers.
//
// Zoom value of a pinch update: m * r, m being the update's scale factor (finger distance now
// over finger distance at the previous update) and r the recognizer's signed scale range; about
// +1 (m * m) while the fingers spread, -1 while they close.
#include "engine/scene/Component.h"

#include <memory>

class PanRecognizer;
class ScaleRecognizer;

class TouchManager final : public Component {
public:
    static TouchManager* Instance() { return _instance; }

    std::shared_ptr<ScaleRecognizer> zoom;
    std::shared_ptr<PanRecognizer> pan;

    void Awake() override;
    void OnDestroy() override;
    ~TouchManager() override;

private:
    void OnZoomUpdated(ScaleRecognizer& recognizer);
    void OnPanUpdated(PanRecognizer& recognizer);

    inline static TouchManager* _instance = nullptr;
};
