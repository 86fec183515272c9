#pragma once
// Custom events and operator properties. An event request names its event and carries that
// event's attributes; its reply carries the event's script data. Each event below is one record
// of its attributes, with `Name` (its event key) and `ScriptData` (what its reply holds).

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Fields.h"
#include "protocol/Names.h"

namespace protocol {

struct EventReply {
    Json ScriptData = Json::object();

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Object("scriptData", m.ScriptData, {});
    }
    friend bool operator==(const EventReply&, const EventReply&) = default;
};

struct Event {
    static constexpr std::string_view Name = "event";
    static constexpr bool LoggedIn = true;
    using Reply = EventReply;
    std::string EventKey;
    Json Attributes = Json::object();

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("eventKey", m.EventKey, rules::Name);
        v.Object("attributes", m.Attributes, {});
    }
    friend bool operator==(const Event&, const Event&) = default;
};

// Stored as the account's "appearance".
struct SetPlayerAppearance {
    static constexpr std::string_view Name = names::SetPlayerAppearance;
    using ScriptData = Empty;
    int MainColour = 0;
    int BodyType = 0;
    int VisorType = 0;
    int Skill = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Int("MainColour", m.MainColour, rules::AnyInt);
        v.Int("BodyType", m.BodyType, rules::AnyInt);
        v.Int("VisorType", m.VisorType, rules::AnyInt);
        v.Int("Skill", m.Skill, rules::AnyInt);
    }
    friend bool operator==(const SetPlayerAppearance&, const SetPlayerAppearance&) = default;
};

// The account's stored control preferences (JSON text of the game's own).
struct PrivateData {
    std::optional<std::string> Controls;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("controls", m.Controls, rules::Controls);
    }
    friend bool operator==(const PrivateData&, const PrivateData&) = default;
};

struct SetMyPrivateData {
    static constexpr std::string_view Name = names::SetMyPrivateData;
    using ScriptData = Empty;
    std::string Controls;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("controls", m.Controls, rules::Controls);
    }
    friend bool operator==(const SetMyPrivateData&, const SetMyPrivateData&) = default;
};

// Answers with nothing when nothing was stored.
struct GetMyPrivateData : Empty {
    static constexpr std::string_view Name = names::GetMyPrivateData;
    using ScriptData = PrivateData;
};

// A hosted match's record for the browser; written only by its host.
struct WritePendingMatchInfo {
    static constexpr std::string_view Name = names::WritePendingMatchInfo;
    using ScriptData = Empty;
    std::string PendingMatchId;
    int GameInProgress = 0;
    int DefaultMapNum = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("pendingmatchid", m.PendingMatchId, rules::RecordId);
        v.Int("gameinprogress", m.GameInProgress, rules::Flag);
        v.Int("defaultmapnum", m.DefaultMapNum, rules::AnyInt);
    }
    friend bool operator==(const WritePendingMatchInfo&, const WritePendingMatchInfo&) = default;
};

struct ReadPendingMatchInfo {
    static constexpr std::string_view Name = names::ReadPendingMatchInfo;
    using ScriptData = WritePendingMatchInfo;
    std::string PendingMatchId;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("pendingmatchid", m.PendingMatchId, rules::RecordId);
    }
    friend bool operator==(const ReadPendingMatchInfo&, const ReadPendingMatchInfo&) = default;
};

// A lobby record (JSON text of the game's own); written only by the lobby's host.
struct PostNewLobbyData {
    static constexpr std::string_view Name = names::PostNewLobbyData;
    using ScriptData = Empty;
    std::string LobbyId;
    std::string LobbyData;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("lobbyid", m.LobbyId, rules::RecordId);
        v.Text("lobbydata", m.LobbyData, rules::LobbyData);
    }
    friend bool operator==(const PostNewLobbyData&, const PostNewLobbyData&) = default;
};

struct LobbyData {
    std::string Data;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("lobbydata", m.Data, rules::LobbyData);
    }
    friend bool operator==(const LobbyData&, const LobbyData&) = default;
};

struct GetNewLobbyData {
    static constexpr std::string_view Name = names::GetNewLobbyData;
    using ScriptData = LobbyData;
    std::string LobbyId;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("lobbyid", m.LobbyId, rules::RecordId);
    }
    friend bool operator==(const GetNewLobbyData&, const GetNewLobbyData&) = default;
};

// The event request that carries these attributes.
template <class E>
Event EventOf(const E& attributes) {
    return Event{std::string(E::Name), Write(attributes)};
}

struct GetPropertyReply {
    Json Property = Json::object();

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Object("property", m.Property, {});
    }
    friend bool operator==(const GetPropertyReply&, const GetPropertyReply&) = default;
};

// No login needed.
struct GetProperty {
    static constexpr std::string_view Name = "getProperty";
    using Reply = GetPropertyReply;
    std::string PropertyShortCode;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("propertyShortCode", m.PropertyShortCode, rules::Name);
    }
    friend bool operator==(const GetProperty&, const GetProperty&) = default;
};

// The operator's properties: each is a record of its data, with `Name` (its short code). Data
// without the field means the operator has not set it.
struct CurrentGameVersion {
    static constexpr std::string_view Name = names::CurrentGameVersion;
    std::optional<int> Version;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Int("currentgameversion", m.Version, rules::AnyInt);
    }
    friend bool operator==(const CurrentGameVersion&, const CurrentGameVersion&) = default;
};

struct NewsFeedProperty {
    static constexpr std::string_view Name = names::NewsFeed;
    std::optional<std::string> Message;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("message", m.Message, rules::PropertyText);
    }
    friend bool operator==(const NewsFeedProperty&, const NewsFeedProperty&) = default;
};

struct FeatureListProperty {
    static constexpr std::string_view Name = names::FeatureList;
    std::optional<std::string> List;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("list", m.List, rules::PropertyText);
    }
    friend bool operator==(const FeatureListProperty&, const FeatureListProperty&) = default;
};

}  // namespace protocol
