#pragma once
// The editor's state as one line of JSON, for --report: the tool, team keys and camera, every element with
// its kind, cell and properties, the selection (indices into the elements), the info box's title
// and rows, the map's name and the last message the user was shown.

#include <string>

struct EditorReport {
    EditorReport() = delete;

    static std::string Json();
};
