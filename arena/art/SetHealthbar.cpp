/*
 * Passes the value to the bar's material unclamped.
 */
#include "arena/art/SetHealthbar.h"

void SetHealthbar::SetHealth(float health) {
    if (engine::MeshRenderer* bar = Ren.get()) bar->material.SetFloat("_Float0", health);
}
