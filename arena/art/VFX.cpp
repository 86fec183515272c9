/*
 * Spawns ring effects in team colours. Ringu makes one at once and MultiRingu starts a routine
 * that makes several; both go through CreateVFX, with the template's name taken from the prefab
 * table.
 */
#include "arena/art/VFX.h"

#include "arena/TeamsManager.h"
#include "arena/art/BlockExplosion.h"
#include "core/PersistentObject.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Templates.h"

namespace {

bool InPlayerTable(int playernum) {
    return Refs::Ref && Refs::Ref->Players.contains(playernum);
}

std::string RingTemplate() {
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    // Without a prefab table the name comes from a default-constructed Prefabs.
    return prefabs ? prefabs->LineRing : Prefabs().LineRing;
}

}  // namespace

void VFX::AddToPersistentObject() {
    PersistentTemplate::SetPart("VFX", [](engine::GameObject& root, References& registry) {
        registry._VFX = root.AddComponent<VFX>();
    });
}

ColourPalette VFX::GetPlayerColour(int PlayerNum) {
    if (!Refs::Ref) return {};
    if (InPlayerTable(PlayerNum))
        if (const PlayerBase* player = Refs::Ref->Players.at(PlayerNum).get())
            return Refs::Ref->Teams().GetTeamColour(player->PlayerTeamNum());
    // Reached for a number outside the table, and also for one whose entry no longer resolves to a
    // player.
    return Refs::Ref->GetPalette(playerColours::UnknownPlayer);
}

engine::GameObject* VFX::CreateVFX(engine::Vector3 pos, const ColourPalette& col, const std::string& effect,
                                   bool circle) {
    if (!engine::Templates::Has(effect)) return nullptr;
    engine::GameObject* made = engine::Instantiate(effect, pos, {0, 0, 0});
    if (!made) return nullptr;
    // An effect without a BlockExplosion is still returned, but neither the colour nor the circle
    // flag touches it.
    if (auto* blast = made->GetComponent<BlockExplosion>()) {
        blast->Initialise(col);
        if (!circle)
            if (engine::LineRenderer* line = blast->Lren.get()) line->SetEnabled(false);
    }
    return made;
}

void VFX::Ringu(engine::Vector3 pos, int PlayerNum) {
    CreateVFX(pos, GetPlayerColour(PlayerNum), RingTemplate(), InPlayerTable(PlayerNum));
}

void VFX::MultiRingu(engine::Vector3 pos, int PlayerNum, int amount, float inbetween) {
    if (amount <= 0) return;
    // Colours and table membership are looked up once here, so the whole series matches even if
    // the player's entry changes while it runs.
    StartRoutine(Rings(pos, GetPlayerColour(PlayerNum), InPlayerTable(PlayerNum), amount, inbetween));
}

// The parameters are taken by value because the routine outlives its caller; a reference could
// dangle after the first wait.
engine::Routine VFX::Rings(engine::Vector3 pos, ColourPalette col, bool circle, int amount, float inbetween) {
    const std::string effect = RingTemplate();
    for (int i = 0; i < amount; ++i) {
        // Three rings at 0.5 seconds appear at 0, 0.5 and 1.
        if (i > 0) co_await engine::WaitSeconds(inbetween);
        CreateVFX(pos, col, effect, circle);
    }
}
