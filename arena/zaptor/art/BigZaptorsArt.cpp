/*
 * Fits one set of gun pieces to a line of blocks and passes tint, facing and damage on to them.
 * SetSize moves the back and middle pieces first, because the later steps measure world positions
 * of those pieces and of the markers carried by them. Extra seams and sockets are copies held in
 * two lists, and each resize destroys the old copies before making new ones.
 */
#include "arena/zaptor/art/BigZaptorsArt.h"

#include <algorithm>
#include <cmath>

#include "arena/BlockArt.h"
#include "arena/art/SetHealthbar.h"
#include "arena/zaptor/Zaptor.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {

// Copies that are already gone are skipped, and the emptied list is ready for the next placing.
void DestroyAll(std::vector<engine::Handle<engine::GameObject>>& made) {
    for (const auto& object : made)
        if (engine::GameObject* live = object.get()) engine::Destroy(live);
    made.clear();
}

// A copy of a template-made part at a world position, beside it and looking like it.
engine::GameObject* CopyBeside(engine::GameObject& original, const engine::Vector3& at) {
    engine::Transform& t = original.transform();
    engine::GameObject* copy = engine::Instantiate(original, at, t.eulerAngles(), t.parent());
    if (!copy) return nullptr;
    copy->transform().SetLocalScale(t.localScale());
    // The copy takes over the original's present material, so it matches what the original looks
    // like now and not just what its template built.
    const auto* from = original.GetComponentInChildren<engine::MeshRenderer>(true);
    if (auto* to = copy->GetComponentInChildren<engine::MeshRenderer>(true); from && to)
        to->material = from->material;
    copy->SetActive(true);
    return copy;
}

void MoveLocal(const engine::Handle<engine::GameObject>& part, const engine::Vector3& at) {
    if (engine::GameObject* object = part.get()) object->transform().SetLocalPosition(at);
}

}  // namespace

void BigZaptorsArt::SetSize(DamageType damtype) {
    const int strength = static_cast<int>(damtype);
    // The muzzle is at 0 and the blocks lie one unit apart behind it. Strength 3 is four blocks:
    // the back piece goes to -3 and the middle one to -1.5. Each piece keeps its own depth.
    const float back = -static_cast<float>(strength);
    MoveLocal(Back, {back, 0, Back ? Back->transform().localPosition().z : 0});
    MoveLocal(Middle, {back / 2, 0, Middle ? Middle->transform().localPosition().z : 0});
    ScaleMiddle();
    PlaceBlackLines(Zaptor::DamageTypeToNumOfZaptors(damtype));
    PlaceCircles(Zaptor::ZaptorEngyUsageDetermine(damtype));
    StretchHealthBars(Zaptor::DamageTypeToNumOfZaptors(damtype));
}

void BigZaptorsArt::ScaleMiddle() {
    engine::GameObject* middle = Middle.get();
    const engine::GameObject* frontEnd = MiddleEndOfFront.get();
    if (!middle || !frontEnd) return;
    const engine::Vector3 gap = frontEnd->transform().position() - middle->transform().position();
    // These are world positions, so a gun facing Up has its gap in y and one facing Right in x;
    // the larger of the two is the distance along the gun. With the middle at -1.5 and the front's
    // marker at -0.3, d is 1.2 and the x scale about -2.91.
    const float d = std::max(std::abs(gap.x), std::abs(gap.y));
    // The piece is drawn symmetric and mirrored by the negative scale; reaching back as far as it
    // reaches forward, it meets the back piece too. Depth stays as drawn: seen from above a flip
    // of depth would not show.
    middle->transform().SetLocalScale({d / -disttoMidEnd, 1, 1});
}

void BigZaptorsArt::PlaceBlackLines(int blocks) {
    DestroyAll(AdditionalBlackLines);
    engine::GameObject* seam = BackBlackLines.get();
    if (!seam || !BackBlackLinesPos || !FrontBlackLinesPos) return;
    const engine::Vector3 from = BackBlackLinesPos->transform().position();
    seam->transform().SetPosition(from);
    if (blocks <= 2) return;
    // Four blocks facing Right from a muzzle at 0 run from -3 to 0, so the step is 1 and copies go
    // to -2 and -1. The original seam stays at -3 and none is put at the muzzle. Two blocks have a
    // single join, which the original covers.
    const engine::Vector3 step = (FrontBlackLinesPos->transform().position() - from) / float(blocks - 1);
    for (int i = 1; i <= blocks - 2; ++i)
        if (engine::GameObject* copy = CopyBeside(*seam, from + step * float(i)))
            AdditionalBlackLines.emplace_back(copy);
}

// The original circle counts as the first socket, so cost - 1 copies are made. A cost of 4 puts
// them at 1/3, 2/3 and 1 of the way, the last exactly on CircleBackPos. A cost of 1 leaves just
// the front socket.
void BigZaptorsArt::PlaceCircles(int cost) {
    DestroyAll(AdditionalCircles);
    engine::GameObject* circle = Circle.get();
    if (!circle || !CircleBackPos || cost < 2) return;
    const engine::Vector3 front = circle->transform().position();
    const engine::Vector3 back = CircleBackPos->transform().position();
    for (int i = 1; i <= cost - 1; ++i)
        if (engine::GameObject* copy =
                CopyBeside(*circle, engine::Vector3::Lerp(front, back, float(i) / float(cost - 1))))
            AdditionalCircles.emplace_back(copy);
}

void BigZaptorsArt::StretchHealthBars(int blocks) {
    // The bar is centred between the first and last block centres. Four blocks give length 3,
    // centre -1.5 and x scale 3.8, where the added 0.8 carries the bar 0.4 past the centre of each
    // end block.
    const float length = static_cast<float>(blocks - 1);
    for (const auto& handle : HealthBars) {
        SetHealthbar* bar = handle.get();
        if (!bar) continue;
        engine::Transform& t = bar->transform();
        const engine::Vector3 at = t.localPosition(), scale = t.localScale();
        t.SetLocalPosition({-length / 2, at.y, at.z});
        t.SetLocalScale({length + 0.8f, scale.y, scale.z});
    }
}

void BigZaptorsArt::SetFacing(Direction dir) {
    if (BlockArt* art = Blart.get()) art->SetFacing(dir);
}

void BigZaptorsArt::SetColour(const ColourPalette& colpal) {
    if (BlockArt* art = Blart.get()) art->SetColour(colpal);
}

void BigZaptorsArt::SetDamage(float hpleftratio) {
    const bool hurt = hpleftratio < 1;
    for (const auto& handle : HealthBars)
        if (SetHealthbar* bar = handle.get()) {
            // The ratio is passed on even when the bar is about to be hidden, so it holds the
            // current value when shown.
            bar->SetHealth(hpleftratio);
            bar->gameObject()->SetActive(hurt);
        }
}
