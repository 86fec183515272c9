/*
 * Builds the avatar template and fills each instance from a member's record: texts, character art,
 * colours and position. Show does the full refresh and keeps a copy of the record, which
 * LobbyAvatars compares to decide when to call it again. The ready and typing marks are switched
 * separately and survive a refresh. Update turns the hover and drag flags set by LobbyAvatars into
 * a grown figure and an information line.
 */
#include "app/game/LobbyPlayerAvatar.h"

#include <vector>

#include "arena/art/FigureColourers.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/Tools.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/music/MusicClips.h"
#include "match/PlayerInGameName.h"

namespace {

// MoveTo writes this z each time, so callers give only x and y.
constexpr float AvatarZ = -2;
constexpr int OverMap = 30;  // sorting order on the "ontop" layer, over the map's elements

engine::TextMesh& Label(engine::GameObject& parent, const char* name, engine::Vector3 at, float size,
                        engine::TextAnchor anchor) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->characterSize = size;
    text->anchor = anchor;
    text->sortingLayerName = "ontop";
    // On the shared layer the figure has order 30, a mark's bubble 31 and text 32, so words are
    // drawn over bubbles and bubbles over the figure.
    text->sortingOrder = OverMap + 2;
    return *text;
}

// A mark over the head: a dark speech bubble with a word in it.
engine::GameObject& Mark(engine::GameObject& root, const char* name, engine::Vector3 at, float width,
                         const char* word, engine::Color colour) {
    engine::GameObject* mark = engine::CreateGameObject(name, &root.transform());
    mark->transform().SetLocalPosition(at);
    engine::GameObject* bubble = engine::CreateGameObject("Bubble", &mark->transform());
    // The scale sits on a child of its own, so widening the bubble does not stretch the word
    // beside it.
    bubble->transform().SetLocalScale({width, 0.4f, 1});
    auto* back = bubble->AddComponent<engine::SpriteRenderer>();
    back->sprite = "Square";
    back->color = engine::Color(0.05f, 0.05f, 0.08f, 0.9f);
    back->sortingLayerName = "ontop";
    back->sortingOrder = OverMap + 1;
    engine::TextMesh& text = Label(*mark, "Word", {0, 0, 0}, 0.3f, engine::TextAnchor::MiddleCenter);
    text.text = word;
    text.color = colour;
    // Marks start hidden, which is the state Init relies on when it handles only a ready member.
    mark->SetActive(false);
    return *mark;
}

void BuildAvatar(engine::GameObject& root) {
    // The preview shows a whole map in a part of the screen: the avatars stand larger than a cell
    // so that their names read.
    root.transform().SetLocalScale({LobbyPlayerAvatar::AvatarScale, LobbyPlayerAvatar::AvatarScale, 1});
    auto* avatar = root.AddComponent<LobbyPlayerAvatar>();
    avatar->Visuals = engine::CreateGameObject("Visuals", &root.transform());
    // Offsets and sizes here are multiplied by the root's scale of 1.5: a name at -0.4 hangs 0.6
    // map units below the avatar's centre.
    avatar->Name = &Label(root, "Name", {0, -0.4f, 0}, 0.34f, engine::TextAnchor::UpperCenter);
    avatar->Score = &Label(root, "Score", {0.4f, 0.45f, 0}, 0.3f, engine::TextAnchor::MiddleLeft);
    avatar->Score->color = engine::Color(1, 0.9f, 0.4f, 1);
    avatar->ReadySpeechBubble = &Mark(root, "Ready", {0, 0.72f, 0}, 1.2f, "READY", engine::Color(0.4f, 1, 0.45f, 1));
    avatar->TypingSpeechBubble = &Mark(root, "Typing", {-0.6f, 0.5f, 0}, 0.5f, "...", engine::Color::white());
    // The line has a parent object of its own, so highlighting can switch it on and off without
    // touching the name or score.
    engine::GameObject* info = engine::CreateGameObject("Info", &root.transform());
    avatar->Info = info;
    avatar->InfoText = &Label(*info, "Text", {0, -0.8f, 0}, 0.28f, engine::TextAnchor::UpperCenter);
    avatar->InfoText->color = engine::Color(1, 1, 1, 0.8f);
    info->SetActive(false);
    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->clip = MusicClips::Get(MusicClips::Activate);
    avatar->ImReadySFX = sound;
}

}  // namespace

// LobbyAvatars instantiates by this same prefab name, so registration has to come before the first
// lobby member is shown.
void LobbyPlayerAvatar::Register() { engine::Templates::Register(Prefabs().LobbyPlayer, BuildAvatar); }

// For a new avatar. A member who is already ready gets the mark, and its sound, at once.
void LobbyPlayerAvatar::Init(const PlayerMatchData& data) {
    Show(data);
    if (data.Rdy) ImReady(true);
}

void LobbyPlayerAvatar::Show(const PlayerMatchData& data) {
    // Decided before PlayerData is overwritten, since the old body number is needed for the
    // comparison. A missing figure also counts as new art.
    const bool newArt = !SpineAnim || data.Bod != PlayerData.Bod;
    PlayerData = data;
    PlayerNum = data.Num;
    if (engine::TextMesh* name = Name.get()) name->text = Tools::TruncateString(data.Name, PlayerInGameName::MaxNameLength);
    if (engine::TextMesh* score = Score.get()) score->text = std::to_string(data.Scr);
    if (engine::TextMesh* info = InfoText.get()) info->text = InfoLine(data);
    // The art comes before the colours because SpawnArt finds the colourer that the palette is
    // applied to; the other way round new art would stay uncoloured.
    if (newArt) SpawnArt(data.Bod);
    // Without Refs::Ref there is no palette to look up, and the art and name keep the colours they
    // have.
    if (Refs::Ref) {
        const ColourPalette palette = Refs::Ref->GetPalette(data.Col);
        if (SpineColourer* colorer = Colorer.get()) colorer->Colourize(palette);
        if (engine::TextMesh* name = Name.get()) name->color = palette.HighLightColour;
    }
    PositionMe(data);
}

void LobbyPlayerAvatar::SpawnArt(int bodynum) {
    engine::GameObject* visuals = Visuals.get();
    if (!visuals) return;
    // A copy of the child list, so that destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> old = visuals->transform().children();
    for (engine::Transform* child : old) engine::Destroy(child->gameObject());
    // The prefabs held by Refs::Ref are preferred, and the general ones serve when there are none.
    const std::string name = Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->GetCharacterArt(bodynum)
                                                              : Prefabs().GetCharacterArt(bodynum);
    engine::GameObject* art = engine::Instantiate(name, &visuals->transform());
    if (!art) return;
    Colorer = art->GetComponent<SpineColourer>();
    // The colourer is looked for on the art's root, but the figure may sit deeper. If no figure is
    // found the handle is left empty, and the next Show tries to spawn the art again.
    SpineAnim = art->GetComponentInChildren<engine::SkeletonFigure>();
    if (engine::SkeletonFigure* figure = SpineAnim.get()) {
        figure->sortingLayerName = "ontop";
        figure->sortingOrder = OverMap;
    }
}

void LobbyPlayerAvatar::PositionMe(const PlayerMatchData& data) {
    // A record without a seat leaves the avatar where it stands; spectators are lined up by
    // LobbyAvatars::Place instead.
    if (data.SpawnPos != Coord::Null)
        MoveTo(static_cast<float>(data.SpawnPos.x), static_cast<float>(data.SpawnPos.y));
}

void LobbyPlayerAvatar::MoveTo(float x, float y) { transform().SetLocalPosition({x, y, AvatarZ}); }

void LobbyPlayerAvatar::ImReady(bool ready) {
    // The sound plays on each call with true, even if the mark is already up, so a repeated caller
    // should check ReadyShown first.
    if (ready)
        if (engine::AudioSource* sound = ImReadySFX.get()) sound->Play();
    if (engine::GameObject* mark = ReadySpeechBubble.get()) mark->SetActive(ready);
}

void LobbyPlayerAvatar::ImTyping(bool typing) {
    if (engine::GameObject* mark = TypingSpeechBubble.get()) mark->SetActive(typing);
}

// The answer is read from the mark object itself, so there is no second flag to keep in step. A
// missing mark counts as not shown.
bool LobbyPlayerAvatar::ReadyShown() const {
    const engine::GameObject* mark = ReadySpeechBubble.get();
    return mark && mark->activeSelf();
}

bool LobbyPlayerAvatar::TypingShown() const {
    const engine::GameObject* mark = TypingSpeechBubble.get();
    return mark && mark->activeSelf();
}

void LobbyPlayerAvatar::Update() {
    // Either flag is enough, so a dragged avatar stays grown even when the pointer leaves it at
    // the edge of the map. Testing highlighted makes each change happen once rather than every
    // frame.
    if (beingdrug || mouseon) {
        if (!highlighted) Highlight();
    } else if (highlighted) {
        UnHighlight();
    }
}

void LobbyPlayerAvatar::Highlight() {
    // Only the art grows, to 1.5 * 1.5 = 2.25 overall with the root's scale; name, score and marks
    // keep their size.
    if (engine::GameObject* visuals = Visuals.get()) visuals->transform().SetLocalScale({HighlightScale, HighlightScale, 1});
    if (engine::GameObject* info = Info.get()) info->SetActive(true);
    // AvatarUnder reads this flag too and widens the picking square with it, so it must change
    // together with the scale.
    highlighted = true;
}

void LobbyPlayerAvatar::UnHighlight() {
    if (engine::GameObject* visuals = Visuals.get()) visuals->transform().SetLocalScale({1, 1, 1});
    if (engine::GameObject* info = Info.get()) info->SetActive(false);
    highlighted = false;
}

std::string LobbyPlayerAvatar::InfoLine(const PlayerMatchData& data) {
    // Spectating is tested first, so a spectator's team and base numbers are not shown.
    if (data.Spec) return "spectating";
    return "team " + std::to_string(data.Team) + ", seat " + std::to_string(data.MyBase);
}
