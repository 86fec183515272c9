/*
 * Boils the arena down to one number by feeding report sections, exact positions, the frame and
 * the clock through one running hash. Each byte changes the state the next one meets, so the order
 * of the additions is part of the result: moving, adding or dropping one changes every hash and
 * makes it useless to compare with earlier ones.
 */
#include "app/game/ArenaStateHash.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "arena/energy/EnergyBall.h"
#include "core/References.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/ArenaReport.h"
#include "match/Player.h"
#include "match/PlayReport.h"

namespace {

// FNV-1a, 64 bits: small, and stable across platforms and library versions.
class Fnv64 {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) AddByte(static_cast<unsigned char>(c));
    }
    void Add(std::uint32_t value) {
        // Lowest byte first by shifting, so the machine's byte order has no effect: 0x01020304
        // goes in as 04 03 02 01.
        for (int i = 0; i < 4; ++i) AddByte(static_cast<unsigned char>(value >> (8 * i)));
    }
    // Hashes the bit pattern, so a difference in the last bit shows, and 0.0 and -0.0 differ.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return hash_; }

private:
    void AddByte(unsigned char byte) {
        hash_ ^= byte;
        // The product wraps modulo 2^64, as unsigned arithmetic defines.
        hash_ *= 0x100000001b3ull;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string ArenaStateHash() {
    Fnv64 hash;
    // A block's id tells which device bought it, which a replay does not repeat; its hit points
    // count through the turrets' and energy sections.
    engine::Json blocks = ArenaReport::Blocks();
    for (engine::Json& block : blocks) {
        block.erase("id");
        block.erase("hitPoints");
    }
    for (const engine::Json& part : {blocks, ArenaReport::Players(), ArenaReport::Bases(), ArenaReport::Pipes(),
                                     PlayReport::Energy(), PlayReport::Turrets(), ArenaReport::WinningTeam()})
        hash.Add(engine::DumpJson(part));
    if (Refs::Ref)
        for (const auto& [num, handle] : Refs::Ref->Players)
            if (const Player* player = dynamic_cast<const Player*>(handle.get()))
                hash.Add(player->transform().position());
    // Equal hashes need the balls to be listed in the same order in both runs.
    for (const EnergyBall* ball : engine::FindObjectsOfType<EnergyBall>()) hash.Add(ball->transform().position());
    hash.Add(static_cast<std::uint32_t>(engine::Time::frameCount()));
    hash.Add(engine::Time::timeSinceLevelLoad());
    // Sixteen digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
    return text;
}
