#pragma once
// The custom-match browser laid out for the Join menu ("MenuJoin"): the list of hosted matches
// (each its map's picture and its players' names, pressed to join), the refresh button, the
// joining view with its cancel button and the failure notice.

struct CustomMatchBrowserScreen {
    CustomMatchBrowserScreen() = delete;

    static constexpr const char* EntryTemplate = "CustomMatchListItem";

    static void Register();
};
