#pragma once
// The object templates of the tutorials: the message panels, the title card, the you-win card,
// the hints, the one-square goal marker, the intro replay's caption, the ding and the missions'
// music.

struct TutorialTemplates {
    TutorialTemplates() = delete;

    static void Register();
};
