/*
 * Translates between bound controls and directions, and names controls for display. The switches
 * match by name because a plain cast would swap Left and Right, which the two enums order
 * differently. The second direction set is reached by arithmetic instead: its values must stay
 * exactly six above the first set, in the same order.
 */
#include "input/BoundControls.h"

#include "core/Constants.h"

Direction BoundControlTools::BoundControlToDirection(BoundControls control) {
    switch (control) {
        case BoundControls::Down:
            return Direction::Down;
        case BoundControls::Right:
            return Direction::Right;
        case BoundControls::Left:
            return Direction::Left;
        default:
            return Direction::Up;
    }
}

// Undoes BoundControlToDirection for the four directions; a value outside them gives Up.
BoundControls BoundControlTools::DirectionToControl(Direction dir) {
    switch (dir) {
        case Direction::Down:
            return BoundControls::Down;
        case Direction::Right:
            return BoundControls::Right;
        case Direction::Left:
            return BoundControls::Left;
        default:
            return BoundControls::Up;
    }
}

// Left goes to BoundControls::Left (3), and 3 + 6 is Left2 (9).
BoundControls BoundControlTools::DirectionToSecondControl(Direction dir) {
    // The second set sits six places after the first, in the same order.
    return static_cast<BoundControls>(static_cast<int>(DirectionToControl(dir)) + 6);
}

std::string BoundControlTools::ControlToString(BoundControls control) {
    switch (control) {
        case BoundControls::Up:
            return Constants::GetRandomString(RandomStrings::Up);
        case BoundControls::Down:
            return Constants::GetRandomString(RandomStrings::Down);
        case BoundControls::Right:
            return Constants::GetRandomString(RandomStrings::Right);
        case BoundControls::Left:
            return Constants::GetRandomString(RandomStrings::Left);
        case BoundControls::Action:
            return Constants::GetRandomString(RandomStrings::Action);
        case BoundControls::Hold:
            return Constants::GetRandomString(RandomStrings::Hold);
        case BoundControls::Up2:
        case BoundControls::Down2:
        case BoundControls::Right2:
        case BoundControls::Left2: {
            // Left2 (9) becomes Left (3), so the name is the Turn word, a space and the Left word.
            // The recursion ends after one level, since the result is always in the first set.
            const auto first = static_cast<BoundControls>(static_cast<int>(control) - 6);
            return Constants::GetRandomString(RandomStrings::Turn) + " " + ControlToString(first);
        }
    }
    // Reached only by a value outside the ten controls, which gets an empty name.
    return {};
}
