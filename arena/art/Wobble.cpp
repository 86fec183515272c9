#include "arena/art/Wobble.h"

#include "core/Tools.h"
#include "engine/Transform.h"

void Wobble::Awake() {
    OrigScale = transform().localScale();
}

void Wobble::Update() {
    transform().SetLocalScale(OrigScale * Tools::Wobble(Magnitude, Speed));
}

void Wobble::OnDisable() {
    transform().SetLocalScale(OrigScale);
}
