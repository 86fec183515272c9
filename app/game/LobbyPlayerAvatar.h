#pragma once
// One lobby member's avatar on the map preview: the member's character art in its colours, its
// name and score under it, a ready mark and a typing mark over it, and (while highlighted, under
// the pointer or dragged) a grown figure with a line saying where the member plays. Positions are
// map units under the preview's root.

#include <string>

#include "core/Coord.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"
#include "match/PlayerMatchData.h"

class SpineColourer;
namespace engine {
class GameObject;
}  // namespace engine

class LobbyPlayerAvatar : public engine::Component {
public:
    engine::Handle<engine::GameObject> ReadySpeechBubble, TypingSpeechBubble, Visuals, Info;
    engine::Handle<SpineColourer> Colorer;
    engine::Handle<engine::SkeletonFigure> SpineAnim;
    engine::Handle<engine::TextMesh> Name, Score, InfoText;
    engine::Handle<engine::AudioSource> ImReadySFX;
    int PlayerNum = 0;
    PlayerMatchData PlayerData;
    bool beingdrug = false, mouseon = false, highlighted = false;

    static constexpr float AvatarScale = 1.5f;
    // The half size of the square the pointer picks the avatar in (map units).
    static constexpr float PickRadius = 0.5f * AvatarScale;
    static constexpr float HighlightScale = 1.5f;

    static void Register();

    void Init(const PlayerMatchData& data);
    // Name, score, art, colours and place of the record, the marks left as they are.
    void Show(const PlayerMatchData& data);
    void SpawnArt(int bodynum);
    void PositionMe(const PlayerMatchData& data);
    // Stands at a point of the preview (map units), its own z kept.
    void MoveTo(float x, float y);
    void ImReady(bool ready);
    void ImTyping(bool typing);
    void Highlight();
    void UnHighlight();
    bool ReadyShown() const;
    bool TypingShown() const;
    // The line shown while highlighted: "team 1, seat 2" or "spectating".
    static std::string InfoLine(const PlayerMatchData& data);

protected:
    void Update() override;
};
