#pragma once
// The stored mark that the tutorial has been played to its end: from then on the main menu
// offers "Play" too.

struct TutorialDoneMark {
    TutorialDoneMark() = delete;

    // Sets Constants::TutorialDone and stores "tutorialdone" = 1.
    static void TuteDone();
};
