#pragma once
// How control messages are wrapped. A request is {"id": N, "op": NAME, ...fields}, with N a
// non-negative integer the client chooses; its one reply echoes the id with "ok" (the result's
// fields) or "error" ({"code", "message"}); a notification is {"notify": NAME, ...fields} and has
// no id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Fields.h"
#include "protocol/Json.h"

namespace protocol {

enum class ErrorCode {
    BadRequest,        // malformed, missing or out-of-range field
    UnknownOp,
    NotLoggedIn,
    BadCredentials,
    RateLimited,
    Busy,  // the server cannot take it now; try again shortly
    UnsupportedVersion,
    NameTaken,
    NotFound,
    Forbidden,         // the record belongs to another account or host
    UnknownShortCode,
    Internal,
};

std::string_view NameOf(ErrorCode code);
// Every code, for the documentation check and the client.
std::span<const ErrorCode> AllErrorCodes();

struct ErrorBody {
    std::string Code;
    std::string Message;
    // The server's protocol version, in an unsupportedVersion refusal.
    std::optional<int> Protocol;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("code", m.Code, rules::Name);
        v.Text("message", m.Message, rules::MessageText);
        v.Int("protocol", m.Protocol, rules::Count);
    }
    friend bool operator==(const ErrorBody&, const ErrorBody&) = default;
};

// Requests are records with `Name` (the op) and `Reply` (the result record); notifications are
// records with `Name`.
template <class M>
Json RequestJson(std::int64_t id, const M& message) {
    Json out{{"id", id}, {"op", M::Name}};
    out.update(Write(message));
    return out;
}

template <class R>
Json OkJson(std::int64_t id, const R& result) {
    return Json{{"id", id}, {"ok", Write(result)}};
}

Json ErrorJson(std::int64_t id, const ErrorBody& error);

template <class N>
Json NotificationJson(const N& notification) {
    Json out{{"notify", N::Name}};
    out.update(Write(notification));
    return out;
}

// A request as the server reads it: no value (and the reason) without a valid id; an op that is
// not a string reads as an empty op.
struct RequestHead {
    std::int64_t Id = 0;
    std::string Op;
};
std::optional<RequestHead> ReadRequestHead(const Json& message, std::string& why);

// A reply or notification as the client reads it.
struct Incoming {
    std::optional<std::string> Notify;  // a notification's name
    std::int64_t Id = 0;                // a reply's id
    // The error object as it came (the game shows it); {"code": "internal"} when it is no object.
    std::optional<Json> Error;
    Json Ok = Json::object();
    // Why a reply with an id holds neither a result nor an error.
    std::string Malformed;
};
std::optional<Incoming> ReadIncoming(const Json& message, std::string& why);

}  // namespace protocol
