#pragma once

#include <span>

#include "core/TextsTable.h"

// How the text tables are written in the source: one row per key, its columns in the order the game
// stores them (English, French, German, Spanish, Portuguese), or English alone.
struct TextRow {
    int key;
    const char* english;
    const char* french;
    const char* german;
    const char* spanish;
    const char* portuguese;
    bool englishOnly;
};

// A column that carries the English text instead of a translation.
inline constexpr const char* AsEnglish = nullptr;
// German has no translations; most of its column holds this placeholder.
inline constexpr const char* GermanPlaceholder = "Demo Mode";

template <typename Key>
constexpr TextRow Five(Key key, const char* english, const char* french, const char* german,
                       const char* spanish, const char* portuguese) {
    return {static_cast<int>(key), english, french, german, spanish, portuguese, false};
}

template <typename Key>
constexpr TextRow EnglishOnly(Key key, const char* english) {
    return {static_cast<int>(key), english, nullptr, nullptr, nullptr, nullptr, true};
}

MultiLangMessage MakeMessage(const TextRow& row);

template <typename Table, typename Key>
Table BuildTextTable(std::span<const TextRow> rows) {
    Table table;
    for (const TextRow& row : rows) table.Add(static_cast<Key>(row.key), MakeMessage(row));
    return table;
}
