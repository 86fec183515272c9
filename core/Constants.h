#pragma once

#include "core/ConstantsNames.h"
#include "core/ConstantsOnline.h"
#include "core/ConstantsTuning.h"
#include "core/ControlPrefs.h"
#include "core/ControlPrefsKeys.h"
#include "core/Coord.h"
#include "core/TextsKeys.h"
#include "core/TextsTable.h"

// The game's fixed names and tuning values, and the few process-wide settings every part reads: the
// language, the control scheme, the event-mode switches and the arena's rule flags. The named
// constants live in the topic bases; everything is reached as Constants::Name.
struct Constants : ConstantsNames, ConstantsOnline, ConstantsTuning {
    Constants() = delete;

    // Settings changed at run time (main thread only).
    static inline bool TutorialDone = false;
    static inline Languages Language = Languages::English;
    static inline ControlSchemes LocalControlScheme = DecideDefaultControlScheme::GetDefaultControlScheme();
    static inline bool DemoBuild = false;     // event (exhibition) mode
    static inline bool NewDemoBuild = false;  // the new rather than the classic event mode

    // Cells and facings from a peer on the right side are mirrored in x about XMirrorPos (x -> 16 - x).
    static constexpr bool Reverse = true;
    static constexpr int XMirrorPos = 8;

    // Arena rule flags; fixed for the whole run.
    static constexpr bool OptionsLobby = false;
    static constexpr bool BlockStacksExsplode = true;
    static constexpr bool ZaptorsReflect = false;
    static constexpr bool ZaptorsReflectWhenCross = false;
    static constexpr bool MegaZaptors = true;
    static constexpr bool FriendlyBlockFire = false;
    static constexpr bool FriendlyPlayerFire = false;
    static constexpr bool BaseDestructable = true;
    static constexpr bool ExclusionZone = false;
    static constexpr bool ExclusionZoneRetract = true;
    static constexpr bool CursorReflect = false;

    // Spawn cells of players without a seat of their own; the right one mirrors the left about x = 8.
    static constexpr Coord DefaultLeftSpawnPos{2, 5};
    static constexpr Coord DefaultRightSpawnPos = DefaultLeftSpawnPos.GetMirrorX(XMirrorPos, true);

    // Control-preference tables, built on first use: every key has one value type and an entry in the
    // table of that type. Asking a table for a key of another type is a caller error: logged, answered
    // with false or 0 and otherwise ignored.
    static const ControlPrefTypeTable& ControlPrefToDataType();
    static ControlBoolTable& ControlBoolsPrefs();
    static const ControlIntOptionsTable& ControlPrefsIntOptions();
    static ControlFloatTable& ControlPrefFloats();
    static ControlPrefsType GetControlPrefType(ControlPrefs pref);
    static bool GetControlBool(ControlPrefs pref);
    static void SetControlBool(ControlPrefs pref, bool current);
    static ControlBoolTable& GetAllControlBools() { return ControlBoolsPrefs(); }
    // Also the whole-number preference FreemoveCardinality, which is kept as a float.
    static float GetControlFloat(ControlPrefs whicvalue);
    // Stored as given: neither clamped to Min..Max nor snapped to the whole-number options.
    static void SetControlFloat(ControlPrefs whicvalue, float newCurrentValue);
    static ControlFloatTable& GetAllControlFloats() { return ControlPrefFloats(); }

    // Localised texts, built on first use and never changed, so a returned text lives as long as the
    // process. A lookup answers in Language, falling back to English; a key without an entry gives "".
    static const RandomMessageTable& RandomMessages();
    static const ConTuteMessageTable& ConTuteMessages();
    static const std::string& GetRandomString(RandomStrings whichone);
};
