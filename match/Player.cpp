/*
 * Connects a spawned character to its record, the arena's shared tables, its sounds, art, cursor
 * and label, and then carries out what the arena asks of it. Initialise has to come first, because
 * many methods read Pinfo without a check. Most parts are held by handles that may be empty, so
 * each use tests its handle and skips the missing part. Death has two levels: Died tells the
 * recording, the network and the match, and calls ActualDie for what is seen and for the grid;
 * both share the IAmDead flag.
 */
#include "match/Player.h"

#include <iterator>
#include <string>

#include "arena/Block.h"
#include "arena/TeamsManager.h"
#include "arena/art/FigureColourers.h"
#include "arena/art/SpawnEffect.h"
#include "arena/build/Build.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/AIServices.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "core/services/OnlineServices.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"
#include "match/GameMaster.h"
#include "match/GameRecorder.h"
#include "match/Move.h"
#include "match/PlayBack.h"
#include "match/PlayerInGameName.h"

// The order of the steps matters. SetTeam comes before SpawnArt, which relies on the body number
// the team has settled; SpawnArt comes before SetColour, which paints the colourer found there;
// SetColour comes before the label, which takes its highlight from Colour. A dummy is entered in
// the player table but gets no team, side, art or controls.
void Player::Initialise(std::shared_ptr<PlayerInfo> pinfo) {
    Pinfo = std::move(pinfo);
    // A player with a number already in the table replaces the earlier entry.
    if (Refs::Ref) Refs::Ref->Players.insert_or_assign(Pinfo->PlayerNum, engine::Handle<PlayerBase>(this));
    if (Pinfo->Dummy) {
        DummySetup();
        return;
    }
    SetTeam();
    SetLeftRightPlayerRefs();
    SetSFXPan();
    SetAI();
    SpawnArt();
    SetColour();
    if (Block* body = _Block.get()) {
        // Number and team are set before Init, so the body starts up with its owner already in
        // place.
        body->PlayerNum = Pinfo->PlayerNum;
        body->TeamNum = Pinfo->TeamNum;
        body->Init();
    }
    if (Move* move = _Move.get()) move->Initialise(Pinfo->LeftOrRight);
    SetBuildCursor();
    if (PlayerInGameName* label = NameDisplay.get()) label->Init(*this);
    AssignControlScheme();
    // Already facing left, so nothing is recorded or sent; the turn places the cursor and shows
    // the art facing left.
    if (Move* move = _Move.get(); move && Pinfo->LeftOrRight == LeftRight::Right)
        move->ActualTurn(Direction::Left, true, false);
}

void Player::DummySetup() {
    if (Block* body = _Block.get()) body->Position = DummyParking;
    gameObject()->SetActive(false);
}

// The lookup follows TeamMemberAdded, so it sees the table as that call leaves it. _Team points
// into the table's entry and is null when there is none.
void Player::SetTeam() {
    if (!Refs::Ref) return;
    TeamsManager& teams = Refs::Ref->Teams();
    teams.TeamMemberAdded(*this);
    auto found = teams.Teams.find(Pinfo->TeamNum);
    _Team = found == teams.Teams.end() ? nullptr : &found->second;
}

void Player::SetLeftRightPlayerRefs() {
    if (Refs::Ref) Refs::Ref->PlayersBySide.insert_or_assign(Pinfo->LeftOrRight, engine::Handle<PlayerBase>(this));
}

// The four sounds of the character itself are panned to its side in every match. Buy, Sell and
// Negatory follow only in ConTute and Local matches; otherwise, or without a match, their pan is
// left as it was.
void Player::SetSFXPan() {
    const float pan = SFXPanDecider::GetPanValue(Pinfo->LeftOrRight);
    for (auto* source : {&Hurt, &Die, &PlaceBlock, &PickupBlock})
        if (*source) (*source)->panStereo = pan;
    const OldMatch* match = GameMaster::Current() ? GameMaster::Current()->_Match.get() : nullptr;
    if (!match || (match->MatchType != SpecialMatchType::ConTute && match->MatchType != SpecialMatchType::Local))
        return;
    for (auto* source : {&Buy, &Sell, &Negatory})
        if (*source) (*source)->panStereo = pan;
}

void Player::SetAI() {
    if (Pinfo->AI) _AIController = AI().AddAIController(*this);
}

// Falls back to a default set of prefabs when the arena has none. If no art can be made, the
// colourer and animator stay unset, and SetColour then changes only the palette.
void Player::SpawnArt() {
    const int body = Pinfo->Appearance.BodyNum;  // the team has made it one of the six
    const std::string name = Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->GetCharacterArt(body)
                                                              : Prefabs().GetCharacterArt(body);
    engine::GameObject* art = engine::Instantiate(name, &transform());
    if (!art) return;
    _SkeletonColourer = art->GetComponent<SpineColourer>();
    Anim.Initialise(art->GetComponent<engine::SkeletonFigure>());
}

void Player::SetBuildCursor() {
    // The cursor stands on its own cell, so it is no child of the sliding character.
    if (!_Build && Refs::Ref) {
        const std::string& name = Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->Cursor : Prefabs().Cursor;
        _Build = engine::Instantiate<Build>(name);
    }
    if (Build* cursor = _Build.get()) cursor->Initialise(*this);
}

// Colour keeps the plain palette, which the label and the death blast use; only the art gets the
// shifted one. An offset of 2 shifts it by 0.12.
void Player::SetColour() {
    if (Refs::Ref) Colour = Refs::Ref->GetPalette(Pinfo->Appearance.Colour);
    if (SpineColourer* art = _SkeletonColourer.get())
        art->Colourize(Colour.ReturnShifted(float(Pinfo->Appearance.ColorOffset) * HueShiftStep));
}

void Player::SetDamageVisuals(float hpratio) {
    if (SpineColourer* art = _SkeletonColourer.get()) art->Damage(hpratio);
}

// Initialise assigns the control scheme but doesn't call this, so registering for input is a
// separate step.
void Player::AssignControls() {
    if (Pinfo->AI || Pinfo->Dummy || Pinfo->ProperDummy || Pinfo->IsRemote()) return;
    const OldMatch* match = GameMaster::Current() ? GameMaster::Current()->_Match.get() : nullptr;
    if (match && match->MatchType == SpecialMatchType::Demo) return;
    Input().SetControllingWhat(ControllingWhat::Character);
    Input().AddLocalPlayer(Pinfo->PlayerNum);
}

void Player::AssignControlScheme() { _ControlScheme = Input().GetScheme(*this); }

// The flag is tested first, so a second call neither records nor sends the death again. A remote
// player's death is not sent back out. ActualDie has already set the flag when the match is told,
// so a nested call from there returns at once.
void Player::Died() {
    if (IAmDead) return;
    if (GameRecorder::Recording) GameRecorder::RecordAction(std::make_shared<RecordedActionPlayerDie>(Pinfo->PlayerNum));
    if (!Pinfo->IsRemote()) Online().Send(VexaSplodeMessage{Pinfo->PlayerNum});
    ActualDie();
    if (GameMaster* gm = GameMaster::Current(); gm && gm->_Match) gm->_Match->PlayerDied(Pinfo->PlayerNum);
    IAmDead = true;
}

void Player::ActualDie() {
    if (IAmDead) return;
    // Set before the effects and the removals, so a call that comes back here while they run does
    // nothing. Called directly, this method skips the recording, the message and the match's count
    // that Died takes care of.
    IAmDead = true;
    if (const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr) {
        const engine::Vector3 at = transform().position();
        SpawnEffect(prefabs->KruvPlayerSplosion, at, Colour);
        SpawnEffect(prefabs->PlayerDeath, at);
    }
    // A jump through a replay passes deaths silently.
    if (Die && !PlayBack::noSFX) Die->Play();
    if (Block* body = _Block.get(); body && Refs::Ref) Refs::Ref->_SolidsGrid.RemoveHere(body->Position, *body, true);
    if (engine::SkeletonFigure* art = Anim.SkelAnimator.get()) art->gameObject()->SetActive(false);
    if (PlayerInGameName* label = NameDisplay.get()) label->gameObject()->SetActive(false);
    if (Build* cursor = _Build.get()) cursor->gameObject()->SetActive(false);
    if (Refs::Ref) Refs::Ref->Teams().PlayerDied(*this);
}

// The flag limits the sound to about one per 0.3 seconds: of hits at 0, 0.1 and 0.35 seconds, the
// first and third are heard. Hits in between are silent and don't lengthen the wait.
void Player::StartHurting() {
    if (hurting) return;
    hurting = true;
    if (Hurt) Hurt->Play();
    StartRoutine(StopHurtingLater());
}

engine::Routine Player::StopHurtingLater() {
    co_await engine::WaitSeconds(HurtSoundInterval);
    hurting = false;
}

Block* Player::GetBody() const { return _Block.get(); }

void Player::PlaySound(PlayerSound sound) {
    // The order must match the values of PlayerSound, which serves as the index. A value past the
    // end plays nothing, and so does an unset source.
    const engine::Handle<engine::AudioSource>* sources[] = {&Buy, &Sell, &PlaceBlock, &PickupBlock, &Negatory};
    const auto index = static_cast<std::size_t>(sound);
    if (index < std::size(sources) && *sources[index]) (*sources[index])->Play();
}

bool Player::IsRotating() const { return _Move && _Move->Rotating; }

void Player::SetRotating(bool rotating) {
    if (Move* move = _Move.get()) move->Rotating = rotating;
}

bool Player::Holding() const { return _Build && _Build->AreYeHoldin(); }

// The animation needs the facing, which Move holds, so without a Move the art is left unchanged.
void Player::ShowCarrying(bool holding) {
    const Move* move = _Move.get();
    if (!move) return;
    if (holding)
        Anim.Grab(move->Facing, true);
    else
        Anim.UnGrab(move->Facing);
}

// Uses find so that asking for a score never adds an entry for the team.
int Player::Score() const {
    const GameMaster* gm = GameMaster::Current();
    if (!gm || !gm->_Match || !Pinfo) return 0;
    auto found = gm->_Match->Scores.find(Pinfo->TeamNum);
    return found == gm->_Match->Scores.end() ? 0 : found->second;
}

ColourPalette Player::TeamColour() const {
    if (!Refs::Ref || !Pinfo) return {};
    TeamsManager& teams = Refs::Ref->Teams();
    return teams.Teams.contains(Pinfo->TeamNum) ? teams.GetTeamColour(Pinfo->TeamNum) : ColourPalette{};
}
