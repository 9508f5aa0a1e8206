#pragma once
// Runs when a special box has been tapped and taken: it opens its reward instead of sliding out.
#include "box/IBoxEvent.h"

class IBoxSpecialTouch : public IBoxEvent {
public:
    virtual void OnSpecialTouched() = 0;
};
