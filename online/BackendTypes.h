#pragma once
// The records that pass between the backend manager and the backend client: replies, matchmaking
// requests, match-found messages with their participants, pending matches and the relay's session
// details. Values are JSON objects already parsed and checked by the client.

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

// A reply to one request: errors (a JSON object) when it failed, else the reply's fields.
struct BackendReply {
    std::optional<engine::Json> Errors;
    engine::Json Data = engine::Json::object();

    bool HasErrors() const { return Errors.has_value(); }
    // The errors as one line of JSON; empty without errors.
    std::string ErrorsText() const { return Errors ? engine::DumpJson(*Errors) : std::string(); }
    // The object under that key of Data, when there is one.
    const engine::Json* Object(const std::string& key) const;

    static BackendReply Failed(const std::string& why);
};

// Where and how to join the relay for one match.
struct RTSessionInfo {
    std::string MatchId;
    std::string Host;
    int Port = 0;
    std::string AccessToken;
};

struct Participant {
    int PeerId = 0;
    std::string DisplayName;
    engine::Json ParticipantData = engine::Json::object();
};

struct MatchFoundMessage {
    std::string MatchId;
    RTSessionInfo Session;
    engine::Json MatchData = engine::Json::object();
    std::vector<Participant> Participants;
};

struct MatchmakingRequest {
    std::string ShortCode;
    int Skill = 0;
    engine::Json MatchData = engine::Json::object();
    engine::Json ParticipantData = engine::Json::object();
    std::optional<std::string> Action;  // "cancel" to stop searching under the short code
};

struct PendingMatch {
    std::string Id;
    std::string ShortCode;
    engine::Json MatchData = engine::Json::object();
};

// The last stored credentials of an account: the password is only held while a login uses it;
// what the device keeps is the token the server issued for the account.
struct Credentials {
    std::string Username;
    std::string Password;
    std::string Token;

    Credentials() = default;
    Credentials(std::string username, std::string password)
        : Username(std::move(username)), Password(std::move(password)) {}
};
