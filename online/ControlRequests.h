#pragma once
// The requests sent on a control channel and waiting for their replies: each gets an id, its
// reply ({"id", "ok"} or {"id", "error"}) goes to its handler, and a request that gets no reply
// within the time limit, or whose connection is lost, is answered with errors. Notifications
// ({"notify"}) go to the notification handler. Incoming text is parsed with the engine's JSON
// reader and bounded; anything else is logged and dropped.

#include <functional>
#include <map>
#include <string>

#include "online/BackendTypes.h"

class ControlRequests {
public:
    static constexpr double ReplyTimeLimit = 15.0;
    static constexpr std::size_t MaxMessageBytes = 262144;

    // The request object to send for that op and fields, with a new id; the handler is kept.
    engine::Json Make(const std::string& op, engine::Json fields, std::function<void(const BackendReply&)> handler,
                      double now);
    // One received control message.
    void Received(std::string_view text, const std::function<void(const engine::Json&)>& notification);
    // Answers the requests older than the time limit with errors.
    void Expire(double now);
    // Answers every waiting request with that error.
    void FailAll(const std::string& why);

private:
    struct Pending {
        std::function<void(const BackendReply&)> Handler;
        double SentAt;
    };
    std::map<long long, Pending> waiting_;
    long long nextId_ = 1;
};
