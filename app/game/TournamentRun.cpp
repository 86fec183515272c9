/*
 * Runs a headless game from a file of tournament details and can print what came of it as JSON.
 * RunHeadlessTournament installs the details and the optional server's client factory, begins the
 * game, loads the start scene and plays the frames. The report is gathered afterwards from the
 * state the run left behind.
 */
#include "app/game/TournamentRun.h"

#include <cstdio>

#include "app/game/GameStart.h"
#include "app/game/HeadlessStart.h"
#include "core/Constants.h"
#include "core/services/AIPersonalities.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "online/GamerJibeStartSceneManager.h"
#include "online/OnlineBackend.h"
#include "online/TournamentClient.h"

namespace {

engine::Json MatchReport() {
    const GameMaster* gm = GameMaster::Current();
    // Without a match the report holds a JSON null under "match".
    if (!gm || !gm->_Match) return nullptr;
    // Made an array explicitly, so a match without players gives [] and not null.
    engine::Json players = engine::Json::array();
    for (const auto& player : gm->_Match->Players) {
        engine::Json entry = {{"playerNum", player->PlayerNum}, {"ai", player->AI}};
        // The key is left out for a player without a personality.
        if (player->_AIPersonality) entry["personality"] = player->_AIPersonality->Name;
        players.push_back(std::move(entry));
    }
    return {{"matchType", static_cast<int>(gm->_Match->MatchType)}, {"players", std::move(players)}};
}

}  // namespace

void RegisterTournamentStartScene() {
    engine::SceneManager::Register(Constants::SceneName_GamerJibeStart,
                                   [] { GamerJibeStartSceneManager::CreateStartObject(); });
}

bool RunHeadlessTournament(const TournamentRun& run, std::string& error) {
    std::optional<TournamentMatchDetails> details = TournamentMatchDetails::FromFile(run.file, error);
    if (!details) return false;
    // Copied now because details is moved from on the next line, while the report needs the
    // purpose at the end.
    const int purpose = details->Purpose;
    TournamentClient::Installed = std::make_unique<TournamentDetailsFile>(std::move(*details));
    if (!run.server.empty()) GameStart::BackendClientFactory = OnlineBackend::Factory(run.server);
    HeadlessGame game(run.seed);
    if (!game.Begin(error)) return false;
    // The scene is loaded by name just below, so its builder has to be registered first.
    RegisterTournamentStartScene();
    game.World().LoadSceneNow(Constants::SceneName_GamerJibeStart);
    if (!game.Play(run.frames, error)) return false;
    if (run.report) {
        const engine::Json report = {{"tournament",
                                      {{"purpose", purpose},
                                       {"started", NameOf(GamerJibeStartSceneManager::Started)},
                                       {"scene", game.World().activeScene()},
                                       {"menu", static_cast<int>(FrontEndServices::WhichMenuToGoto)},
                                       {"match", MatchReport()}}}};
        std::printf("%s\n", engine::DumpJson(report).c_str());
    }
    return true;
}
