/*
 * Pulls a few top-level values out of a replay file without building the rest of the document.
 * Read checks the file and feeds it to nlohmann's SAX parser, whose events drive ListFieldsReader:
 * key decides whether the coming value is kept, Open and Close follow the nesting, and Put stores
 * into fields. An event that returns false stops the parse, which happens on an error and also
 * once the list keys are complete, so a long recording after them goes unparsed.
 */
#include "match/ReplayListFields.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::Json;

// A key's position here is its index in found_. Each key added makes the parser read on until it
// turns up, or to the end of a file that lacks it.
constexpr std::array<std::string_view, 3> kListKeys = {"DatePlayedTicks", "MyPlayerNum", "MatchData"};

// Builds the values of the list keys as the parser meets them and skips everything else; asks the
// parser to stop once every list key has its value.
class ListFieldsReader : public nlohmann::json_sax<Json> {
public:
    Json fields = Json::object();
    std::string error;
    bool AllFound() const {
        for (bool one : found_)
            if (!one) return false;
        return true;
    }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(value); }
    bool binary(binary_t&) override { return Fail("binary values have no place in a replay"); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Depth 1 is the replay object itself. Only its keys are compared with the list, so a
        // "MatchData" nested deeper is ordinary data.
        if (depth_ == 1) {
            keeping_ = false;
            for (std::size_t i = 0; i < kListKeys.size(); ++i)
                if (name == kListKeys[i]) keeping_ = true, topIndex_ = i;
            topKey_ = name;
        } else if (keeping_) {
            key_ = name;
        }
        return true;
    }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
        return Fail("byte " + std::to_string(at) + ": " + e.what());
    }

private:
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    // Puts a value where the parser stands; a kept object or array is also entered.
    Json* Put(Json value) {
        // With no container open, the value belongs directly to the list key last met.
        if (open_.empty()) {
            Json& slot = fields[topKey_];
            slot = std::move(value);
            found_[topIndex_] = true;
            return &slot;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A key that comes again in the same object takes the later value.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Value(Json value) {
        if (depth_ == 0) return Fail("a replay file is one JSON object");
        if (!keeping_) return true;
        Put(std::move(value));
        // Stops only between top-level values: a kept array counts as found from its opening,
        // while its elements are still arriving.
        return !(open_.empty() && AllFound());
    }
    bool Open(Json empty) {
        // Skipped values are counted too, so the limit also holds for the parts that are not kept.
        if (++depth_ > engine::kMaxJsonDepth) return Fail("nested too deep");
        if (depth_ == 1) {
            if (!empty.is_object()) return Fail("a replay file is one JSON object");
            return true;
        }
        // The empty container is stored first and then entered, so the values that follow land
        // inside it.
        if (keeping_) open_.push_back(Put(std::move(empty)));
        return true;
    }
    bool Close() {
        --depth_;
        // Skipped containers and the root object were not pushed onto open_, so closing them must
        // not pop. keeping_ can still be true at the root's end, left from the last key.
        if (!keeping_ || depth_ == 0) return true;
        open_.pop_back();
        return !(open_.empty() && AllFound());
    }

    int depth_ = 0;
    bool keeping_ = false;
    std::string topKey_, key_;
    // The kept containers from the outermost inwards, as pointers into fields. A container gains
    // its next element only after the child before it has been closed and popped, so its growth
    // moves nothing that is still pointed to.
    std::vector<Json*> open_;
    std::size_t topIndex_ = 0;
    std::array<bool, kListKeys.size()> found_{};
};

}  // namespace

std::optional<Json> ReplayListFields::Read(const std::string& path, std::uintmax_t maxBytes) {
    const auto refuse = [&](const std::string& why) -> std::optional<Json> {
        engine::Log::Error(path + ": the replay's list fields could not be read: " + why);
        return std::nullopt;
    };
    // With an error code these filesystem calls report failure through ec instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return refuse(ec ? ec.message() : "not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return refuse(ec.message());
    // Tested before opening, so an oversized file costs no parsing.
    if (size > maxBytes) return refuse("larger than " + std::to_string(maxBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("it cannot be opened");
    ListFieldsReader reader;
    // Syntax errors arrive through parse_error, but building the values can still throw, for
    // instance when memory runs out.
    try {
        const bool whole = Json::sax_parse(in, &reader, nlohmann::detail::input_format_t::json);
        if (!whole && !reader.AllFound()) return refuse(reader.error.empty() ? "malformed" : reader.error);
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    // Holds just the list keys the file had. A complete file that lacks one still succeeds, so the
    // caller must test for each.
    return std::move(reader.fields);
}
