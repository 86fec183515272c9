/*
 * Turns the lobby state held by MatchManager, SpawnManager, LobbyChat and the live screen objects
 * into one JSON object. LobbyReport gathers the parts: the record and members come from the
 * pending match data, the controls from a search of the scene, the preview from the map camera.
 * What does not exist at the moment becomes null, an empty string or a missing key, so a report
 * can also be taken away from the lobby screen. Engine y grows upwards, so pixels are counted from
 * the top by subtracting y from the screen height.
 */
#include "app/game/LobbyReport.h"

#include <cstdio>

#include "app/game/LobbyAvatars.h"
#include "app/game/LobbyPlayerAvatar.h"
#include "editor/LobbyBoxes.h"
#include "editor/MapCamera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "frontend/LobbyColours.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuTree.h"
#include "maps/MapData.h"
#include "match/CameraManager.h"
#include "online/LobbyChat.h"
#include "online/LobbyRecord.h"
#include "online/MatchManager.h"
#include "online/SpawnManager.h"

namespace {

// Clamps each channel to 0..1 and rounds it to a whole byte: 0.5 gives 127.5 + 0.5 = 128, printed
// as 80. Alpha is dropped.
std::string Hex(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<int>(v < 0 ? 0 : v > 1 ? 255 : v * 255 + 0.5f); };
    // Room for the hash sign, six digits and the closing zero; the clamp is what keeps each
    // channel to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Everything comes from the player's record except typing, which is looked up by number in
// LobbyPlayers; a player with no entry there counts as not typing.
engine::Json Member(const PlayerMatchData& p) {
    const auto avatar = MatchManager::LobbyPlayers.find(p.Num);
    const bool typing = avatar != MatchManager::LobbyPlayers.end() && avatar->second.Typing;
    // Stays null for a spectator, even one whose SpawnPos is still set, and for a player without a
    // position.
    engine::Json seat = nullptr;
    if (!p.Spec && p.SpawnPos != Coord::Null) seat = {{"x", p.SpawnPos.x}, {"y", p.SpawnPos.y}};
    return {{"number", p.Num}, {"name", p.Name},   {"host", p.Host},  {"team", p.Team},    {"seat", seat},
            {"spectator", p.Spec}, {"ready", p.Rdy}, {"typing", typing}, {"score", p.Scr}, {"winner", p.winner}};
}

engine::Json Record(const MatchData& lobby) {
    engine::Json record = {{"hash", LobbyRecord::Hash(LobbyRecord::Text(lobby))},
                           {"map", static_cast<int>(lobby.MapData.MapType)},
                           {"inProgress", lobby.InProgress}};
    // Without map data the options come back null and the key is left out, so a reader must test
    // for it.
    if (engine::Json options = LobbyOptionsReport(lobby); !options.is_null()) record["options"] = std::move(options);
    return record;
}

// What the pointer can press, by object name, with its label when it has one.
engine::Json Controls() {
    engine::Json controls = engine::Json::array();
    for (const engine::PointerTarget* control : engine::FindObjectsOfType<engine::PointerTarget>()) {
        const engine::Vector3 at = control->transform().position();
        // A control without any text gives null here and an empty label in the report.
        const engine::Text* label = control->GetComponentInChildren<engine::Text>();
        // On a screen 720 high, a control at y 700 is reported at 20. The cast cuts fractions off.
        controls.push_back({{"name", control->gameObject()->name()},
                            {"label", label ? label->text : ""},
                            {"at", {static_cast<int>(at.x), static_cast<int>(engine::Screen::height() - at.y)}}});
    }
    return controls;
}

// Where the preview shows its seats, avatars and boxes, in window pixels (top left origin).
engine::Json Preview() {
    const MapCamera* camera = MapCamera::Instance.get();
    // Both are needed below: the camera to project points, the CameraManager for the map's bounds.
    if (!camera || !CameraManager::Instance) return nullptr;
    // Takes a point in map units, the same units as the seats' cells, and gives its window pixel.
    const auto pixel = [camera](float x, float y) {
        const engine::Vector2 screen = camera->ScreenPointOf({x, y});
        return engine::Json::array({static_cast<int>(screen.x), static_cast<int>(engine::Screen::height() - screen.y)});
    };
    engine::Json seats = engine::Json::array();
    for (Coord cell : SpawnManager::Seats()) {
        // Asked only for cells that Seats() has just listed; the result is read directly, so each
        // of them must have a seat.
        const LobbySpawnSquare* seat = SpawnManager::SeatAt(cell);
        seats.push_back({{"cell", {cell.x, cell.y}},
                         {"team", seat->Team},
                         {"order", seat->Order},
                         {"at", pixel(static_cast<float>(cell.x), static_cast<float>(cell.y))}});
    }
    engine::Json avatars = engine::Json::array();
    // Goes through the members rather than the avatars, so the list keeps the record's order. A
    // member with no avatar, or with a hidden one, is skipped.
    if (const LobbyAvatars* shown = LobbyAvatars::Instance.get())
        for (const PlayerMatchData& p : MatchManager::PendingMatchData().Players)
            if (const LobbyPlayerAvatar* avatar = shown->AvatarOf(p.Num); avatar && avatar->gameObject()->activeSelf()) {
                const engine::Vector3 at = avatar->transform().localPosition();
                avatars.push_back({{"number", p.Num}, {"at", pixel(at.x, at.y)}});
            }
    const engine::Rect bounds = CameraManager::Instance->MapVisualBounds;
    engine::Json spots = engine::Json::array();
    // All four places are reported, whether or not anybody spectates.
    for (int place = 0; place < 4; ++place) {
        const engine::Vector2 spot = LobbyAvatars::SpectatorSpot(bounds, place);
        spots.push_back(pixel(spot.x, spot.y));
    }
    // The spectators' point is the middle of the map's width, 0.6 map units above bounds.y.
    engine::Json preview = {{"seats", seats}, {"avatars", avatars}, {"spectatorSpots", spots},
                            {"spectators", pixel(bounds.center().x, bounds.y + 0.6f)}};
    // The kickBox key appears only while a KickBox exists.
    if (const KickBox* kick = KickBox::Instance.get()) {
        const engine::Rect area = LobbyBoxes::AreaOf(*kick->gameObject());
        preview["kickBox"] = pixel(area.center().x, area.center().y);
    }
    return preview;
}

}  // namespace

engine::Json LobbyOptionsReport(const MatchData& lobby) {
    const MapData* map = lobby.MapData.MapData.get();
    if (!map) return nullptr;
    const MatchGameOptionsData& o = map->GameOptions;
    return {{"MaxZaptorSize", o.MaxZaptorSize},
            {"RotateZaptors", o.RotateZaptors},
            {"ExclusionZonesGoOnDeath", o.ExclusionZonesGoOnDeath},
            {"BlocksGoOnDeath", o.BlocksGoOnDeath}};
}

engine::Json LobbyMembersReport() {
    engine::Json members = engine::Json::array();
    for (const PlayerMatchData& p : MatchManager::PendingMatchData().Players) members.push_back(Member(p));
    return members;
}

engine::Json LobbyChatReport() {
    engine::Json chat = engine::Json::array();
    // The colour is worked out from the sender's number on each report, with the same function
    // that colours the chat on the lobby screen.
    for (const ChatLine& line : LobbyChat::Lines)
        chat.push_back({{"text", line.Text},
                        {"sender", line.Sender},
                        {"colour", Hex(LobbyColours::HighLightColorFromPlayerNum(line.Sender))}});
    return chat;
}

engine::Json LobbyReport() {
    const MatchData& lobby = MatchManager::PendingMatchData();
    const engine::Json members = LobbyMembersReport();
    const engine::Json chat = LobbyChatReport();
    // May be null, in which case the scene is reported as an empty string.
    const engine::World* world = engine::World::Current();
    return {{"peerId", MatchManager::MyPeerID()},
            {"host", MatchManager::IAmHost},
            {"inLobby", MatchManager::LobbySession},
            {"scene", world ? world->activeScene() : ""},
            {"menu", std::string(MenuTree::Of(MenuSceneMan::GetCurrentMenu()).name)},
            {"record", Record(lobby)},
            {"members", members},
            {"seats", SpawnManager::SeatCount()},
            {"chat", chat},
            {"playedHere", MatchManager::AlreadyPlayedThis},
            {"leftWith", MatchManager::LeftWith},
            {"controls", Controls()},
            {"preview", Preview()}};
}
