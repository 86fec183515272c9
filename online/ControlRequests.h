#pragma once
// The requests sent on a control channel and waiting for their replies: each gets an id, its
// reply goes to its handler once it has been read as the request's reply record, and a request
// that gets no reply within the time limit, or whose connection is lost, is answered with errors.
// Notifications go to the notification handler. Incoming text is bounded and checked as the
// protocol says; anything else is logged and dropped.

#include <functional>
#include <map>
#include <string>

#include "online/BackendTypes.h"
#include "protocol/Envelope.h"

class ControlRequests {
public:
    static constexpr double ReplyTimeLimit = 15.0;

    // The request to send for that message, with a new id; the handler is kept.
    template <class M>
    engine::Json Make(const M& message, std::function<void(const BackendReply&)> handler, double now) {
        const long long id = Track(CheckedAs<typename M::Reply>(std::move(handler)), now);
        return protocol::RequestJson(id, message);
    }
    // One received control message.
    void Received(std::string_view text, const std::function<void(const engine::Json&)>& notification);
    // Answers the requests older than the time limit with errors.
    void Expire(double now);
    // Answers every waiting request with that error.
    void FailAll(const std::string& why);
    // Forgets every waiting request unanswered (a new connection sends them again).
    void DropAll() { waiting_.clear(); }

private:
    using Handler = std::function<void(const BackendReply&)>;
    struct Pending {
        Handler Answer;
        double SentAt;
    };

    long long Track(Handler handler, double now);
    // A reply whose result is not a well-formed R reaches the handler as an error.
    template <class R>
    static Handler CheckedAs(Handler handler) {
        return [handler = std::move(handler)](const BackendReply& reply) {
            if (!handler) return;
            std::string why;
            if (!reply.HasErrors() && !protocol::Read<R>(reply.Data, why))
                return handler(BackendReply::Failed("a malformed reply: " + why));
            handler(reply);
        };
    }

    std::map<long long, Pending> waiting_;
    long long nextId_ = 1;
};
