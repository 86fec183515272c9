#pragma once
// Hosting a custom one-against-one match: the host's request is listed by the backend as a
// pending match (with its record written as not in progress, map 0) while the host waits in the
// practice arena; a not-found answer hosts again, RetryPause seconds later, under a new pending
// match id, until a player joins or hosting stops. A lobby is hosted the same way, marked as a
// lobby, and stays listed for more members after each join.

#include <string>

struct HostMatch {
    HostMatch() = delete;

    static constexpr float RetryPause = 2.0f;

    inline static std::string Shortcode;
    inline static bool AttemptHost = false;
    inline static std::string Savedexternalid;

    // An external lobby (a tournament's) opens the lobby as its host instead of the practice arena.
    static void HostACustomMatch(bool externalLobby, const std::string& externalId);
    // The host's own lobby, listed in the custom-match browser; with no login a lobby on this
    // device alone.
    static void HostALobby();
    static void HostIt(const std::string& externalid);
    static void MatchFound() { AttemptHost = false; }
    static void MatchNotFound();
    static void Exit();
    static void StopHosting();

private:
    static void HostLobbyUnder(const std::string& shortcode, const std::string& externalId);
};
