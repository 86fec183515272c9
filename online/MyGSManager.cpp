/*
 * Drives the backend client and the real-time session frame by frame and turns account replies
 * into local state. Start makes the client, whose availability report triggers the device login;
 * that and the password login both end in LoggedOn, which starts the work that needs an account.
 * Without a client the account requests return early, and without a session the peer id and the
 * player count both fall back to 1. Ending a match detaches the session at once but leaves its
 * destruction to the next Update.
 */
#include "online/MyGSManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Constants.h"
#include "core/References.h"
#include "engine/Log.h"
#include "online/CheckVersion.h"
#include "online/DefaultNameGenerator.h"
#include "online/NewsFeed.h"
#include "online/PacketDispatcher.h"

namespace {

// The int under that key of a JSON object, when it holds one.
std::optional<int> IntIn(const engine::Json& object, const std::string& key) {
    // A value of another type or outside int counts as absent: 3000000000 gives nothing instead of
    // wrapping to a negative number.
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// Calling an empty std::function throws, so an empty callback is replaced by one that does nothing
// and callers can invoke the result untested.
ResultDel OrNothing(ResultDel del) {
    return del ? del : [](const std::optional<std::string>&) {};
}

}  // namespace

void MyGSManager::Awake() {
    totalplayernum = 2;
}

void MyGSManager::Start() {
    Instance = this;
    if (ClientFactory) client_ = ClientFactory();
    if (!client_) {
        engine::Log::Info("No backend client: playing offline");
        return;
    }
    client_->SetAvailabilityHandler([this](bool available) { WhenAvailable(available); });
}

void MyGSManager::Update() {
    // Destroyed before this frame's polling starts, when no callback of the old session can still
    // be running beneath this call.
    retiredSession_.reset();
    if (client_) client_->Poll();
    if (RTcomp) RTcomp->Poll();
    // Acted on after both polls have returned, so a failed session is not dropped from inside its
    // own callback.
    if (sessionFailed_) DropFailedSession();
    if (RealTimeSessionInProgress) Agreement.Update();
    RoundWait.Poll(Agreement, EveryPlayerIsThere());
    PacketDispatcher::FlushRefusals();
}

void MyGSManager::OnDestroy() {
    if (RTcomp) RTcomp->Disconnect();
    RTcomp.reset();
    retiredSession_.reset();
    client_.reset();
    // Cleared only if it still points here, so the handle of another manager that has started
    // since is left alone.
    if (Instance == this) Instance = nullptr;
}

void MyGSManager::WhenAvailable(bool available) {
    if (available) DeviceAuthentication();
}

void MyGSManager::DeviceAuthentication() {
    if (!client_) return;
    // A failed login leaves IamLoggedOn as it was and is not repeated here; another attempt needs
    // a new availability report or a direct call.
    client_->DeviceAuthentication(DefaultNameGenerator::GenerateName(), [this](const BackendReply& reply) {
        if (reply.HasErrors()) {
            engine::Log::Warning("Error Authenticating Device...");
            return;
        }
        LoggedOn();
        engine::Log::Info("Device Authenticated...");
    });
}

void MyGSManager::UserNameAndPasswordLogin(const Credentials& creds, ResultDel del,
                                           std::function<void(const std::string&)> tokenIssued) {
    del = OrNothing(std::move(del));
    if (!client_) return del(std::string("{\"error\":\"offline\"}"));
    client_->Authentication(creds, [this, del, tokenIssued](const BackendReply& reply) {
        if (reply.HasErrors()) {
            del(reply.ErrorsText());
            engine::Log::Warning("Error logging in with username and password");
            return;
        }
        LoggedOn();
        // The token goes out before del reports success. A reply without a text token still counts
        // as a successful login; tokenIssued is just not called.
        const auto token = reply.Data.find("token");
        if (tokenIssued && token != reply.Data.end() && token->is_string()) tokenIssued(token->get<std::string>());
        del(std::nullopt);
        engine::Log::Info("logged in with username and password");
    });
}

void MyGSManager::LogoutAndLogin(const Credentials& withthesecreds, ResultDel callback,
                                 std::function<void(const std::string&)> tokenIssued) {
    if (client_) client_->Reset();
    // Until the new login succeeds the device counts as signed out: control preferences are not
    // sent, and a request to read them is kept for later. A failed login leaves it signed out.
    IamLoggedOn = false;
    UserNameAndPasswordLogin(withthesecreds, std::move(callback), std::move(tokenIssued));
}

void MyGSManager::LoggedOn() {
    GetPlayerInfo();
    // Set before the work below, because a WhenLoggedOn listener that calls GetControlPrefsFromGS
    // would otherwise have its request put aside for the next login.
    IamLoggedOn = true;
    CheckVersion::CheckAmIUpToDate();
    NewsFeed::LoggedIn();
    // Taking the callback out of its slot means a request made early is sent once, not again after
    // every login.
    if (controlPrefsAskedEarly_) AskForControlPrefs(std::exchange(controlPrefsAskedEarly_, nullptr));
    if (WhenLoggedOn) WhenLoggedOn();
}

void MyGSManager::GetPlayerInfo() {
    if (!client_) return;
    client_->AccountDetails([this](const BackendReply& reply) {
        if (reply.HasErrors()) {
            engine::Log::Warning("GS GET ACCOUNT DETAILS ERRORS:" + reply.ErrorsText());
            return;
        }
        SetLocalAppearanceFromServer(reply);
        const auto name = reply.Data.find("displayName");
        // A reply without a text name keeps the name known so far.
        if (name != reply.Data.end() && name->is_string()) MyDisplayName = name->get<std::string>();
        engine::Log::Info("Display name: " + MyDisplayName.value_or(""));
    });
}

void MyGSManager::SetLocalAppearanceFromServer(const BackendReply& reply) {
    const engine::Json* script = reply.Object("scriptData");
    if (!script) return;
    const auto appearance = script->find(Constants::JSONName_Appearance);
    if (appearance == script->end() || !appearance->is_object() || !Refs::Ref) return;
    PlayerAppearance& local = Refs::Ref->LocalAppearance;
    // Stored by another device or an older game: only values in range are taken.
    const int palettes = std::max(1, Refs::Ref->PlayerPaletteCount());
    // Each field is checked on its own, so a bad value leaves that local field unchanged and the
    // others are still taken. With 8 palettes, -7 to 7 pass; a palette count of 0 is raised to 1,
    // which lets only 0 through.
    if (auto v = IntIn(*appearance, Constants::EventAttribute_MainColour); v && *v > -palettes && *v < palettes)
        local.Colour = *v;
    if (auto v = IntIn(*appearance, Constants::EventAttribute_BodyType); v && *v >= 0 && *v <= int(Characters::Pig))
        local.BodyNum = *v;
    if (auto v = IntIn(*appearance, Constants::EventAttribute_VisorType); v && *v >= 0) local.VisorNum = *v;
    if (auto v = IntIn(*appearance, Constants::EventAttribute_Skill); v && *v >= 0 && *v <= 100) local.Skill = *v;
    // Runs once an appearance object was found, even if none of its values was accepted.
    if (WhenAppearanceFromServer) WhenAppearanceFromServer();
}

void MyGSManager::SaveAppearancetoServer(const PlayerAppearance& playpear) {
    if (!client_) return;
    // These are the same keys SetLocalAppearanceFromServer reads, so a key changed on one side
    // must change on the other.
    const engine::Json attributes = {{Constants::EventAttribute_MainColour, playpear.Colour},
                                     {Constants::EventAttribute_BodyType, playpear.BodyNum},
                                     {Constants::EventAttribute_VisorType, playpear.VisorNum},
                                     {Constants::EventAttribute_Skill, playpear.Skill}};
    client_->LogEvent(Constants::Event_SetPlayerAppearance, attributes, [](const BackendReply& reply) {
        if (reply.HasErrors())
            engine::Log::Warning("Error Posting Apperance...");
        else
            engine::Log::Info("Apperance Posted Successfully...");
    });
}

void MyGSManager::SetPlayerInfo(const std::string& displayName, ResultDel del) {
    del = OrNothing(std::move(del));
    if (!client_) return del(std::string("{\"error\":\"offline\"}"));
    // Only the server's name is changed here; MyDisplayName keeps its value until GetPlayerInfo
    // reads the account again.
    client_->ChangeUserDetails(displayName, [del](const BackendReply& reply) {
        if (reply.HasErrors()) return del(reply.ErrorsText());
        del(std::nullopt);
    });
}

void MyGSManager::SetControlPrefsOnGS(const std::string& json) {
    if (!client_ || !IamLoggedOn) return;
    client_->LogEvent(Constants::Event_setmyprivatedata, {{Constants::EventAttribute_controls, json}},
                      [](const BackendReply& reply) {
                          if (reply.HasErrors())
                              engine::Log::Warning("Error Posting Controls...");
                          else
                              engine::Log::Info("Controls Posted Successfully...");
                      });
}

void MyGSManager::GetControlPrefsFromGS(ResultDel del) {
    if (!client_) return;
    if (!IamLoggedOn) {
        // There is one slot, so a second request before the login replaces the first, whose
        // callback is then never called.
        controlPrefsAskedEarly_ = std::move(del);
        return;
    }
    AskForControlPrefs(std::move(del));
}

// Uses client_ without a test: GetControlPrefsFromGS has checked it, and a request is only put
// aside for LoggedOn when a client exists.
void MyGSManager::AskForControlPrefs(ResultDel del) {
    client_->LogEvent(Constants::Event_getmyprivatedata, engine::Json::object(), [del](const BackendReply& reply) {
        if (reply.HasErrors()) return engine::Log::Warning("Getting Controls response has errors...");
        const engine::Json* script = reply.Object("scriptData");
        if (!script) return engine::Log::Warning("scrptdata is null");
        const auto controls = script->find(Constants::EventAttribute_controls);
        if (controls == script->end() || !controls->is_string())
            return engine::Log::Warning("scriptdata doesnt contain controls attrib");
        if (del) del(controls->get<std::string>());
    });
}

int MyGSManager::WhatsMyPeerID() {
    if (!Instance || !Instance->RTcomp) return 1;
    return Instance->RTcomp->PeerId().value_or(1);
}

int MyGSManager::WhatsMyTeamNum() {
    // The leading :: selects the free function; without it this method would call itself without
    // end.
    return ::WhatsMyTeamNum();
}

bool MyGSManager::AmILowestActivePeer() {
    if (!Instance || !Instance->RTcomp) return false;
    const std::vector<int> peers = Instance->RTcomp->ActivePeers();
    // min_element on an empty list returns the end, which must not be read. With peers 2 and 5,
    // only the device whose id is 2 gets true.
    if (peers.empty()) return false;
    return WhatsMyPeerID() == *std::min_element(peers.begin(), peers.end());
}

int MyGSManager::HowManyPlayersAreThere() {
    // With no session the count is 1, so EveryPlayerIsThere is false for a match of two.
    if (!Instance || !Instance->RTcomp) return 1;
    return static_cast<int>(Instance->RTcomp->ActivePeers().size());
}

void MyGSManager::EndInternetMatch() {
    engine::Log::Info("END INTERNET MATCH");
    // Cancelled first, so the round's wait does not go on to treat the missing players as news
    // about a match that is being ended.
    RoundWait.Cancel();
    if (RTcomp) RTcomp->Disconnect();
    RealTimeSessionInProgress = false;
    MatchInfo.reset();
    // Kept to the next frame: a match may end from inside one of the session's own callbacks.
    retiredSession_ = std::move(RTcomp);
}
