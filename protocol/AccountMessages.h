/*
 * Each message is a plain struct whose Fields template ties members to their wire keys and bounds.
 * FieldWriter and FieldReader walk that same list, with Self deduced const for writing and mutable
 * for reading, so one change alters both directions. A request gives its op in Name and its result
 * type in Reply. Where LoggedIn is declared true, NeedsLogin reports that a login must come first.
 */
#pragma once
// The session and account requests with their results: the greeting, the three logins,
// registering a user name, logging out, account details and the display name.

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Fields.h"
#include "protocol/Names.h"

namespace protocol {

// What the server calls itself in its greeting.
inline constexpr std::string_view ServerName = "beamfield-server";

struct HelloReply {
    int Protocol = limits::ProtocolVersion;
    // An absent optional field leaves its member untouched, so a greeting read without "server"
    // still holds this default.
    std::optional<std::string> Server{ServerName};

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        // Count refuses negative versions here, while the request below takes the whole int range.
        v.Int("protocol", m.Protocol, rules::Count);
        v.Text("server", m.Server, rules::Name);
    }
    friend bool operator==(const HelloReply&, const HelloReply&) = default;
};

struct Hello {
    static constexpr std::string_view Name = "hello";
    using Reply = HelloReply;
    int Protocol = limits::ProtocolVersion;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        // With AnyInt a version of -5 still reads, so judging it is left to the code that handles
        // the request rather than to the field check.
        v.Int("protocol", m.Protocol, rules::AnyInt);
    }
    friend bool operator==(const Hello&, const Hello&) = default;
};

// The account a login reached. A login that starts a session also carries its token.
struct LoginReply {
    std::string UserId;
    std::string DisplayName;
    // When unset, the key is left out of the JSON altogether instead of being written as null.
    std::optional<std::string> SessionToken;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("userId", m.UserId, rules::Opaque);
        // ReportedName accepts an empty name and control characters, so an old account's name
        // cannot make the whole reply unreadable.
        v.Text("displayName", m.DisplayName, rules::ReportedName);
        v.Text("sessionToken", m.SessionToken, rules::Token);
    }
    friend bool operator==(const LoginReply&, const LoginReply&) = default;
};

struct DeviceLoginReply {
    std::string UserId;
    std::string DisplayName;
    // Both tokens are plain strings, so a reply lacking either one fails to read; LoginReply
    // tolerates a missing session token.
    std::string SessionToken;
    std::string DeviceToken;
    bool NewAccount = false;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("userId", m.UserId, rules::Opaque);
        v.Text("displayName", m.DisplayName, rules::ReportedName);
        v.Text("sessionToken", m.SessionToken, rules::Token);
        v.Text("deviceToken", m.DeviceToken, rules::Token);
        // Bool fields have no optional form: the key must be present, and the member's false
        // default does not stand in for it.
        v.Bool("newAccount", m.NewAccount);
    }
    friend bool operator==(const DeviceLoginReply&, const DeviceLoginReply&) = default;
};

// Without a device token, or with one the server does not know, a new account is made under the
// display name; with a known token the stored name stays.
struct DeviceLogin {
    static constexpr std::string_view Name = "deviceLogin";
    using Reply = DeviceLoginReply;
    std::optional<std::string> DisplayName;
    std::optional<std::string> DeviceToken;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        // Leaving the name out is accepted, but sending "" is refused, because the rule asks for
        // at least one byte.
        v.Text("displayName", m.DisplayName, rules::DisplayName);
        // A token with a non-hex character, such as "xyz", fails the whole request; it does not
        // count as an unknown token.
        v.Text("deviceToken", m.DeviceToken, rules::Token);
    }
    friend bool operator==(const DeviceLogin&, const DeviceLogin&) = default;
};

struct Login {
    static constexpr std::string_view Name = "login";
    using Reply = LoginReply;
    std::string UserName;
    std::string Password;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        // A name such as "a b" reads without fault here although Register would refuse its space,
        // so it can go on to the credential check.
        v.Text("userName", m.UserName, rules::LoginUserName);
        v.Text("password", m.Password, rules::LoginPassword);
    }
    friend bool operator==(const Login&, const Login&) = default;
};

struct SessionLogin {
    static constexpr std::string_view Name = "sessionLogin";
    using Reply = LoginReply;
    // Required, at least one hex digit; a null counts as missing.
    std::string SessionToken;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("sessionToken", m.SessionToken, rules::Token);
    }
    friend bool operator==(const SessionLogin&, const SessionLogin&) = default;
};

struct RegisterReply {
    std::string UserName;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("userName", m.UserName, rules::UserName);
    }
    friend bool operator==(const RegisterReply&, const RegisterReply&) = default;
};

// Gives the logged-in account a user name and password, once.
struct Register {
    static constexpr std::string_view Name = "register";
    // NeedsLogin looks for this member by name and takes its value; a request that does not
    // declare it counts as needing no login.
    static constexpr bool LoggedIn = true;
    using Reply = RegisterReply;
    std::string UserName;
    std::string Password;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("userName", m.UserName, rules::UserName);
        // The bounds count bytes, so a password character that takes two bytes in UTF-8 counts
        // twice towards the minimum and the maximum.
        v.Text("password", m.Password, rules::Password);
    }
    friend bool operator==(const Register&, const Register&) = default;
};

// The inherited Fields lists nothing, so RequestJson with id 7 gives only {"id": 7, "op":
// "logout"}. There is no LoggedIn here, so NeedsLogin is false for it.
struct Logout : Empty {
    static constexpr std::string_view Name = "logout";
    using Reply = Empty;
};

using names::AppearanceKey;

struct AccountDetailsReply {
    std::string UserId;
    std::string DisplayName;
    // Unset means the key is not sent; when it is sent, it must meet the same rule that
    // registering applies.
    std::optional<std::string> UserName;
    Json ScriptData = Json::object();

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("userId", m.UserId, rules::Opaque);
        v.Text("displayName", m.DisplayName, rules::ReportedName);
        v.Text("userName", m.UserName, rules::UserName);
        // The empty braces take ObjectRule's default limit, ControlMessageBytes. A value that is
        // not an object is written as {}, and an absent or null one reads as {}.
        v.Object("scriptData", m.ScriptData, {});
    }
    friend bool operator==(const AccountDetailsReply&, const AccountDetailsReply&) = default;
};

// The request has no field naming an account, so it can only concern the one that is logged in.
struct AccountDetails : Empty {
    static constexpr std::string_view Name = "accountDetails";
    static constexpr bool LoggedIn = true;
    using Reply = AccountDetailsReply;
};

struct ChangeUserDetailsReply {
    std::string DisplayName;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        // This uses the strict rule, not ReportedName, so a reply with an empty name or a control
        // character fails to read.
        v.Text("displayName", m.DisplayName, rules::DisplayName);
    }
    friend bool operator==(const ChangeUserDetailsReply&, const ChangeUserDetailsReply&) = default;
};

struct ChangeUserDetails {
    static constexpr std::string_view Name = "changeUserDetails";
    static constexpr bool LoggedIn = true;
    using Reply = ChangeUserDetailsReply;
    // Unlike the optional name in DeviceLogin, this one must be present.
    std::string DisplayName;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("displayName", m.DisplayName, rules::DisplayName);
    }
    friend bool operator==(const ChangeUserDetails&, const ChangeUserDetails&) = default;
};

}  // namespace protocol
