#include "app/game/HeadlessOnline.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/game/GameStart.h"
#include "app/game/HeadlessReport.h"
#include "app/game/HeadlessStart.h"
#include "app/game/PacedFrames.h"
#include "app/game/ScriptFile.h"
#include "core/Constants.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"
#include "match/GameMaster.h"
#include "online/AgreementWait.h"
#include "online/MyGSManager.h"
#include "online/OnlineBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

// Asks for a match the way the mode says, again after every not-found.
class MatchFinder {
public:
    explicit MatchFinder(std::string mode) : mode_(std::move(mode)) {}

    void Poll(MyGSManager& gsm) {
        if (Clock::now() < nextTry_) return;
        nextTry_ = Clock::now() + std::chrono::hours(1);  // until an answer says otherwise
        const auto again = [this] { nextTry_ = Clock::now() + std::chrono::seconds(1); };
        if (mode_ == "automatch") return gsm.FindPlayers(Constants::GSMatchShortCode_Automatch1v1, nullptr, again);
        if (mode_ == "host")
            return gsm.HostOrFindCustomMatch(true, nullptr, again, Constants::GSMatchShortCode_customonevone, false,
                                             std::nullopt, std::nullopt);
        // Joining: wait under the code, then list and join the first pending match.
        if (!waiting_) {
            gsm.FindCustomMatch(nullptr, [this] { waiting_ = false; }, Constants::GSMatchShortCode_customonevone, false);
            waiting_ = true;
        }
        MyGSManager* manager = &gsm;
        gsm.ListCustomMatches(
            [this, manager](const PendingMatch& match) {
                if (joined_) return;
                joined_ = true;
                manager->JoinCustomMatch(match, [this] { joined_ = false; });
            },
            Constants::GSMatchShortCode_customonevone);
        nextTry_ = Clock::now() + std::chrono::seconds(1);
    }

private:
    std::string mode_;
    Clock::time_point nextTry_ = Clock::now();
    bool waiting_ = false, joined_ = false;
};

// The two devices stop their match clocks, so that neither decides anything more, and compare what
// each then holds, through the same wait that holds the win/lose screen back. A player who dropped
// out lost the match by default here but not on its own device, and a result only one side applied
// would make the two report different matches: both are a failed link, never a result.
bool AgreeOnTheEnd(MyGSManager& gsm, PacedFrames& frames, const OnlineRun& run, std::string& error) {
    engine::Time::timeScale = 0;
    gsm.Agreement.EndRun();
    std::optional<std::optional<std::string>> verdict;
    AgreementWait wait;
    // Seconds of the fixed clock that pass in the run's wait at its pace.
    wait.Start(AgreementWait::On::Run, run.waitSeconds * run.pace,
               [&verdict](const std::optional<std::string>& failure) { verdict = failure; });
    frames.Until(
        [&] {
            // The end of a round sets the clock going again.
            engine::Time::timeScale = 0;
            wait.Poll(gsm.Agreement, gsm.EveryPlayerIsThere());
            return verdict.has_value();
        },
        run.waitSeconds);
    if (verdict && !*verdict) return true;
    error = verdict ? **verdict : AgreementWait::LinkFailed;
    return false;
}

}  // namespace

bool IsOnlineMode(const std::string& mode) {
    return mode == "automatch" || mode == "host" || mode == "join";
}

bool RunHeadlessOnline(const OnlineRun& run, std::string& error) {
    std::optional<InputScript> script = ReadScriptFile(run.script, error);
    if (!script) return false;
    HeadlessGame game(run.seed);
    GameStart::BackendClientFactory = OnlineBackend::Factory(run.server.empty() ? std::nullopt : std::optional(run.server));
    GameMaster* gm = game.Begin(error);
    PacedFrames frames(game.World(), run.pace);
    frames.Run();
    MyGSManager* gsm = MyGSManager::Instance.get();
    if (!gm || !gsm) {
        error = "the game has no backend manager";
        return false;
    }
    if (!frames.Until([gsm] { return gsm->IamLoggedOn; }, run.waitSeconds)) {
        error = "no login at the backend server";
        return false;
    }
    MatchFinder finder(run.mode);
    const bool ready = frames.Until(
        [&] {
            finder.Poll(*gsm);
            return gsm->RealTimeSessionInProgress && ArenaRefs::Instance;
        },
        run.waitSeconds);
    if (!ready) {
        // A match that was found but never began lost its link to the relay or the other player.
        error = gsm->MatchInfo || gsm->FailedSessions > 0 ? "the link to the online match failed"
                                                          : "no online match was found";
        gsm->EndInternetMatch();
        return false;
    }
    const int me = MyGSManager::WhatsMyPeerID();
    const std::string matchId = gsm->MatchInfo ? gsm->MatchInfo->MatchId : "";
    script->KeepOnly(me);
    for (int frame = 1; frame < run.frames; ++frame) {
        script->RunDue(frame);
        frames.Run();
    }
    if (ArenaSetUpFailedDuringRun(error)) {
        gsm->EndInternetMatch();
        return false;
    }
    if (!AgreeOnTheEnd(*gsm, frames, run, error)) {
        gsm->EndInternetMatch();
        return false;
    }
    engine::Json report = PlayedArenaReport();
    report["online"] = {{"peerId", me}, {"matchId", matchId}};
    std::printf("%s\n", engine::DumpJson(report).c_str());
    std::fflush(stdout);
    // The other device may still be counting its frames: it must not see this one leave first.
    frames.Until([] { return false; }, run.lingerSeconds);
    gsm->EndInternetMatch();
    return true;
}
