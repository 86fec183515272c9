#include "online/ControlRequests.h"

#include <vector>

#include "engine/Log.h"

engine::Json ControlRequests::Make(const std::string& op, engine::Json fields,
                                   std::function<void(const BackendReply&)> handler, double now) {
    engine::Json request = engine::Json::object();
    const long long id = nextId_++;
    request["id"] = id;
    request["op"] = op;
    if (fields.is_object())
        for (auto& [key, value] : fields.items()) request[key] = value;
    waiting_[id] = {std::move(handler), now};
    return request;
}

void ControlRequests::Received(std::string_view text, const std::function<void(const engine::Json&)>& notification) {
    if (text.size() > MaxMessageBytes) return engine::Log::Warning("A backend message over the size limit was dropped");
    const std::optional<engine::Json> message = engine::ParseJson(text, "backend message");
    if (!message || !message->is_object()) return engine::Log::Warning("A backend message that is no object was dropped");
    if (message->contains("notify")) {
        if ((*message)["notify"].is_string() && notification) notification(*message);
        return;
    }
    const auto id = message->find("id");
    if (id == message->end() || !id->is_number_integer()) return engine::Log::Warning("A backend reply without an id was dropped");
    const auto found = waiting_.find(id->get<long long>());
    if (found == waiting_.end()) return;  // answered already (timed out)
    std::function<void(const BackendReply&)> handler = std::move(found->second.Handler);
    waiting_.erase(found);
    BackendReply reply;
    if (const auto error = message->find("error"); error != message->end()) {
        reply.Errors = error->is_object() ? *error : engine::Json::object({{"code", "internal"}});
    } else if (const auto ok = message->find("ok"); ok != message->end() && ok->is_object()) {
        reply.Data = *ok;
    } else {
        reply = BackendReply::Failed("the reply holds neither ok nor error");
    }
    if (handler) handler(reply);
}

void ControlRequests::Expire(double now) {
    std::vector<std::function<void(const BackendReply&)>> late;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (now - it->second.SentAt < ReplyTimeLimit) {
            ++it;
            continue;
        }
        late.push_back(std::move(it->second.Handler));
        it = waiting_.erase(it);
    }
    for (auto& handler : late)
        if (handler) handler(BackendReply::Failed("no answer in time"));
}

void ControlRequests::FailAll(const std::string& why) {
    std::map<long long, Pending> all = std::move(waiting_);
    waiting_.clear();
    for (auto& [id, waiting] : all)
        if (waiting.Handler) waiting.Handler(BackendReply::Failed(why));
}
