/*
 * Fills one side of the win/lose screen from a player, skipping art, banner or labels whose
 * handles are empty.
 */
#include "match/WinLoseAnimationParticipant.h"

#include <string>

#include "arena/art/MaterialColourers.h"
#include "match/AllCharactersForMenu.h"
#include "match/CharacterArt.h"
#include "match/Player.h"

namespace {

void Show(const engine::Handle<engine::TextMesh>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void WinLoseAnimationParticipant::Init(Player& playa) {
    player = &playa;
    // The record must exist, as it is used unchecked. Its body number picks both the figure drawn
    // and the fallback character name, so the two match.
    const PlayerInfo& record = *playa.Pinfo;
    const ::Characters body = CharacterOf(record.Appearance.BodyNum);
    if (AllCharactersForMenu* art = Characters.get()) art->ShowCharacter(body, playa.Colour);
    if (KruvUnlitColor* banner = Banner.get()) banner->SetColour(playa.Colour.BaseColour);
    Show(Score, std::to_string(playa.Score()));
    Show(UserName, record.AI ? "" : record.Name);
    // A computer opponent without a personality keeps its character's name.
    Show(CharacterName,
         record.AI && record._AIPersonality ? record._AIPersonality->Name : std::string(CharacterArt::ArtName(body)));
}
