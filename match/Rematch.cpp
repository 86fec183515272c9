/*
 * Shows on a participant's tick either a fresh rematch request or that the player has left.
 */
#include "match/Rematch.h"

void Rematch::RematchChanged(RematchReadyState state) {
    // Activated first, so that the pop and the sound start on an active object.
    gameObject()->SetActive(true);
    if (state == RematchReadyState::Gone) {
        IveGone();
    } else {
        RematchReady();
    }
}

void Rematch::RematchReady() {
    ++Pops;
    if (_Scaler) _Scaler->Go();
    if (Hey) Hey->Play();
}

void Rematch::IveGone() {
    if (RematchReadyTxt) RematchReadyTxt->SetActive(false);
    if (IveGoneTxt) IveGoneTxt->SetActive(true);
}
