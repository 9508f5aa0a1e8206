#pragma once
// Runs when a box has been set up. Nothing implements it yet and the box does not collect it.
#include "box/IBoxEvent.h"

class IBoxInitialized : public IBoxEvent {
public:
    virtual void OnInitialized() = 0;
};
