/*
 * Lays out the versus screen and fills it from the match's teams. Build makes the static pieces
 * under a root object and stores handles to them in newVS, with no player data yet. Start later
 * centres the screen on the camera, picks a team for each side and passes it to SetLeftPlaya or
 * SetRightPlaya. These hand the team's first player to that side's VSCharacter and colour one beam
 * to match.
 */
#include "match/VersusScreen.h"

#include "arena/Team.h"
#include "arena/TeamsManager.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "core/References.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/AllCharactersForMenu.h"
#include "match/CharacterArt.h"
#include "match/MatchScreenTemplates.h"
#include "match/Player.h"

namespace {

// Each side's centre lies this far left or right of the screen's centre, in world units; the
// beams run the screen's width this far above and below it.
constexpr float SideOffset = 4.2f;
constexpr float BeamOffset = 2.6f;
// Also sizes the shade, which is scaled to twice this wide and once this high: 40 by 20.
constexpr float BeamLength = 20;

Player* FirstMember(const Team& team) {
    // The cast gives null when the first member is not a Player, and the callers then leave their
    // side as built.
    return dynamic_cast<Player*>(team.GetFirstMember());
}

engine::TextMesh* Label(const char* name, engine::GameObject& parent, float y, float height) {
    engine::TextMesh* label = MatchScreenTemplates::Label(name, parent, y, height);
    label->sortingOrder = 2;  // over the side's box
    return label;
}

VSCharacter* BuildSide(const char* name, engine::GameObject& screen, float x) {
    engine::GameObject* object = engine::CreateGameObject(name, &screen.transform());
    object->transform().SetLocalPosition({x, 0, 0});
    auto* side = object->AddComponent<VSCharacter>();
    engine::GameObject* box = engine::CreateGameObject("ColoredBox", &object->transform());
    // The box is scaled 1.9 high about y -1.55, so with a one-unit sprite it reaches from -2.5 to
    // -0.6 and both labels, at -1.15 and -2.0, lie on it.
    box->transform().SetLocalPosition({0, -1.55f, 0});
    box->transform().SetLocalScale({4.6f, 1.9f, 1});
    side->ColoredBox = box->AddComponent<engine::SpriteRenderer>();
    side->ColoredBox->sprite = "Square";
    side->ColoredBox->sortingLayerName = "ultraontop";
    side->ColoredBox->sortingOrder = 1;
    side->Character = AllCharactersForMenu::AddTo(*object, 2.4f);
    side->Character->transform().SetLocalPosition({0, 0.9f, 0});
    side->PlayerName = Label("PlayerName", *object, -1.15f, 0.7f);
    side->CharacterName = Label("CharacterName", *object, -2.0f, 0.5f);
    return side;
}

KruvZaptorBeam& BuildBeam(const char* name, engine::GameObject& screen, float y) {
    engine::GameObject* object = engine::CreateGameObject(name, &screen.transform());
    object->transform().SetLocalPosition({0, y, 0});
    object->transform().SetLocalScale({BeamLength, 1.3f, 1});
    return ZaptorTemplates::AddBeamPair(*object, "ultraontop");
}

}  // namespace

void VSCharacter::Init(Player& player) {
    // Pinfo is dereferenced unchecked, so the player must already have its record when this runs.
    const PlayerInfo& record = *player.Pinfo;
    const bool computer = record.AI;
    if (engine::TextMesh* name = PlayerName.get()) name->text = computer ? "" : record.Name;
    // A computer without a personality falls back to its character's display name, as a human
    // does, so this label still has a source when the player name is blank.
    if (engine::TextMesh* body = CharacterName.get())
        body->text = computer && record._AIPersonality ? record._AIPersonality->Name
                                                       : CharacterArt::DisplayName(record.Appearance.BodyNum);
    const ColourPalette& pal = player.Colour;
    // The box takes the highlight colour and the text the base colour, which keeps the two apart.
    if (engine::SpriteRenderer* box = ColoredBox.get()) box->color = pal.HighLightColour;
    for (engine::TextMesh* text : {PlayerName.get(), CharacterName.get()})
        if (text) text->color = pal.BaseColour;
    if (AllCharactersForMenu* figure = Character.get())
        figure->ShowCharacter(CharacterOf(record.Appearance.BodyNum), pal);
}

void newVS::SetLeftPlaya(Team& team) {
    Player* player = FirstMember(team);
    if (!player) return;
    if (VSCharacter* side = LeftVsCharacter.get()) side->Init(*player);
    // The left player owns the bottom beam; SetRightPlaya colours the top one.
    if (KruvZaptorBeam* beam = GiantZaptorBottom.get()) beam->SetColour(player->Colour);
}

void newVS::SetRightPlaya(Team& team) {
    Player* player = FirstMember(team);
    if (!player) return;
    if (VSCharacter* side = RightVsCharacter.get()) side->Init(*player);
    if (KruvZaptorBeam* beam = GiantZaptorTop.get()) beam->SetColour(player->Colour);
}

void newVS::Start() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 centre = camera->gameObject()->transform().position();
        // Takes the camera's x and y but sets z to 0, so the screen does not sit at the camera's
        // own depth.
        transform().SetPosition({centre.x, centre.y, 0});
    }
    if (!Refs::Ref) return;
    Team* left = nullptr;
    Team* right = nullptr;
    Team* first = nullptr;
    for (auto& [teamnum, team] : Refs::Ref->Teams().Teams) {
        // Recorded before the empty check, so first may be a team without members; it stays null
        // only when there are no teams.
        if (!first) first = &team;
        if (team.Members.empty()) continue;
        (team.LeftOrRight == LeftRight::Left ? left : right) = &team;
    }
    // A side nobody plays on shows the first team.
    if (!left) left = first;
    // With members on the left side alone, left is that team and right becomes first, which may be
    // the same team shown twice.
    if (!right) right = first;
    if (left) SetLeftPlaya(*left);
    if (right) SetRightPlaya(*right);
}

void newVS::Build(engine::GameObject& root) {
    auto* screen = root.AddComponent<newVS>();
    // The arena dims behind the screen.
    engine::GameObject* shade = engine::CreateGameObject("Shade", &root.transform());
    shade->transform().SetLocalScale({BeamLength * 2, BeamLength, 1});
    auto* dim = shade->AddComponent<engine::SpriteRenderer>();
    dim->sprite = "Square";
    dim->color = engine::Color(0, 0, 0, 0.7f);
    dim->sortingLayerName = "ultraontop";
    // Shares the side boxes' sorting layer, where the boxes use order 1 and the labels 2, so -10
    // puts the shade beneath them.
    dim->sortingOrder = -10;
    screen->GiantZaptorTop = &BuildBeam("GiantZaptorTop", root, BeamOffset);
    screen->GiantZaptorBottom = &BuildBeam("GiantZaptorBottom", root, -BeamOffset);
    screen->LeftVsCharacter = BuildSide("LeftVsCharacter", root, -SideOffset);
    screen->RightVsCharacter = BuildSide("RightVsCharacter", root, SideOffset);
}
