/*
 * Turns a script path into a parsed InputScript, reading no more than MaxFileBytes and putting the
 * path in front of the parser's own error.
 */
#include "app/game/ScriptFile.h"

#include "engine/Files.h"

std::optional<InputScript> ReadScriptFile(const std::string& path, std::string& error) {
    if (path.empty()) return InputScript();
    const std::optional<std::string> text = engine::Files::ReadAllText(path, InputScript::MaxFileBytes);
    if (!text) {
        error = "the input script " + path + " could not be read";
        return std::nullopt;
    }
    std::optional<InputScript> script = InputScript::Parse(*text, error);
    if (!script) error = path + ": " + error;
    return script;
}

