/*
 * Keeps the backdrop in step with the open menu. GotoMenu reduces a menu to a depth, stores it in
 * currentMenuAnim and raises a switch or jumps; Update then slides the two figures toward that
 * depth's spread and drops the step switches on arrival. The static colour methods read the local
 * appearance through Refs and reach the scene object through Instance, which Awake sets before
 * Start needs it.
 */
#include "frontend/menus/MenuAnimationHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arena/zaptor/ZaptorBeam.h"
#include "core/References.h"
#include "core/services/PlayerColours.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/AllCharactersForMenu.h"

namespace {

// Lies more than one step beyond the deepest depth of 3, so the next GotoMenu to another menu
// takes the jump, and the jump is what clears the CharacterSelect switch.
constexpr int CharacterSelectPosition = 30;

// Without Refs a default palette stands in, so the colouring methods need no test of their own.
ColourPalette Palette(int index) {
    return Refs::Ref ? Refs::Ref->GetPalette(index) : ColourPalette();
}

const PlayerAppearance* LocalAppearance() {
    return Refs::Ref ? &Refs::Ref->LocalAppearance : nullptr;
}

}  // namespace

// Looks up with find rather than the index operator, so a switch that was never set answers false
// and adds no entry to Bools.
bool MenuBackdropAnimator::GetBool(std::string_view name) const {
    const auto found = Bools.find(name);
    return found != Bools.end() && found->second;
}

void MenuAnimationHandler::GotoMenu(Menus whichmenu) {
    if (whichmenu == Menus::CharacterCreator) {
        currentMenuAnim = CharacterSelectPosition;
        KruvsMenuAnimator.SetBool("CharacterSelect", true);
        return;
    }
    // The exit menu counts as depth 1; other menus use their enum value capped at 3. A menu of
    // value 7 thus has depth 3: from depth 2 that is a step forward, from 1 it is a jump, and from
    // 3 nothing moves.
    const int a = whichmenu == Menus::ExitGame ? 1 : std::min(static_cast<int>(whichmenu), 3);
    if (std::abs(a - currentMenuAnim) > 1) {
        ExplicitGotoMenu(whichmenu);
    } else if (currentMenuAnim < a) {
        GoForward();
    } else if (a < currentMenuAnim) {
        GoBack();
    }
    // Stored last, because the comparisons above need the depth being left.
    currentMenuAnim = a;
}

void MenuAnimationHandler::GoForward() {
    KruvsMenuAnimator.SetBool("next", true);
}

void MenuAnimationHandler::GoBack() {
    KruvsMenuAnimator.SetBool("previous", true);
}

void MenuAnimationHandler::ExplicitGotoMenu(Menus whichmenu) {
    const int depth = whichmenu == Menus::StartMenu ? 1 : whichmenu == Menus::MainMenu ? 2 : 3;
    KruvsMenuAnimator.Play(std::to_string(depth) + "_loop");
    KruvsMenuAnimator.SetBool("CharacterSelect", false);
    // Written straight to spread_, so the figures stand at the new depth at once instead of
    // sliding there in Update.
    spread_ = StageSpread[depth];
}

void MenuAnimationHandler::GotoCharacterCustomisation() {
    GotoMenu(Menus::CharacterCreator);
}

void MenuAnimationHandler::CharacterSelectMoveZaptors() {
    KruvsMenuAnimator.SetBool("CharacterChange", true);
}

void MenuAnimationHandler::CharacterChanged() {
    KruvsMenuAnimator.SetBool("CharacterChange", true);
}

// The clamp keeps the index inside the four StageSpread entries: the character select position of
// 30 reads entry 3, a spread of 4 units.
float MenuAnimationHandler::SpreadNow() const {
    const int depth = std::clamp(currentMenuAnim, 0, 3);
    return StageSpread[depth];
}

void MenuAnimationHandler::Start() {
    if (engine::SpriteRenderer* logo = LogoRen.get()) logo->sprite = MobileLogo;
    SetMyMenuCharacter(false);
    SetMenuVexaColours();
    // Runs last and so decides the opening colours of the balls and beams, palette 0 for the My
    // lists and 1 for the Their lists, whatever the two calls above gave them. The figures keep
    // what those calls set.
    SetupZaptorsBallsAndBeams(0, 1);
}

// A step (the "next" or "previous" switch) slides the figures to the depth's spread and settles
// in that depth's loop.
void MenuAnimationHandler::Update() {
    const bool stepping = KruvsMenuAnimator.GetBool("next") || KruvsMenuAnimator.GetBool("previous");
    const float target = SpreadNow();
    const float step = SlideSpeed * engine::Time::deltaTime();
    // Moves by at most one step, and min or max stops it exactly on the target, which the equality
    // test below relies on. Going from 6 to 5 at 4 units a second takes a quarter of a second.
    spread_ = spread_ < target ? std::min(target, spread_ + step) : std::max(target, spread_ - step);
    // Depths 0 and 1 share a spread of 6, so a step between them is already complete at the first
    // Update once the figures stand there.
    if (stepping && spread_ == target) {
        KruvsMenuAnimator.SetBool("next", false);
        KruvsMenuAnimator.SetBool("previous", false);
        // The lower bound of 1 makes depth 0 settle in 1_loop.
        KruvsMenuAnimator.Play(std::to_string(std::clamp(currentMenuAnim, 1, 3)) + "_loop");
    }
    // The parents are moved, mirrored about the centre: a spread of 5 puts this one at x -5 and
    // the other at 5. Each colourer must therefore hang under a parent transform.
    if (AllCharactersForMenu* me = VexaColourer.get()) me->transform().parent()->SetLocalPosition({-spread_, FigureY, 0});
    if (AllCharactersForMenu* them = ZtronColourer.get())
        them->transform().parent()->SetLocalPosition({spread_, FigureY, 0});
}

int MenuAnimationHandler::GetLocalColor() {
    const PlayerAppearance* me = LocalAppearance();
    return me ? me->Colour : playerColours::LocalDefault;
}

Characters MenuAnimationHandler::GetLocalCharacter() {
    const PlayerAppearance* me = LocalAppearance();
    return me ? static_cast<Characters>(me->BodyNum) : Characters::ZaptorVexa;
}

// Keeps the rival off the player's colour: a player on palette 3 faces a rival on 1, and a player
// on 1 faces a rival on 0.
int MenuAnimationHandler::GetRoboCol() {
    return GetLocalColor() == 1 ? 0 : 1;
}

// Keeps the two figures different: the rival is RoboTron unless the player is, and then it is
// ZaptorVexa.
Characters MenuAnimationHandler::GetTronIndex() {
    return GetLocalCharacter() == Characters::RoboTron ? Characters::ZaptorVexa : Characters::RoboTron;
}

void MenuAnimationHandler::SetAZaptorBallColor(engine::MeshRenderer* ren, const ColourPalette& pal) {
    if (!ren) return;
    ren->material.SetColor("_Color1", pal.HighLightColour);
    ren->material.SetColor("_Color0", pal.BaseColour);
}

void MenuAnimationHandler::SetAZaptorBeamColor(KruvZaptorBeam* beam, const ColourPalette& pal) {
    if (beam) beam->SetColour(pal);
}

// The lists may be empty or hold handles that lead nowhere, since both colour helpers skip null.
void MenuAnimationHandler::SetupZaptorsBallsAndBeams(int myColor, int theirColor) {
    const ColourPalette mine = Palette(myColor);
    const ColourPalette theirs = Palette(theirColor);
    for (const auto& ball : MyBalls) SetAZaptorBallColor(ball.get(), mine);
    for (const auto& ball : TheirBalls) SetAZaptorBallColor(ball.get(), theirs);
    for (const auto& beam : MyBeams) SetAZaptorBeamColor(beam.get(), mine);
    for (const auto& beam : TheirBeams) SetAZaptorBeamColor(beam.get(), theirs);
}

void MenuAnimationHandler::SetMyMenuCharacter(bool setAllZaptorsToMe) {
    MenuAnimationHandler* backdrop = Instance.get();
    if (!backdrop) return;
    const int mine = GetLocalColor();
    if (AllCharactersForMenu* me = backdrop->VexaColourer.get()) me->ShowCharacter(GetLocalCharacter(), Palette(mine));
    if (AllCharactersForMenu* robot = backdrop->ZtronColourer.get())
        robot->ShowCharacter(GetTronIndex(), Palette(GetRoboCol()));
    // With the flag set both sides take the player's palette; otherwise the Their lists take
    // palette 1.
    backdrop->SetupZaptorsBallsAndBeams(mine, setAllZaptorsToMe ? mine : 1);
}

void MenuAnimationHandler::SetMenuVexaColours() {
    MenuAnimationHandler* backdrop = Instance.get();
    if (!backdrop) return;
    const int mine = GetLocalColor();
    if (AllCharactersForMenu* me = backdrop->VexaColourer.get()) me->ShowCharacter(GetLocalCharacter(), Palette(mine));
    backdrop->SetupZaptorsBallsAndBeams(1, mine);
    // This call colours the balls and beams again, so its arguments are the ones that last. A
    // local colour of 3 leaves the My lists on palette 1 and the Their lists on 3; a local colour
    // of 1 leaves them on 0 and 1.
    SetMenuTronColours(mine == 1 ? 0 : 1, mine);
}

void MenuAnimationHandler::SetMenuTronColours(int tronpalindex, int grrpallindex) {
    MenuAnimationHandler* backdrop = Instance.get();
    if (!backdrop) return;
    if (AllCharactersForMenu* robot = backdrop->ZtronColourer.get())
        robot->ShowCharacter(GetTronIndex(), Palette(tronpalindex));
    backdrop->SetupZaptorsBallsAndBeams(tronpalindex, grrpallindex);
}
