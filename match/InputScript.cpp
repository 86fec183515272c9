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

bool IsWholeNumber(const engine::Json& step, const char* key) {
    const auto found = step.find(key);
    return found != step.end() && found->is_number_integer();
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    const std::optional<engine::Json> json = engine::ParseJson(text, "input script");
    if (!json || !json->is_array()) {
        error = "an input script is a JSON array of steps";
        return std::nullopt;
    }
    InputScript script;
    for (std::size_t i = 0; i < json->size(); ++i) {
        const engine::Json& step = (*json)[i];
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        if (!step.is_object() || !IsWholeNumber(step, "frame") || !IsWholeNumber(step, "player") ||
            !step.contains("do") || !step["do"].is_string()) {
            error = where + "needs a whole \"frame\", a whole \"player\" and a \"do\"";
            return std::nullopt;
        }
        const long long frame = step["frame"].get<long long>();
        const long long player = step["player"].get<long long>();
        if (frame < 0 || frame > std::numeric_limits<int>::max() || player < 0 ||
            player > std::numeric_limits<int>::max()) {
            error = where + "the frame and the player must be whole numbers from 0";
            return std::nullopt;
        }
        if (!script.entries_.empty() && frame < script.entries_.back().frame) {
            error = where + "frames may not go back";
            return std::nullopt;
        }
        const Verb* verb = VerbNamed(step["do"].get<std::string>());
        if (!verb) {
            error = where + "unknown \"do\" \"" + step["do"].get<std::string>() +
                    "\" (Up, Down, Left, Right, TurnUp, TurnDown, TurnLeft, TurnRight or Action)";
            return std::nullopt;
        }
        script.entries_.push_back({static_cast<int>(frame), static_cast<int>(player), verb->kind, verb->dir});
    }
    return script;
}

void InputScript::RunDue(int framesRun) {
    while (next_ < entries_.size() && entries_[next_].frame <= framesRun) Run(entries_[next_++]);
}

void InputScript::Run(const Entry& entry) {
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
    }
}

void InputScript::KeepOnly(int player) {
    std::erase_if(entries_, [player](const Entry& e) { return e.player != player; });
    next_ = 0;
}
