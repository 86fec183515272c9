#pragma once
// A player character in the arena. Ties the match record to the team and side tables, the stereo
// pan of its sounds, an optional computer controller, its colours, its own body block on the
// solids grid, its stepping, its build cursor, its name label and its control scheme; it dies
// exactly once. Its art is the figure of its body, coloured with its palette and animated by
// its facing and whether it holds a block.

#include <memory>

#include "arena/ArenaPlayer.h"
#include "core/services/ColourPalette.h"
#include "core/services/ControlScheme.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "match/PlayerInfo.h"
#include "match/ZaptorVexaAnimator.h"

class Block;
class Build;
class FreeMove;
class Move;
class PlayerInGameName;
class SpineColourer;
class Team;

class Player : public ArenaPlayer {
public:
    std::shared_ptr<PlayerInfo> Pinfo;
    Team* _Team = nullptr;  // in the registry's team table, which lives as long as the arena
    std::unique_ptr<ControlScheme> _ControlScheme;
    ColourPalette Colour;
    engine::Handle<Build> _Build;
    engine::Handle<Block> _Block;  // the player's own body on the solids grid
    engine::Handle<engine::Component> _AIController;
    ZaptorVexaAnimator Anim;
    engine::Handle<SpineColourer> _SkeletonColourer;  // the colourer of the character art
    engine::Handle<PlayerInGameName> NameDisplay;
    engine::Handle<Move> _Move;
    engine::Handle<FreeMove> _FreeMove;
    engine::Handle<engine::AudioSource> Buy, Sell, Hurt, Die, PlaceBlock, PickupBlock, Negatory;
    bool hurting = false;

    static constexpr float HurtSoundInterval = 0.3f;
    static constexpr float HueShiftStep = 0.06f;  // per step of the appearance's offset
    // Where a placeholder opponent is parked, off every grid.
    static constexpr Coord DummyParking{15, 15};

    // Called once by the spawner right after the character is made.
    void Initialise(std::shared_ptr<PlayerInfo> pinfo);
    // Registers a local person for input; nothing for computer, dummy or remote players, nor in a
    // demo match.
    void AssignControls();
    void AssignControlScheme();
    // The palette of the appearance's colour; the art takes it hue-shifted by the appearance's
    // offset, so team mates with the same body differ.
    void SetColour();
    // The visible death: once, a blast in the player's colours, the death flash and the death sound;
    // hides the character, takes its body off the grid, tells the team.
    void ActualDie();
    // The build cursor carries a block.
    bool Holding() const;

    // The current match's score of the player's team; 0 without a match or an entry.
    int Score() const;
    // The palette of the player's team; an empty palette when the team is unknown.
    ColourPalette TeamColour() const;

    // ArenaPlayer.
    bool IsRemote() const override { return Pinfo && Pinfo->IsRemote(); }
    int PlayerTeamNum() const override { return Pinfo ? Pinfo->TeamNum : 0; }
    int GetPlayerNum() const override { return Pinfo ? Pinfo->PlayerNum : 0; }
    LeftRight GetLeftOrRight() const override { return Pinfo ? Pinfo->LeftOrRight : LeftRight::Left; }
    PlayerAppearance& GetAppearance() override { return Pinfo->Appearance; }
    void Died() override;
    void StartHurting() override;
    // The art darkens toward black as the body loses hit points.
    void SetDamageVisuals(float hpratio) override;
    bool IsComputer() const override { return Pinfo && Pinfo->AI; }
    Block* GetBody() const override;
    void PlaySound(PlayerSound sound) override;
    bool IsRotating() const override;
    void SetRotating(bool rotating) override;
    void ShowCarrying(bool holding) override;

private:
    void DummySetup();
    void SetTeam();
    void SetLeftRightPlayerRefs();
    void SetSFXPan();
    void SetAI();
    // The art of the record's body as a child of the character (the first body's for a number
    // that names none).
    void SpawnArt();
    void SetBuildCursor();
    engine::Routine StopHurtingLater();
};
