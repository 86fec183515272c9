#include "app/game/LobbyReport.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "frontend/LobbyColours.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuTree.h"
#include "maps/MapData.h"
#include "online/LobbyChat.h"
#include "online/LobbyRecord.h"
#include "online/MatchManager.h"
#include "online/SpawnManager.h"

namespace {

std::string Hex(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<int>(v < 0 ? 0 : v > 1 ? 255 : v * 255 + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

engine::Json Member(const PlayerMatchData& p) {
    const auto avatar = MatchManager::LobbyPlayers.find(p.Num);
    const bool typing = avatar != MatchManager::LobbyPlayers.end() && avatar->second.Typing;
    engine::Json seat = nullptr;
    if (!p.Spec && p.SpawnPos != Coord::Null) seat = {{"x", p.SpawnPos.x}, {"y", p.SpawnPos.y}};
    return {{"number", p.Num}, {"name", p.Name},   {"host", p.Host},  {"team", p.Team},    {"seat", seat},
            {"spectator", p.Spec}, {"ready", p.Rdy}, {"typing", typing}, {"score", p.Scr}, {"winner", p.winner}};
}

engine::Json Record(const MatchData& lobby) {
    engine::Json record = {{"hash", LobbyRecord::Hash(LobbyRecord::Text(lobby))},
                           {"map", static_cast<int>(lobby.MapData.MapType)},
                           {"inProgress", lobby.InProgress}};
    if (const MapData* map = lobby.MapData.MapData.get()) {
        const MatchGameOptionsData& o = map->GameOptions;
        record["options"] = {{"MaxZaptorSize", o.MaxZaptorSize},
                             {"RotateZaptors", o.RotateZaptors},
                             {"ExclusionZonesGoOnDeath", o.ExclusionZonesGoOnDeath},
                             {"BlocksGoOnDeath", o.BlocksGoOnDeath}};
    }
    return record;
}

// What the pointer can press, by object name, with its label when it has one.
engine::Json Controls() {
    engine::Json controls = engine::Json::array();
    for (const engine::PointerTarget* control : engine::FindObjectsOfType<engine::PointerTarget>()) {
        const engine::Vector3 at = control->transform().position();
        const engine::Text* label = control->GetComponentInChildren<engine::Text>();
        controls.push_back({{"name", control->gameObject()->name()},
                            {"label", label ? label->text : ""},
                            {"at", {static_cast<int>(at.x), static_cast<int>(engine::Screen::height() - at.y)}}});
    }
    return controls;
}

}  // namespace

engine::Json LobbyReport() {
    const MatchData& lobby = MatchManager::PendingMatchData();
    engine::Json members = engine::Json::array();
    for (const PlayerMatchData& p : lobby.Players) members.push_back(Member(p));
    engine::Json chat = engine::Json::array();
    for (const ChatLine& line : LobbyChat::Lines)
        chat.push_back({{"text", line.Text},
                        {"sender", line.Sender},
                        {"colour", Hex(LobbyColours::HighLightColorFromPlayerNum(line.Sender))}});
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
            {"controls", Controls()}};
}
