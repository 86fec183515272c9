// Every control message written and read back, the bounds reading holds them to, and the
// protocol section of docs/server.md checked against the messages the library defines.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "protocol/Messages.h"

namespace {

using protocol::Json;

// Fills every field of a record with a value its rules allow: the smallest or the largest.
class SampleFiller {
public:
    // The flag decides for all fields at once, so a record is filled at its lower bounds or at its
    // upper bounds, never mixed.
    explicit SampleFiller(bool largest) : largest_(largest) {}

    // The smallest text is still one character long when the rule's minimum is 0, so a sample
    // never holds an empty string. With Min 3 it is "aaa".
    void Text(std::string_view, std::string& value, const protocol::TextRule& rule) {
        // 'a' passes every character rule, hex included.
        value.assign(largest_ ? rule.Max : std::max<std::size_t>(rule.Min, 1), 'a');
    }
    // emplace gives the optional a value, which the plain overload then fills. Optional fields are
    // therefore present in both samples.
    void Text(std::string_view key, std::optional<std::string>& value, const protocol::TextRule& rule) {
        Text(key, value.emplace(), rule);
    }
    // The bounds of the rule are cast down to int, so they have to fit in one.
    void Int(std::string_view, int& value, const protocol::IntRule& rule) {
        value = static_cast<int>(largest_ ? rule.Max : rule.Min);
    }
    void Int(std::string_view key, std::optional<int>& value, const protocol::IntRule& rule) {
        Int(key, value.emplace(), rule);
    }
    void Bool(std::string_view, bool& value) { value = largest_; }
    // The same small object for both samples. It does not come near the size limit of the rule,
    // which the bounds test further down covers with match data that is too large.
    void Object(std::string_view, Json& value, const protocol::ObjectRule&) { value = Json{{"paletteindex", 3}}; }
    // The smallest list has one entry, not none, so that the entry's own lower bound is tried as
    // well.
    void Ints(std::string_view, std::vector<int>& values, const protocol::IntRule& rule, std::size_t maxCount) {
        values.assign(largest_ ? maxCount : 1, static_cast<int>(largest_ ? rule.Max : rule.Min));
    }
    template <class R>
    void List(std::string_view, std::vector<R>& values, std::size_t maxCount) {
        // One sample record is made and copied into every place, so a largest list holds maxCount
        // equal records, each filled to its own limits.
        values.assign(largest_ ? maxCount : 1, Sample<R>(largest_));
    }
    template <class R>
    void Nested(std::string_view, R& value) {
        value = Sample<R>(largest_);
    }

    // Hands a filler to R::Fields, which calls back the member that fits each field. A record
    // inside a record comes back here through List or Nested with the same flag, so the nesting is
    // filled all the way down.
    template <class R>
    static R Sample(bool largest) {
        R record;
        SampleFiller filler(largest);
        R::Fields(filler, record);
        return record;
    }

private:
    bool largest_;
};

// Writes both samples of a record, reads them back and compares. A failed ASSERT leaves only this
// function, so the calling test carries on with its next type.
template <class R>
void ExpectRoundTrip(const char* kind) {
    for (bool largest : {false, true}) {
        const R sent = SampleFiller::Sample<R>(largest);
        std::string why;
        // The record goes through actual text, not just a Json value, so that escaping and number
        // formatting are part of the test.
        const std::optional<R> back = protocol::Read<R>(Json::parse(protocol::DumpJson(protocol::Write(sent))), why);
        ASSERT_TRUE(back) << kind << ": " << why;
        EXPECT_TRUE(*back == sent) << kind << (largest ? " (largest)" : " (smallest)");
    }
}

TEST(Messages, EveryRequestReplyNotificationEventAndPropertyComesBackAsWritten) {
    // Runs the lambda once for each type in the list, so a message added to the list is tested
    // without a change here. Name.data() is passed on as a C string, which requires each Name to
    // be null-terminated, as a string literal is.
    protocol::ForEachType(protocol::Requests{}, []<class M>() {
        ExpectRoundTrip<M>(M::Name.data());
        ExpectRoundTrip<typename M::Reply>(M::Name.data());
        // In its envelope, as a server reads it.
        const Json request = Json::parse(protocol::DumpJson(protocol::RequestJson(41, SampleFiller::Sample<M>(true))));
        std::string why;
        // The id and op are read first and the fields of the message afterwards, from the same
        // object. Reading M therefore has to pass over the envelope's own keys.
        const auto head = protocol::ReadRequestHead(request, why);
        ASSERT_TRUE(head) << why;
        EXPECT_EQ(head->Id, 41);
        EXPECT_EQ(head->Op, M::Name);
        EXPECT_TRUE(protocol::Read<M>(request, why) == SampleFiller::Sample<M>(true)) << M::Name << ": " << why;
    });
    protocol::ForEachType(protocol::Notifications{}, []<class N>() {
        ExpectRoundTrip<N>(N::Name.data());
        std::string why;
        // A default-made notification is enough, as only the envelope and its name are looked at
        // here.
        const auto incoming = protocol::ReadIncoming(protocol::NotificationJson(N{}), why);
        ASSERT_TRUE(incoming && incoming->Notify) << why;
        EXPECT_EQ(*incoming->Notify, N::Name);
    });
    protocol::ForEachType(protocol::Events{}, []<class E>() {
        ExpectRoundTrip<E>(E::Name.data());
        // An event carries a second record, the script data sent back for it, so both are tested.
        ExpectRoundTrip<typename E::ScriptData>(E::Name.data());
        EXPECT_EQ(protocol::EventOf(E{}).EventKey, E::Name);
    });
    protocol::ForEachType(protocol::Properties{}, []<class P>() { ExpectRoundTrip<P>(P::Name.data()); });
    // The error body belongs to none of the type lists and has to be named separately.
    ExpectRoundTrip<protocol::ErrorBody>("error");
}

// Incoming messages come in three forms: a reply with an id and "ok", a reply with an id and
// "error", and a notification without an id.
TEST(Messages, RepliesAndErrorsAreToldApartFromNotifications) {
    std::string why;
    const auto error = protocol::ReadIncoming(
        protocol::ErrorJson(7, {std::string(protocol::NameOf(protocol::ErrorCode::Busy)), "later", std::nullopt}), why);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Id, 7);
    ASSERT_TRUE(error->Error);
    EXPECT_EQ((*error->Error)["code"], "busy");
    const auto ok = protocol::ReadIncoming(protocol::OkJson(8, protocol::RegisterReply{"bob"}), why);
    ASSERT_TRUE(ok);
    // Error is left empty on success, so testing it is how a caller tells the two replies apart.
    EXPECT_FALSE(ok->Error);
    EXPECT_EQ(ok->Ok["userName"], "bob");
    // A result without an id cannot be matched to a request, and a notification's name must be a
    // string. Both are refused.
    EXPECT_FALSE(protocol::ReadIncoming(Json{{"ok", Json::object()}}, why));
    EXPECT_FALSE(protocol::ReadIncoming(Json{{"notify", 3}}, why));
    // Ids must be numbers and not negative: -1 fails, and so does the text "1".
    EXPECT_FALSE(protocol::ReadRequestHead(Json{{"id", -1}, {"op", "hello"}}, why));
    EXPECT_FALSE(protocol::ReadRequestHead(Json{{"id", "1"}, {"op", "hello"}}, why));
}

// Every row breaks one rule and leaves the rest of the message valid, so that the refusal can be
// put down to that rule. The user name row, for example, has a password of eight characters, which
// is long enough, while the next row has seven.
TEST(Messages, ReadingHoldsEveryFieldToItsBounds) {
    struct Case {
        const char* what;
        std::optional<std::string> why;
    };
    // Returns the reason for a refusal, or nothing if the record was accepted. The record argument
    // serves only to name the type to read; its value is ignored.
    auto refusal = [](auto record, const Json& json) -> std::optional<std::string> {
        std::string why;
        if (protocol::Read<decltype(record)>(json, why)) return std::nullopt;
        return why;
    };
    // One byte over the limit, the smallest length that has to fail.
    const std::string longName(protocol::limits::DisplayNameBytes + 1, 'a');
    // Three rows are checked by position below (1, 9 and 11), so new rows belong at the end.
    const Case cases[] = {
        {"missing field", refusal(protocol::Login{}, Json{{"userName", "bob"}})},
        {"wrong type", refusal(protocol::Login{}, Json{{"userName", 5}, {"password", "x"}})},
        {"display name too long", refusal(protocol::ChangeUserDetails{}, Json{{"displayName", longName}})},
        {"control character in a name", refusal(protocol::ChangeUserDetails{}, Json{{"displayName", "a\tb"}})},
        {"user name character", refusal(protocol::Register{}, Json{{"userName", "bob smith"}, {"password", "12345678"}})},
        {"short password", refusal(protocol::Register{}, Json{{"userName", "bob"}, {"password", "1234567"}})},
        {"token not hex", refusal(protocol::SessionLogin{}, Json{{"sessionToken", "xyz"}})},
        {"flag out of range", refusal(protocol::WritePendingMatchInfo{},
                                      Json{{"pendingmatchid", "p1"}, {"gameinprogress", 2}, {"defaultmapnum", 0}})},
        {"peer id 0", refusal(protocol::RelayJoinReply{}, Json{{"peerId", 0}, {"activePeers", {1}}})},
        {"too many peers", refusal(protocol::PeerConnected{}, Json{{"peerId", 1}, {"activePeers", std::vector<int>(17, 1)}})},
        {"port out of range", refusal(protocol::MatchFound{}, Json{{"matchId", "m"}, {"host", ""}, {"port", 70000},
                                                                   {"accessToken", "t"}, {"participants", Json::array()}})},
        {"bad participant", refusal(protocol::MatchFound{}, Json{{"matchId", "m"}, {"host", ""}, {"port", 1}, {"accessToken", "t"},
                                                                 {"participants", {{{"peerId", 1}}}}})},
        {"match data too large", refusal(protocol::Matchmaking{}, Json{{"matchShortCode", "autoMatch1v1"},
                                                                       {"matchData", {{"x", std::string(5000, 'a')}}}})},
        {"not an object", refusal(protocol::Hello{}, Json::array())},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.why) << c.what;
    EXPECT_EQ(*cases[1].why, "\"userName\" must be a string");
    // The row holds 17 peers, one more than allowed.
    EXPECT_EQ(*cases[9].why, "\"activePeers\" holds more than 16 entries");
    // rfind with position 0 tests for a prefix. The reason starts with the path of the entry that
    // failed, here the first participant, which has no display name.
    EXPECT_EQ(cases[11].why->rfind("participants[0]: ", 0), 0u) << *cases[11].why;
}

// The protocol section of the server's documentation.
std::string ProtocolSection() {
    // The path is built from the resources folder given at compile time. A file that cannot be
    // opened gives empty text, so the section comes back empty and the documentation test stops at
    // its first assertion.
    std::ifstream file(std::string(BEAMFIELD_RESOURCES) + "/../docs/server.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const auto start = all.find("## Protocol");
    // The space after ## matters: a heading with three # signs does not match, so subsections stay
    // inside the section.
    const auto end = all.find("\n## ", start + 1);
    // When no further heading follows, end is npos and the length is huge; substr cuts it off at
    // the end of the text.
    return start == std::string::npos ? std::string() : all.substr(start, end - start);
}

// Collects the first capture group of each match, so a pattern needs one pair of brackets. Names
// that occur several times count once.
std::set<std::string> Matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    // Kept in a named variable because the iterator refers to the expression and does not copy it.
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

// The first column of the table whose header's first column is `header`.
std::set<std::string> TableColumn(const std::string& text, const std::string& header) {
    std::set<std::string> found;
    std::istringstream lines(text);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        // The header line only switches the table on; the else branches keep it from being read as
        // a row. The first line that does not start with | switches it off again. Several tables
        // with the same header all add to one set.
        if (line.rfind("| " + header + " |", 0) == 0) inTable = true;
        else if (line.rfind("|", 0) != 0) inTable = false;
        else if (inTable) {
            std::smatch name;
            // A row counts if its first cell starts with a name in backquotes: "| `hello` | ..."
            // gives hello. The line of dashes under the header does not match and drops out.
            if (std::regex_search(line, name, std::regex("^\\| `([A-Za-z0-9]+)`"))) found.insert(name[1]);
        }
    }
    return found;
}

// Copies the names into strings of their own so the set can be compared with those taken from the
// documentation.
template <class... T>
std::set<std::string> Names(protocol::TypeList<T...> list) {
    std::set<std::string> names;
    for (std::string_view name : protocol::NamesOf(list)) names.insert(std::string(name));
    return names;
}

// Compares sets for equality, so it fails both ways: for a message the documentation leaves out
// and for a documented name that the protocol does not define.
TEST(Messages, TheServerDocumentationListsExactlyTheMessagesTheProtocolDefines) {
    const std::string docs = ProtocolSection();
    ASSERT_FALSE(docs.empty());
    std::set<std::string> ops = TableColumn(docs, "op");
    // Requests may be documented in a table or by a JSON example, so both sources are joined
    // before comparing.
    ops.merge(Matches(docs, "\"op\": \"([a-z][A-Za-z]*)\""));
    EXPECT_EQ(ops, Names(protocol::Requests{}));
    std::set<std::string> notifications = Matches(docs, "\"notify\": \"([a-z][A-Za-z]*)\"");
    EXPECT_EQ(notifications, Names(protocol::Notifications{}));
    EXPECT_EQ(TableColumn(docs, "eventKey"), Names(protocol::Events{}));
    EXPECT_EQ(TableColumn(docs, "property"), Names(protocol::Properties{}));

    const auto codesLine = docs.find("Error codes:");
    ASSERT_NE(codesLine, std::string::npos);
    // Takes the paragraph from "Error codes:" to the next blank line. Every single word in
    // backquotes within it is read as a code, so other words there must not be set in backquotes.
    const std::string codesText = docs.substr(codesLine, docs.find("\n\n", codesLine) - codesLine);
    std::set<std::string> codes;
    for (protocol::ErrorCode code : protocol::AllErrorCodes()) codes.insert(std::string(protocol::NameOf(code)));
    EXPECT_EQ(Matches(codesText, "`([A-Za-z]+)`"), codes);
}

}  // namespace
