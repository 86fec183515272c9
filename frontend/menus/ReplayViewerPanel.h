#pragma once
// The replay viewer's screen: a heading, the scrolling list of replays (or a line saying there
// are none) and a Back button; and the look of one entry: the players' names on its first line,
// the time, date and map below, each clipped to its column.

struct ReplayViewerPanel {
    ReplayViewerPanel() = delete;

    static constexpr const char* EntryTemplate = "ReplayMenuItem";
    static constexpr float ListWidth = 1000, ListHeight = 480;

    // Registers the panel (the menus' replay-viewer template) and the entry template.
    static void Register();
};
