/*
 * Finds a box's recycling and path parts on first request and keeps the pointer; a miss is
 * searched again.
 */
#include "box/BoxItem.h"

#include "box/BoxNeighbors.h"
#include "box/BoxRecycle.h"
#include "engine/scene/GameObject.h"

BoxRecycle* BoxItem::Recycle() {
    if (!_recyclePart) _recyclePart = gameObject().GetComponent<BoxRecycle>();
    return _recyclePart;
}

BoxNeighbors* BoxItem::Path() {
    if (!_pathPart) _pathPart = gameObject().GetComponent<BoxNeighbors>();
    return _pathPart;
}
