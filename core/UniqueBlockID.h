#pragma once
// A block's identity on every device of a match and in replays: the owner that made it and a
// running number within that owner. A block without an identity holds an empty
// std::optional<UniqueBlockID>; std::optional's == then gives the game's rule (two absent ids are
// equal, an absent and a present one are not).

#include <cstddef>
#include <functional>

struct UniqueBlockID {
    int PlayerNum = 0;
    int BoughtNum = 0;

    constexpr UniqueBlockID() = default;
    constexpr UniqueBlockID(int playerNum, int boughtNum) : PlayerNum(playerNum), BoughtNum(boughtNum) {}

    friend constexpr bool operator==(const UniqueBlockID& a, const UniqueBlockID& b) = default;
};

template <>
struct std::hash<UniqueBlockID> {
    std::size_t operator()(const UniqueBlockID& id) const noexcept {
        return std::hash<long long>()((static_cast<long long>(id.PlayerNum) << 32) ^
                                      static_cast<unsigned>(id.BoughtNum));
    }
};

// Identities of newly bought blocks. Purchases at universal shops all belong to the owner 1001, so
// each device numbers them in its own band of 50000.
struct UniqueBlockIDGenerator {
    UniqueBlockIDGenerator() = delete;

    static constexpr int UniversalOwner = 1001;
    static constexpr int NumbersPerDevice = 50000;

    static constexpr UniqueBlockID CreateUniqueBlockID(int shopteamnum, int totalboughtByMe, int mypeerid) {
        return shopteamnum == UniversalOwner
                   ? CreateUniqueUniversalBlockID(UniversalOwner, totalboughtByMe, mypeerid)
                   : UniqueBlockID(mypeerid, totalboughtByMe);
    }
    static constexpr UniqueBlockID CreateUniqueUniversalBlockID(int shopteamnum, int totalboughtByMe,
                                                                int mypeerid) {
        return {shopteamnum, totalboughtByMe + mypeerid * NumbersPerDevice + NumbersPerDevice};
    }
};
