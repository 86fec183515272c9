/*
 * Keeps one set of match details and one handler: a text that cannot be read changes nothing, a
 * readable one replaces the details before the handler runs.
 */
#include "online/TournamentClient.h"

void TournamentDetailsFile::OnMatchDetails(std::function<void()> handler) {
    handler_ = std::move(handler);
    if (details_ && handler_) handler_();
}

bool TournamentDetailsFile::ReceiveDetailsJson(std::string_view json, std::string& error) {
    std::optional<TournamentMatchDetails> read = TournamentMatchDetails::FromJsonText(json, error);
    if (!read) return false;
    details_ = std::move(read);
    if (handler_) handler_();
    return true;
}
