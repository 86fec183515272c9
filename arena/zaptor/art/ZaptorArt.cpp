/*
 * Switches a turret block between its one-block look, the combined gun and neither, and passes
 * colour, damage and facing to both looks as well as to the base block art. SetSize picks the look
 * from role and strength. The last health ratio is kept, because the choice of health bar depends
 * on it and on the look shown.
 */
#include "arena/zaptor/art/ZaptorArt.h"

#include "arena/art/SetHealthbar.h"
#include "arena/zaptor/art/BigZaptorsArt.h"
#include "arena/zaptor/art/FacingTurn.h"
#include "arena/zaptor/art/SingleZaptorArtBlackLines.h"

namespace {

void Show(engine::Component* look, bool shown) {
    if (look) look->gameObject()->SetActive(shown);
}

}  // namespace

void ZaptorArt::SetColour(const ColourPalette& col) {
    BlockArt::SetColour(col);
    if (BlockArt* single = Single.get()) single->SetColour(col);
    if (BigZaptorsArt* combined = Double.get()) combined->SetColour(col);
}

void ZaptorArt::SetShop(bool indie) {
    BlockArt::SetShop(indie);
    if (BlockArt* single = Single.get()) single->SetShop(indie);
}

void ZaptorArt::SetDamage(float hpleftratio) {
    // Stored before ShowOwnBar, which reads it. That call comes last so that its choice of bar
    // stands.
    hpleft_ = hpleftratio;
    BlockArt::SetDamage(hpleftratio);
    if (BlockArt* single = Single.get()) single->SetDamage(hpleftratio);
    if (BigZaptorsArt* combined = Double.get()) combined->SetDamage(hpleftratio);
    ShowOwnBar();
}

void ZaptorArt::SetSize(BigLaserRole role, DamageType dam) {
    const bool muzzle = role == BigLaserRole::Muzzle;
    // A muzzle of strength OneNormal shows the single look, a stronger muzzle the combined one,
    // and any other role neither.
    const bool combined = muzzle && dam != DamageType::OneNormal;
    Show(Single.get(), muzzle && !combined);
    Show(Double.get(), combined);
    if (BigZaptorsArt* big = Double.get(); big && combined) {
        big->SetSize(dam);
        big->SetDamage(hpleft_);
    }
    // Has to follow the two Show calls, since CombinedShown reads whether the gun is switched on.
    ShowOwnBar();
}

void ZaptorArt::SetFacing(Direction facing) {
    BlockArt::SetFacing(facing);
    // Both looks are turned, the hidden one too, so a later SetSize can switch between them
    // without setting the facing again.
    for (const auto& part : {SingleMirrorable, DoubleMirrorable})
        if (engine::GameObject* object = part.get()) FacingTurn::Apply(object->transform(), facing);
    for (const auto& lines : {BlackLines, BigZaptorBlackLines})
        if (SingleZaptorArtBlackLines* set = lines.get()) set->SetBlackLines(facing);
    if (BlockArt* single = Single.get()) single->SetFacing(facing);
    if (BigZaptorsArt* combined = Double.get()) combined->SetFacing(facing);
}

bool ZaptorArt::CombinedShown() const {
    const BigZaptorsArt* combined = Double.get();
    return combined && combined->gameObject()->activeSelf();
}

void ZaptorArt::ShowOwnBar() {
    if (SetHealthbar* bar = HealthBar.get()) bar->gameObject()->SetActive(hpleft_ < 1 && !CombinedShown());
}
