#pragma once
// The guided tutorial's steps: each carries its text, what to highlight and mask, whether the
// players are held in place, whether every block is restricted when it ends, and knows what to
// allow while it is shown and how to tell, for red (player 1) and blue (player 2) apart, that it
// has been done. A plain step waits for an action press; the others for a purchase, a block on a
// square, or a second connected reactor.

#include <optional>

#include "core/Coord.h"
#include "core/TextsTable.h"
#include "core/Things.h"
#include "engine/GameObject.h"

class ConTute;

class ConTuteMessage {
public:
    MultiLangMessage Message;
    std::optional<int> Highlight;
    std::optional<int> Mask;
    bool RestrictPickup = false;
    bool redDone = false;
    bool blueDone = false;
    bool Immob = false;

    ConTuteMessage(MultiLangMessage msg, bool immob, std::optional<int> highlight, std::optional<int> mask,
                   bool restrictPickup);
    virtual ~ConTuteMessage() = default;

    virtual void Activate();
    virtual bool CheckRed(ConTute& contute);
    virtual bool CheckBlue(ConTute& contute);

    // Both halves done; tests only the halves not yet done.
    bool Check(ConTute& contute);
    // The player pressed action this frame (or Space for player 1, Return for player 2); its
    // prompt shows until then, and the press beeps.
    bool CheckAOnController(int playerindex, engine::GameObject* pressAmessage, ConTute& contute);
    void BlueDoneByAI() { blueDone = true; }

protected:
    // The player's half is finished: its highlight goes and its done marker shows.
    void MarkDone(int playerindex, ConTute& contute) const;
};

class ConTuteMessageBuy : public ConTuteMessage {
public:
    Things ting;

    ConTuteMessageBuy(MultiLangMessage msg, Things ting, std::optional<int> highlight);
    void Activate() override;
    bool CheckRed(ConTute& contute) override { return Bought(1, contute); }
    bool CheckBlue(ConTute& contute) override { return Bought(2, contute); }

private:
    // Only ting can be bought during the step, so holding a block means it was bought.
    bool Bought(int playerindex, ConTute& contute) const;
};

class ConTuteMessagePlace : public ConTuteMessage {
public:
    Things ting;
    Coord redcord;
    Coord bluecord;

    ConTuteMessagePlace(MultiLangMessage msg, Things ting, Coord redcord, Coord bluecord, std::optional<int> highlight);
    void Activate() override;
    bool CheckRed(ConTute& contute) override;
    bool CheckBlue(ConTute& contute) override { return Placed(bluecord, 2, contute); }

private:
    // The player's own block of kind ting on the square: it is restricted, and the player may
    // place nothing more during the step.
    bool Placed(Coord square, int playerindex, ConTute& contute) const;
};

class ConTuteMessageSecondReactor : public ConTuteMessage {
public:
    static constexpr int RedColumn = 3;
    static constexpr int BlueColumn = 13;
    static constexpr int ReactorRow = 2;
    static constexpr int WallRow = 1;

    ConTuteMessageSecondReactor(MultiLangMessage msg, std::optional<int> highlight);
    void Activate() override;
    bool CheckRed(ConTute& contute) override { return Built(RedColumn, 1, contute); }
    bool CheckBlue(ConTute& contute) override { return Built(BlueColumn, 2, contute); }

private:
    // A reactor above a wall in the player's own column; each kind can be bought once.
    bool Built(int column, int playerindex, ConTute& contute) const;
};
