/*
 * Marks the tutorial finished in memory for this run and in the stored preferences for later ones,
 * so a failed save is only logged.
 */
#include "tutorial/TutorialDoneMark.h"

#include "core/Constants.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

void TutorialDoneMark::TuteDone() {
    Constants::TutorialDone = true;
    engine::PlayerPrefs::SetInt(Constants::PPTutorialDone, 1);
    if (!engine::PlayerPrefs::Save()) engine::Log::Warning("The tutorial-done mark could not be saved");
}
