#pragma once
// One recorded action of one player, stamped with the scene time at which its shared effect ran.
// A replay enacts each record again through the remote entry a peer's message would use
// (match/PlayBack.h). Records read from files are outside input: a kind or facing out of range, a
// time that is no finite number or a cell beyond the message codec's bounds fails the record.

#include "core/Coord.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "engine/Json.h"

class RecordedAction {
public:
    // True in every record made by this game; records of the older format lack the key and read
    // false (only the shop-position repair cares).
    bool Postv20 = false;
    int PlayerNum = 0;     // the actor; for turret and block records the block's owner
    float WhenIdidit = 0;  // scaled seconds since the arena scene was loaded

    RecordedAction() = default;
    // A new record of that player at the current scene time.
    explicit RecordedAction(int playernum);
    virtual ~RecordedAction() = default;

    // Performs the action again in the running arena.
    virtual void EnactMe() = 0;
};

class RecordedActionTurn : public RecordedAction {
public:
    Direction dir = Direction::Up;
    RecordedActionTurn() = default;
    RecordedActionTurn(int playernum, Direction d) : RecordedAction(playernum), dir(d) {}
    void EnactMe() override;
};

class RecordedActionMove : public RecordedAction {
public:
    Coord Position;  // the cell entered
    RecordedActionMove() = default;
    RecordedActionMove(int playernum, Coord pos) : RecordedAction(playernum), Position(pos) {}
    void EnactMe() override;
};

class RecordedActionBuy : public RecordedAction {
public:
    Coord Shoppos = Coord::Null;
    Things ThingBought = Things::Wall;
    RecordedActionBuy() = default;
    RecordedActionBuy(int playernum, Coord shoppos, Things bought)
        : RecordedAction(playernum), Shoppos(shoppos), ThingBought(bought) {}
    void EnactMe() override;
};

class RecordedActionSell : public RecordedAction {
public:
    Coord Shoppos = Coord::Null;
    RecordedActionSell() = default;
    RecordedActionSell(int playernum, Coord shoppos) : RecordedAction(playernum), Shoppos(shoppos) {}
    void EnactMe() override;
};

class RecordedActionPlace : public RecordedAction {
public:
    Coord pos;
    Direction facing = Direction::Up;
    float hp = 0;
    Things ting = Things::Wall;
    RecordedActionPlace() = default;
    RecordedActionPlace(int playernum, Coord p, Direction f, float h, Things t)
        : RecordedAction(playernum), pos(p), facing(f), hp(h), ting(t) {}
    void EnactMe() override;
};

class RecordedActionPickup : public RecordedAction {
public:
    Coord pos;
    Things ting = Things::Wall;
    float health = 0;
    RecordedActionPickup() = default;
    RecordedActionPickup(int playernum, Coord p, Things t, float h)
        : RecordedAction(playernum), pos(p), ting(t), health(h) {}
    void EnactMe() override;
};

class RecordedActionZaptorOn : public RecordedAction {
public:
    Coord Position;  // the turret's cell
    RecordedActionZaptorOn() = default;
    RecordedActionZaptorOn(int playernum, Coord pos) : RecordedAction(playernum), Position(pos) {}
    void EnactMe() override;
};

class RecordedActionZaptorOff : public RecordedAction {
public:
    Coord Position;
    RecordedActionZaptorOff() = default;
    RecordedActionZaptorOff(int playernum, Coord pos) : RecordedAction(playernum), Position(pos) {}
    void EnactMe() override;
};

class RecordedActionBlockDie : public RecordedAction {
public:
    Coord Position;  // the block's cell
    RecordedActionBlockDie() = default;
    RecordedActionBlockDie(int playernum, Coord pos) : RecordedAction(playernum), Position(pos) {}
    void EnactMe() override;
};

class RecordedActionPlayerDie : public RecordedAction {
public:
    RecordedActionPlayerDie() = default;
    explicit RecordedActionPlayerDie(int playernum) : RecordedAction(playernum) {}
    void EnactMe() override;
};

// Base keys first ("Postv20", "PlayerNum", "WhenIdidit"), then the kind's own in declaration order.
void ToJson(engine::JsonWriter& w, const RecordedActionTurn& a);
void FromJson(engine::JsonReader& r, RecordedActionTurn& a);
void ToJson(engine::JsonWriter& w, const RecordedActionMove& a);
void FromJson(engine::JsonReader& r, RecordedActionMove& a);
void ToJson(engine::JsonWriter& w, const RecordedActionBuy& a);
void FromJson(engine::JsonReader& r, RecordedActionBuy& a);
void ToJson(engine::JsonWriter& w, const RecordedActionSell& a);
void FromJson(engine::JsonReader& r, RecordedActionSell& a);
void ToJson(engine::JsonWriter& w, const RecordedActionPlace& a);
void FromJson(engine::JsonReader& r, RecordedActionPlace& a);
void ToJson(engine::JsonWriter& w, const RecordedActionPickup& a);
void FromJson(engine::JsonReader& r, RecordedActionPickup& a);
void ToJson(engine::JsonWriter& w, const RecordedActionZaptorOn& a);
void FromJson(engine::JsonReader& r, RecordedActionZaptorOn& a);
void ToJson(engine::JsonWriter& w, const RecordedActionZaptorOff& a);
void FromJson(engine::JsonReader& r, RecordedActionZaptorOff& a);
void ToJson(engine::JsonWriter& w, const RecordedActionBlockDie& a);
void FromJson(engine::JsonReader& r, RecordedActionBlockDie& a);
void ToJson(engine::JsonWriter& w, const RecordedActionPlayerDie& a);
void FromJson(engine::JsonReader& r, RecordedActionPlayerDie& a);
