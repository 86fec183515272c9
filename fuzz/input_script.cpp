// Input scripts: a script that parses (player steps and device events) is written back as a script
// that parses to the same steps.
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "match/InputScript.h"

namespace {

// Gives the word a step is written with. The table is indexed by the number of the direction, so
// its order has to follow Direction, and the remainder keeps numbers from 4 up inside it. Index 2
// gives "TurnLeft" for a Turn and plain "Left" for a step.
std::string VerbOf(const InputScript::Entry& entry) {
    if (entry.kind == InputScript::Kind::Action) return "Action";
    const char* names[] = {"Up", "Down", "Left", "Right"};
    const std::string direction = names[static_cast<int>(entry.dir) % 4];
    return entry.kind == InputScript::Kind::Turn ? "Turn" + direction : direction;
}

std::string Written(const InputScript& script) {
    engine::Json steps = engine::Json::array();
    for (const InputScript::Entry& entry : script.Entries()) {
        if (entry.kind == InputScript::Kind::Device) {
            engine::Json step = {{"frame", entry.frame}};
            // The device event's own fields join "frame" in one object; such a step has no player
            // or verb.
            step.update(entry.device.ToJson());
            steps.push_back(step);
        } else {
            steps.push_back({{"frame", entry.frame}, {"player", entry.player}, {"do", VerbOf(entry)}});
        }
    }
    return engine::DumpJson(steps);
}

// The sizes are compared first, so the shared index stays in range for both lists.
bool SameSteps(const InputScript& a, const InputScript& b) {
    if (a.Entries().size() != b.Entries().size()) return false;
    for (std::size_t i = 0; i < a.Entries().size(); ++i) {
        const InputScript::Entry &x = a.Entries()[i], &y = b.Entries()[i];
        if (x.frame != y.frame || x.kind != y.kind) return false;
        if (x.kind == InputScript::Kind::Device) {
            // An Action's direction is left out of the comparison because VerbOf writes only
            // "Action", so it could not come back from the text.
            if (x.device.ToJson() != y.device.ToJson()) return false;
        } else if (x.player != y.player || (x.kind != InputScript::Kind::Action && x.dir != y.dir)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    std::string error;
    if (std::optional<InputScript> script = InputScript::Parse(fuzz::Text(data, size), error)) {
        // A second parse that fails leaves this empty, which fails the check before SameSteps
        // would dereference it.
        const std::optional<InputScript> back = InputScript::Parse(Written(*script), error);
        fuzz::Check(back && SameSteps(*script, *back), "input script round trip");
    }
    return 0;
}
