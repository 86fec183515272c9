/*
 * Hides the one dark edge whose index equals the facing's number and shows the others.
 */
#include "arena/zaptor/art/SingleZaptorArtBlackLines.h"

void SingleZaptorArtBlackLines::SetBlackLines(Direction facing) {
    for (std::size_t side = 0; side < BlackLines.size(); ++side)
        if (engine::GameObject* line = BlackLines[side].get())
            line->SetActive(side != static_cast<std::size_t>(facing));
}
