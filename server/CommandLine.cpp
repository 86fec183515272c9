/*
 * Turns the argument list into a ServerCommandLine in one pass from left to right, over the
 * defaults its members start with. Numeric flags go through one parser that checks the range, and
 * the first problem ends the parse with a message for the user. Checks that depend on several
 * flags run after the loop, because flags may come in any order. A flag given twice keeps its last
 * value, except that each --set-property adds an entry.
 */
#include "server/CommandLine.h"

#include <charconv>

#include "server/Json.h"
#include "server/store/Properties.h"

namespace server {
namespace {

// The whole text has to be a number: "80x" fails because parsing stops before the end, and empty
// text fails outright. Both bounds are allowed values. Exponents are accepted, so "1e3" reads as
// 1000.
std::optional<double> Number(const std::string& text, double min, double max) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace

// The defaults named here are plain text, so a change to one in the option structs has to be
// repeated by hand, such as the 7777 after --port.
std::string ServerUsage() {
    return "usage: beamfield-server [flags]\n"
           "  --port N                  UDP port to listen on (default 7777; 0 picks a free one)\n"
           "  --bind ADDR               address to listen on (default 0.0.0.0)\n"
           "  --db PATH|URL             the store: an SQLite file (default server.db; created when missing)\n"
           "                            or a PostgreSQL connection string (postgresql://...)\n"
           "  --init-store              set up a new store in an existing SQLite file that holds none\n"
           "  --db-connections N        connections kept open to PostgreSQL (default 4)\n"
           "  --role all|front|relay    all (default): the whole backend; front: log-ins, storage and\n"
           "                            matchmaking; relay: relays matches only (both need PostgreSQL)\n"
           "  --relay-capacity N        matches a relay takes (default 1000)\n"
           "  --public-host HOST        host named in match-found messages (default: the one clients used;\n"
           "                            a relay registers it, else its --bind address)\n"
           "  --matchmaking-timeout S   seconds before a search ends with match-not-found (default 30)\n"
           "  --pending-timeout S       seconds a hosted pending match stays listed (default 600)\n"
           "  --hash-workers N          threads that hash passwords (default: a few, by the machine)\n"
           "  --logins-per-address N    logins one address may make per 10 s (default 10)\n"
           "  --connections-per-address N  connections one address may hold (default 64); raise both\n"
           "                            where many players share one address\n"
           "  --set-property NAME JSON  store an operator property (currentgameversion, newsfeed,\n"
           "                            featurelist) as a JSON object, then exit\n"
           "  --help                    show this text\n";
}

// The program name must not be in args, since the first entry is already read as a flag. --help
// does not end the parse, so a bad flag after it still fails.
std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args, std::string& error) {
    ServerCommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Looks ahead without moving i, and gives null past the end; i advances only once a value
        // has been used.
        auto value = [&](std::size_t ahead = 1) -> const std::string* {
            if (i + ahead >= args.size()) return nullptr;
            return &args[i + ahead];
        };
        auto fail = [&](const std::string& why) -> std::optional<ServerCommandLine> {
            error = flag + ": " + why;
            return std::nullopt;
        };
        if (flag == "--help" || flag == "-h") {
            line.Help = true;
            continue;
        }
        if (flag == "--init-store") {
            line.Store.InitializeExisting = true;
            continue;
        }
        const std::string* next = value();
        // The flags left all take a value, so it is fetched before the name is matched. An unknown
        // flag therefore reports a missing value when it comes last and "unknown flag" otherwise.
        if (!next) return fail(flag.rfind("--", 0) == 0 ? "needs a value" : "unknown argument");
        if (flag == "--port") {
            auto port = Number(*next, 0, 65535);
            // The cast drops a fraction, so 7777.5 is refused for differing from 7777. The counts
            // below use the same test.
            if (!port || *port != static_cast<int>(*port)) return fail("needs a port number 0-65535");
            line.Port = static_cast<int>(*port);
        } else if (flag == "--bind") {
            line.Bind = *next;
        } else if (flag == "--db") {
            line.Store.Database = *next;
        } else if (flag == "--db-connections") {
            auto connections = Number(*next, 1, 64);
            if (!connections || *connections != static_cast<int>(*connections)) return fail("needs a count 1-64");
            line.Store.Connections = static_cast<int>(*connections);
        } else if (flag == "--role") {
            if (*next == "all") {
                line.Backend.Role = ServerRole::All;
            } else if (*next == "front") {
                line.Backend.Role = ServerRole::Front;
            } else if (*next == "relay") {
                line.Backend.Role = ServerRole::Relay;
            } else {
                return fail("needs all, front or relay");
            }
        } else if (flag == "--relay-capacity") {
            auto matches = Number(*next, 1, 100000);
            if (!matches || *matches != static_cast<int>(*matches)) return fail("needs a count 1-100000");
            line.Backend.RelayCapacity = static_cast<int>(*matches);
        } else if (flag == "--public-host") {
            line.Backend.PublicHost = *next;
        } else if (flag == "--matchmaking-timeout" || flag == "--pending-timeout") {
            // Fractions are allowed here, so 0.5 is a valid timeout. The conditional below picks
            // the field that is assigned.
            auto seconds = Number(*next, 0.1, 86400);
            if (!seconds) return fail("needs seconds between 0.1 and 86400");
            (flag == "--pending-timeout" ? line.Backend.PendingTimeoutSeconds : line.Backend.MatchmakingTimeoutSeconds) = *seconds;
        } else if (flag == "--hash-workers") {
            auto workers = Number(*next, 1, 64);
            if (!workers || *workers != static_cast<int>(*workers)) return fail("needs a whole number 1-64");
            line.Backend.HashWorkers = static_cast<int>(*workers);
        } else if (flag == "--logins-per-address" || flag == "--connections-per-address") {
            auto count = Number(*next, 1, 1'000'000);
            if (!count || *count != static_cast<int>(*count)) return fail("needs a whole number 1-1000000");
            (flag == "--logins-per-address" ? line.Backend.LoginsPerAddress : line.Backend.ConnectionsPerAddress) =
                static_cast<int>(*count);
        } else if (flag == "--set-property") {
            const std::string* json = value(2);
            if (!json) return fail("needs a name and a JSON object");
            // Exceptions are off, so malformed text becomes a discarded value that goes on to
            // PropertyValueProblem.
            Json parsed = Json::parse(*json, nullptr, false);
            if (std::string problem = PropertyValueProblem(*next, parsed); !problem.empty()) return fail(problem);
            line.SetProperties.emplace_back(*next, DumpJson(parsed));
            // Two values were used, so i moves twice: with the flag at 0, the name at 1 and the
            // JSON at 2, i is 2 after the shared step below and the loop goes on at 3.
            ++i;
        } else {
            return fail("unknown flag");
        }
        ++i;
    }
    // Match-found messages carry Backend.Port, so it has to follow --port.
    line.Backend.Port = line.Port;
    // Skipped when properties are to be stored, since that run exits without serving a role.
    if (line.Backend.Role != ServerRole::All && line.SetProperties.empty()) {
        if (!IsDatabaseServer(line.Store.Database)) {
            error = "--role front and relay share their state through PostgreSQL: give --db postgresql://...";
            return std::nullopt;
        }
        // Fronts send players to a relay at the address it registered.
        if (line.Backend.Role == ServerRole::Relay && line.Backend.PublicHost.empty()) {
            // The wildcard says where to listen and is no address a player can connect to, so it
            // cannot stand in for the public host; a specific bind address can.
            if (line.Bind == "0.0.0.0") {
                error = "--role relay needs --public-host (the address players reach it at) or a --bind address";
                return std::nullopt;
            }
            line.Backend.PublicHost = line.Bind;
        }
    }
    return line;
}

}  // namespace server
