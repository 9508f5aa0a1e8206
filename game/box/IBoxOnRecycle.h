#pragma once
// Reacts to a box being put away and taken up again. Nothing implements it yet and no step
// calls it; the box keeps an array of its implementers all the same.
#include "box/IBoxEvent.h"

class IBoxOnRecycle : public IBoxEvent {
public:
    virtual void OnRecycle() = 0;
    virtual void OnReuse() = 0;
};
