#pragma once
// The two sides of a tournament's one-against-one match (and of its external lobby): the host
// registers a custom match under the tournament's short code with the tournament match id as its
// external id; the joining side keeps searching every 3.5 s, joining the listed match that carries
// that id, until the backend pairs them.

#include <string>

#include "engine/Component.h"
#include "online/BackendTypes.h"

class GamerJibeHostMatch : public engine::Component {
public:
    void Host() { ActuallyHost(); }
    void ActuallyHost();
};

class GamerJibeJoinMatch : public engine::Component {
public:
    bool matchFound = false;
    std::string matchShortCode;

    void Join(const std::string& shortcode);
    void CancelRequest();
    void MakeGSRequest();
    void MatchFound() { matchFound = true; }
    void ListMatches();
    void ListRetrieved(const PendingMatch& match);

private:
    engine::Routine ProcessRefresh();
};
