/*
 * Drives the parts of a block's look through handles that may be empty. Each part is looked up
 * right before use and skipped when it is gone, so art with only some of the parts works with the
 * same calls.
 */
#include "arena/BlockArt.h"

#include "arena/art/DamageMeshScaler.h"
#include "arena/art/SetHealthbar.h"
#include "arena/art/Shake.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.get()) object->SetActive(shown);
}

}  // namespace

void BlockArt::Tint(engine::Material& material, const ColourPalette& col) {
    material.SetColor("_Color0", col.BaseColour);
    material.SetColor("_Color1", col.HighLightColour);
}

void BlockArt::SetColour(const ColourPalette& col) {
    Palette = col;
    for (const auto& mesh : BaseColorMeshes)
        if (engine::MeshRenderer* renderer = mesh.get()) Tint(renderer->material, col);
}

void BlockArt::SetShop(bool indie) {
    (void)indie;
    // The plinth goes for both kinds of shop, so the flag makes no difference here.
    Show(GreyBase, false);
}

void BlockArt::SetDamage(float hpleftratio) {
    if (SetHealthbar* bar = HealthBar.get()) bar->SetHealth(hpleftratio);
    if (DamageMeshScaler* wear = DamageMesh.get()) wear->SetDamage(hpleftratio);
}

void BlockArt::SetFacing(Direction dir) {
    // The return comes before anything is hidden, so art lacking one of the three parts is not
    // left with its plinth switched off for some facing.
    if (!GreyBaseUp || !GreyBaseDown || !GreyBaseLR) return;
    Show(GreyBaseUp, dir == Direction::Up);
    Show(GreyBaseDown, dir == Direction::Down);
    const bool sideways = dir == Direction::Left || dir == Direction::Right;
    Show(GreyBaseLR, sideways);
    for (const auto& part : GreyBaseLRMany) Show(part, sideways);
}

void BlockArt::Hurt(float HP, float damage, int teamnum, float multiplier) {
    if (Shake* shaker = Shaker.get()) shaker->DoShake(HP, damage, multiplier, teamnum);
}
