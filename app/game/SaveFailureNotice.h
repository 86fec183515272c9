#pragma once
// Tells the player in the game, once per folder, that something cannot be saved there (a
// read-only config folder, a full or unwritable data folder): a popup naming the folder and the
// reason. Saves fail on whatever thread saves; the popup is shown by the next frame.

namespace SaveFailureNotice {

// Starts hearing failed saves; Stop forgets them and what was shown.
void Listen();
void Stop();
// Shows a popup for each folder whose first failure has not been shown yet.
void ShowPending();

}  // namespace SaveFailureNotice
