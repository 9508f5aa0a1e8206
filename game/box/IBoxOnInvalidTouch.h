#pragma once
// Runs when a tapped box is blocked: it bumps. The level's data do not change.
#include "box/IBoxEvent.h"

class IBoxOnInvalidTouch : public IBoxEvent {
public:
    virtual void OnInvalidTouch() = 0;
};
