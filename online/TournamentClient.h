#pragma once
// What the game needs of a tournament service's client: the match details it received, a call
// when new details arrive, an entry that takes details as JSON text (as the service sends them),
// and the notice that gameplay starts. Results are not reported to the service.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/TournamentMatchDetails.h"

class TournamentClient {
public:
    virtual ~TournamentClient() = default;

    virtual const std::optional<TournamentMatchDetails>& MatchDetails() const = 0;
    // Called for every details received from now on (at once for details already held).
    virtual void OnMatchDetails(std::function<void()> handler) = 0;
    // False, with the reason, when the text cannot be read; the details held stay.
    virtual bool ReceiveDetailsJson(std::string_view json, std::string& error) = 0;
    virtual void GameplayStarts() = 0;

    // The client of this run; none outside a tournament.
    inline static std::unique_ptr<TournamentClient> Installed;
};

// The client of a run started with --tournament FILE: the details are those of the file.
class TournamentDetailsFile : public TournamentClient {
public:
    explicit TournamentDetailsFile(TournamentMatchDetails details) : details_(std::move(details)) {}

    const std::optional<TournamentMatchDetails>& MatchDetails() const override { return details_; }
    void OnMatchDetails(std::function<void()> handler) override;
    bool ReceiveDetailsJson(std::string_view json, std::string& error) override;
    void GameplayStarts() override { gameplayStarted_ = true; }
    bool GameplayStarted() const { return gameplayStarted_; }

private:
    std::optional<TournamentMatchDetails> details_;
    std::function<void()> handler_;
    bool gameplayStarted_ = false;
};
