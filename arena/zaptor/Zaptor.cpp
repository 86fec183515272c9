// A turret's life: start-up, the energy request, charging, firing, stopping, and its role in a line.

#include "arena/zaptor/Zaptor.h"

#include "arena/ArenaMatchServices.h"
#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/energy/ProsumerPaths.h"
#include "arena/receptacles/Receptacles.h"
#include "arena/zaptor/KruvZaptorHitEffect.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "arena/zaptor/ZaptorSoundDecider.h"
#include "core/Constants.h"
#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"

// A turret without a block, or a game without the registry, counts as local.
bool Zaptor::OwnerIsLocal() const {
    const Block* blok = GetBlock();
    return !(blok && Refs::Ref && Refs::Ref->_SolidsGrid.IsRemote(*blok));
}

bool Zaptor::TellsPeers() const {
    const Block* blok = GetBlock();
    return blok && blok->PlayerNum < Constants::NeutralPlayerNum && OwnerIsLocal();
}

void Zaptor::Startup(Block& blok) {
    if (StartedUp) return;
    EnergyBlock::Startup(blok);
    CreateBeam();
    SetZaptorParticulars();
    SetSprite();
    SetSFXPan();
    StoredEnergy = 0;
}

void Zaptor::Stop() {
    EnergyBlock::Stop();
    StopZapting(false);
}

void Zaptor::OnDisable() {
    if (ZaptorGrid* grid = ZaptorGrid::Instance.get()) grid->ZaptOff(*this, false);
}

// Asks for one whole shot or nothing, and lowers PgenEnergy by what it takes so the caller sees
// what is left. Reactors are used first and the bank covers the gap: at cost 5 with 3 from
// reactors and 4 banked, 2 are requested from the bank and noted as due, and 3 come from the
// reactors, leaving PgenEnergy at 0.
void Zaptor::ConsumeEnergy(int& PgenEnergy, bool bankConnected, EnergyGrid& mygrid) {
    Block* blok = GetBlock();
    if (!IsMuzzle() || !blok) return;
    const int cost = ZaptorEngyUsageDetermine(_DamageType);
    if (EnergyDueFromBank > 0) {
        // Part of this shot is on its way from a bank: only the rest comes from the reactors.
        const int rest = cost - EnergyDueFromBank;
        if (PgenEnergy >= rest) {
            ProsumerPaths::ConsumerRequestEnergyBallsFromPgens(*blok, rest, mygrid);
            PgenEnergy -= rest;
        }
        return;
    }
    // Banked energy counts only while a bank is connected, so otherwise the reactors must cover
    // the whole cost.
    const int banked = bankConnected ? mygrid.GetTotalBankedEnergy() : 0;
    if (banked + PgenEnergy < cost) return;  // no partial shots
    int fromReactors = cost;
    if (PgenEnergy < cost) {
        ProsumerPaths::ZaptorRequestEnergyBallsFromBank(*blok, cost - PgenEnergy, mygrid);
        EnergyDueFromBank = cost - PgenEnergy;
        fromReactors = PgenEnergy;
    }
    ProsumerPaths::ConsumerRequestEnergyBallsFromPgens(*blok, fromReactors, mygrid);
    PgenEnergy -= fromReactors;
}

// Counts a ball toward the shot. At cost 3 the first two balls only build the charge; the third
// empties the count and the display, then fires. The emptying comes before the owner check, so a
// remote player's turret also starts its next charge from 0.
void Zaptor::BallArrived() {
    if (ArenaMatch().RoundOver() || !IsMuzzle()) return;
    ++StoredEnergy;
    if (Receptacles* display = _Receptacles.get()) display->BallArrived(engine::Vector3::zero());
    if (StoredEnergy < ZaptorEngyUsageDetermine(_DamageType)) {
        PoweringUp();
        return;
    }
    StoredEnergy = 0;
    if (Receptacles* display = _Receptacles.get()) display->BallsUsed();
    if (!OwnerIsLocal()) return;  // the owner's peer decides the shot
    StartZapting();
    // Set even when the turret was already firing, so a charge completed during fire restarts the
    // full 2.4 s. A start reported by a peer does not pass here: that turret has no timer and
    // fires until it is stopped.
    timelefttoZapt = ZaptTime;
    timing = true;
}

void Zaptor::StartZapting() {
    EndPoweringUp();
    if (!IsMuzzle()) return;
    Block* blok = GetBlock();
    if (!blok) return;
    // Sent before the zapting check, so peers hear of a repeated start too, while the recording
    // and the effects below happen once per burst.
    if (TellsPeers()) Online().Send(ZaptorOnMessage{blok->Position});
    if (zapting) return;
    if (ArenaMatch().Recording()) ArenaMatch().RecordZaptorOn(blok->PlayerNum, blok->Position);
    // zapting is still false here: earlier walks see this turret as a plain block, and its own
    // walk, last in the list, settles any head-on duel.
    if (ZaptorGrid* grid = ZaptorGrid::Instance.get()) grid->ZaptOn(*this, false);
    if (ZaptorBeam* drawn = beam.get()) {
        // The width must come first: the beam's StartZapting sizes its flare by the multiplier
        // that SetWidth stores.
        drawn->SetWidth(_DamageType);
        drawn->StartZapting();
    }
    if (engine::AudioSource* start = ZaptorStart.get()) start->Play();
    if (ZaptorSoundDecider* decider = _ZaptorSoundDecider.get()) decider->Decide();
    if (engine::AudioSource* loop = ZaptorLoop.get()) loop->Play();
    zaptRoutine_ = StartRoutine(Zapt());
    zapting = true;
    CreateParticles();
}

// Ends the charging effect, the timer and the fire. The first two, and the message to the peers,
// also happen when the turret is not firing; everything after the zapting check needs a running
// burst.
void Zaptor::StopZapting(bool witholdChange) {
    EndPoweringUp();
    timing = false;
    Block* blok = GetBlock();
    if (blok && TellsPeers()) Online().Send(ZaptorOffMessage{blok->Position});
    if (!zapting) return;
    if (blok && ArenaMatch().Recording()) ArenaMatch().RecordZaptorOff(blok->PlayerNum, blok->Position);
    ShootingOtherActivezaptor = false;
    // Cleared before the grid is told, so that beams walked again from there no longer meet this
    // turret as a firing one.
    zapting = false;
    if (ZaptorGrid* grid = ZaptorGrid::Instance.get()) grid->ZaptOff(*this, witholdChange);
    if (engine::AudioSource* loop = ZaptorLoop.get()) loop->Stop();
    StopRoutine(zaptRoutine_);
    zaptRoutine_ = {};
    if (ZaptorBeam* drawn = beam.get()) drawn->StopZapting();
    if (KruvZaptorHitEffect* effect = HitEffect.get()) effect->Done();
    // The effect destroys itself after its fade; letting go of it now keeps the next burst from
    // touching the old one.
    HitEffect = nullptr;
}

void Zaptor::Update() {
    if (zapting) {
        Block* target = targetblock.get();
        const Block* blok = GetBlock();
        // Blocks of the turret's own player are not marked, even when the beam ends on them.
        if (target && blok && target->PlayerNum != blok->PlayerNum) target->MarkBeingDamaged();
    }
    if (timing) {
        timelefttoZapt -= engine::Time::deltaTime();
        if (timelefttoZapt < 0) StopZapting(false);
    }
}

// The new role is stored first because the sprite and the connections depend on it. Stopping with
// true leaves the other beams alone until the grid change that follows a change of role.
void Zaptor::SetRole(BigLaserRole role) {
    StoredEnergy = 0;
    _BigLaserRole = role;
    SetSprite();
    StopZapting(true);
    SetConnectionsDirs();
}

void Zaptor::SetDamageType(DamageType dam) {
    _DamageType = dam;
    // The art's size depends on the role as well as the strength, and the role used is the one
    // held at this call.
    if (const Block* blok = GetBlock())
        if (BlockArt* art = blok->_BlockArt.get()) art->SetSize(_BigLaserRole, dam);
}

// A muzzle refuses connections on the side it fires from; a barrel's list stays empty. Built from
// scratch each time, so nothing remains from an earlier role.
void Zaptor::SetConnectionsDirs() {
    DontConnectInTheseDirections.clear();
    if (const Block* blok = GetBlock(); blok && IsMuzzle())
        DontConnectInTheseDirections.push_back(blok->Facing);
}
