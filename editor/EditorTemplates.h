#pragma once
// The editor's element templates ("MapMaker_Volume", "MapMaker_Base", ...): each an element root
// with the element's own object (its collider), its handles (hidden until it is selected) and its
// look; and the map parent the builder puts elements under.

struct EditorTemplates {
    EditorTemplates() = delete;

    // Painted volumes and zones start at these sizes, in cells.
    static constexpr int VolumeSize = 3;
    static constexpr int ZoneSize = 2;

    static void Register();
};
