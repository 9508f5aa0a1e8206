#pragma once
// The mark of every box handler interface. A box behaviour implements one or more of them and
// signs up with its BoxItem, which files it under each one (see BoxItem::AddBehaviour).
class IBoxEvent {
public:
    virtual ~IBoxEvent() = default;
};
