#pragma once
// Runs when a tapped box may leave: it slides out, fades and refreshes its path.
#include "box/IBoxEvent.h"

class IBoxOnValidTouch : public IBoxEvent {
public:
    virtual void OnValidTouch() = 0;
};
