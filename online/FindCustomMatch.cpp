/*
 * Lists matches that players host and joins the one picked. A refresh clears the rows, restarts
 * the search and asks for the list; each match is then looked up through PendingMatchDataRedis and
 * gets a row only if the answer says it is not in progress. Pressing a row looks the match up
 * again before joining, and a failure shows a message and returns to the join menu. Callbacks hold
 * engine handles, since the row or menu may be gone when an answer arrives.
 */
#include "online/FindCustomMatch.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/DefaultMapImages.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"
#include "online/PendingMatchDataRedis.h"

namespace {

MyGSManager* Manager() { return MyGSManager::Instance.get(); }

// The search, its cancelling and the listing share this code, so that a refresh cancels the same
// search that MakeGSRequest starts.
const std::string& ShortCode() { return Constants::GSMatchShortCode_customonevone; }

// Gives nothing when the id is missing or is not a string, a case in which get would throw.
std::optional<std::string> PendingIdOf(const PendingMatch& match) {
    const auto id = match.MatchData.find(Constants::GSPendingMatchIDKey);
    if (id == match.MatchData.end() || !id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

// The highest built-in map number a listed record may name; others show map 0.
constexpr int HighestMapNumber = static_cast<int>(DefaultMapType::Custom);

}  // namespace

// A host called Ann gives "Ann " with a trailing space; a missing or non-string name gives empty
// text.
std::string CustomMatchListItem::NamesOf(const PendingMatch& pending) {
    const auto host = pending.MatchData.find(Constants::GSHostKey);
    return host != pending.MatchData.end() && host->is_string() ? host->get<std::string>() + " " : std::string();
}

void CustomMatchListItem::Init(const PendingMatch& pending, FindCustomMatch& daddy, int map) {
    match = pending;
    parent = &daddy;
    if (engine::Text* name = Name.get()) {
        // The name comes from the host's match data, so markup in it is shown as plain characters.
        name->richText = false;
        name->text = NamesOf(pending);
    }
    // When the map has no sprite, the picture of the row's template stays.
    if (engine::Image* image = MapImage.get())
        if (const std::optional<std::string> sprite = DefaultMapImages::SpriteFromDefaultMap(static_cast<DefaultMapType>(map)))
            image->sprite = *sprite;
}

void CustomMatchListItem::ButtonHit() {
    if (FindCustomMatch* browser = parent.get()) browser->MatchButtonHit();
    const std::optional<std::string> id = PendingIdOf(match);
    if (!id) return;
    const engine::Handle<CustomMatchListItem> self(this);
    // Asked anew because the match may have started since it was listed.
    PendingMatchDataRedis::GetPendingMatchData(*id, [self](bool inprogress, int mapnum, const PendingMatch& pending) {
        if (self) self->GotPendingMatchInfo(inprogress, mapnum, pending);
    }, match);
}

void CustomMatchListItem::GotPendingMatchInfo(bool inprogress, int, const PendingMatch& pending) {
    FindCustomMatch* browser = parent.get();
    if (inprogress) {
        if (browser) browser->JoinMatchFailedCusItsInProgress();
        return;
    }
    // A lobby's host marks its match; joining it joins the lobby.
    MatchManager::LobbySession = pending.MatchData.contains(Constants::GSLobbyKey);
    const engine::Handle<FindCustomMatch> handle(browser);
    if (Manager()) Manager()->JoinCustomMatch(pending, [handle] {
        if (handle) handle->JoinMatchFailed();
    });
    // Runs right after asking to join, without waiting for the outcome; the id is taken from the
    // listed record, not from pending.
    SetMyPendingMatchID();
}

void CustomMatchListItem::SetMyPendingMatchID() {
    if (const std::optional<std::string> id = PendingIdOf(match)) {
        MatchManager::MyPendingMatchID = *id;
        engine::Log::Info("joined: " + *id);
    }
}

// Invoke in FailedToJoin names the method by this string, so the two must match.
void FindCustomMatch::Awake() { RegisterMethod("ResetMenu", &FindCustomMatch::ResetMenu); }

void FindCustomMatch::Start() { StartRoutine(ProcessRefresh()); }

void FindCustomMatch::RefreshButtonHit() {
    // Ends a refresh still under way, so that two do not clear and list at the same time.
    StopAllRoutines();
    StartRoutine(ProcessRefresh());
}

void FindCustomMatch::MakeGSRequest() {
    MatchManager::Joining();
    if (!Manager()) return;
    const engine::Handle<FindCustomMatch> self(this);
    Manager()->FindCustomMatch(nullptr, [self] {
        if (self) self->MatchNotFound();
    }, ShortCode(), false);
}

void FindCustomMatch::CancelRequest() {
    if (Manager()) Manager()->CancelMatchmakingRequest(ShortCode());
}

void FindCustomMatch::ListMatches() {
    if (!Manager()) return;
    const engine::Handle<FindCustomMatch> self(this);
    Manager()->ListCustomMatches([self](const PendingMatch& match) {
        if (self) self->ListRetrieved(match);
    }, ShortCode());
}

// A record without an id cannot be looked up and gets no row.
void FindCustomMatch::ListRetrieved(const PendingMatch& match) {
    const std::optional<std::string> id = PendingIdOf(match);
    if (!id) return;
    const engine::Handle<FindCustomMatch> self(this);
    PendingMatchDataRedis::GetPendingMatchData(*id, [self](bool inprogress, int mapnum, const PendingMatch& pending) {
        if (self) self->PendingMatchInfoRetrieved(inprogress, mapnum, pending);
    }, match);
}

void FindCustomMatch::PendingMatchInfoRetrieved(bool inprogress, int mapnum, const PendingMatch& match) {
    engine::GameObject* contents = ScrollWindowContents.get();
    if (inprogress || !contents) return;
    // The number of active rows is the new row's index: with two rows shown, index is 2 and the
    // row lies 2 * EntrySpacing below the first.
    const std::size_t index = Entries().size();
    engine::GameObject* copy = engine::Instantiate(EntryTemplate, &contents->transform());
    if (copy) copy->transform().SetLocalPosition({0, -EntrySpacing * static_cast<float>(index), 0});
    if (CustomMatchListItem* entry = copy ? copy->GetComponent<CustomMatchListItem>() : nullptr)
        entry->Init(match, *this, mapnum > HighestMapNumber ? 0 : mapnum);
}

std::vector<CustomMatchListItem*> FindCustomMatch::Entries() const {
    std::vector<CustomMatchListItem*> entries;
    if (const engine::GameObject* contents = ScrollWindowContents.get())
        for (CustomMatchListItem* entry : contents->GetComponentsInChildren<CustomMatchListItem>())
            if (entry->gameObject()->activeSelf()) entries.push_back(entry);
    return entries;
}

void FindCustomMatch::MatchButtonHit() {
    if (engine::GameObject* joining = Joining.get()) joining->SetActive(true);
    if (engine::GameObject* display = Display.get()) display->SetActive(false);
}

void FindCustomMatch::JoinMatchFailed() { FailedToJoin(Constants::GetRandomString(RandomStrings::Failed)); }

void FindCustomMatch::JoinMatchFailedCusItsInProgress() {
    FailedToJoin(Constants::GetRandomString(RandomStrings::MatchInProgress));
}

void FindCustomMatch::FailedToJoin(const std::string& msg) {
    if (engine::Text* text = FailTxt.get()) text->text = msg;
    if (engine::GameObject* notice = FailMessage.get()) notice->SetActive(true);
    Invoke("ResetMenu", FailureShownFor);
}

void FindCustomMatch::ResetMenu() { FrontEnd().GotoMenu(Menus::Join, true); }

void FindCustomMatch::CancelJoinButtonHit() { FrontEnd().GotoMenu(Menus::Join, true); }

engine::Routine FindCustomMatch::ProcessRefresh() {
    if (engine::GameObject* refresh = RefreshButton.get()) refresh->SetActive(false);
    for (CustomMatchListItem* entry : Entries()) engine::Destroy(entry->gameObject());
    CancelRequest();
    co_await engine::WaitSeconds(0.25f);
    MakeGSRequest();
    co_await engine::WaitSeconds(0.25f);
    ListMatches();
    co_await engine::WaitSeconds(1.0f);
    if (engine::GameObject* refresh = RefreshButton.get()) refresh->SetActive(true);
}
