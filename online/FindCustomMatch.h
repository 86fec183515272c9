#pragma once
// The custom-match browser of the Join menu: lists the custom matches hosts have registered and
// that are not running (at most 100), each with its players' names and its map's picture, and
// joins the one picked. While the panel is open the device keeps a joining request open, so the
// backend can pair it with the picked host. A running match or a failed join shows a notice and
// opens the menu again 1.5 s later.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "online/BackendTypes.h"

class FindCustomMatch;

class CustomMatchListItem : public engine::Component {
public:
    engine::Handle<engine::Image> MapImage;
    engine::Handle<engine::Text> Name;
    PendingMatch match;
    engine::Handle<FindCustomMatch> parent;

    void Init(const PendingMatch& pending, FindCustomMatch& daddy, int map);
    void ButtonHit();
    void GotPendingMatchInfo(bool inprogress, int mapnum, const PendingMatch& pending);
    void SetMyPendingMatchID();
    // "Ann ": the name of each player the match lists (its host), each followed by a blank.
    static std::string NamesOf(const PendingMatch& pending);
};

class FindCustomMatch : public engine::Component {
public:
    static constexpr float FailureShownFor = 1.5f;

    engine::Handle<engine::GameObject> Joining, Display, FailMessage, ScrollWindowContents, RefreshButton;
    // The template each entry is made from, and how far apart the entries stand.
    std::string EntryTemplate;
    float EntrySpacing = 60;
    engine::Handle<engine::Text> FailTxt;

    void RefreshButtonHit();
    void MakeGSRequest();
    void MatchNotFound() { MakeGSRequest(); }
    void CancelRequest();
    void ListMatches();
    void ListRetrieved(const PendingMatch& match);
    void PendingMatchInfoRetrieved(bool inprogress, int mapnum, const PendingMatch& match);
    void MatchButtonHit();
    void JoinMatchFailed();
    void JoinMatchFailedCusItsInProgress();
    void FailedToJoin(const std::string& msg);
    void ResetMenu();
    void CancelJoinButtonHit();
    void BackButtonHit() { CancelRequest(); }
    std::vector<CustomMatchListItem*> Entries() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ProcessRefresh();
};
