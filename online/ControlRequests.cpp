/*
 * Matches replies to requests by id. A handler is stored by Track and leaves waiting_ before it is
 * called, whether by a reply, by a timeout or by FailAll, so it is called at most once. That order
 * also lets a handler send new requests or clear the map from inside its call.
 */
#include "online/ControlRequests.h"

#include <vector>

#include "engine/Log.h"

long long ControlRequests::Track(Handler handler, double now) {
    const long long id = nextId_++;
    waiting_[id] = {std::move(handler), now};
    return id;
}

void ControlRequests::Received(std::string_view text, const std::function<void(const engine::Json&)>& notification) {
    std::string why;
    const std::optional<engine::Json> message = protocol::ParseMessage(text, &why);
    if (!message) return engine::Log::Warning("A backend message was dropped: " + why);
    const std::optional<protocol::Incoming> incoming = protocol::ReadIncoming(*message, why);
    if (!incoming) return engine::Log::Warning("A backend message was dropped: " + why);
    if (incoming->Notify) {
        if (notification) notification(*message);
        return;
    }
    const auto found = waiting_.find(incoming->Id);
    if (found == waiting_.end()) return;  // answered already (timed out)
    // Moved out and erased first, since the handler may change waiting_ and make the iterator
    // invalid.
    Handler handler = std::move(found->second.Answer);
    waiting_.erase(found);
    BackendReply reply;
    // A server error takes precedence over a malformed result, and only a reply with neither
    // carries data.
    if (incoming->Error) reply.Errors = *incoming->Error;
    else if (!incoming->Malformed.empty()) reply = BackendReply::Failed(incoming->Malformed);
    else reply.Data = incoming->Ok;
    if (handler) handler(reply);
}

void ControlRequests::Expire(double now) {
    std::vector<Handler> late;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        // A request sent at 100.0 is still kept at 114.9 and expires at 115.0.
        if (now - it->second.SentAt < ReplyTimeLimit) {
            ++it;
            continue;
        }
        late.push_back(std::move(it->second.Answer));
        it = waiting_.erase(it);
    }
    // Called after the loop, so that no handler can disturb the iteration.
    for (auto& handler : late)
        if (handler) handler(BackendReply::Failed("no answer in time"));
}

void ControlRequests::FailAll(const std::string& why) {
    std::map<long long, Pending> all = std::move(waiting_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly. Requests that the
    // handlers make below land in this map and are not failed with the old ones.
    waiting_.clear();
    for (auto& [id, waiting] : all)
        if (waiting.Answer) waiting.Answer(BackendReply::Failed(why));
}
