/*
 * Turns error codes into their wire names and sorts incoming control messages by their outer keys.
 * The server side takes just the id and op, and the client side tells notifications, errors and
 * results apart; neither checks the inner fields, which are left to the record readers. No value
 * comes back, with the reason in why, when there is no usable id or notification name.
 */
#include "protocol/Envelope.h"

#include <array>

namespace protocol {
namespace {

// The array's size follows from this list, so a code left out still compiles and is merely missing
// from AllErrorCodes. A new code needs an entry here and a case in NameOf.
constexpr std::array AllCodes = {ErrorCode::BadRequest,       ErrorCode::UnknownOp,   ErrorCode::NotLoggedIn,
                                 ErrorCode::BadCredentials,   ErrorCode::RateLimited, ErrorCode::Busy,
                                 ErrorCode::UnsupportedVersion, ErrorCode::NameTaken, ErrorCode::NotFound,
                                 ErrorCode::Forbidden,        ErrorCode::UnknownShortCode, ErrorCode::Internal};

}  // namespace

std::string_view NameOf(ErrorCode code) {
    switch (code) {
    case ErrorCode::BadRequest: return "badRequest";
    case ErrorCode::UnknownOp: return "unknownOp";
    case ErrorCode::NotLoggedIn: return "notLoggedIn";
    case ErrorCode::BadCredentials: return "badCredentials";
    case ErrorCode::RateLimited: return "rateLimited";
    case ErrorCode::Busy: return "busy";
    case ErrorCode::UnsupportedVersion: return "unsupportedVersion";
    case ErrorCode::NameTaken: return "nameTaken";
    case ErrorCode::NotFound: return "notFound";
    case ErrorCode::Forbidden: return "forbidden";
    case ErrorCode::UnknownShortCode: return "unknownShortCode";
    case ErrorCode::Internal: return "internal";
    }
    // Reached only by a value that matches no case, such as an integer cast to ErrorCode.
    return "internal";
}

std::span<const ErrorCode> AllErrorCodes() { return AllCodes; }

Json ErrorJson(std::int64_t id, const ErrorBody& error) { return Json{{"id", id}, {"error", Write(error)}}; }

std::optional<RequestHead> ReadRequestHead(const Json& message, std::string& why) {
    auto id = message.find("id");
    // The tests run in order, so a missing id is never dereferenced. 0 is accepted; -1, 1.0, "1"
    // and anything above INT64_MAX are refused.
    if (id == message.end() || !id->is_number_integer() || (id->is_number_unsigned() && id->get<std::uint64_t>() > INT64_MAX) ||
        id->get<std::int64_t>() < 0) {
        why = "request without a valid id";
        return std::nullopt;
    }
    RequestHead head{id->get<std::int64_t>(), ""};
    auto op = message.find("op");
    // A bad op does not fail the read: the head is still returned with its id, so a refusal can
    // echo it.
    if (op != message.end() && op->is_string()) head.Op = op->get<std::string>();
    return head;
}

std::optional<Incoming> ReadIncoming(const Json& message, std::string& why) {
    Incoming incoming;
    // Checked first, so a message with both "notify" and "id" is a notification and its id is
    // ignored.
    if (auto notify = message.find("notify"); notify != message.end()) {
        if (!notify->is_string()) {
            why = "a notification without a name";
            return std::nullopt;
        }
        incoming.Notify = notify->get<std::string>();
        return incoming;
    }
    auto id = message.find("id");
    if (id == message.end() || !id->is_number_integer()) {
        why = "a reply without an id";
        return std::nullopt;
    }
    incoming.Id = id->get<std::int64_t>();
    // An error wins over "ok" when a reply has both.
    if (auto error = message.find("error"); error != message.end()) {
        incoming.Error = error->is_object() ? *error : Json{{"code", NameOf(ErrorCode::Internal)}};
        return incoming;
    }
    auto ok = message.find("ok");
    if (ok == message.end() || !ok->is_object()) {
        // Still returned as a value, so the caller has the id to match this broken reply to its
        // request.
        incoming.Malformed = "the reply holds neither ok nor error";
        return incoming;
    }
    incoming.Ok = *ok;
    return incoming;
}

}  // namespace protocol
