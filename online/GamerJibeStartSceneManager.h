#pragma once
// The start of a run a tournament service asked for: once the service's client has the match
// details, the local player's tournament name becomes the name of the device login, and after the
// login (or, for what needs no backend, at most waitForGSLoginTime seconds later) the game starts
// what the details' purpose asks for. Details without a local player start the game as usual.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class GamerJibeHostMatch;
class GamerJibeJoinMatch;

// What a tournament start began, for the run's report and the tests.
enum class TournamentStart { Nothing, Menus, CasualMatch, BotMatch, Tutorial, Rematch, Settings, HostLobby, JoinLobby };
const char* NameOf(TournamentStart start);

class GamerJibeStartSceneManager : public engine::Component {
public:
    inline static engine::Handle<GamerJibeStartSceneManager> Instance;
    static constexpr float waitForGSLoginTime = 6.0f;
    static constexpr float PurposeDelay = 2.0f;

    engine::Handle<GamerJibeJoinMatch> Join;
    engine::Handle<GamerJibeHostMatch> Host;

    inline static TournamentStart Started = TournamentStart::Nothing;

    // The start scene's object: the manager with the tournament's host and join.
    static GamerJibeStartSceneManager* CreateStartObject();

    void GotMatchDetails();
    void LoadAsNormal();
    void BeginMatch();
    void CasualMatch();
    void Rematch();
    void HostLobby();
    void JoinLobby();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForBackendToLogin();
    engine::Routine BotMatch();
    engine::Routine Tutorial();
    engine::Routine Settings();
};
