/*
 * Reads the program's arguments into a CommandLine in two passes. The loop takes the options in
 * any order and checks each value by itself; the rules after it then check which options go
 * together, when all are known. The first problem ends the parse with no result and a message in
 * error. The order of the rules counts, because the editor and the tournament return early and one
 * step fills in a default map that later rules look at.
 */
#include "app/game/CommandLine.h"

#include <charconv>

#include "app/game/HeadlessLobby.h"
#include "app/game/HeadlessOnline.h"
#include "app/game/HeadlessTutorial.h"
#include "app/game/NameChoice.h"
#include "online/BackendAddress.h"
#include "protocol/Limits.h"

// Neighbouring literals join into one string, so a line of help may span two of them; the text
// ends without a newline. Options added to ParseCommandLine have to be added here by hand.
const char* const kUsage =
    "usage: beamfield [--map NAME [--mirror]] [--script FILE] [--frames N] [--seed S]\n"
    "       beamfield --headless [--frames N] [--seed S] [--screenshot out.png]\n"
    "       beamfield --headless --menu NAME [--frames N] [--screenshot out.png]\n"
    "       beamfield --headless --map NAME [--mirror] [--frames N] [--seed S] [--script FILE]"
    " [--screenshot out.png]\n"
    "       beamfield --headless --map NAME [--mirror] [--frames N] [--seed S] [--script FILE] --report\n"
    "   any match also takes --opponent NAME (player 2 is that computer personality) and\n"
    "   --computer 1:NAME (so is player 1); without --map they play on Arena\n"
    "       beamfield --round-robin [--frames LIMIT] [--seed S] [--jobs J] [--each] [--generated M]\n"
    "       beamfield --headless --tutorial [guided|bot|missions|intro] [--frames N] [--seed S] [--screenshot out.png]\n"
    "   every mode but --record, --replay and --round-robin takes --script FILE: player steps and device\n"
    "   events (keys, text, mouse, pads, fingers; docs/scripts.md)\n"
    "       beamfield --headless [--map NAME] --computer 1:NAME --opponent NAME --record FILE [--frames N] [--seed S]\n"
    "       beamfield --headless --online automatch|host|join [--frames N] [--script FILE] [--pace X] --report\n"
    "       beamfield --headless --online host|join|spectate --lobby [--members N] [--frames N] [--script FILE]"
    " [--pace X] --report\n"
    "   every mode takes --server HOST:PORT (the backend server; else the stored setting, else localhost)\n"
    "       beamfield [--headless] --replay FILE [--frames N] [--speed X] [--report]\n"
    "       beamfield --headless --tournament FILE [--frames N] [--report]   (a tournament's match details)\n"
    "       beamfield [--headless] --replays   (the replay viewer; as --menu ReplayViewer)\n"
    "       beamfield --editor [--map NAME]   (the map editor; docs/editor.md)\n"
    "       beamfield --headless --editor [--map NAME] [--frames N] [--script FILE] [--report] [--screenshot out.png]";

namespace {

// The replay speed control's fastest step.
constexpr float kMaxSpeed = 10;
// Bounds for the round robin's counts.
constexpr int kMostJobs = 256;
// This bound serves both the check and the error message, so the two cannot drift apart.
constexpr int kMostGeneratedMaps = 10000;
// Taken from the protocol's own limit, and cast because ReadCount compares plain ints.
constexpr int kMostLobbyMembers = static_cast<int>(protocol::limits::MaxLobbyMembers);

// Succeeds only when the whole text is a number: "12x" stops at the x, short of the end, and an
// empty text, a leading space or plus sign, or a number too large for T fails too.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [at, failure] = std::from_chars(text.data(), end, out);
    return failure == std::errc() && at == end;
}

// A whole count from least to most.
bool ReadCount(const std::string& text, int& out, int least, int most) {
    // The range is checked only after a successful read. A number out of range has already been
    // written to out, so callers must give up on failure.
    return ReadNumber(text, out) && out >= least && out <= most;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Guards every access to the next argument: the conditions below test it first, so args[i
        // + 1] and args[++i] are not reached when the option comes last.
        const bool hasValue = i + 1 < args.size();
        // Ends the parse at once, so arguments after it are not looked at and no combination is
        // refused; a bad argument before it still fails first.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!hasValue || !ReadNumber(args[++i], options.frames) || options.frames < 0) {
                error = "--frames needs a whole number of frames, 0 or more";
                return std::nullopt;
            }
            // Records that the count was asked for, since the number alone cannot tell a given
            // value from the default.
            options.framesGiven = true;
        } else if (arg == "--seed") {
            if (!hasValue || !ReadNumber(args[++i], options.seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            // An empty name is refused because the rules below take an empty string to mean that
            // the option was not given. The same holds for the other options that take a name or
            // file.
            if (!hasValue || args[i + 1].empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshot = args[++i];
        } else if (arg == "--round-robin") {
            options.roundRobin = true;
        } else if (arg == "--jobs") {
            // The least is 1, so any count given here is above 0 and the --round-robin rule below
            // notices it.
            if (!hasValue || !ReadCount(args[++i], options.jobs, 1, kMostJobs)) {
                error = "--jobs needs a number of matches at once, 1 to " + std::to_string(kMostJobs);
                return std::nullopt;
            }
        } else if (arg == "--each") {
            options.eachMatch = true;
        } else if (arg == "--generated") {
            if (!hasValue || !ReadCount(args[++i], options.generatedMaps, 1, kMostGeneratedMaps)) {
                error = "--generated needs a number of maps, 1 to " + std::to_string(kMostGeneratedMaps);
                return std::nullopt;
            }
        } else if (arg == "--report") {
            options.report = true;
        } else if (arg == "--map") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--map needs a map: a built-in map type, practice or a map file";
                return std::nullopt;
            }
            options.map = args[++i];
        } else if (arg == "--record") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--record needs a file to write the recording to";
                return std::nullopt;
            }
            options.record = args[++i];
        } else if (arg == "--tutorial") {
            // Stands when no kind follows: in "--tutorial --frames 10" the next word starts with
            // "--" and is left for the next turn of the loop.
            options.tutorial = "guided";
            // The kind is optional; a word that is not an option must be one of the kinds.
            if (hasValue && args[i + 1].rfind("--", 0) != 0) {
                if (!IsTutorialMode(args[i + 1])) {
                    error = UnknownName("tutorial kind", args[i + 1], TutorialModes());
                    return std::nullopt;
                }
                options.tutorial = args[++i];
            }
        } else if (arg == "--editor") {
            options.editor = true;
        } else if (arg == "--replays") {
            // Shares its field with --menu, so the later of the two wins and the rules for menus
            // apply to both.
            options.menu = "ReplayViewer";
        } else if (arg == "--menu") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--menu needs a menu, such as MainMenu";
                return std::nullopt;
            }
            options.menu = args[++i];
        } else if (arg == "--mirror") {
            options.mirror = true;
        } else if (arg == "--script") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--script needs a file of scripted input";
                return std::nullopt;
            }
            options.script = args[++i];
        } else if (arg == "--server") {
            // The address is parsed only to check it; the text itself is kept.
            if (!hasValue || !BackendAddress::Parse(args[i + 1])) {
                error = "--server needs HOST:PORT";
                return std::nullopt;
            }
            options.server = args[++i];
        } else if (arg == "--online") {
            // Accepts the modes of plain online play and of lobbies alike, as --lobby may still
            // follow; the rule after the loop matches the two.
            if (!hasValue || !(IsOnlineMode(args[i + 1]) || IsLobbyMode(args[i + 1]))) {
                error = "--online needs automatch, host, join or spectate";
                return std::nullopt;
            }
            options.online = args[++i];
        } else if (arg == "--lobby") {
            options.lobby = true;
        } else if (arg == "--members") {
            if (!hasValue || !ReadCount(args[++i], options.lobbyMembers, 1, kMostLobbyMembers)) {
                error = "--members needs a number of lobby members, 1 to " + std::to_string(kMostLobbyMembers);
                return std::nullopt;
            }
        } else if (arg == "--tournament") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--tournament needs the match details file (JSON)";
                return std::nullopt;
            }
            options.tournament = args[++i];
        } else if (arg == "--pace") {
            // Written as a negated range so that NaN, which from_chars can read into a
            // floating-point value and which fails every comparison, is refused as well.
            if (!hasValue || !ReadNumber(args[++i], options.pace) || !(options.pace > 0 && options.pace <= 100)) {
                error = "--pace needs a speed above 0 and at most 100";
                return std::nullopt;
            }
        } else if (arg == "--opponent" || arg == "--computer") {
            if (!hasValue) {
                error = arg + " needs a personality";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            // The setters are handed error, so the message for a refused personality is theirs to
            // give.
            if (arg == "--opponent" ? !options.computers.SetOpponent(value, error)
                                    : !options.computers.SetComputer(value, error))
                return std::nullopt;
        } else if (arg == "--replay") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--replay needs a replay file (.zvrec2)";
                return std::nullopt;
            }
            options.replay = args[++i];
        } else if (arg == "--speed") {
            // The message spells out the limit, so it must be changed together with kMaxSpeed.
            if (!hasValue || !ReadNumber(args[++i], options.speed) || !(options.speed > 0 && options.speed <= kMaxSpeed)) {
                error = "--speed needs a number above 0 and at most 10";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // The editor has its own rules and returns before the general ones, which would refuse
    // combinations it allows, such as --report without --map or together with --screenshot.
    if (options.editor) {
        if (!options.menu.empty() || !options.online.empty() || !options.tutorial.empty() || !options.replay.empty() ||
            !options.record.empty() || options.roundRobin || options.mirror || options.computers.Any()) {
            error = "--editor goes with --map, --frames, --script, --report and --screenshot only";
            return std::nullopt;
        }
        if (options.report && !options.headless) {
            error = "--report with --editor needs --headless";
            return std::nullopt;
        }
        // Repeats the check made at the end for the other modes, which the editor does not reach.
        if (!options.screenshot.empty() && options.frames < 1) {
            error = "--screenshot needs at least one frame: the picture is of the last frame run";
            return std::nullopt;
        }
        return options;
    }
    if (!options.tournament.empty() &&
        (!options.headless || !options.map.empty() || !options.online.empty() || !options.tutorial.empty() ||
         !options.menu.empty() || !options.replay.empty() || !options.record.empty() || options.roundRobin ||
         options.computers.Any())) {
        error = "--tournament goes with --headless, --server, --frames and --report only";
        return std::nullopt;
    }
    // Returns here because the rule further down that --report needs --map or --replay would
    // refuse a tournament's report.
    if (!options.tournament.empty()) return options;
    if (!options.online.empty() && (!options.headless || !options.report || !options.map.empty())) {
        error = "--online goes with --headless and --report, without --map";
        return std::nullopt;
    }
    // With --lobby the mode must be a lobby mode. Without it, spectate is refused, and so is any
    // member count but 1: "--online host --members 3" fails, while "--members 1" passes like
    // leaving it out.
    if (options.lobby ? !IsLobbyMode(options.online) : (options.online == "spectate" || options.lobbyMembers != 1)) {
        error = "--lobby goes with --online host, join or spectate; spectate and --members with --lobby";
        return std::nullopt;
    }
    if (!options.tutorial.empty() &&
        (!options.headless || options.report || !options.map.empty() || !options.online.empty() ||
         options.computers.Any())) {
        error = "--tutorial goes with --headless, without --map, --report or computer players";
        return std::nullopt;
    }
    if (!options.record.empty() &&
        (!options.headless || options.report || !options.screenshot.empty() || !options.replay.empty() ||
         !options.online.empty() || !options.script.empty())) {
        error = "--record goes with --headless, without --report, --screenshot, --replay, --online or --script";
        return std::nullopt;
    }
    // Refuses chosen computer players before the step below would give them a default map.
    if (options.roundRobin &&
        (!options.map.empty() || options.computers.Any() || options.report || !options.online.empty() ||
         !options.tutorial.empty() || !options.replay.empty() || !options.record.empty())) {
        error = "--round-robin plays every pair of personalities on every built-in map by itself";
        return std::nullopt;
    }
    // Counts above 0 show that the options were given, so a stray --jobs 4 is reported instead of
    // being ignored.
    if (!options.roundRobin && (options.jobs > 0 || options.eachMatch || options.generatedMaps > 0)) {
        error = "--jobs, --each and --generated go with --round-robin";
        return std::nullopt;
    }
    // Must stay after the rules that want no map and before those that need one: "--headless
    // --opponent Dueler --report" passes the --report rule below thanks to the map set here. It
    // also makes the next rule refuse computer players with --replay.
    if (options.computers.Any() && options.map.empty()) options.map = "Arena";
    if (!options.replay.empty() && !options.map.empty()) {
        error = "--replay plays the replay's own map; leave out --map";
        return std::nullopt;
    }
    if (options.report && !options.replay.empty() && !options.headless) {
        error = "--report with --replay needs --headless";
        return std::nullopt;
    }
    // A report needs a match to describe: a map, an online game or a replay. Computer players
    // alone are enough, since they have been given a map by now.
    if (options.report && options.map.empty() && options.online.empty() && options.replay.empty()) {
        error = "--report needs --map or --replay";
        return std::nullopt;
    }
    // Comes after the default map is set, so --mirror also works with --opponent alone.
    if (options.map.empty() && options.mirror) {
        error = "--mirror goes with --map";
        return std::nullopt;
    }
    if (!options.script.empty() && (!options.replay.empty() || options.roundRobin)) {
        error = "--script does not go with --replay or --round-robin";
        return std::nullopt;
    }
    // A menu counts as combined with a map even when that map is only the default, so --menu with
    // --opponent is refused here.
    if (!options.menu.empty() && (!options.map.empty() || options.report)) {
        error = "--menu does not go with --map or --report";
        return std::nullopt;
    }
    if (options.report && !options.screenshot.empty()) {
        error = "--report and --screenshot do not go together";
        return std::nullopt;
    }
    // With 0 frames there would be no last frame to take the picture from.
    if (!options.screenshot.empty() && options.frames < 1) {
        error = "--screenshot needs at least one frame: the picture is of the last frame run";
        return std::nullopt;
    }
    return options;
}
