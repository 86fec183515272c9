/*
 * Holds the build notes as fixed data compiled into the program and hands them out by reference to
 * whatever shows them.
 */
#include "frontend/credits/ChangeLogs.h"

// The 14 is part of the type here, in the header and on the table below, so adding a build means
// raising it in all three. One entry too many does not compile; one too few does, and leaves a
// blank ChangeLog at the end.
const std::array<ChangeLog, 14>& ChangeLogs::Logs() {
    // Built on the first call and kept until the program ends, so later calls reuse it and the
    // reference stays valid. The outer braces are for std::array and the inner ones for the array
    // inside it. Where a note runs over several lines its string pieces join into one, so a
    // missing comma between two notes would merge them silently.
    static const std::array<ChangeLog, 14> logs = {{
        {"Build 14  07-05-2018", {"Zaptortron 5000 art", "New block and base art"}},
        {"Build 13  25-04-2018", {"Energy balls more visible, slower", "U can see energy balls being made in reactors"}},
        {"Build 12 24-04-2018", {"SFX Panned left or right depending on player", "Lobby improved"}},
        {"Build 11 24-04-2018", {"Tutorial AI", "New Zaptor sound effects, made by the sound team"}},
        {"Build 10 14-04-2018", {"New match music", "Practice while waiting for match"}},
        {"Build 9 25-03-2018",
         {"Online: Moving into same square bug no longer game-breaking", "Other player always different color"}},
        {"Build 8 24-03-2018", {"screen shake", "simpler Arena"}},
        {"Build 7 17-03-2018",
         {"base takes damage as one unit, damageable by all lasers", "1st non-coder base artwork",
          "energy balls go to from bank, no more numbers", "maximum energy bank amount = 35"}},
        {"Build 6 07-03-2018", {"Options room with volume controls", "Arena Select (tiny arena)"}},
        {"Build 5 05-03-2018", {"Remote zaptor on/off netcode", "Game setup lobby added"}},
        {"Build 4 04-03-2018",
         {"Crude local quick fix for 2 players moving into same square in online game, can still be buggy but not "
          "game breaking anymore",
          "Laserbeams reflect one another.",
          "Lasers face different directions depending what direction your facing when you place them.",
          "Animated character imported", "Mega + Ultra, Zaptors, blocks and power nodes",
          "U can win by killing other players base", "Exclusion zone retracts over time", "Revised Arena map",
          "Energy Balls", "TV FLoor", "Added some real art"}},
        {"Build 3 - 13/02/2018",
         {"D-pad support added", "Changelog created programmaticly",
          "Movement: Character moves smoothly, build cursor moves instantly"}},
        {"Build 2 - 11/02/2018",
         {"Added this changelog", "Reimplemented exclusion zone", "cursor no longer 'reflects' from occupied tiles",
          "When holding block, and u havent moved for X amount of time short keypress moves cursor only."}},
        {"Build 1 - 11/02/2018",
         {"Can sell blocks in shop. return is relative to damage", "Blocks in hand appear smaller with shadow",
          "Negative SFX when trying to do something impossible"}},
    }};
    return logs;
}
