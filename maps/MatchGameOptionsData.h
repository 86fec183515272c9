#pragma once
// The four per-match rules that travel inside every map record, the lobby's match description and
// replays. Kept beside the map records because every map carries one.

// The keys of the options (the first is spelled with a lower-case z).
enum class MatchGameOptions : int {
    Rotatezaptors = 0,
    MaxZaptorSize = 1,
    ExclusionZonesGoOnDeath = 2,
    BlocksGoOnDeath = 3
};

class MatchGameOptionsData {
public:
    int MaxZaptorSize = 2;                // Zaptor blocks that combine into one turret
    bool RotateZaptors = false;           // held blocks take the shop's facing; held Zaptors can turn
    bool ExclusionZonesGoOnDeath = true;  // a dead team's exclusion zones vanish
    bool BlocksGoOnDeath = false;         // a dead team's blocks are destroyed

    // The three bool options; any other key reads false and is ignored on writing.
    bool GetBool(MatchGameOptions option) const;
    void SetBool(MatchGameOptions option, bool value);
    // MaxZaptorSize; any other key reads 0 and is ignored on writing.
    int GetInt(MatchGameOptions option) const;
    void SetInt(MatchGameOptions option, int value);

    MatchGameOptionsData Copy() const { return *this; }
    friend bool operator==(const MatchGameOptionsData&, const MatchGameOptionsData&) = default;
};
