/*
 * Adapts the game's online-service interface to the objects that do the work: the backend manager,
 * the match manager, the searcher and the hosting and lobby menus. Most methods look up their
 * target at the time of the call and pass the arguments on. If the manager or a menu is absent,
 * questions about it answer false or none and commands do nothing. WhenRoundResultFinal and
 * StopSearch differ: they run the caller's callback even then, because the caller waits for it to
 * go on.
 */
#include "online/OnlineService.h"

#include "core/References.h"
#include "engine/UISelectables.h"
#include "online/AutoMatcherToggler.h"
#include "online/Automatcher.h"
#include "online/CheckVersion.h"
#include "online/DupeChecker.h"
#include "online/GamerjibeNameResolver.h"
#include "online/HostGameExtra.h"
#include "online/HostMatch.h"
#include "online/ExitSearch.h"
#include "online/Lobby.h"
#include "online/MatchManager.h"
#include "online/MatchSearcher.h"
#include "online/MyGSManager.h"
#include "online/NewsFeed.h"
#include "online/PropertyReply.h"

namespace {
// Null while no manager exists, so each use has to test it first.
MyGSManager* Manager() { return MyGSManager::Instance.get(); }
}  // namespace

bool OnlineService::RealTimeSessionInProgress() const { return Manager() && Manager()->RealTimeSessionInProgress; }

bool OnlineService::IamLoggedOn() const { return Manager() && Manager()->IamLoggedOn; }

// None means either that there is no manager or that it has no name to give.
std::optional<std::string> OnlineService::MyDisplayName() const {
    return Manager() ? Manager()->MyDisplayName : std::nullopt;
}

int OnlineService::WhatsMyPeerID() const { return MyGSManager::WhatsMyPeerID(); }

void OnlineService::Send(const MatchMessage& message) {
    if (Manager()) Manager()->Send(message);
}

void OnlineService::SaveAppearancetoServer(const PlayerAppearance& appearance) {
    if (Manager()) Manager()->SaveAppearancetoServer(appearance);
}

// Runs agreed at once, before returning, unless a session is running and this arena holds the
// round-over agreement. Otherwise the wait decides later: a result without failure text calls
// agreed, one with text calls failed. Callers must cope with both timings.
void OnlineService::WhenRoundResultFinal(EmptyCallback agreed, StringDel failed) {
    MyGSManager* gsm = Manager();
    const bool shared = gsm && gsm->RealTimeSessionInProgress &&
                        MatchAgreement::HeldByThisArena(MatchCheckMessage::Stage::RoundOver);
    if (!shared) {
        if (agreed) agreed();
        return;
    }
    // Starting a new session cancels this wait through RoundWait.Cancel, so an old round cannot
    // report into a new match.
    gsm->RoundWait.Start(AgreementWait::On::Round, AgreementWait::RoundTimeoutSeconds,
                         [agreed, failed](const std::optional<std::string>& failure) {
                             if (!failure && agreed) agreed();
                             if (failure && failed) failed(*failure);
                         });
}

void OnlineService::EndInternetMatch() {
    if (Manager()) Manager()->EndInternetMatch();
}

void OnlineService::CheckAmIUpToDate() { CheckVersion::CheckAmIUpToDate(); }

bool OnlineService::CheckedUpToDate() const { return CheckVersion::CheckedUpToDate; }

bool OnlineService::UpToDate() const { return CheckVersion::UpToDate; }

// The caller hears only of success: with no manager or no stored controls, gotControls is not
// called.
void OnlineService::GetControlPrefsFromGS(StringDel gotControls) {
    if (!Manager()) return;
    Manager()->GetControlPrefsFromGS([gotControls](const std::optional<std::string>& controls) {
        if (controls && gotControls) gotControls(*controls);
    });
}

void OnlineService::SetControlPrefsOnGS(const std::string& controlsJson) {
    if (Manager()) Manager()->SetControlPrefsOnGS(controlsJson);
}

void OnlineService::GetPropertyText(const std::string& shortCode, const std::string& key, StringDel gotText) {
    BackendClient* client = Manager() ? Manager()->Client() : nullptr;
    if (!client) return;
    // The key and the callback are captured by copy, since the reply may come after this method
    // has returned. A reply without text under the key calls nothing.
    client->GetProperty(shortCode, [key, gotText](const BackendReply& reply) {
        if (std::optional<std::string> text = PropertyReply::String(reply, key); text && gotText) gotText(*text);
    });
}

void OnlineService::ShowNewsOn(engine::GameObject& panel, engine::Text& display) {
    auto* news = panel.AddComponent<NewsFeed>();
    news->NewsDisplay = &display;
    news->AllDisplay = &panel;
    // Called once both handles are set, because an earlier refresh would have had no display to
    // write to. If the text is not there yet, the reply fills the panel later.
    news->SetDisplayText();
}

void OnlineService::RunAutomatcher(engine::GameObject& widget, engine::GameObject& looking, engine::Button& stop,
                                   engine::Button& look, std::function<std::optional<Menus>()> currentMenu) {
    auto* search = widget.AddComponent<Automatcher>();
    search->LookingForMatch = &looking;
    search->LookForMatchButton = look.gameObject();
    // The buttons may outlive the search, so the listeners keep a handle and ask it for the living
    // object on each press; a press after the search is gone does nothing.
    const engine::Handle<Automatcher> handle(search);
    stop.onClick.AddListener([handle] {
        if (Automatcher* alive = handle.get()) alive->StopLookingButtonPressed();
    });
    look.onClick.AddListener([handle] {
        if (Automatcher* alive = handle.get()) alive->StartLookingButtonPressed();
    });
    auto* toggler = widget.AddComponent<AutoMatcherToggler>();
    toggler->Automatcher = search;
    toggler->CurrentMenu = std::move(currentMenu);
    // The browser keeps its own joining search open: two searches would take each other's
    // match notifications.
    toggler->forbiddenMenus.push_back(Menus::Join);
}

void OnlineService::DestroyDupesOnGrid(const UniqueBlockID& id) { DupeChecker::DestroyDupesOnGrid(id); }

void OnlineService::BlockPickedUpByRemote(const UniqueBlockID& id, int playernum) {
    DupeChecker::BlockPickedUpByRemote(id, playernum);
}

// The searcher reaches the registry through the part that OnlineGame::Install adds; without it no
// search starts.
void OnlineService::SearchForMatch() {
    if (Refs::Ref && Refs::Ref->_MatchSearcher) Refs::Ref->_MatchSearcher->SearchForMatch();
}

// With a searcher, whenover is handed over and reporting the end is its task. Without one there is
// nothing to stop, so whenover runs straight away and the caller is not left waiting.
void OnlineService::StopSearch(EmptyCallback whenover) {
    if (Refs::Ref && Refs::Ref->_MatchSearcher) return Refs::Ref->_MatchSearcher->StopSearch(std::move(whenover));
    if (whenover) whenover();
}

void OnlineService::ExitHosting() { HostMatch::Exit(); }

void OnlineService::BuildExitDoor(engine::GameObject& door) { ExitSearch::LayTile(door); }

void OnlineService::HostACustomMatch(bool externalLobby, const std::string& externalId) {
    HostMatch::HostACustomMatch(externalLobby, externalId);
}

bool OnlineService::HostGameExtraExists() const { return static_cast<bool>(HostGameExtra::Instance); }

// The interface passes plain numbers, which must be values of DefaultMapType. The same holds for
// the option, map and tab numbers cast further down.
void OnlineService::HostGameExtraMapSelected(int maptype) {
    if (HostGameExtra* menu = HostGameExtra::Instance.get()) menu->MapSelected(static_cast<DefaultMapType>(maptype));
}

bool OnlineService::IAmHost() const { return MatchManager::IAmHost; }

bool OnlineService::AlreadyPlayedThis() const { return MatchManager::AlreadyPlayedThis; }

bool OnlineService::AmISpectator() const { return MatchManager::AmISpectator(); }

void OnlineService::ClearMatchCoordination() { MatchManager::Clear(); }

// The host's arrivals go to MatchManager, and on other devices to the inherited local
// coordination. The base class must be named there, since a plain PlayerArrived would call this
// method again without end.
void OnlineService::PlayerArrived(const PlayerMatchData& pdata) {
    if (MatchManager::IAmHost) MatchManager::PlayerArrived(pdata);
    else LocalMatchCoordination::PlayerArrived(pdata);
}

void OnlineService::IChangedGameOptionInt(int whatChanged, int newValue) {
    MatchManager::IChangedGameOptionInt(static_cast<MatchGameOptions>(whatChanged), newValue);
}

void OnlineService::IChangedGameOptionBool(int whatChanged, bool newValue) {
    MatchManager::IChangedGameOptionBool(static_cast<MatchGameOptions>(whatChanged), newValue);
}

void OnlineService::OpenLobbyAsHost() { HostMatch::HostALobby(); }

std::string OnlineService::GetMyGamerjibeID() const { return GamerjibeNameResolver::GetMyGamerjibeID(); }

bool OnlineService::LobbyExists() const { return static_cast<bool>(Lobby::Instance); }

// With no lobby open, the selection is dropped along with this call's share of the map.
void OnlineService::LobbyMapSelected(int maptype, bool onInit, std::shared_ptr<MapData> map) {
    if (Lobby* lobby = Lobby::Instance.get()) lobby->MapSelected(static_cast<DefaultMapType>(maptype), onInit, std::move(map));
}

void OnlineService::LobbyTabPressed(int whichtab) {
    if (Lobby* lobby = Lobby::Instance.get()) lobby->TabPressed(static_cast<MapTabs>(whichtab));
}
