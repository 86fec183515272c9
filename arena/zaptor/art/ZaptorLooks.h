#pragma once
// Builds a turret block's two looks on its art (the block look's plinth, housing, wear and health
// bar come first): the one-block look and the combined gun, with their turning parts and dark
// edges. Registers the templates the gun copies: "ZaptorSocket" and "ZaptorSeam".

namespace engine {
class GameObject;
}
class ZaptorArt;

struct ZaptorLooks {
    ZaptorLooks() = delete;

    static constexpr const char* Socket = "ZaptorSocket";
    static constexpr const char* Seam = "ZaptorSeam";

    static void Register();
    // Adds both looks under body; shows the one-block look.
    static void Add(ZaptorArt& art, engine::GameObject& body);
};
