#pragma once
// Runs when a tap on the box has been admitted: the move validator decides what happens.
#include "box/IBoxEvent.h"

class IBoxOnTouch : public IBoxEvent {
public:
    virtual void OnTouch() = 0;
};
