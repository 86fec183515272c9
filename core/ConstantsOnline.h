/*
 * Gathers the numbers and strings that the game, its peers and the backend must spell alike. Names
 * set from protocol::names and protocol::shortcodes follow that header, while those written as
 * literals stand alone and need a matching change wherever else they are spelled. Op codes fall
 * into two ranges, in-match from 1 and lobby from 100, so the number alone tells which kind a
 * message is. The versions and switches at the end are fixed when the game is built.
 */
#pragma once

#include <string>

#include "protocol/Names.h"

// Real-time op codes and the backend's event names, attribute keys, short codes and data keys.
// Reached through Constants (Constants::Opcode_Move).
struct ConstantsOnline {
    // In-match messages; 12 is never sent.
    static constexpr int Opcode_Move = 1;
    // Both ends of a match must read a number the same way, so renumbering an existing code breaks
    // play between builds that differ. A new message takes a number not yet listed, such as 16.
    static constexpr int Opcode_Buy = 2;
    static constexpr int Opcode_Place = 3;
    static constexpr int Opcode_Pickup = 4;
    static constexpr int Opcode_BlockSplode = 5;
    static constexpr int Opcode_VexaSplode = 6;
    static constexpr int Opcode_Sell = 7;
    static constexpr int Opcode_ZaptorOn = 8;
    static constexpr int Opcode_ZaptorOff = 9;
    static constexpr int Opcode_AnotherRound = 10;
    static constexpr int Opcode_Appearance = 11;
    // Follows the hole at 12, so a table indexed by op code has to allow for an entry with no
    // message.
    static constexpr int Opcode_Rotate = 13;
    static constexpr int Opcode_StackSplode = 14;
    // Each side's account of the match at a decisive moment, so that the two can tell they agree.
    static constexpr int Opcode_MatchCheck = 15;

    // Lobby messages.
    static constexpr int Opcode_Typing = 100;
    // Lobby codes run from 100 to 107 without a gap; in-match codes can grow up to 99 before the
    // two ranges meet.
    static constexpr int Opcode_Chat = 101;
    static constexpr int Opcode_PlayerArrived = 102;
    static constexpr int Opcode_SendingMatchData = 103;
    static constexpr int Opcode_ImReady = 104;
    static constexpr int Opcode_LaunchMatch = 105;
    static constexpr int Opcode_Kick = 106;
    static constexpr int Opcode_IGotMatchData = 107;

    // Backend events and their attribute keys (the names the protocol defines are its own).
    static inline const std::string Event_SetPlayerAppearance{protocol::names::SetPlayerAppearance};
    static inline const std::string JSONName_Appearance{protocol::names::AppearanceKey};
    // This name and the next three are literals, unlike the event and key above. JSON object keys
    // match by exact case, so MainColour and maincolour would be two different keys.
    static inline const std::string EventAttribute_MainColour = "MainColour";
    static inline const std::string EventAttribute_BodyType = "BodyType";
    static inline const std::string EventAttribute_VisorType = "VisorType";
    static inline const std::string EventAttribute_Skill = "Skill";
    static inline const std::string Event_getmyprivatedata{protocol::names::GetMyPrivateData};
    static inline const std::string Event_setmyprivatedata{protocol::names::SetMyPrivateData};
    static inline const std::string EventAttribute_controls = "controls";
    static inline const std::string Event_ReadPendingMatchInfo{protocol::names::ReadPendingMatchInfo};
    static inline const std::string Event_WritePendingMatchInfo{protocol::names::WritePendingMatchInfo};
    static inline const std::string Event_postNewLobbyData{protocol::names::PostNewLobbyData};
    static inline const std::string Event_getNewLobbyData{protocol::names::GetNewLobbyData};
    static inline const std::string EventAttribute_lobbydata = "lobbydata";
    static inline const std::string EventAttribute_lobbyid = "lobbyid";
    // Differs in case from ConstantsNames::PPControlScheme (controlscheme), so the attribute and
    // the stored-preference key cannot stand in for each other.
    static inline const std::string EventAttribute_ControlScheme = "ControlScheme";
    // Written out here, while GSHostKey takes its text from the protocol header; nothing ties the
    // two together.
    static inline const std::string EventAttribute_HostID = "hostid";
    static inline const std::string EventAttribute_matchid = "matchid";
    static inline const std::string EventAttribute_defaultmaptype = "defaultmaptype";

    // Matchmaking and property short codes.
    static inline const std::string GSMatchShortCode_Automatch1v1{protocol::shortcodes::Automatch1v1};
    // Brace initialisation also accepts a source whose conversion to std::string is explicit, as
    // it is for std::string_view; an equals sign would not.
    static inline const std::string GSMatchShortCode_onevoneonline{protocol::shortcodes::OneVOneOnline};
    static inline const std::string GSMatchShortCode_customonevone{protocol::shortcodes::CustomOneVOne};
    static inline const std::string GSMatchShortCode_multicustommatch{protocol::shortcodes::MultiCustomMatch};
    static inline const std::string GSMatchShortCode_externalonevone{protocol::shortcodes::ExternalOneVOne};
    static inline const std::string GSMatchShortCode_externalmulticustommatch{protocol::shortcodes::ExternalMultiCustomMatch};
    static inline const std::string GSPropertyShortCode_currentgameversion{protocol::names::CurrentGameVersion};
    static inline const std::string GSPropertyShortCode_NewsFeed{protocol::names::NewsFeed};
    static inline const std::string GSPropertyShortCode_FeatureList{protocol::names::FeatureList};
    // Unlike the three property codes above, this is a literal, so a change in the protocol header
    // does not reach it.
    static inline const std::string GSPropertyShortCode_MinMoveTime = "minmovetime";

    // Keys of match data, participant data and pending-match information.
    static inline const std::string GSCancelAction{protocol::names::CancelAction};
    static inline const std::string GSHostKey{protocol::names::HostKey};
    static inline const std::string GSLobbyKey{protocol::names::LobbyKey};
    static inline const std::string GSSpectatorKey = "spectator";
    static inline const std::string GSNameKey = "name";
    static inline const std::string GSPaletteKey = "paletteindex";
    static inline const std::string GSCharacterKey = "bodyindex";
    static inline const std::string GSGamerjibePlayerID = "gjplayerid";
    static inline const std::string GSExtraKey = "zaptorvexaextra";
    static inline const std::string GSExternalMatchID = "externalmatchid";
    static inline const std::string GSRandomKey = "randommaps";
    static inline const std::string GSPendingMatchIDKey{protocol::names::PendingMatchIdKey};
    static inline const std::string GSGameInProgressKey = "gameinprogress";
    static inline const std::string GSDefaultMapNumKey = "defaultmapnum";
    static inline const std::string GSVersionKey = "version";
    static inline const std::string GSMapDataKey = "mapdatakey";

    // Versions and build switches; the game is up to date while the backend's current version <= Version.
    static constexpr int Version = 24;
    // Plays no part in the rule above, which compares whole versions: with Version 24, a backend
    // value of 23 or 24 counts as up to date and 25 does not.
    static constexpr int SubVersion = 0;
    // The switches are constexpr, so their values are built into the code that uses them, and
    // changing one means rebuilding each source file that includes this header.
    static constexpr bool GamerJibe = false;
    static constexpr bool Extra = false;
    static constexpr bool VisDebug = false;
};
