/*
 * Turns JSON text into a list of timed entries and plays them back as the frame count advances.
 * Parse checks each step's frame, hands the rest to the player or the device parser, and gives up
 * on the whole script at the first bad step. RunDue then moves next_ through the list, and Run
 * queues device events or calls the player's Move or Build directly. Only and KeepOnly cut a
 * script down to the part a caller wants, and are meant for use before playback.
 */
#include "match/InputScript.h"

#include <limits>

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "match/Move.h"
#include "match/Player.h"

namespace {

struct Verb {
    const char* name;
    InputScript::Kind kind;
    Direction dir;
};

// The names match by exact case. The error text in ParsePlayerStep lists them by hand, so a new
// verb belongs there too. Action carries a direction only to fill the field; Run does not read it.
constexpr Verb kVerbs[] = {
    {"Up", InputScript::Kind::Step, Direction::Up},
    {"Down", InputScript::Kind::Step, Direction::Down},
    {"Left", InputScript::Kind::Step, Direction::Left},
    {"Right", InputScript::Kind::Step, Direction::Right},
    {"TurnUp", InputScript::Kind::Turn, Direction::Up},
    {"TurnDown", InputScript::Kind::Turn, Direction::Down},
    {"TurnLeft", InputScript::Kind::Turn, Direction::Left},
    {"TurnRight", InputScript::Kind::Turn, Direction::Right},
    {"Action", InputScript::Kind::Action, Direction::Up},
};

const Verb* VerbNamed(const std::string& name) {
    for (const Verb& verb : kVerbs)
        if (name == verb.name) return &verb;
    return nullptr;
}

// False for a missing key, a string or a number written with a fraction such as 3.0, so the
// callers can read the value as an integer afterwards.
bool IsWholeNumber(const engine::Json& step, const char* key) {
    const auto found = step.find(key);
    return found != step.end() && found->is_number_integer();
}

std::optional<InputScript::Entry> ParsePlayerStep(const engine::Json& step, std::string& error) {
    if (!IsWholeNumber(step, "player") || !step.contains("do") || !step["do"].is_string()) {
        error = "needs a whole \"frame\", a whole \"player\" and a \"do\"";
        return std::nullopt;
    }
    // Read wide and checked before narrowing: 4294967297 cast straight to a 32-bit int would
    // typically pass as player 1.
    const long long player = step["player"].get<long long>();
    if (player < 0 || player > std::numeric_limits<int>::max()) {
        error = "players are whole numbers from 0";
        return std::nullopt;
    }
    const Verb* verb = VerbNamed(step["do"].get<std::string>());
    if (!verb) {
        error = "unknown \"do\" \"" + step["do"].get<std::string>() +
                "\" (Up, Down, Left, Right, TurnUp, TurnDown, TurnLeft, TurnRight or Action)";
        return std::nullopt;
    }
    InputScript::Entry entry;
    entry.player = static_cast<int>(player);
    entry.kind = verb->kind;
    entry.dir = verb->dir;
    return entry;
}

std::optional<InputScript::Entry> ParseDeviceStep(const engine::Json& step, std::string& error) {
    std::optional<engine::DeviceStep> device = engine::DeviceStep::Parse(step, error);
    if (!device) return std::nullopt;
    InputScript::Entry entry;
    entry.kind = InputScript::Kind::Device;
    entry.device = std::move(*device);
    return entry;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    const std::optional<engine::Json> json = engine::ParseJson(text, "input script");
    if (!json || !json->is_array()) {
        error = "an input script is a JSON array of steps";
        return std::nullopt;
    }
    InputScript script;
    // An empty array skips the loop and gives a valid script that is Done from the start.
    for (std::size_t i = 0; i < json->size(); ++i) {
        const engine::Json& step = (*json)[i];
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        if (!step.is_object() || !IsWholeNumber(step, "frame")) {
            error = where + "needs a whole \"frame\"";
            return std::nullopt;
        }
        const long long frame = step["frame"].get<long long>();
        if (frame < 0 || frame > std::numeric_limits<int>::max()) {
            error = where + "frames are whole numbers from 0";
            return std::nullopt;
        }
        // Equal frames are allowed: 0, 5, 5 passes and 5, 3 fails. RunDue stops at the first entry
        // not yet due, so an earlier frame placed after a later one would run late.
        if (!script.entries_.empty() && frame < script.entries_.back().frame) {
            error = where + "frames may not go back";
            return std::nullopt;
        }
        // A "player" key decides for the player parser, even beside device keys. A step that is
        // neither kind goes there as well, and fails with that parser's message.
        std::optional<Entry> entry = step.contains("player") || !engine::DeviceStep::IsDeviceStep(step)
                                         ? ParsePlayerStep(step, error)
                                         : ParseDeviceStep(step, error);
        if (!entry) {
            error = where + error;
            return std::nullopt;
        }
        // Neither parser fills in the frame, so without this line the entry would be due at frame
        // 0.
        entry->frame = static_cast<int>(frame);
        script.entries_.push_back(std::move(*entry));
    }
    return script;
}

// Catches up on entries from skipped frames too. With frames 2, 5, 5, 9 and next_ at 1, RunDue(5)
// runs both fives and leaves next_ at 3.
void InputScript::RunDue(int framesRun) {
    while (next_ < entries_.size() && entries_[next_].frame <= framesRun) Run(entries_[next_++]);
}

void InputScript::Run(const Entry& entry) {
    if (entry.kind == Kind::Device) {
        entry.device.Queue();
        return;
    }
    // Looked up when the entry runs, not when it is parsed, so a player who died or left since
    // then is noticed here.
    Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(entry.player) : nullptr;
    if (!player || player->IAmDead) {
        engine::Log::Warning("Input script: no living player " + std::to_string(entry.player) + " at frame " +
                             std::to_string(entry.frame) + "; step skipped");
        return;
    }
    switch (entry.kind) {
        case Kind::Step:
            if (Move* move = player->_Move.get()) move->LocalMove(entry.dir);
            break;
        case Kind::Turn:
            if (Move* move = player->_Move.get()) move->LocalTurn(entry.dir);
            break;
        case Kind::Action:
            if (Build* cursor = player->_Build.get()) cursor->Action();
            break;
        // Device entries returned above; the case only completes the switch.
        case Kind::Device:
            break;
    }
}

// Copies the matching entries in their order, frames unchanged, into a script whose next_ is 0;
// this script's own progress is untouched.
InputScript InputScript::Only(bool deviceEvents) const {
    InputScript part;
    for (const Entry& e : entries_)
        if ((e.kind == Kind::Device) == deviceEvents) part.entries_.push_back(e);
    return part;
}

// Erasing shifts the positions next_ counts, so it goes back to 0. Entries that have already run
// and are kept would run again, so call this before the first RunDue.
void InputScript::KeepOnly(int player) {
    std::erase_if(entries_, [player](const Entry& e) { return e.kind != Kind::Device && e.player != player; });
    next_ = 0;
}
