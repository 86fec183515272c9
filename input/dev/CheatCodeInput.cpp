/*
 * Matches typed text against CheatCode letter by letter, with currentIndex holding the progress
 * between frames, and calls the targets on a full match.
 */
#include "input/dev/CheatCodeInput.h"

#include "engine/Input.h"

void CheatCodeInput::Update() {
    const std::string& typed = engine::Input::inputString();
    // Frames without typing keep the progress, so letters may come at any pace.
    if (typed.empty() || CheatCode.empty()) return;
    if (currentIndex < static_cast<int>(CheatCode.size()) && typed.size() == 1 && typed[0] == CheatCode[currentIndex]) {
        if (++currentIndex < static_cast<int>(CheatCode.size())) return;
        currentIndex = 0;
        // By copy: a target may bind or unbind others.
        const auto targets = CheatCodeEntered;
        for (const auto& target : targets)
            if (target) target();
        return;
    }
    currentIndex = 0;
}
