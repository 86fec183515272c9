#include "editor/ElementRay.h"

#include "editor/MapMakerElement.h"
#include "engine/GameObject.h"

MapMakerElement* ElementRay::FirstHit(Coord cell) {
    MapMakerElement* first = nullptr;
    for (MapMakerElement* e : MapMakerElement::All()) {
        if (!e->HitArea().Contains(cell)) continue;
        // All() lists in creation order, so a later element of the same layer wins.
        if (!first || e->HitLayer() <= first->HitLayer()) first = e;
    }
    return first;
}
