/*
 * Turns rows of the text tables into multi-language messages and picks the text to show. The
 * language is read at each GetString call, so a message need not be rebuilt when it changes.
 */
#include "core/TextsTable.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/TextsRows.h"

MultiLangMessage::MultiLangMessage(std::initializer_list<Msg> msgs) {
    for (const Msg& msg : msgs) {
        auto sameLanguage = [&msg](const Msg& stored) { return stored.Language == msg.Language; };
        if (auto existing = std::find_if(Message.begin(), Message.end(), sameLanguage);
            existing != Message.end()) {
            existing->Message = msg.Message;
        } else {
            Message.push_back(msg);
        }
    }
}

const std::string& MultiLangMessage::GetString() const {
    // A reference is returned, so the empty fallback has to outlive the call.
    static const std::string empty;
    if (const std::string* current = Find(Constants::Language)) return *current;
    return Message.empty() ? empty : Message.front().Message;
}

const std::string* MultiLangMessage::Find(Languages lang) const {
    for (const Msg& msg : Message) {
        if (msg.Language == lang) return &msg.Message;
    }
    return nullptr;
}

MultiLangMessage MakeMessage(const TextRow& row) {
    if (row.englishOnly) return MultiLangMessage{{Languages::English, row.english}};
    // A null column takes the English text, so Find succeeds for all five languages of a full row.
    // The German placeholder is not null and is kept as written.
    auto column = [&row](const char* text) { return text ? text : row.english; };
    return MultiLangMessage{{Languages::English, row.english},
                            {Languages::French, column(row.french)},
                            {Languages::German, column(row.german)},
                            {Languages::Spanish, column(row.spanish)},
                            {Languages::Portuguese, column(row.portuguese)}};
}
