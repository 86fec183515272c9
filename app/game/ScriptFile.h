#pragma once
// Reads --script: a file of scripted input for the players and the devices (match/InputScript.h,
// docs/scripts.md).

#include <optional>
#include <string>

#include "match/InputScript.h"

// An empty script for an empty path; none, with the reason in error, when the file cannot be read
// or is no script.
std::optional<InputScript> ReadScriptFile(const std::string& path, std::string& error);

