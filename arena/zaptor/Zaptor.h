#pragma once
// The Zaptor turret: the energy role of a turret block. A muzzle asks its energy grid for one shot's
// worth of balls, counts the balls that arrive, and when it holds its shot cost it fires along its
// facing for 2.4 s, damaging whatever its beam ends at every frame. Turret blocks of one team in a
// line combine (ZaptorCombiner): the front block is the muzzle, the others are barrels, and the
// line's strength sets the cost, the damage rate and the beam width.
//
// Only the owner's device decides when a player's turret fires: a turret of a local player (or of
// the neutral or universal owner) fires when its charge is full and tells the peers; a peer's
// turret fires and stops on that peer's reports. Every firing turret deals its damage on every
// device. The beams of all firing turrets are walked together by the ZaptorGrid.

#include <vector>

#include "arena/EnergyBlock.h"
#include "core/Coord.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Block;
class EnergyGrid;
class KruvZaptorHitEffect;
class Receptacles;
class ZaptorBeam;
class ZaptorSoundDecider;
namespace engine {
class AudioSource;
}

class Zaptor : public EnergyBlock {
public:
    static constexpr float ZaptTime = 2.4f;  // seconds of fire per full charge

    engine::Handle<ZaptorBeam> beam;  // made at start-up under the turret
    // The charging effect while a charge builds and the turret is not firing; none otherwise.
    engine::Handle<engine::GameObject> Kamehameha;
    engine::Handle<ZaptorSoundDecider> _ZaptorSoundDecider;
    engine::Handle<engine::AudioSource> ZaptorStart, ZaptorLoop;
    engine::Handle<Receptacles> _Receptacles;       // a muzzle's charge display: a hole per ball of the cost
    engine::Handle<KruvZaptorHitEffect> HitEffect;  // where the beam ends, while it fires
    bool zapting = false;
    engine::Handle<Block> targetblock;  // none at the map's edge, at a duel's meeting point or own muzzle
    bool PointBlank = false;            // the beam's first cell is taken or off the map: nothing drawn
    bool ShootingOtherActivezaptor = false;  // the beam meets a firing enemy turret head-on
    int StoredEnergy = 0;                    // balls received toward the next shot
    bool damaging = false;                   // the last damage step hurt the target
    BigLaserRole _BigLaserRole = BigLaserRole::Muzzle;
    DamageType _DamageType = DamageType::OneNormal;  // strength of the line, the same on all its blocks
    // A muzzle's barrels, from the one directly behind it to the back end; empty otherwise.
    std::vector<engine::Handle<Zaptor>> ComponentsBehindMe;
    engine::Handle<Zaptor> MyMuzzle;  // the line's muzzle; itself on a muzzle or a lone turret
    Direction BeamDirection = Direction::Up;
    bool TargetAcquired = false;  // the beam's end is settled in the current recomputation
    engine::Vector3 beamEndPos;
    bool timing = false;  // the local firing timer runs
    float timelefttoZapt = 0;

    // Strength tables, by the strength of a line; values outside 0-9 give 1 ball, 1 damage per
    // second and a width of Constants::ZaptorbeamWidth.
    static int ZaptorEngyUsageDetermine(DamageType dam);
    // The damage per second of magnitude; the target's armour never exceeds it when this is asked.
    static float ZaptorDamageDetermine(DamageType magnitude, DamageType target);
    static float BeamWidthDetermine(DamageType dam);
    // An effect scale for a beam width: 4 gives 3, 8 gives 4, anything else itself.
    static float BallScaleDeterminer(float width);
    static int DamageTypeToNumOfZaptors(DamageType dam) { return static_cast<int>(dam) + 1; }

    // Energy role: joining and leaving the team's energy grids, the 0.5 s request, ball arrivals.
    void Startup(Block& blok) override;
    void Stop() override;
    void ConsumeEnergy(int& PgenEnergy, bool bankConnected, EnergyGrid& mygrid) override;
    int EnergyUsedPerCycle() const override { return IsMuzzle() ? ZaptorEngyUsageDetermine(_DamageType) : 0; }
    void BallArrived() override;
    // A peer's or a replay's report that the turret started firing.
    void RemoteBallArrived() override { StartZapting(); }

    void StartZapting();
    // witholdChange: leave the beams as they are (a change of role, whose grid change recomputes).
    void StopZapting(bool witholdChange);

    // The combiner's calls. A change of role loses the charge and stops the fire.
    void SetRole(BigLaserRole role);
    void SetDamageType(DamageType dam);
    void SetReceptacles();

    // The line grid's calls on every firing turret, in this order, at each recomputation.
    void Clear();
    void CalculateTarget();
    // Draws the beam as the walks left it and moves the hit effect to its end.
    void SetLren();
    // One damage step on the current target.
    void DoDamage();

    bool IsMuzzle() const { return _BigLaserRole == BigLaserRole::Muzzle; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The owner is no remote player: this device decides when the turret fires.
    bool OwnerIsLocal() const;
    // A local owner below 1000: the turret's starts and stops are sent to the peers.
    bool TellsPeers() const;
    void PoweringUp();
    void EndPoweringUp();
    void SetConnectionsDirs();
    void CreateBeam();
    void SetZaptorParticulars();
    void SetSprite();
    void SetSFXPan();
    void CreateParticles();
    void SetParticlePos();
    ColourPalette TeamPalette() const;

    // thing was found in cell.
    void HitAThing(Block& thing, Coord cell);
    void HitSomethingElse(Block& target, Coord cell);
    void HitMapBoundary(Coord cell);
    void HitAnotherActiveZaptor(Zaptor& other);
    void ImFightingABiggerzaptor();
    bool Spares(const Block& target) const;
    engine::Routine Zapt();

    engine::RoutineRef zaptRoutine_;
};
