/*
 * Fills the name label once from its player and then rescales it whenever the camera's zoom
 * changes.
 */
#include "match/PlayerInGameName.h"

#include "core/Tools.h"
#include "engine/Camera.h"
#include "match/Player.h"

void PlayerInGameName::Init(const Player& playa) {
    if (!Name) return;
    Name->text = Tools::TruncateString(playa.Pinfo->Name, MaxNameLength);
    Name->color = playa.Colour.HighLightColour;
}

void PlayerInGameName::Update() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || cam->orthographicSize == lastcamsize) return;
    // A camera size of 12.266, twice the reference, doubles the starting scale.
    transform().SetLocalScale(startingScale * (cam->orthographicSize / ReferenceCamSize));
    lastcamsize = cam->orthographicSize;
}
