#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/TextsKeys.h"

// One text in one language.
struct Msg {
    Msg(Languages lang, std::string msg) : Language(lang), Message(std::move(msg)) {}

    Languages Language;
    std::string Message;
};

// A text in several languages, kept in the order given (English first in the game's tables); a later
// text of a language replaces the earlier one in its place.
class MultiLangMessage {
public:
    MultiLangMessage() = default;
    explicit MultiLangMessage(std::initializer_list<Msg> msgs);

    // The text in Constants::Language; else the first text stored; else "" when it holds none.
    const std::string& GetString() const;
    // The text stored for that language, or null.
    const std::string* Find(Languages lang) const;
    std::size_t Count() const { return Message.size(); }

private:
    std::vector<Msg> Message;
};

// A table of localised texts indexed by an enumeration of Count keys; a key may have no entry.
template <typename Key, std::size_t Count>
class TextTable {
public:
    void Add(Key key, MultiLangMessage message) {
        if (std::size_t index = static_cast<std::size_t>(key); index < Count)
            entries_[index] = std::move(message);
    }
    // The entry of the key, or null when it has none (also for values outside the enumeration).
    const MultiLangMessage* Find(Key key) const {
        std::size_t index = static_cast<std::size_t>(key);
        return index < Count && entries_[index] ? &*entries_[index] : nullptr;
    }
    bool Contains(Key key) const { return Find(key) != nullptr; }
    std::size_t Size() const {
        std::size_t filled = 0;
        for (const auto& entry : entries_) filled += entry.has_value();
        return filled;
    }

private:
    std::array<std::optional<MultiLangMessage>, Count> entries_;
};

using RandomMessageTable =
    TextTable<RandomStrings, static_cast<std::size_t>(RandomStrings::LinkFailedDuringMatch) + 1>;
using ConTuteMessageTable =
    TextTable<ConTuteMsgs, static_cast<std::size_t>(ConTuteMsgs::TurnWithLeftStick) + 1>;
