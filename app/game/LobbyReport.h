#pragma once
// What a headless lobby run prints of the lobby as this device sees it: its members from the
// lobby record (team, seat, spectating, ready, typing, score, last round won), the map and its
// options, the seats of the preview, the chat lines with their colours, the message this device
// last left a lobby with, and the controls on screen with the window pixel at their centre (where
// a script's pointer finds them). On a lobby screen it adds the map preview's window pixels: each
// seat's (with its team and order), each avatar's, the spectators' strip and the kick box.

#include "engine/Json.h"

struct MatchData;

engine::Json LobbyReport();
// The match options of the record's map (none while the map has no record of its own), the
// members and the chat lines alone, as LobbyReport lists them.
engine::Json LobbyOptionsReport(const MatchData& lobby);
engine::Json LobbyMembersReport();
engine::Json LobbyChatReport();
